#pragma once
// What the player must know about the save file (moved aside, not writable, not used at all)
// shown over the first scene for a while, on top of everything, in a window and in screenshots.
namespace derrape {

class World;

// The object's name, for --watch and tests.
inline constexpr const char* kStoreNoticeObject = "AvisoProgreso";
// Seconds of game time the notice stays on screen; it survives the scene loads meanwhile.
inline constexpr float kStoreNoticeSeconds = 12.0f;

// Adds the notice when the store has one to give; call it once the first scene is loaded.
void ShowStoreNotice(World& world);

}  // namespace derrape
