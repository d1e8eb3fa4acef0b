#include "game/level/TrackGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace derrape {

namespace {

constexpr float kDeg = 180.0f / std::numbers::pi_v<float>;

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kDeg; }

// Positive when b points to the left of a, negative to the right, zero when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The signed turn from direction a to direction b, in degrees.
float TurnBetween(Vec2 a, Vec2 b) { return std::atan2(Cross(a, b), glm::dot(a, b)) * kDeg; }

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend. Evenly
// spaced points at x = 0, 1, 2, 3 give 1.5 at t = 0.5.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Ends the computation by throwing, so code after a failed check can rely on the condition it
// tested.
[[noreturn]] void Fail(const TrackLayout& t, const std::string& where, const std::string& what) {
  throw TrackError(t.file + ": " + where + ": " + what);
}

// Names a centre point by the control point it is or follows.
std::string Near(const TrackLayout& t, int sample) {
  // With a subdivide of 4, sample 9 gives control 2 and remainder 1, so it reads "between
  // points[2] and [3]". After the last control point the second number wraps to 0.
  const int control = sample / t.subdivide;
  return sample % t.subdivide == 0 ? "points[" + std::to_string(control) + "]"
                                   : "between points[" + std::to_string(control) + "] and [" +
                                         std::to_string((control + 1) % t.points.size()) + "]";
}

// Works in two passes, because the direction at a sample needs both neighbours and so all
// positions first. Control point i always lands on sample i * subdivide, which Near and Decks rely
// on when they convert between the two.
std::vector<CentrePoint> Sample(const TrackLayout& t) {
  const int n = static_cast<int>(t.points.size());
  const int k = t.subdivide;
  std::vector<CentrePoint> out;
  out.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(k));
  // The remainder of a negative number is negative in C++, hence the added n: index -1 of 8 points
  // becomes 7.
  auto P = [&](int i) { return t.points[static_cast<std::size_t>(((i % n) + n) % n)].at; };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < k; ++j) {
      CentrePoint c;
      c.at = j == 0 ? P(i) : CatmullRom(P(i - 1), P(i), P(i + 1), P(i + 2), float(j) / float(k));
      c.control = j == 0 ? i : -1;
      out.push_back(c);
    }
  }
  const std::size_t m = out.size();
  for (std::size_t s = 0; s < m; ++s) {
    const Vec2 prev = out[(s + m - 1) % m].at;
    const Vec2 next = out[(s + 1) % m].at;
    const Vec2 in = out[s].at - prev;
    const Vec2 outDir = next - out[s].at;
    // The loop also covers the step from the last sample back to the first. This minimum lets
    // Strips and Grid divide by a segment's length later.
    if (glm::length(in) < 0.2f)
      Fail(t, Near(t, int(s)), "too close to the point before it (0.2 at least)");
    // The sum of two unit vectors points halfway between them. On an exact reversal they cancel
    // and normalising gives a value that is not finite, which the next check catches; a near
    // reversal is stopped by the 100 degree limit below.
    out[s].dir = glm::normalize(glm::normalize(in) + glm::normalize(outDir));
    if (!std::isfinite(out[s].dir.x)) Fail(t, Near(t, int(s)), "the centre line turns back here");
    out[s].left = Vec2(-out[s].dir.y, out[s].dir.x);
    out[s].turn = TurnBetween(in, outDir);
    if (std::fabs(out[s].turn) > 100.0f)
      Fail(t, Near(t, int(s)), "turns more than 100 degrees at one point; add points");
  }
  return out;
}

// The point at distance `h` from the centre line on the side `sign` (+1 left), mitred so that
// both segments meeting here keep that distance.
Vec2 Offset(const CentrePoint& c, float h, float sign) {
  // At a corner the offset point must move out by 1 / cos(half the turn) to keep its distance from
  // both segments: a 90 degree turn with h = 2 gives about 2.83. The lower limit of 0.5 caps the
  // stretch at twice h; Sample's limit of 100 degrees keeps the cosine at about 0.64 or more.
  const float cosHalf = std::max(0.5f, std::cos(0.5f * c.turn / kDeg));
  return c.at + c.left * (sign * h / cosHalf);
}

// The samples of each bridge deck, with a margin of one point before and after.
struct Deck {
  int first = 0;  // First sample on the deck.
  int last = 0;   // Last sample on the deck.
};

void AddWall(std::vector<WallLine>& walls, const std::vector<Vec2>& pts, bool loop,
             const char* layer) {
  // Points less than 0.1 from the last kept one are dropped, so the wall has no tiny segments. A
  // loop also loses its last point when that nearly meets the first, because the loop closes
  // itself.
  std::vector<Vec2> clean;
  for (const Vec2& p : pts) {
    if (clean.empty() || glm::length(p - clean.back()) >= 0.1f) clean.push_back(p);
  }
  if (loop && clean.size() > 1 && glm::length(clean.front() - clean.back()) < 0.1f)
    clean.pop_back();
  // What is left may be too short to form a wall, and then nothing is added. Callers cannot assume
  // that each call adds one wall.
  if (clean.size() < (loop ? 3u : 2u)) return;
  walls.push_back(WallLine{std::move(clean), loop, layer});
}

// Samples from `from` to `to` going forward, both included, wrapping past the end.
std::vector<int> Run(int from, int to, int m) {
  // Both indices must lie in 0 to m - 1, or the loop never meets its end. From 10 to 2 with m = 12
  // gives 10, 11, 0, 1, 2; equal ends give a single sample.
  std::vector<int> out;
  for (int s = from;; s = (s + 1) % m) {
    out.push_back(s);
    if (s == to) break;
  }
  return out;
}

void SideWalls(const TrackLayout& t, const std::vector<CentrePoint>& c,
               const std::vector<Deck>& decks, std::vector<WallLine>& walls) {
  const float h = 0.5f * t.width + t.wallOffset;
  const int m = static_cast<int>(c.size());
  for (float side : {1.0f, -1.0f}) {
    auto line = [&](const std::vector<int>& run) {
      std::vector<Vec2> pts;
      pts.reserve(run.size());
      for (int s : run) pts.push_back(Offset(c[std::size_t(s)], h, side));
      return pts;
    };
    // Without bridges each side is one closed wall. With bridges each side is cut into open walls
    // that alternate between the two layers.
    if (decks.empty()) {
      std::vector<int> all(static_cast<std::size_t>(m));
      for (int s = 0; s < m; ++s) all[std::size_t(s)] = s;
      AddWall(walls, line(all), true, kCapaSuelo);
      continue;
    }
    for (std::size_t d = 0; d < decks.size(); ++d) {
      const Deck& deck = decks[d];
      AddWall(walls, line(Run(deck.first - 1, deck.last + 1, m)), false, kCapaPuente);
      // With one bridge the next deck is the same one, so the ground wall runs round past the
      // start line. For m = 40 and a deck from 10 to 14, the deck wall covers 9 to 15 and the
      // ground wall 15 to 39 and 0 to 9; the shared ends leave no gap. The decks must be in track
      // order for the ground runs to stop at the right place.
      const Deck& next = decks[(d + 1) % decks.size()];
      AddWall(walls, line(Run(deck.last + 1, next.first - 1, m)), false, kCapaSuelo);
    }
  }
}

// Here s is a segment, not a point: a deck from 10 to 14 owns segments 9 to 14, the same stretch
// as its walls from sample 9 to 15. Decks keeps these ranges off the start line, so no wrapping is
// needed.
bool OnDeckSegment(const std::vector<Deck>& decks, int s) {
  for (const Deck& d : decks) {
    if (s >= d.first - 1 && s < d.last + 1) return true;
  }
  return false;
}

void CheckCrossings(const TrackLayout& t, const std::vector<CentrePoint>& c,
                    const std::vector<Deck>& decks) {
  const int m = static_cast<int>(c.size());
  for (int s = 0; s < m; ++s) {
    // Starting at s + 2 tests each pair once and skips the following segment, which shares an end
    // with this one.
    for (int u = s + 2; u < m; ++u) {
      if (s == 0 && u == m - 1) continue;  // Neighbours across the start.
      const Vec2 a = c[std::size_t(s)].at, b = c[std::size_t((s + 1) % m)].at;
      const Vec2 p = c[std::size_t(u)].at, q = c[std::size_t((u + 1) % m)].at;
      if (!SegmentsCross(a, b, p, q)) continue;
      // A crossing is allowed only when exactly one of the two segments belongs to a deck. Two on
      // the ground, or two on decks, would meet on the same layer.
      if (OnDeckSegment(decks, s) != OnDeckSegment(decks, u)) continue;  // One passes over.
      Fail(
          t, Near(t, s),
          "the centre line crosses itself (" + Near(t, u) + ") without a bridge over the crossing");
    }
  }
}

// A box round some of the centre line, or round a segment.
struct Box {
  Vec2 lo, hi;
  // The square of the distance between the boxes (0 when they touch).
  float GapSquared(const Box& o) const {
    const Vec2 gap = glm::max(glm::max(lo - o.hi, o.lo - hi), Vec2(0.0f));
    return glm::dot(gap, gap);
  }
  float GapSquared(Vec2 p) const { return GapSquared(Box{p, p}); }
};

Box SegmentBox(Vec2 a, Vec2 b) { return Box{glm::min(a, b), glm::max(a, b)}; }

// The centre line's segments in runs of kRun, each run's box kept, so that a run nowhere near
// a point or a wall is passed over whole.
struct CentreRuns {
  static constexpr int kRun = 16;
  explicit CentreRuns(const std::vector<CentrePoint>& c) {
    const int m = static_cast<int>(c.size());
    for (int first = 0; first < m; first += kRun) {
      Box box{c[std::size_t(first)].at, c[std::size_t(first)].at};
      for (int s = first; s < std::min(first + kRun, m); ++s) {
        const Box b = SegmentBox(c[std::size_t(s)].at, c[std::size_t((s + 1) % m)].at);
        box = Box{glm::min(box.lo, b.lo), glm::max(box.hi, b.hi)};
      }
      boxes.push_back(box);
    }
  }
  std::vector<Box> boxes;
};

// Every wall point keeps clear of the road on its own layer: a wall across the road or a bend
// so tight that its inner wall folds over comes out here.
void CheckWallsClear(const TrackLayout& t, const std::vector<CentrePoint>& c,
                     const std::vector<Deck>& decks, const std::vector<WallLine>& walls,
                     std::size_t sideWalls) {
  const float half = 0.5f * t.width;
  const int m = static_cast<int>(c.size());
  // Two segments (or a segment and a run of them) whose boxes lie further apart than a wall's
  // clearance are further apart than that themselves, so they pass unmeasured; a margin keeps
  // rounding from ever skipping a pair that fails.
  const CentreRuns runs(c);
  for (std::size_t w = 0; w < walls.size(); ++w) {
    const bool deckWall = walls[w].layer == kCapaPuente;
    // Side walls stand at the offset; hand-placed ones only need to keep off the tarmac.
    const float clear = w < sideWalls ? 0.8f * (half + t.wallOffset) : half + 0.1f;
    const float skip = (clear + 0.01f) * (clear + 0.01f);
    const std::vector<Vec2>& pts = walls[w].points;
    const std::size_t segments = walls[w].loop ? pts.size() : pts.size() - 1;
    for (std::size_t k = 0; k < segments; ++k) {
      const Vec2 p = pts[k], q = pts[(k + 1) % pts.size()];
      const Box wall = SegmentBox(p, q);
      for (int first = 0; first < m; first += CentreRuns::kRun) {
        if (wall.GapSquared(runs.boxes[std::size_t(first / CentreRuns::kRun)]) > skip) continue;
        for (int s = first; s < std::min(first + CentreRuns::kRun, m); ++s) {
          if (OnDeckSegment(decks, s) != deckWall) continue;
          const Vec2 a = c[std::size_t(s)].at, b = c[std::size_t((s + 1) % m)].at;
          if (wall.GapSquared(SegmentBox(a, b)) > skip) continue;
          const float d = SegmentsCross(p, q, a, b)
                              ? 0.0f
                              : std::min({DistanceToSegment(p, a, b), DistanceToSegment(q, a, b),
                                          DistanceToSegment(a, p, q), DistanceToSegment(b, p, q)});
          if (d < clear) {
            const std::string what = w < sideWalls
                                         ? "the side wall"
                                         : "walls.extra[" + std::to_string(w - sideWalls) + "]";
            Fail(t, Near(t, s),
                 what + " comes within " + std::to_string(d) +
                     " of the centre line here: a bend too tight for the width, or another part "
                     "of the track too close");
          }
        }
      }
    }
  }
}

// The nearest segment's distance; a run whose box is further than the nearest found so far
// (by more than rounding could make up) holds none nearer.
float DistanceToCentre(const std::vector<CentrePoint>& c, const CentreRuns& runs, Vec2 p) {
  float best = 1e30f;
  const int m = static_cast<int>(c.size());
  for (int first = 0; first < m; first += CentreRuns::kRun) {
    const float beyond = best + 0.01f;
    if (best < 1e29f &&
        runs.boxes[std::size_t(first / CentreRuns::kRun)].GapSquared(p) > beyond * beyond)
      continue;
    for (int s = first; s < std::min(first + CentreRuns::kRun, m); ++s)
      best = std::min(best,
                      DistanceToSegment(p, c[std::size_t(s)].at, c[std::size_t((s + 1) % m)].at));
  }
  return best;
}

void CheckPlaces(const TrackLayout& t, const std::vector<CentrePoint>& c) {
  const CentreRuns runs(c);
  const float half = 0.5f * t.width;
  for (std::size_t i = 0; i < t.friction.size(); ++i) {
    const FrictionZone& z = t.friction[i];
    const Quat q = RotationZ(z.rotation);
    // A grid over the rectangle, edges included.
    for (int a = 0; a <= 6; ++a) {
      for (int b = 0; b <= 6; ++b) {
        const Vec3 local((float(a) / 6 - 0.5f) * z.size.x, (float(b) / 6 - 0.5f) * z.size.y, 0);
        const Vec2 p = z.center + Vec2(q * local);
        if (DistanceToCentre(c, runs, p) < half)
          Fail(t, "friction[" + std::to_string(i) + "]", "reaches onto the tarmac");
      }
    }
  }
  auto onRoad = [&](const std::vector<PropPlace>& list, const char* key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (DistanceToCentre(c, runs, list[i].at) > half)
        Fail(t, std::string(key) + "[" + std::to_string(i) + "]", "must stand on the tarmac");
    }
  };
  onRoad(t.oil, "oil");
  onRoad(t.cones, "cones");
  onRoad(t.barrels, "barrels");
  const float crowd = half + (t.sideWalls ? t.wallOffset + 0.3f : 0.5f);
  for (std::size_t i = 0; i < t.spectators.size(); ++i) {
    if (DistanceToCentre(c, runs, t.spectators[i].at) < crowd)
      Fail(t, "spectators[" + std::to_string(i) + "]", "must stand beyond the walls");
  }
}

std::vector<Deck> Decks(const TrackLayout& t, std::vector<CentrePoint>& c) {
  std::vector<Deck> decks;
  const int m = static_cast<int>(c.size());
  for (std::size_t i = 0; i < t.bridges.size(); ++i) {
    // Bridges are given in control points, decks in samples: from 3 to 5 with a subdivide of 4
    // gives samples 12 to 20. The check that follows keeps the deck and its margins from wrapping,
    // which Run, OnDeckSegment and roadLayer depend on.
    Deck d{t.bridges[i].from * t.subdivide, t.bridges[i].to * t.subdivide};
    // The layer changes sit one point before and after the deck, off the start line.
    if (d.first - 1 < 1 || d.last + 1 > m - 1)
      Fail(t, "bridges[" + std::to_string(i) + "]",
           "needs a point between the start line and each end of the deck");
    for (int s = d.first; s <= d.last; ++s) c[std::size_t(s)].deck = true;
    decks.push_back(d);
  }
  return decks;
}

void Waypoints(const TrackLayout& t, const std::vector<CentrePoint>& c,
               const std::vector<Deck>& decks, TrackGeometry& g) {
  const int m = static_cast<int>(c.size());
  // The trigger spans the road from wall to wall, so a car cannot slip past beside it: width 4 and
  // offset 0.5 give 5. Without side walls it reaches 0.5 beyond each edge.
  const float across = t.width + 2.0f * (t.sideWalls ? t.wallOffset : 0.5f);
  auto roadLayer = [&](int s) {  // The layer a car is on when it reaches sample s.
    for (const Deck& d : decks) {
      if (s >= d.first && s <= d.last + 1) return kCapaPuente;
    }
    return kCapaSuelo;
  };
  // Waypoint i stands at centre point i + 1: the last one is the start line, so a lap is the
  // whole way round and the cars, which start behind the line, pass it first out of order.
  for (int i = 0; i < m; ++i) {
    const int s = (i + 1) % m;
    const CentrePoint& p = c[std::size_t(s)];
    WaypointPlace w;
    w.at = p.at;
    w.angle = AngleOf(p.dir);
    w.currentWP = i;
    w.distancia = t.reach > 0 ? t.reach : 0.5f * t.width;
    // Samples made by smoothing have no control point and keep the defaults, so braking and jumps
    // apply only at the layout's own points.
    if (p.control >= 0) {
      w.freno = t.points[std::size_t(p.control)].freno;
      w.salto = t.points[std::size_t(p.control)].salto;
    }
    w.triggerLayer = roadLayer(s);
    // Looking one sample ahead places the layer change just outside the deck. For a deck from 10
    // to 14, sample 9 is touched on the ground and leads onto the bridge, and sample 15 is touched
    // on the bridge and leads to the ground.
    w.layer = roadLayer((s + 1) % m);
    w.cambioOrder = w.layer != w.triggerLayer;
    w.across = across;
    g.waypoints.push_back(w);
  }
}

// The drawn line between centre points s and s + 1: its points from s up to, not including,
// s + 1, as many as the bend there needs, on the same curve as the centre line.
std::vector<Vec2> Pieces(const std::vector<CentrePoint>& c, std::size_t s) {
  const std::size_t m = c.size();
  const CentrePoint& a = c[s];
  const CentrePoint& b = c[(s + 1) % m];
  const float turn = std::max(std::fabs(a.turn), std::fabs(b.turn));
  // Half as many again: the curve's turn gathers towards its sharper end.
  const int n = std::clamp(static_cast<int>(std::ceil(1.5f * turn / kGiroPorPieza)), 1, 16);
  std::vector<Vec2> out{a.at};
  for (int j = 1; j < n; ++j)
    out.push_back(
        CatmullRom(c[(s + m - 1) % m].at, a.at, b.at, c[(s + 2) % m].at, float(j) / float(n)));
  return out;
}

void Strips(const TrackLayout& t, TrackGeometry& g) {
  const auto& c = g.centre;
  const std::size_t m = c.size();
  const float deckWidth = DeckWidth(t);
  float along = 0;  // Distance along the drawn line from the start.
  for (std::size_t s = 0; s < m; ++s) {
    const CentrePoint& a = c[s];
    const CentrePoint& b = c[(s + 1) % m];
    const bool deck = a.deck && b.deck;
    const float width = deck ? deckWidth : t.width;
    std::vector<Vec2> pts = Pieces(c, s);
    const std::size_t pieces = pts.size();
    pts.push_back(b.at);
    // Overlap the pieces at the joints so the outside of a bend shows no gap; a joint turns at
    // most about twice the aim, never more than the centre line there.
    const float turn = std::min(std::max(std::fabs(a.turn), std::fabs(b.turn)),
                                pieces > 1 ? 2.0f * kGiroPorPieza : 180.0f);
    const float extra = width * std::tan(0.5f * std::min(turn, 90.0f) / kDeg) + 0.02f;
    const float sum = a.turn + b.turn;
    const bool kerb = t.kerbs && !a.deck && !b.deck &&
                      std::max(std::fabs(a.turn), std::fabs(b.turn)) >= t.kerbTurn && sum != 0;
    for (std::size_t j = 0; j < pieces; ++j) {
      const Vec2 d = pts[j + 1] - pts[j];
      const float len = glm::length(d);
      const float from = along - 0.5f * extra;
      along += len;
      if (len <= 0) continue;
      const Strip piece{0.5f * (pts[j] + pts[j + 1]), AngleOf(d), Vec2(len + extra, width), from};
      (deck ? g.deck : g.tarmac).push_back(piece);
      if (!kerb) continue;
      const Vec2 left(-d.y / len, d.x / len);
      const float outer = sum > 0 ? -1.0f : 1.0f;  // Turning left: the outside is on the right.
      const float kerbWidth = 0.35f;
      g.kerbs.push_back(Strip{piece.center + left * (outer * (0.5f * t.width + 0.5f * kerbWidth)),
                              piece.angle, Vec2(len + extra, kerbWidth), from});
    }
  }
  g.finish = Strip{c[0].at, AngleOf(c[0].dir) + 90.0f, Vec2(t.width, 0.5f), 0};
}

void Grid(const TrackLayout& t, TrackGeometry& g) {
  const auto& c = g.centre;
  const int m = static_cast<int>(c.size());
  for (int k = 0; k < t.gridSlots; ++k) {
    // Slots are staggered by half the spacing: a spacing of 3 puts them 1.5, 3, 4.5 and 6 behind
    // the line, even ones on the left and odd ones on the right.
    float back = 1.5f + t.gridSpacing * std::floor(static_cast<float>(k) / 2.0f) +
                 (k % 2 ? 0.5f * t.gridSpacing : 0.0f);
    // Walk back along the centre line from the start line.
    int s = 0;
    Vec2 at = c[0].at;
    Vec2 dir = c[0].dir;
    // The guard limits the walk to one lap, so the loop ends even for a grid longer than the
    // track.
    for (int guard = 0; guard < m; ++guard) {
      const int prev = (s + m - 1) % m;
      const Vec2 seg = c[std::size_t(s)].at - c[std::size_t(prev)].at;
      const float len = glm::length(seg);
      // If 3 units remain and the last segment is 2 long, the walk moves on one sample with 1 left
      // and stops within the next segment. The car takes that segment's direction, not the
      // averaged one at a sample.
      if (back <= len) {
        dir = seg / len;
        at = c[std::size_t(s)].at - dir * back;
        break;
      }
      back -= len;
      s = prev;
      if (c[std::size_t(s)].deck) Fail(t, "grid", "the start grid reaches onto a bridge");
    }
    const Vec2 left(-dir.y, dir.x);
    const float side = (k % 2 == 0 ? 1.0f : -1.0f) * 0.25f * t.width;
    g.grid.push_back(GridSlot{at + left * side, AngleOf(dir)});
  }
}

}  // namespace

float DeckWidth(const TrackLayout& t) {
  if (!t.sideWalls) return t.width;
  const float wall = 0.5f * t.width + t.wallOffset;
  constexpr float kMitadBaranda = 6.0f / 128.0f;  // The rail's middle, in the deck's widths.
  return 2.0f * wall / (1.0f - 2.0f * kMitadBaranda);
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping makes a point beyond either end measure to that end. A segment of no length counts as
  // the point a, which avoids dividing by zero.
  const float u = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * u));
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Each segment must have the other's ends strictly on opposite sides. Any zero, from a touching
  // end or segments on one line, makes the result false.
  const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

TrackGeometry ComputeTrackGeometry(const TrackLayout& t) {
  TrackGeometry g;
  g.centre = Sample(t);
  const std::vector<Deck> decks = Decks(t, g.centre);
  CheckCrossings(t, g.centre, decks);
  if (t.sideWalls) SideWalls(t, g.centre, decks, g.walls);
  // Must be taken after the side walls and before the layout's own, because CheckWallsClear uses
  // it to tell the two apart.
  const std::size_t sideWalls = g.walls.size();
  for (const WallChain& w : t.walls)
    g.walls.push_back(
        WallLine{w.points, w.loop, w.layer == kCapaPuente ? kCapaPuente : kCapaSuelo});
  CheckWallsClear(t, g.centre, decks, g.walls, sideWalls);
  CheckPlaces(t, g.centre);
  Waypoints(t, g.centre, decks, g);
  Strips(t, g);
  Grid(t, g);
  // Starting from a real point matters: starting from zero would stretch the bounds to the origin
  // for a track that lies far from it.
  g.min = g.max = g.centre[0].at;
  auto grow = [&](Vec2 p) {
    g.min = glm::min(g.min, p);
    g.max = glm::max(g.max, p);
  };
  for (const CentrePoint& p : g.centre) {
    grow(p.at + p.left * (0.5f * t.width + t.wallOffset));
    grow(p.at - p.left * (0.5f * t.width + t.wallOffset));
  }
  // The band above ignores the mitre, so outer wall corners can lie beyond it, as can hand-placed
  // walls; their points are added here.
  for (const WallLine& w : g.walls)
    for (const Vec2& p : w.points) grow(p);
  return g;
}

}  // namespace derrape
