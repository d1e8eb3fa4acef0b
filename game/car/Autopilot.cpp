#include "game/car/Autopilot.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/car/Car2DController.h"
#include "game/car/CocheJugador.h"
#include "game/car/LineIndex.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"

namespace derrape {

namespace {

constexpr float kGrados = 180.0f / std::numbers::pi_v<float>;
constexpr float kSinLimite = std::numeric_limits<float>::infinity();

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Where the car stands on the line: on the segment from point `seg` to the next, at `t` (0..1).
struct OnLine {
  int seg = 0;
  float t = 0;
};

class Line {
 public:
  // `lengths`: each segment's, worked out with SegmentLength.
  Line(std::span<const Vec2> points, std::span<const float> lengths)
      : p_(points), lengths_(lengths), n_(static_cast<int>(points.size())) {}

  Vec2 At(int i) const { return p_[static_cast<std::size_t>(Wrap(i))]; }
  int Wrap(int i) const { return WrapIndex(i, n_); }
  float Length(int seg) const { return lengths_[static_cast<std::size_t>(Wrap(seg))]; }
  float SegmentLength(int seg) const { return glm::length(At(seg + 1) - At(seg)); }

  // The nearest place on the few segments round the next waypoint; the waypoint count keeps the
  // car on its own stretch where the line passes near itself (a crossing, a hairpin).
  OnLine Locate(Vec2 at, int next) const {
    OnLine best;
    float bestDistance = kSinLimite;
    for (int seg = next - 2; seg <= next + 1; ++seg) {
      const Vec2 a = At(seg), d = At(seg + 1) - a;
      const float len2 = glm::dot(d, d);
      const float t = len2 > 0 ? std::clamp(glm::dot(at - a, d) / len2, 0.0f, 1.0f) : 0.0f;
      const float distance = glm::length(a + d * t - at);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = {Wrap(seg), t};
      }
    }
    return best;
  }

  // The point `distance` further along the line from `from`.
  Vec2 Ahead(OnLine from, float distance) const {
    float left = distance + from.t * Length(from.seg);
    for (int k = 0; k < n_; ++k) {
      const int seg = from.seg + k;
      const float len = Length(seg);
      if (left <= len && len > 0) return At(seg) + (At(seg + 1) - At(seg)) * (left / len);
      left -= len;
    }
    return At(from.seg + 1);
  }

  // The radius of the bend at point i (infinite on a straight).
  float Radius(int i) const {
    const Vec2 in = At(i) - At(i - 1), out = At(i + 1) - At(i);
    const float turn = std::abs(std::atan2(Cross(in, out), glm::dot(in, out)));
    if (turn < 1e-3f) return kSinLimite;
    return 0.5f * (glm::length(in) + glm::length(out)) / turn;
  }

  int Size() const { return n_; }

 private:
  std::span<const Vec2> p_;
  std::span<const float> lengths_;
  int n_;
};

float Turn(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 in = b - a, out = c - b;
  return std::atan2(Cross(in, out), glm::dot(in, out));
}

}  // namespace

void Autopilot::Inside(std::span<const Vec2> points) {
  // The same line as last time (a race asks every frame): the same inside line. Drive's own
  // line, not read again since, needs no compare.
  const bool deLinea = points.data() == line_.data() && points.size() == line_.size();
  if (deLinea && insideOfLine_) return;
  insideOfLine_ = deLinea;
  if (!inside_.empty() && points.size() == insideOf_.size() &&
      std::memcmp(points.data(), insideOf_.data(), points.size_bytes()) == 0)
    return;
  insideOf_.assign(points.begin(), points.end());
  radii_.clear();
  // Each point moves towards the inside of the bend it is in, as far as the bend turns (its
  // turn summed over a few neighbours), at most `insideShift`: a shorter way round, with wider
  // radii. The waypoint triggers reach across the road, so they are still passed.
  const int n = static_cast<int>(points.size());
  auto at = [&](int i) { return points[static_cast<std::size_t>(((i % n) + n) % n)]; };
  inside_.assign(points.begin(), points.end());
  if (n < 3 || tuning_.insideShift <= 0) return;
  for (int i = 0; i < n; ++i) {
    float turn = 0;
    for (int k = -tuning_.insideReach; k <= tuning_.insideReach; ++k)
      turn += Turn(at(i + k - 1), at(i + k), at(i + k + 1));
    const Vec2 d = at(i + 1) - at(i - 1);
    if (glm::dot(d, d) <= 0) continue;
    const Vec2 dir = glm::normalize(d);
    const float share = std::clamp(turn / tuning_.insideFullTurn, -1.0f, 1.0f);
    inside_[static_cast<std::size_t>(i)] += Vec2(-dir.y, dir.x) * (share * tuning_.insideShift);
  }
}

Autopilot::Autopilot(AutopilotTuning tuning) : tuning_(tuning) {}

Autopilot::Autopilot(AutopilotTuning tuning, int jugador) : tuning_(tuning), jugador_(jugador) {}

namespace {

// The tag of the car an autopilot drives.
const char* TagDe(int jugador) {
  if (jugador == 1) return "Player1";
  if (jugador == 2) return "Player2";
  return "Player";
}

}  // namespace

float Autopilot::Steer(float wanted) {
  // The car ignores steering of 0.25 or less; a smaller wish is paid in whole steps over the
  // frames, so that on average the car turns as wished.
  if (std::abs(wanted) >= tuning_.steerStep) {
    steerOwed_ = 0;
    return wanted;
  }
  steerOwed_ += wanted;
  if (std::abs(steerOwed_) < tuning_.steerStep) return 0;
  const float step = std::copysign(tuning_.steerStep, steerOwed_);
  steerOwed_ -= step;
  return step;
}

AutopilotControls Autopilot::Decide(const AutopilotCar& car, std::span<const Vec2> points) {
  AutopilotControls c;
  if (points.size() < 2) {
    steerOwed_ = 0;
    return c;
  }
  Inside(points);
  // The line holds still between frames: each segment's length, each bend's radius and the
  // speed its grip allows are worked out once per line.
  if (radii_.size() != inside_.size()) {
    const std::size_t n = inside_.size();
    const Line plain(inside_, {});
    lengths_.resize(n);
    radii_.resize(n);
    gripSpeeds_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      lengths_[i] = plain.SegmentLength(static_cast<int>(i));
      radii_[i] = plain.Radius(static_cast<int>(i));
      gripSpeeds_[i] =
          std::isfinite(radii_[i]) ? std::sqrt(tuning_.gripAcceleration * radii_[i]) : kSinLimite;
    }
    bendSpeeds_.clear();
  }
  const Line line(inside_, lengths_);
  const OnLine here = line.Locate(car.position, car.nextWaypoint);

  // Steering: the turn that arcs the car onto the aim point.
  const Vec2 aim = line.Ahead(here, tuning_.lookAhead + tuning_.lookAheadTime * car.speed);
  const Vec2 to = aim - car.position;
  const float reach = std::max(glm::length(to), 0.5f);
  const float off = std::atan2(Cross(car.up, to), glm::dot(car.up, to));      // + to the left.
  const float omega = 2 * std::max(car.speed, 1.0f) * std::sin(off) / reach;  // rad/s, + left.
  float wanted = car.turnRate != 0 ? omega * kGrados / car.turnRate : 0;
  if (std::abs(off) > std::numbers::pi_v<float> / 2) wanted = off > 0 ? -1.0f : 1.0f;
  if (car.turnRate > 0) wanted = -wanted;  // A car set up to turn the other way round.
  // Turning harder than the grip allows starts a slide that the brake cannot stop.
  const float gripTurn = tuning_.steerGrip / std::max(car.speed, 0.1f) * kGrados;
  const float most = car.turnRate != 0 ? std::min(1.0f, gripTurn / std::abs(car.turnRate)) : 1.0f;
  c.horizontal = Steer(std::clamp(wanted, -most, most));

  // Speed: the most the car may go now so that it can still take every bend ahead on grip.
  const float turnMax = std::abs(car.turnRate) / kGrados * tuning_.turnShare;
  // Each bend's speed: the lesser of the car's turn and the grip round it. The car's turn holds
  // through a race, so these are worked out once per line and turn.
  const auto turnBits = std::bit_cast<std::uint32_t>(turnMax);
  if (bendSpeeds_.size() != radii_.size() || bendSpeedsTurn_ != turnBits) {
    bendSpeeds_.resize(radii_.size());
    for (std::size_t i = 0; i < radii_.size(); ++i) {
      const float r = radii_[i];
      bendSpeeds_[i] = std::isfinite(r) ? std::min(turnMax * r, gripSpeeds_[i]) : kSinLimite;
    }
    bendSpeedsTurn_ = turnBits;
  }
  // The bends ahead with their distances, the one just behind at 0 (the car may be in it).
  const int n = line.Size();
  auto forBends = [&](auto&& take) {
    int at = here.seg;  // On the line already: Locate wraps it.
    take(0.0f, bendSpeeds_[static_cast<std::size_t>(at)]);
    float distance = (1 - here.t) * lengths_[static_cast<std::size_t>(at)];
    for (int k = 1; k <= n && distance < tuning_.planReach; ++k) {
      at = at + 1 == n ? 0 : at + 1;
      take(distance, bendSpeeds_[static_cast<std::size_t>(at)]);
      distance += lengths_[static_cast<std::size_t>(at)];
    }
  };
  float allowed = kSinLimite;
  forBends([&](float distance, float speed) {
    allowed = std::min(allowed, speed + tuning_.slowingPerUnit * distance);
  });

  const float over = car.speed - allowed;
  if (over > tuning_.coastMargin && car.speed > tuning_.minBrakeSpeed) {
    c.brake = 1;
  } else if (over > 0) {
    c.brake = 0.5f;
  } else {
    c.accelerate = -1;
  }

  // Stuck: back off with the nose turning towards the aim, then try again.
  if (reversing_ > 0) {
    --reversing_;
    const float towards = off > 0 ? -1.0f : 1.0f;
    return {car.turnRate > 0 ? -towards : towards, 0, 1, false};
  }
  stuck_ = car.racing && car.speed < tuning_.stuckSpeed && c.accelerate < 0 ? stuck_ + 1 : 0;
  if (stuck_ >= tuning_.stuckFrames) {
    stuck_ = 0;
    reversing_ = tuning_.reverseFrames;
  }

  // Turbo: charged, pointing down the line, and every bend ahead takes the speed it gives, as
  // drag brings it down after the burn.
  if (!car.turboOn && car.turboCharge >= tuning_.turboReady && c.accelerate < 0 &&
      std::abs(off) * kGrados < tuning_.turboAim) {
    bool clear = true;
    forBends([&](float distance, float speed) {
      const float after = std::max(distance - tuning_.turboBurn, 0.0f);
      const float expected =
          std::max(car.topSpeed, tuning_.turboSpeed - tuning_.dragPerUnit * after);
      if (expected > speed + tuning_.slowingPerUnit * distance) clear = false;
    });
    c.turbo = clear;
  }
  return c;
}

namespace {

// Whether `c`, found earlier and made with creation index `made`, is still in the world: the
// world drops a component from its lists before its memory goes.
bool StillThere(const std::vector<Component*>& list, const Component* c, std::uint64_t made) {
  if (!c) return false;
  for (const Component* k : list) {
    if (k == c) return k->CreationIndex() == made;
  }
  return false;
}

// What a search by tag or name would still find: active up the tree and not being destroyed.
bool Findable(const Object* o) { return o && !o->Destroyed() && o->ActiveInHierarchy(); }

}  // namespace

void Autopilot::Look(World& world) {
  const std::size_t scenes = world.ScenesLoaded().size();
  const bool otherWorld = found_.world != &world || found_.lifetime.expired();
  const bool fresh = otherWorld || found_.scenes != scenes;
  if (otherWorld) {
    found_.lifetime = world.Lifetime();
    found_.cars = &world.ComponentsOf<Car2DController>();
    found_.estados = &world.ComponentsOf<EstadoJuego>();
  }
  if (jugador_ != 0) {
    // A two-player car: looked up by its tag (there are two controller types), again whenever
    // what a search by tag finds may have changed.
    if (fresh || found_.searched != world.SceneVersion()) {
      found_.player = world.FindWithTag(TagDe(jugador_));
      found_.car = found_.player ? found_.player->Get<CocheJugador>() : nullptr;
      found_.searched = world.SceneVersion();
    }
    found_.path = fresh ? nullptr : found_.path;
  } else if (fresh || (found_.car && !StillThere(*found_.cars, found_.car, found_.carMade))) {
    found_.player = world.FindWithTag("Player");
    found_.car = found_.player ? found_.player->Get<Car2DController>() : nullptr;
    found_.carMade = found_.car ? found_.car->CreationIndex() : 0;
    found_.path = nullptr;
    found_.pathSize = 0;
  }
  if (fresh || (found_.estado && !StillThere(*found_.estados, found_.estado, found_.estadoMade))) {
    found_.estadoObject = world.Find("EstadoJuego");
    found_.estado = found_.estadoObject ? found_.estadoObject->Get<EstadoJuego>() : nullptr;
    found_.estadoMade = found_.estado ? found_.estado->CreationIndex() : 0;
  }
  found_.world = &world;
  found_.scenes = scenes;
}

void Autopilot::Drive(World& world) {
  Input& input = world.GetInput();
  Look(world);
  Object* player = found_.player;
  const CocheJugador* car =
      found_.car && Findable(player) && player->Tag() == TagDe(jugador_) ? found_.car : nullptr;
  if (!car || car->Path().size() < 2) {
    steerOwed_ = 0;
    stuck_ = reversing_ = 0;
    // A two-player autopilot that never found its car leaves the input alone.
    if (jugador_ == 0 || sentOnce_) Send(input, {});
    return;
  }
  // The waypoints hold still through a race: their places are read once per line.
  const std::vector<WayPoint*>& path = car->Path();
  if (found_.path != path.data() || found_.pathSize != path.size()) {
    line_.clear();
    for (const WayPoint* wp : path) line_.emplace_back(wp->GetTransform().Position());
    insideOfLine_ = false;
    found_.path = path.data();
    found_.pathSize = path.size();
  }
  const Transform& t = player->GetTransform();
  AutopilotCar seen;
  seen.position = Vec2(t.Position());
  seen.up = glm::normalize(Vec2(t.Up()));
  seen.speed = car->velocidad;
  seen.topSpeed = car->VelocidadMaxima;
  seen.turnRate = car->giro;
  seen.turboCharge = car->TiempoTurbo();
  seen.turboOn = car->Turbo();
  seen.nextWaypoint = car->CurrentPathObj;
  const EstadoJuego* e =
      found_.estado && Findable(found_.estadoObject) && found_.estadoObject->Name() == "EstadoJuego"
          ? found_.estado
          : nullptr;
  seen.racing = !e || (e->carreraIniciada && !e->pause);
  if (!seen.racing) {
    // The car takes no input before the start, and a held axis would move the pause menu.
    stuck_ = reversing_ = 0;
    Send(input, {});
    return;
  }
  Send(input, Decide(seen, line_));
}

void Autopilot::Send(Input& input, const AutopilotControls& c) {
  // Only changes are queued, so a recording of the run stays short.
  // Player 2 has its own names; player 1 and the single-player car share the plain ones.
  const bool p2 = jugador_ == 2;
  if (!sentOnce_ || c.horizontal != sent_.horizontal)
    input.SetVirtualAxis(p2 ? "Horizontal P2" : "Horizontal", c.horizontal);
  if (!sentOnce_ || c.accelerate != sent_.accelerate)
    input.SetVirtualAxis(p2 ? "Accelerate P2" : "Accelerate", c.accelerate);
  if (!sentOnce_ || c.brake != sent_.brake)
    input.SetVirtualAxis(p2 ? "Brake/Reverse P2" : "Brake/Reverse", c.brake);
  if (!sentOnce_ || c.turbo != sent_.turbo)
    input.SetVirtualButton(p2 ? "Turbo P2" : "Turbo", c.turbo);
  sent_ = c;
  sentOnce_ = true;
}

}  // namespace derrape
