#include "game/level/TrackHazards.h"

#include <string>

#include "game/SceneJson.h"
#include "game/level/TrackGeometry.h"

namespace derrape {

namespace {

constexpr const char* kCoche = "Coche";  // What the spectators watch.

// The oil drawn half as big again as its picture, so that it is worth steering round; its
// trigger a little inside the drawn puddle.
constexpr Vec2 kAceite{1.2f, 0.9f};
constexpr Vec2 kAceiteTrigger{1.0f, 0.7f};
constexpr Vec2 kCono{0.3f, 0.3f};
constexpr Vec2 kEspectador{0.3f, 0.3f};

Json SpriteOf(const char* picture, Vec2 size, const char* layer, int order) {
  return {{"type", "Sprite"},
          {"picture", picture},
          {"size", Point(size)},
          {"layer", layer},
          {"order", order}};
}

Json Trigger(Vec2 size) {
  return {{"type", "BoxCollider"}, {"size", Point(size)}, {"isTrigger", true}};
}

// A short burst each time something drives on: dark drops of oil, or light dust.
Json Burst(const char* name, Color color, float size, float speed, float radius) {
  return {{"name", name},
          {"components", Json::array({{{"type", "Particles"},
                                       {"startSize", size},
                                       {"emissionRate", 60},
                                       {"maxParticles", 24},
                                       {"startLifetime", 0.4},
                                       {"startSpeed", speed},
                                       {"startColor", {color.r, color.g, color.b, color.a}},
                                       {"radius", radius},
                                       {"layer", "Coches"},
                                       {"order", 4},
                                       {"playOnStart", false},
                                       {"duration", 0.3}}})}};
}

Json Placed(const std::string& name, const PropPlace& p, const char* layer, Json components,
            Json children = Json::array()) {
  Json o = {{"name", name},
            {"position", Point(p.at)},
            {"rotation", p.rotation},
            {"components", std::move(components)}};
  if (layer) o["layer"] = layer;
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

Json Oil(const PropPlace& p, std::size_t i) {
  return Placed("Aceite" + std::to_string(i), p, kCapaSuelo,
                Json::array({SpriteOf("aceite", kAceite, "Default", 1),
                             Trigger(kAceiteTrigger),
                             {{"type", "PisarOil"}}}),
                Json::array({Burst("Salpicadura", {0.08f, 0.08f, 0.1f, 0.85f}, 0.1f, 1.6f, 0.3f)}));
}

Json Cone(const PropPlace& p, std::size_t i) {
  return Placed(
      "Cono" + std::to_string(i), p, kCapaSuelo,
      Json::array({SpriteOf("cono", kCono, "Coches", 1), Trigger(kCono), {{"type", "PisarCono"}}}),
      Json::array({Burst("Polvo", {0.78f, 0.7f, 0.55f, 0.6f}, 0.14f, 1.0f, 0.1f)}));
}

// Neighbours clap out of step (other delays, other first waits, the other pose first), and
// every other one turns to follow the car.
Json Spectator(const PropPlace& p, std::size_t i) {
  const float delay = 0.4f + 0.1f * static_cast<float>(i % 3);
  const float timer = 0.6f + 0.15f * static_cast<float>(i % 4);
  return Placed(
      "Espectador" + std::to_string(i), p, nullptr,
      Json::array({SpriteOf(i % 2 ? "espectador_2" : "espectador_1", kEspectador, "Default", 1),
                   {{"type", "Aplaude"},
                    {"spr1", "espectador_1"},
                    {"spr2", "espectador_2"},
                    {"Mirar", kCoche},
                    {"timer", timer},
                    {"delay", delay},
                    {"seguirMirada", i % 2 == 0}}}));
}

// Barrels are solid, on the ground's collision layer; the level scene makes them crash.
Json Barrel(const PropPlace& p, std::size_t i) {
  return Placed("Bidon" + std::to_string(i), p, kCapaSuelo,
                Json::array({SpriteOf("bidon", Vec2(0.44f, 0.44f), "Coches", 0),
                             {{"type", "CircleCollider"}, {"radius", 0.22f}}}));
}

}  // namespace

Json TrackHazards(const TrackLayout& t) {
  Json children = Json::array();
  for (std::size_t i = 0; i < t.oil.size(); ++i) children.push_back(Oil(t.oil[i], i));
  for (std::size_t i = 0; i < t.cones.size(); ++i) children.push_back(Cone(t.cones[i], i));
  for (std::size_t i = 0; i < t.spectators.size(); ++i)
    children.push_back(Spectator(t.spectators[i], i));
  for (std::size_t i = 0; i < t.barrels.size(); ++i) children.push_back(Barrel(t.barrels[i], i));
  return {{"name", "Objetos"}, {"children", std::move(children)}};
}

Json FrictionSurface() { return {{"type", "ColliderFriccion"}}; }

}  // namespace derrape
