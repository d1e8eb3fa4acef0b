/*
 * Turns the JSON text of a track into a checked TrackLayout, or throws a TrackError naming the
 * file and usually the entry at fault. ReadTrackLayout loads the bytes and hands them to
 * ParseTrackLayoutText, which parses them and hands the document to ParseTrackLayout. That
 * function takes the document apart with a Reader, whose methods check a value before converting
 * it, and lets the Read functions fill the larger sections of the same layout. The centre line has
 * to be read before the bridges, because their indices are checked against its number of points.
 * An optional key that is absent leaves the struct's default in place.
 */
#include "game/level/TrackLayout.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>

namespace derrape {

namespace {

// Holds the file name by reference, so that string must outlive the Reader; in ParseTrackLayout it
// is the caller's argument and does.
class Reader {
 public:
  explicit Reader(const std::string& file) : file_(file) {}

  // An empty `where` stands for the document as a whole and is dropped from the message, giving
  // "a.json: needs ..." where an entry gives "a.json: points[3]: ...". It does not return, so code
  // after a failed check can rely on the value.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw TrackError(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  // Refusing unknown keys turns a misspelt optional key into an error; otherwise the default would
  // be used without a word. It also establishes that `j` is an object, which the contains() and []
  // calls made afterwards depend on.
  void Keys(const Json& j, const std::string& where, std::initializer_list<std::string_view> ok) {
    if (!j.is_object()) Fail(where, "expected a JSON object");
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (std::string_view k : ok) known = known || key == k;
      if (!known) Fail(where, "unknown key \"" + key + "\"");
    }
  }

  float Number(const Json& j, const std::string& where) const {
    if (!j.is_number()) Fail(where, std::string("expected a number, got ") + JsonKind(j));
    const double v = j.get<double>();
    // Checked while still a double, before the narrowing to float; 100000 and -100000 themselves
    // are accepted.
    if (!std::isfinite(v) || std::fabs(v) > 1e5) Fail(where, "number out of range");
    return static_cast<float>(v);
  }
  float Positive(const Json& j, const std::string& where) const {
    const float v = Number(j, where);
    // Tested after the narrowing, so a positive number too small for a float, such as 1e-60, has
    // become 0 and is refused too.
    if (!(v > 0)) Fail(where, "must be greater than 0");
    return v;
  }
  // Accepts lo and hi themselves. A number written with a fraction, even 3.0, is not an integer to
  // the JSON library and is refused.
  int Int(const Json& j, const std::string& where, int lo, int hi) const {
    if (!j.is_number_integer()) Fail(where, std::string("expected an integer, got ") + JsonKind(j));
    // Compared in the wider type first, so 4294967297 is refused and cannot wrap round to 1 as an
    // int.
    const auto v = j.get<long long>();
    if (v < lo || v > hi)
      Fail(where, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(v);
  }
  bool Bool(const Json& j, const std::string& where) const {
    if (!j.is_boolean()) Fail(where, std::string("expected true or false, got ") + JsonKind(j));
    return j.get<bool>();
  }
  std::string String(const Json& j, const std::string& where) const {
    if (!j.is_string()) Fail(where, std::string("expected a string, got ") + JsonKind(j));
    return j.get<std::string>();
  }
  // Each coordinate is reported under its own index, so a bad y in points[3] is named
  // "points[3][1]".
  Vec2 Point(const Json& j, const std::string& where) const {
    if (!j.is_array() || j.size() != 2) Fail(where, "expected a point [x, y]");
    return {Number(j[0], where + "[0]"), Number(j[1], where + "[1]")};
  }
  // Hands back the same object, not a copy, so the result is valid only as long as the document
  // is.
  const Json& Array(const Json& j, const std::string& where) const {
    if (!j.is_array()) Fail(where, std::string("expected an array, got ") + JsonKind(j));
    return j;
  }

 private:
  const std::string& file_;
};

// Builds the entry names used in messages: At("points", 3) gives "points[3]".
std::string At(const std::string& list, std::size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

// A point has two spellings: a bare [x, y], which keeps the default freno and salto, or an object
// that may set them.
ControlPoint ReadControlPoint(Reader& r, const Json& j, const std::string& where) {
  ControlPoint p;
  if (j.is_array()) {
    p.at = r.Point(j, where);
    return p;
  }
  r.Keys(j, where, {"at", "freno", "salto"});
  if (!j.contains("at")) r.Fail(where, "a point object needs \"at\": [x, y]");
  p.at = r.Point(j["at"], where + ".at");
  if (j.contains("freno")) p.freno = r.Int(j["freno"], where + ".freno", 0, 100);
  if (j.contains("salto")) p.salto = r.Bool(j["salto"], where + ".salto");
  return p;
}

// Shared by oil, cones, spectators and barrels. A missing key gives an empty list, and a place
// written as a bare [x, y] keeps rotation 0.
std::vector<PropPlace> ReadPlaces(Reader& r, const Json& doc, const char* key) {
  std::vector<PropPlace> out;
  if (!doc.contains(key)) return out;
  const Json& list = r.Array(doc[key], key);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = At(key, i);
    PropPlace p;
    if (list[i].is_array()) {
      p.at = r.Point(list[i], where);
    } else {
      r.Keys(list[i], where, {"at", "rotation"});
      if (!list[i].contains("at")) r.Fail(where, "needs \"at\": [x, y]");
      p.at = r.Point(list[i]["at"], where + ".at");
      if (list[i].contains("rotation"))
        p.rotation = r.Number(list[i]["rotation"], where + ".rotation");
    }
    out.push_back(p);
  }
  return out;
}

void ReadWalls(Reader& r, const Json& walls, TrackLayout& t) {
  r.Keys(walls, "walls", {"sides", "offset", "extra"});
  if (walls.contains("sides")) t.sideWalls = r.Bool(walls["sides"], "walls.sides");
  if (walls.contains("offset")) t.wallOffset = r.Positive(walls["offset"], "walls.offset");
  // "sides" and "offset" are already stored by now, so leaving early loses nothing.
  if (!walls.contains("extra")) return;
  const Json& extra = r.Array(walls["extra"], "walls.extra");
  for (std::size_t i = 0; i < extra.size(); ++i) {
    const std::string where = At("walls.extra", i);
    r.Keys(extra[i], where, {"points", "loop", "layer"});
    WallChain w;
    if (!extra[i].contains("points")) r.Fail(where, "needs \"points\"");
    const Json& pts = r.Array(extra[i]["points"], where + ".points");
    for (std::size_t k = 0; k < pts.size(); ++k)
      w.points.push_back(r.Point(pts[k], At(where + ".points", k)));
    if (extra[i].contains("loop")) w.loop = r.Bool(extra[i]["loop"], where + ".loop");
    if (extra[i].contains("layer")) w.layer = r.String(extra[i]["layer"], where + ".layer");
    // Runs for the default layer as well, which passes because it is "Suelo".
    if (w.layer != "Suelo" && w.layer != "Puente")
      r.Fail(where + ".layer", "must be \"Suelo\" or \"Puente\"");
    // An open chain needs two points to make one segment; a loop of two would only run back over
    // itself, so it needs three.
    const std::size_t least = w.loop ? 3 : 2;
    if (w.points.size() < least)
      r.Fail(where + ".points", "needs at least " + std::to_string(least) + " points");
    // The modulo pairs the last point with the first, and that pair counts only for a loop. With
    // three points, k = 2 is compared with point 0 if `loop` is set and skipped otherwise.
    for (std::size_t k = 0; k < w.points.size(); ++k) {
      const Vec2 next = w.points[(k + 1) % w.points.size()];
      if ((k + 1 < w.points.size() || w.loop) && glm::length(next - w.points[k]) < 0.05f)
        r.Fail(At(where + ".points", k), "too close to the next point");
    }
    t.walls.push_back(std::move(w));
  }
}

void ReadFriction(Reader& r, const Json& list, TrackLayout& t) {
  // Called for its check alone; the result would be `list` itself.
  r.Array(list, "friction");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = At("friction", i);
    r.Keys(list[i], where, {"kind", "center", "size", "rotation", "friccion"});
    FrictionZone z;
    if (!list[i].contains("kind") || !list[i].contains("center") || !list[i].contains("size"))
      r.Fail(where, "needs \"kind\", \"center\" and \"size\"");
    z.kind = r.String(list[i]["kind"], where + ".kind");
    if (z.kind != "tierra" && z.kind != "cesped")
      r.Fail(where + ".kind", "must be \"tierra\" or \"cesped\", not \"" + z.kind + "\"");
    z.center = r.Point(list[i]["center"], where + ".center");
    z.size = r.Point(list[i]["size"], where + ".size");
    // Point allows zero and negative coordinates, so a size needs this further check.
    if (!(z.size.x > 0 && z.size.y > 0)) r.Fail(where + ".size", "both sides must be above 0");
    if (list[i].contains("rotation"))
      z.rotation = r.Number(list[i]["rotation"], where + ".rotation");
    if (list[i].contains("friccion"))
      z.friccion = r.Positive(list[i]["friccion"], where + ".friccion");
    t.friction.push_back(z);
  }
}

void ReadBridges(Reader& r, const Json& list, TrackLayout& t) {
  r.Array(list, "bridges");
  // The indices below refer to control points as written, before any subdivision, so this needs
  // t.points to be filled already.
  const int n = static_cast<int>(t.points.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = At("bridges", i);
    r.Keys(list[i], where, {"from", "to"});
    if (!list[i].contains("from") || !list[i].contains("to"))
      r.Fail(where, "needs \"from\" and \"to\" (indices of points)");
    BridgeSpan b;
    // The deck needs a point before it and after it for the layer changes, and the start line
    // (point 0) stays on the ground.
    b.from = r.Int(list[i]["from"], where + ".from", 1, n - 1);
    b.to = r.Int(list[i]["to"], where + ".to", 1, n - 1);
    // Indices must rise, so a span cannot wrap past the start line: with 10 points, from 8 to 2 is
    // refused.
    if (b.to <= b.from) r.Fail(where + ".to", "must come after \"from\"");
    // Two bridges need at least one free point between them, in whichever order they are listed.
    // Beside a bridge from 3 to 5, one starting at 6 is refused (6 <= 5 + 1) and one starting at 7
    // is accepted.
    for (const BridgeSpan& other : t.bridges) {
      if (b.from <= other.to + 1 && other.from <= b.to + 1)
        r.Fail(where, "overlaps or touches another bridge");
    }
    t.bridges.push_back(b);
  }
}

void ReadPedestrians(Reader& r, const Json& list, TrackLayout& t) {
  r.Array(list, "pedestrians");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = At("pedestrians", i);
    r.Keys(list[i], where, {"points", "speed", "returns", "loop", "curve", "waits"});
    PedestrianWalk w;
    if (!list[i].contains("points")) r.Fail(where, "needs \"points\", the walk's nodes");
    const Json& pts = r.Array(list[i]["points"], where + ".points");
    if (pts.size() < 2 || pts.size() > 64) r.Fail(where + ".points", "needs 2 to 64 points");
    for (std::size_t k = 0; k < pts.size(); ++k) {
      w.points.push_back(r.Point(pts[k], At(where + ".points", k)));
      // TrackPedestrians divides by the distance between neighbouring points to get the walking
      // direction, so it must not be zero.
      if (k > 0 && glm::length(w.points[k] - w.points[k - 1]) < 0.05f)
        r.Fail(At(where + ".points", k), "too close to the point before");
    }
    if (list[i].contains("speed")) w.speed = r.Positive(list[i]["speed"], where + ".speed");
    if (list[i].contains("returns")) w.returns = r.Bool(list[i]["returns"], where + ".returns");
    if (list[i].contains("loop")) w.loop = r.Bool(list[i]["loop"], where + ".loop");
    if (list[i].contains("curve")) w.curve = r.Bool(list[i]["curve"], where + ".curve");
    // Tests the resulting values, not the keys present. `returns` is true by default, so a walk
    // with "loop": true must also say "returns": false.
    if (w.loop && w.returns) r.Fail(where, "\"loop\" and \"returns\" cannot both be true");
    // Read after the points and the speed: the number of points limits "node", and the walk's
    // speed is the fallback for a wait that gives none.
    if (list[i].contains("waits")) {
      const Json& waits = r.Array(list[i]["waits"], where + ".waits");
      for (std::size_t k = 0; k < waits.size(); ++k) {
        const std::string at = At(where + ".waits", k);
        r.Keys(waits[k], at, {"node", "time", "speed"});
        if (!waits[k].contains("node") || !waits[k].contains("time"))
          r.Fail(at, "needs \"node\" and \"time\"");
        PathNodeSettings s;
        // With four points the valid nodes are 0 to 3.
        s.node = r.Int(waits[k]["node"], at + ".node", 0, static_cast<int>(w.points.size()) - 1);
        s.waitTime = r.Number(waits[k]["time"], at + ".time");
        if (s.waitTime < 0 || s.waitTime > 600) r.Fail(at + ".time", "must be from 0 to 600");
        s.speed =
            waits[k].contains("speed") ? r.Positive(waits[k]["speed"], at + ".speed") : w.speed;
        w.waits.push_back(s);
      }
    }
    t.pedestrians.push_back(std::move(w));
  }
}

}  // namespace

// Throws at the first problem found, so a caller gets either a complete layout or none at all.
TrackLayout ParseTrackLayout(const Json& doc, const std::string& file) {
  Reader r(file);
  r.Keys(
      doc, "",
      {"name", "points", "subdivide", "width", "walls", "kerbs", "kerbTurn", "grassMargin", "reach",
       "grid", "friction", "bridges", "oil", "cones", "spectators", "barrels", "pedestrians"});
  TrackLayout t;
  t.file = file;
  // Without a "name" the file's own name serves, less folder and extension:
  // "content/tracks/oval.json" gives "oval".
  t.name = doc.contains("name") ? r.String(doc["name"], "name")
                                : std::filesystem::path(file).stem().string();
  if (!doc.contains("points")) r.Fail("", "needs \"points\", the centre line");
  const Json& points = r.Array(doc["points"], "points");
  if (points.size() < 4) r.Fail("points", "a closed centre line needs at least 4 points");
  if (points.size() > 2000) r.Fail("points", "more than 2000 points");
  for (std::size_t i = 0; i < points.size(); ++i)
    t.points.push_back(ReadControlPoint(r, points[i], At("points", i)));
  if (doc.contains("subdivide")) t.subdivide = r.Int(doc["subdivide"], "subdivide", 1, 16);
  if (doc.contains("width")) t.width = r.Positive(doc["width"], "width");
  // Applies to the default as well as to a width that was read; exactly 50 is allowed.
  if (t.width > 50) r.Fail("width", "at most 50");
  if (doc.contains("walls")) ReadWalls(r, doc["walls"], t);
  if (doc.contains("kerbs")) t.kerbs = r.Bool(doc["kerbs"], "kerbs");
  if (doc.contains("kerbTurn")) t.kerbTurn = r.Positive(doc["kerbTurn"], "kerbTurn");
  if (doc.contains("grassMargin")) t.grassMargin = r.Positive(doc["grassMargin"], "grassMargin");
  // Positive refuses 0, so the default meaning of half the width is obtained by leaving the key
  // out.
  if (doc.contains("reach")) t.reach = r.Positive(doc["reach"], "reach");
  if (doc.contains("grid")) {
    r.Keys(doc["grid"], "grid", {"slots", "spacing"});
    if (doc["grid"].contains("slots"))
      t.gridSlots = r.Int(doc["grid"]["slots"], "grid.slots", 1, 12);
    if (doc["grid"].contains("spacing"))
      t.gridSpacing = r.Positive(doc["grid"]["spacing"], "grid.spacing");
  }
  if (doc.contains("friction")) ReadFriction(r, doc["friction"], t);
  // Must stay after the loop that fills t.points, whose size bounds the indices.
  if (doc.contains("bridges")) ReadBridges(r, doc["bridges"], t);
  t.oil = ReadPlaces(r, doc, "oil");
  t.cones = ReadPlaces(r, doc, "cones");
  t.spectators = ReadPlaces(r, doc, "spectators");
  t.barrels = ReadPlaces(r, doc, "barrels");
  if (doc.contains("pedestrians")) ReadPedestrians(r, doc["pedestrians"], t);
  // Checked here because ReadControlPoint does not know which point it is reading. There are at
  // least four points by now, so front() exists.
  if (t.points.front().salto) r.Fail("points[0].salto", "the start line cannot be a jump");
  return t;
}

TrackLayout ParseTrackLayoutText(const std::string& text, const std::string& file) {
  Json doc;
  try {
    // A failed parse throws the library's own exception, which is turned into TrackError so that
    // callers have one type to catch for a bad layout.
    doc = Json::parse(text);
  } catch (const Json::exception& e) {  // Syntax, and numbers too large to hold.
    throw TrackError(file + ": not valid JSON: " + e.what());
  }
  return ParseTrackLayout(doc, file);
}

// Binary mode passes the bytes on without newline translation. The path doubles as the file name
// in messages and as the source of a default track name.
TrackLayout ReadTrackLayout(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TrackError(path + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return ParseTrackLayoutText(s.str(), path);
}

}  // namespace derrape
