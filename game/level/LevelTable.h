#pragma once
// The level table (content/levels.json): one row per level of the career, in level order. A
// row names its scene ("Pista" + the level number), its track layout, its kind and the settings
// the player's car takes, and the opponents' start places and speeds.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace derrape {

struct LevelError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class LevelKind { kRace, kTimed, kDestruction, kDrift };

// "race", "timed", "destruction" or "drift"; nothing for another name.
bool ParseLevelKind(const std::string& name, LevelKind& out);

struct Opponent {
  int slot = 1;        // Start grid slot; 0 is the player's.
  float speed = 8.0f;  // Speed limit, world units per second.
};

struct LevelRow {
  int nivel = 1;  // 1-based level number.
  std::string scene;
  std::string series;
  std::string track;
  LevelKind kind = LevelKind::kRace;
  int TotalVueltas = 3;
  float tiempoAtras = 30000;  // Hundredths of a second.
  int segundosCheckpoint = 0;
  std::string Mensaje1;
  std::string Mensaje2;
  std::vector<Opponent> opponents;

  // The car's flags for the kind.
  bool HaciaAtras() const { return kind != LevelKind::kRace; }
  bool destruir() const { return kind == LevelKind::kDestruction; }
  bool derrapar() const { return kind == LevelKind::kDrift; }
};

// The series a level belongs to: 15 levels each.
std::string SeriesOfLevel(int nivel);

// Reads the table; LevelError naming the file, the row and the field. Rows must come in level
// order from 1, with scene "Pista" + the level number.
std::vector<LevelRow> ParseLevelTable(const Json& doc, const std::string& file);
std::vector<LevelRow> ReadLevelTable(const std::string& path);

}  // namespace derrape
