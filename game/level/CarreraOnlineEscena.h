#pragma once
// The online race scenes "PistaOnline1" to "PistaOnline14" (the names of the game state's
// arrayNombresOnline), which the room's "LoadRace" opens on every machine. Until the race is
// driven over the network each one shows who joined: the players with their cars and start
// places.
namespace derrape {

class World;

inline constexpr int kCarrerasOnline = 14;

void RegisterOnlineRaceScenes(World& world);

}  // namespace derrape
