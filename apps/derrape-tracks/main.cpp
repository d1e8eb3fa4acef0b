// Checks every track layout in content/tracks/ and the level table, and optionally draws each
// layout's map as SVG. Exit code 0 when everything is good, 1 with the problems listed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/derrape-tracks/TrackMap.h"
#include "game/level/LevelScene.h"

// Both checks add to one count, so a bad layout does not hide problems in the level table. A wrong
// command line returns 2, apart from the 1 for bad content.
int main(int argc, char** argv) {
  std::string content = DERRAPE_CONTENT_DIR;
  std::string svgDir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (a == "--svg" && i + 1 < argc) {
      svgDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: derrape-tracks [--content DIR] [--svg OUT_DIR]\n");
      return 2;
    }
  }
  int problems = 0;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception; ec is examined after the loop.
  for (const auto& entry : std::filesystem::directory_iterator(content + "/tracks", ec)) {
    if (entry.path().extension() != ".json") continue;
    // The try is inside the loop, so a layout that fails is reported and counted and the next file
    // is still read. Its map is not drawn, since drawing comes after both steps that may throw.
    try {
      const derrape::TrackLayout layout = derrape::ReadTrackLayout(entry.path().string());
      const derrape::TrackGeometry geometry = derrape::ComputeTrackGeometry(layout);
      std::printf("%s: %zu waypoints, %zu walls\n", layout.name.c_str(), geometry.waypoints.size(),
                  geometry.walls.size());
      if (!svgDir.empty()) {
        std::ofstream(svgDir + "/" + layout.name + ".svg")
            << derrape::TrackMapSvg(layout, geometry);
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      ++problems;
    }
  }
  if (ec) {
    std::fprintf(stderr, "%s/tracks: %s\n", content.c_str(), ec.message().c_str());
    return 1;
  }
  // The table is loaded through the same call the game uses. An exception here counts as one
  // problem.
  try {
    const auto levels = derrape::LoadLevelContent(content);
    std::printf("levels.json: %zu levels on %zu tracks\n", levels->rows.size(),
                levels->tracks.size());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    ++problems;
  }
  return problems == 0 ? 0 : 1;
}
