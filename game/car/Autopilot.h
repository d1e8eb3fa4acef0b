#pragma once
// An autopilot for the player's car: each frame it looks at the car and its racing line and
// gives the input a player would, through the same virtual axes and button ("Horizontal",
// "Accelerate", "Brake/Reverse", "Turbo"). It never writes the car or its body, so the car
// drives, drifts, crashes and scores exactly as it would for a player.
//
// The driving: it follows the line of waypoints, aiming at a point a little ahead (further at
// speed); it plans the speed from the bends ahead (what the car can take on grip, and how much
// speed drag and the brake can lose before each bend), throttles, coasts or brakes to keep to
// it, and fires the turbo when charged and the road ahead is straight enough for the speed the
// turbo gives. Stuck against something, it backs off and turns its nose to the line. What it
// keeps between frames (a small steering input still owed, the frames stuck) depends only on
// what it saw, so the same run gives the same input.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace derrape {

class CocheJugador;
class Component;
class EstadoJuego;
class Input;
class Object;
class WayPoint;
class World;

// What the autopilot reads of the car, as a player sees it on the screen.
struct AutopilotCar {
  Vec2 position{0, 0};
  Vec2 up{0, 1};          // Unit vector along the nose.
  float speed = 0;        // World units per second.
  float topSpeed = 5;     // Speed the throttle gives (the turbo's while it runs).
  float turnRate = -100;  // Degrees per second for a full "Horizontal"; negative turns right.
  float turboCharge = 25;
  bool turboOn = false;
  int nextWaypoint = 0;  // Index in the line of the next waypoint to pass.
  bool racing = true;    // The race has started and is not paused: the car takes input.
};

// The input of one frame. "Accelerate" reads -1 when pushed; "Brake/Reverse" 0.5 is the coast:
// the car neither throttles (below 0.5) nor brakes (above 0.5).
struct AutopilotControls {
  float horizontal = 0;
  float accelerate = 0;
  float brake = 0;
  bool turbo = false;
  friend bool operator==(const AutopilotControls&, const AutopilotControls&) = default;
};

struct AutopilotTuning {
  float lookAhead = 1.6f;         // World units to the aim point at a standstill...
  float lookAheadTime = 0.3f;     // ...plus this many seconds of travel.
  float gripAcceleration = 7.0f;  // Sideways acceleration (v^2/R) the car takes on grip.
  float steerGrip = 9.5f;         // The most speed x turn rate (rad/s) the steering asks for.
  float turnShare = 0.8f;         // Share of the full turn rate a bend may ask for.
  float slowingPerUnit = 1.1f;    // Speed the car can shed per world unit before a bend.
  float planReach = 40.0f;        // World units of line the speed plan looks at.
  float turboSpeed = 24.0f;       // Speed the turbo gives: 17, and a last push beyond.
  float turboReady = 100.0f;      // Charge from which the turbo fires.
  float turboAim = 8.0f;          // Degrees off the aim the car may point when firing.
  float turboBurn = 5.0f;         // World units the car keeps the turbo's speed.
  float dragPerUnit = 1.5f;       // Speed lost per world unit coasting (the game state's drag).
  float coastMargin = 0.4f;       // Over the plan by up to this: coast; beyond it: brake.
  float minBrakeSpeed = 1.5f;     // Below this speed the brake would reverse: coast instead.
  float insideShift = 1.0f;       // World units the line moves to the inside of a full bend...
  float insideFullTurn = 1.0f;    // ...one that turns this many radians round a point...
  int insideReach = 2;            // ...counting this many points each side.
  float stuckSpeed = 0.3f;        // Slower than this while throttling...
  int stuckFrames = 60;           // ...for this many frames: stuck (a wall, another car)...
  int reverseFrames = 50;         // ...so it backs off this many frames, nose to the line.
  float steerStep = 0.3f;         // The smallest steering input the car answers to (> 0.25).
};

class Autopilot {
 public:
  explicit Autopilot(AutopilotTuning tuning = {});
  // The autopilot of player `jugador` (1 or 2) of a split-screen race: it drives the car tagged
  // "Player1" or "Player2" on that player's own input names, and sends nothing at all until it
  // has found that car. 0 is the single-player car's.
  Autopilot(AutopilotTuning tuning, int jugador);

  // The input for `car` on the closed line through `points` (waypoints in racing order).
  // Fewer than two points: no input.
  AutopilotControls Decide(const AutopilotCar& car, std::span<const Vec2> points);

  // Drives the scene's car tagged "Player" (with a Car2DController and its waypoints; a
  // two-player autopilot: its player's car) for the
  // next frame: the input is queued and applies when the frame begins. With no such car (a
  // menu, the message scene), before the start and while paused it lets go of every control.
  // The car and the game state are looked up when a scene is loaded (or the one found goes),
  // not every frame; the racing line is read again only when the car's waypoints change.
  void Drive(World& world);

  const AutopilotControls& Sent() const { return sent_; }

 private:
  // What Drive found in the world, kept between frames.
  struct Found {
    const World* world = nullptr;
    std::weak_ptr<const void> lifetime;  // The world's: expired, everything here is stale.
    const std::vector<Component*>* cars = nullptr;  // The world's lists of the two types.
    const std::vector<Component*>* estados = nullptr;
    std::size_t scenes = 0;      // Scenes loaded when it looked.
    std::uint64_t searched = 0;  // The world's scene version when a tag was last looked for.
    Object* player = nullptr;
    const CocheJugador* car = nullptr;
    std::uint64_t carMade = 0;  // Tells the car from another one made later at its address.
    Object* estadoObject = nullptr;
    const EstadoJuego* estado = nullptr;
    std::uint64_t estadoMade = 0;
    const WayPoint* const* path = nullptr;  // The waypoints line_ was read from.
    std::size_t pathSize = 0;
  };
  void Look(World& world);
  void Send(Input& input, const AutopilotControls& c);
  float Steer(float wanted);
  void Inside(std::span<const Vec2> points);  // The line the car drives: into the bends.

  AutopilotTuning tuning_;
  int jugador_ = 0;
  Found found_;
  std::vector<Vec2> line_;
  std::vector<Vec2> insideOf_;  // The points inside_ was made from.
  bool insideOfLine_ = false;   // ...and they are line_, not read again since.
  std::vector<Vec2> inside_;
  // Per point of inside_: the segment to the next, the radius of the bend there and the speed
  // the grip allows round it.
  std::vector<float> lengths_;
  std::vector<float> radii_;
  std::vector<float> gripSpeeds_;
  // Per point: the speed the bend there allows the car, for the car's turn kept (its bits).
  std::vector<float> bendSpeeds_;
  std::uint32_t bendSpeedsTurn_ = 0;
  int stuck_ = 0;        // Frames spent stuck so far.
  int reversing_ = 0;    // Frames of backing off still to go.
  float steerOwed_ = 0;  // Steering below the dead zone, given as whole steps over frames.
  AutopilotControls sent_;
  bool sentOnce_ = false;
};

}  // namespace derrape
