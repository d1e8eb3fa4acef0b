#pragma once
// The level scenes "Pista" + n: each is built, when it loads, from its row of the level table and
// its track layout: the track, the player's car from the "Coche" template on the first grid
// slot with the row's race settings, the HUD canvas and the main camera with its fader, banner
// and follow camera. A scene started directly (no game state yet) brings in the game state from
// the first scene's data.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/level/LevelTable.h"
#include "game/level/TrackGeometry.h"
#include "game/level/TrackLayout.h"

namespace derrape {

class World;

struct TrackData {
  TrackLayout layout;
  TrackGeometry geometry;
};

struct LevelContent {
  std::string contentDir;
  std::vector<LevelRow> rows;
  std::map<std::string, TrackData, std::less<>> tracks;  // By layout name.
};

// Reads content/levels.json and every layout it names (content/tracks/NAME.json), and checks
// each row against its layout (opponents' grid slots). LevelError or TrackError naming the file,
// the row or entry and the field.
std::shared_ptr<const LevelContent> LoadLevelContent(const std::string& contentDir);

// The scene document of one level: collision layers, the track, the car, the HUD, the camera.
// Components whose types are not registered in `registry` (and car fields it does not know)
// are left out and listed in `missing`.
Json LevelSceneDocument(const TrackData& track, const LevelRow& row,
                        const ComponentRegistry& registry, std::vector<std::string>& missing);

// Builds level `row` into the world, bringing in the game state when none exists yet.
void BuildLevelScene(World& world, const LevelContent& content, const LevelRow& row);

// Registers a builder for each row's scene.
void RegisterLevelScenes(World& world, const std::shared_ptr<const LevelContent>& content);

}  // namespace derrape
