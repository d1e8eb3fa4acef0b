/*
 * Turns the JSON level table into checked LevelRow values, or stops at the first problem with a
 * LevelError that says where it is. ReadLevelTable loads and parses the text, ParseLevelTable
 * checks the outer object, and ReadRow builds one row at a time through a RowReader, which does
 * the type and range checks and words the errors. A row's position in the array decides its level
 * number, so reordering rows changes which scene and series names are accepted.
 */
#include "game/level/LevelTable.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace derrape {

namespace {

// Holds references to the file name and the row, so it must not outlive either; ReadRow keeps it
// on the stack for one row. Building it on a row that is not an object is fine, but Need must wait
// until that has been checked.
class RowReader {
 public:
  RowReader(const std::string& file, const Json& row, std::size_t index)
      : file_(file), row_(row), where_("levels[" + std::to_string(index) + "]") {}

  // Joins the parts as, for example, "levels.json: levels[2].track: missing". The index counts
  // from 0, so levels[2] is level 3; an empty field blames the whole row.
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw LevelError(file_ + ": " + where_ + (field.empty() ? "" : "." + field) + ": " + what);
  }
  const Json& Need(const char* field) const {
    // The check must come before the lookup: operator[] on a const Json object has undefined
    // behaviour for a key that is not there.
    if (!row_.contains(field)) Fail(field, "missing");
    return row_[field];
  }
  std::string String(const char* field) const {
    const Json& j = Need(field);
    if (!j.is_string()) Fail(field, std::string("expected a string, got ") + JsonKind(j));
    return j.get<std::string>();
  }
  int Int(const Json& j, const std::string& field, int lo, int hi) const {
    if (!j.is_number_integer()) Fail(field, std::string("expected an integer, got ") + JsonKind(j));
    // Compared as long long before narrowing; cast to int first, 4294967297 would typically become
    // 1 and pass. A value written 3.0 is already refused above, since it parses as a float.
    const auto v = j.get<long long>();
    if (v < lo || v > hi)
      Fail(field, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(v);
  }
  float Number(const Json& j, const std::string& field, float lo, float hi) const {
    if (!j.is_number()) Fail(field, std::string("expected a number, got ") + JsonKind(j));
    const double v = j.get<double>();
    // NaN compares false with both bounds, so without isfinite it would slip through the range
    // test.
    if (!std::isfinite(v) || v < lo || v > hi)
      Fail(field, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<float>(v);
  }
  const Json& Row() const { return row_; }

 private:
  const std::string& file_;
  const Json& row_;
  std::string where_;
};

// Every key a row may have. A new field must be added here as well as read in ReadRow, or rows
// that use it are refused as unknown.
constexpr const char* kFields[] = {
    "scene",    "series",   "track",    "kind", "TotalVueltas", "tiempoAtras", "segundosCheckpoint",
    "Mensaje1", "Mensaje2", "opponents"};

LevelRow ReadRow(const std::string& file, const Json& j, std::size_t index) {
  RowReader r(file, j, index);
  if (!j.is_object()) r.Fail("", "a row is a JSON object");
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* f : kFields) known = known || key == f;
    if (!known) r.Fail(key, "unknown field");
  }
  LevelRow row;
  row.nivel = static_cast<int>(index) + 1;
  row.scene = r.String("scene");
  if (row.scene != "Pista" + std::to_string(row.nivel))
    r.Fail("scene", "row " + std::to_string(row.nivel) + " must be \"Pista" +
                        std::to_string(row.nivel) + "\", not \"" + row.scene + "\"");
  row.series = r.String("series");
  if (row.series != SeriesOfLevel(row.nivel))
    r.Fail("series", "level " + std::to_string(row.nivel) + " is in \"" + SeriesOfLevel(row.nivel) +
                         "\", not \"" + row.series + "\"");
  row.track = r.String("track");
  // The name becomes part of a file path, so separators and dots are refused: "oval.json" and
  // "../oval" both fail.
  if (row.track.empty() || row.track.find_first_of("/\\.") != std::string::npos)
    r.Fail("track", "must name a layout in content/tracks/ (no folders, no extension)");
  const std::string kind = r.String("kind");
  if (!ParseLevelKind(kind, row.kind))
    r.Fail("kind",
           "must be \"race\", \"timed\", \"destruction\" or \"drift\", not \"" + kind + "\"");
  row.TotalVueltas = r.Int(r.Need("TotalVueltas"), "TotalVueltas", 1, 99);
  // Depends on row.kind, which ParseLevelKind has just set. Every kind but race must give a time,
  // from 1 to 1000000 hundredths (10000 seconds).
  if (row.HaciaAtras())
    row.tiempoAtras = r.Number(r.Need("tiempoAtras"), "tiempoAtras", 1, 1e6f);
  else if (j.contains("tiempoAtras"))
    r.Fail("tiempoAtras", "only a timed kind has a remaining time");
  if (j.contains("segundosCheckpoint"))
    row.segundosCheckpoint = r.Int(j["segundosCheckpoint"], "segundosCheckpoint", 0, 3600);
  row.Mensaje1 = r.String("Mensaje1");
  row.Mensaje2 = r.String("Mensaje2");
  if (j.contains("opponents")) {
    const Json& list = j["opponents"];
    if (!list.is_array()) r.Fail("opponents", "expected an array");
    // The race's position line names the first five places only.
    if (list.size() > 4) r.Fail("opponents", "at most 4 opponents (the positions run to 5th)");
    for (std::size_t k = 0; k < list.size(); ++k) {
      const std::string at = "opponents[" + std::to_string(k) + "]";
      if (!list[k].is_object() || !list[k].contains("slot") || !list[k].contains("speed"))
        r.Fail(at, "expected {\"slot\": n, \"speed\": v}");
      for (const auto& [key, value] : list[k].items()) {
        if (key != "slot" && key != "speed") r.Fail(at + "." + key, "unknown field");
      }
      Opponent o;
      o.slot = r.Int(list[k]["slot"], at + ".slot", 1, 11);
      o.speed = r.Number(list[k]["speed"], at + ".speed", 0.1f, 100);
      // Compares with the opponents already accepted from this row, so of two sharing a slot the
      // later one is reported.
      for (const Opponent& other : row.opponents) {
        if (other.slot == o.slot) r.Fail(at + ".slot", "slot taken by another opponent");
      }
      row.opponents.push_back(o);
    }
  }
  // A destruction level is won by destroying every opponent: with none it would be won at once.
  if (row.kind == LevelKind::kDestruction && row.opponents.empty())
    r.Fail("opponents", "a destruction level needs at least one opponent");
  return row;
}

}  // namespace

// Case matters, and on an unknown name `out` keeps its old value.
bool ParseLevelKind(const std::string& name, LevelKind& out) {
  if (name == "race")
    out = LevelKind::kRace;
  else if (name == "timed")
    out = LevelKind::kTimed;
  else if (name == "destruction")
    out = LevelKind::kDestruction;
  else if (name == "drift")
    out = LevelKind::kDrift;
  else
    return false;
  return true;
}

std::string SeriesOfLevel(int nivel) {
  constexpr const char* kSeries[] = {"Rookie", "Junior", "Senior", "Master"};
  // Levels 1 to 15 give 0 and level 16 gives 1; level 60 gives 3, the last named series, and level
  // 61 gives 4, which falls to "Extra".
  const int s = (nivel - 1) / 15;
  return s >= 0 && s < 4 ? kSeries[s] : "Extra";
}

std::vector<LevelRow> ParseLevelTable(const Json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
    throw LevelError(file + ": expected {\"levels\": [rows]}");
  for (const auto& [key, value] : doc.items()) {
    if (key != "levels") throw LevelError(file + ": unknown key \"" + key + "\"");
  }
  const Json& rows = doc["levels"];
  if (rows.empty()) throw LevelError(file + ": levels: no rows");
  std::vector<LevelRow> out;
  for (std::size_t i = 0; i < rows.size(); ++i) out.push_back(ReadRow(file, rows[i], i));
  return out;
}

std::vector<LevelRow> ReadLevelTable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LevelError(path + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  Json doc;
  // Parser exceptions are rethrown as LevelError, so callers have one type to catch. An empty file
  // ends here too, as it is not valid JSON.
  try {
    doc = Json::parse(s.str());
  } catch (const Json::exception& e) {  // Syntax, and numbers too large to hold.
    throw LevelError(path + ": not valid JSON: " + e.what());
  }
  return ParseLevelTable(doc, path);
}

}  // namespace derrape
