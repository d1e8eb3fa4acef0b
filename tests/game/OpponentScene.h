#pragma once
// The small race scene of RaceScene.h with AI cars from the real "CocheIA" template, listed in
// the player car's Enemigos. The opponents stand away from the waypoints and the player's car;
// until a test starts the race they do not drive, but waypoint triggers still count for them.
#include <string>
#include <vector>

#include "RaceScene.h"
#include "engine/physics/Body.h"
#include "game/opponents/CocheAI4.h"

namespace derrape::testing {

struct OpponentSceneOptions {
  RaceSceneOptions race;
  int opponents = 1;
  std::string ia;  // More CocheAI4 fields of every opponent, each followed by a comma.
};

inline Vec3 OpponentHome(int k) { return Vec3(-6.0f, 5.0f - 5.0f * static_cast<float>(k), 0); }

inline std::string OpponentSceneJson(OpponentSceneOptions o) {
  std::string lista, objetos;
  for (int k = 0; k < o.opponents; ++k) {
    const std::string name = "Enemigo" + std::to_string(k + 1);
    const Vec3 at = OpponentHome(k);
    lista += std::string(k ? ", " : "") + "\"" + name + "\"";
    objetos += R"(, {"name": ")" + name + R"(", "template": "CocheIA", "position": [)" +
               std::to_string(at.x) + ", " + std::to_string(at.y) + R"(], "overrides": {
      "CocheAI4": {)" +
               o.ia + R"( "Camino": "Camino", "maxVelocidad": 6},
      "Sombra:SombraFollow": {"target": ")" +
               name + R"("}}})";
  }
  o.race.coche += R"("Enemigos": [)" + lista + "],";
  std::string json = RaceSceneJson(o.race);
  json.insert(json.rfind("]}"), objetos);
  return json;
}

struct OpponentRig : RaceRig {
  explicit OpponentRig(GameWorld& g, const OpponentSceneOptions& o = {})
      : RaceRig(g, OpponentSceneJson(o)) {
    for (int k = 0; k < o.opponents; ++k) {
      Object* e = g.world().Find("Enemigo" + std::to_string(k + 1));
      enemigos.push_back(e);
      ia.push_back(e->Get<CocheAI4>());
    }
  }

  void Start() { estado->carreraIniciada = true; }
  // Drops opponent k into waypoint `wp`'s trigger for one frame, then takes it home again.
  void PassAI(int k, int wp, float dt = kStep) {
    PlaceAI(k, g.world().Find("Camino/WP" + std::to_string(wp))->GetTransform().Position());
    g.Run(1, dt);
    PlaceAI(k, OpponentHome(k));
    g.Run(1, dt);
  }
  void LapAI(int k) {
    for (int wp = 0; wp < 4; ++wp) PassAI(k, wp);
  }
  void PlaceAI(int k, Vec3 p) {
    enemigos[static_cast<std::size_t>(k)]->GetTransform().SetPosition(p);
    enemigos[static_cast<std::size_t>(k)]->Get<Body>()->SetVelocity(Vec2(0, 0));
  }

  std::vector<Object*> enemigos;
  std::vector<CocheAI4*> ia;
};

}  // namespace derrape::testing
