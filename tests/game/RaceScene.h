#pragma once
// A small single-player race scene for the race tests: the game state (three levels, racing
// Nivel 2, the all-10s car), the main camera with its banner, fader and follow camera, the HUD
// texts found by name, a loop of four waypoint triggers under "Camino", and the player car from
// the real template parked away from them. "Inicio" and "Menu" exist as empty scenes.
#include <string>

#include "GameWorld.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/UiText.h"
#include "game/car/Car2DController.h"
#include "game/frontend/Fade.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"

namespace derrape::testing {

struct RaceSceneOptions {
  std::string estado;  // More EstadoJuego fields, each followed by a comma.
  std::string coche;   // Car2DController fields, each followed by a comma.
  int rating = 10;     // Of car 0 in all five car tables.
  bool sonido = true;
  std::string overrides;  // More template overrides of the car, each followed by a comma.
};

inline std::string HudText(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "UiText"}]},)";
}

inline std::string Ratings(int r) {
  const std::string v = "[" + std::to_string(r) + "]";
  return R"("arraySpeed": )" + v + R"(, "arrayGiro": )" + v + R"(, "arrayDrift": )" + v +
         R"(, "arrayNitro": )" + v + R"(, "arrayDamage": )" + v;
}

inline std::string RaceSceneJson(const RaceSceneOptions& o) {
  std::string waypoints;
  const char* at[] = {"[0, 10]", "[10, 10]", "[10, 0]", "[0, 0]"};
  for (int i = 0; i < 4; ++i) {
    waypoints += std::string(i ? "," : "") + R"({"name": "WP)" + std::to_string(i) +
                 R"(", "position": )" + at[i] +
                 R"(, "components": [{"type": "BoxCollider", "size": [2, 2], "isTrigger": true},
                   {"type": "WayPoint", "currentWP": )" +
                 std::to_string(i) + "}]}";
  }
  return R"({"layers": ["Puente"], "objects": [
    {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", )" +
         o.estado + R"( "sonido": )" + (o.sonido ? "true" : "false") + R"(, "Nivel": 2,
      "bloqueados": [false, true, true], "completados": [false, false, false],
      "arrayNombres": ["coche_azul"], "materiales": ["blanco", "llama_azul"],
      )" +
         Ratings(o.rating) + R"(}]},
    {"name": "Camara", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"type": "Camera", "size": 7},
      {"type": "MostrarMensaje", "Mensaje": "Interfaz/Mensaje",
       "BarraMensaje": "Interfaz/BarraMensaje"},
      {"type": "Fade", "fade": "Interfaz/Negro"},
      {"type": "CameraFollow", "target": "Coche", "pos": "Coche/Persecucion"}]},
    {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [)" +
         HudText("TextoVueltas") + HudText("TextoVueltas2") + HudText("TextoTiempo") +
         HudText("TextoTiempo2") + HudText("TextoPos") + HudText("TextoPos2") +
         HudText("TextoInicio") + HudText("TextoInicio (1)") + R"(
      {"name": "Negro", "components": [{"type": "UiImage", "size": [1280, 720]}]},
      {"name": "BotonTipo", "components": [{"type": "UiImage"}, {"type": "Button"},
        {"type": "CambiaCamaraTipo"}]},
      {"name": "BotonCamara", "components": [{"type": "UiImage"}, {"type": "Button"},
        {"type": "CambiaCamara"}]},
      {"name": "Mensaje", "components": [{"type": "UiText"},
        {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 200, 0]}]},
      {"name": "BarraMensaje", "components": [{"type": "UiImage", "picture": "barra"},
        {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 160, 0]}]}]},
    {"name": "Camino", "children": [)" +
         waypoints + R"(]},
    {"name": "Coche", "template": "Coche", "position": [-20, -20], "overrides": {)" +
         o.overrides + R"(
      "Car2DController": {)" +
         o.coche + R"( "pathGroup": "Camino", "botonCameraTipo": "Interfaz/BotonTipo",
        "botonCamera": "Interfaz/BotonCamara"}}}
  ]})";
}

struct RaceRig {
  explicit RaceRig(GameWorld& g, const RaceSceneOptions& o = {}) : RaceRig(g, RaceSceneJson(o)) {}
  // A scene made from RaceSceneJson with more in it.
  RaceRig(GameWorld& g, const std::string& sceneJson) : g(g) {
    for (const char* name : {"Inicio", "Menu"})
      g.world().Scenes().AddBuilder(name, [](World& w) { w.CreateObject("Vacio"); });
    g.Build(sceneJson);
    coche = g.world().Find("Coche");
    car = coche->Get<Car2DController>();
    body = coche->Get<Body>();
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
    fade = g.world().Find("Camara")->Get<Fade>();
    camara = g.world().Find("Camara")->Get<Camera>();
    g.Run(1, 0.0f);
  }

  UiText& Text(const std::string& name) const {
    return *g.world().Find("Interfaz/" + name)->Get<UiText>();
  }
  const std::string& Banner() const { return Text("Mensaje").text; }
  Json Field(const std::string& name) const {
    const FieldInfo* f = car->Type()->FindField(name);
    EXPECT_NE(f, nullptr) << name;
    return f ? f->dump(*car) : Json();
  }
  // Drops the car into waypoint `wp`'s trigger for one frame, then parks it away again.
  void Pass(int wp, float dt = kStep) {
    Place(g.world().Find("Camino/WP" + std::to_string(wp))->GetTransform().Position());
    g.Run(1, dt);
    Place(Vec3(-20, -20, 0));
    g.Run(1, dt);
  }
  void Lap(float dt = kStep) {
    for (int wp = 0; wp < 4; ++wp) Pass(wp, dt);
  }
  void Place(Vec3 p) {
    coche->GetTransform().SetPosition(p);
    body->SetVelocity(Vec2(0, 0));
  }
  int Stored(const std::string& key) { return g.world().GetStore().Get(key); }

  GameWorld& g;
  Object* coche = nullptr;
  Car2DController* car = nullptr;
  Body* body = nullptr;
  EstadoJuego* estado = nullptr;
  Fade* fade = nullptr;
  Camera* camara = nullptr;
};

}  // namespace derrape::testing
