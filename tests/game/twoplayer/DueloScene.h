#pragma once
// A small split-screen race scene for the two-player tests: the game state (match 2 of three,
// the all-10s car for both players), the main camera with its banner and fader, a camera per
// player with its follow component, the HUD texts, a loop of four WayPointP1 triggers under
// "Camino", and both cars from their real templates parked apart. "Fin2Players" and "Menu"
// exist as empty scenes.
#include <string>

#include "../GameWorld.h"
#include "../LevelRun.h"
#include "../RaceScene.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiText.h"
#include "game/frontend/Fade.h"
#include "game/level/MenuEscena.h"
#include "game/state/EstadoJuego.h"
#include "game/twoplayer/Car2DControllerP1.h"
#include "game/twoplayer/Car2DControllerP2.h"

namespace derrape::testing {

inline constexpr Vec3 kParqueP1(-20, -20, 0);
inline constexpr Vec3 kParqueP2(-30, -20, 0);

struct DueloOptions {
  std::string estado;  // More EstadoJuego fields, each followed by a comma.
  std::string p1;      // More Car2DControllerP1 fields (they win), each followed by a comma.
  std::string p2;
  bool escenasReales = false;  // The game's own "Fin2Players" and "Menu" rather than empty ones.
};

inline std::string DueloSceneJson(const DueloOptions& o) {
  std::string waypoints;
  const char* at[] = {"[0, 10]", "[10, 10]", "[10, 0]", "[0, 0]"};
  for (int i = 0; i < 4; ++i) {
    waypoints += std::string(i ? "," : "") + R"({"name": "WP)" + std::to_string(i) +
                 R"(", "position": )" + at[i] +
                 R"(, "components": [{"type": "BoxCollider", "size": [2, 2], "isTrigger": true},
                   {"type": "WayPointP1", "currentWP": )" +
                 std::to_string(i) + "}]}";
  }
  return R"({"objects": [
    {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", )" +
         o.estado + R"( "sonido": true, "multiNivel": 2, "DosPlayers": [0, 0, 0],
      "arrayNombres": ["coche_azul"], "materiales": ["blanco", "llama_azul"], )" +
         Ratings(10) + R"(}]},
    {"name": "Camara", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"type": "Camera", "size": 7},
      {"type": "MostrarMensaje", "Mensaje": "Interfaz/Mensaje",
       "BarraMensaje": "Interfaz/BarraMensaje"},
      {"type": "Fade", "fade": "Interfaz/Negro"}]},
    {"name": "Camara1", "position": [0, 0, -10], "components": [
      {"type": "Camera", "size": 7, "viewport": [0, 0, 0.5, 1]},
      {"type": "Camera1PFollow", "target": "CocheP1", "pos": "CocheP1/Persecucion",
       "camaraAfectada": "Camara1"}]},
    {"name": "Camara2", "position": [0, 0, -10], "components": [
      {"type": "Camera", "size": 7, "viewport": [0.5, 0, 0.5, 1]},
      {"type": "Camera2PFollow", "target": "CocheP2", "pos": "CocheP2/Persecucion",
       "camaraAfectada": "Camara2"}]},
    {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [)" +
         HudText("Vueltas1") + HudText("Vueltas2") + HudText("Tiempo") + HudText("Pos1") +
         HudText("Pos2") + HudText("Cuenta") + R"(
      {"name": "Negro", "components": [{"type": "UiImage", "size": [1280, 720]}]},
      {"name": "Mensaje", "components": [{"type": "UiText"},
        {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 200, 0]}]},
      {"name": "BarraMensaje", "components": [{"type": "UiImage", "picture": "barra"},
        {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 160, 0]}]}]},
    {"name": "Camino", "children": [)" +
         waypoints + R"(]},
    {"name": "CocheP1", "template": "CocheP1", "position": [-20, -20], "overrides": {
      "Car2DControllerP1": {"pathGroup": "Camino", "vueltasTexto": "Interfaz/Vueltas1",
        "tiempoTexto": "Interfaz/Tiempo", "posTexto": "Interfaz/Pos1",
        "posTextoP2": "Interfaz/Pos2", "cuentaTexto": "Interfaz/Cuenta",
        "EnemigoActual": "CocheP2", "MiCamara": "Camara1", )" +
         o.p1 + R"( "tiempoInicio": 0}}},
    {"name": "CocheP2", "template": "CocheP2", "position": [-30, -20], "overrides": {
      "Car2DControllerP2": {"pathGroup": "Camino", "vueltasTexto": "Interfaz/Vueltas2",
        "MiCamara": "Camara2", )" +
         o.p2 + R"( "tiempoInicio": 0}}}
  ]})";
}

struct DueloRig {
  explicit DueloRig(GameWorld& g, const DueloOptions& o = {}) : g(g) {
    if (!o.escenasReales) {
      for (const char* name : {"Fin2Players", "Menu"})
        g.world().Scenes().AddBuilder(name, [](World& w) { w.CreateObject("Vacio"); });
    } else {
      RegisterMenuScene(g.world(), LevelContentForTests());  // The menu is built, not a file.
    }
    g.Build(DueloSceneJson(o));
    c1 = g.world().Find("CocheP1");
    c2 = g.world().Find("CocheP2");
    p1 = c1->Get<Car2DControllerP1>();
    p2 = c2->Get<Car2DControllerP2>();
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
    fade = g.world().Find("Camara")->Get<Fade>();
    g.Run(1, 0.0f);
  }

  UiText& Text(const std::string& name) const {
    return *g.world().Find("Interfaz/" + name)->Get<UiText>();
  }
  const std::string& Banner() const { return Text("Mensaje").text; }
  // Runs the countdown out: both cars are released.
  void Start() {
    for (int i = 0; i < 300 && !estado->carreraIniciada; ++i) g.Run(1);
    ASSERT_TRUE(estado->carreraIniciada);
  }
  void Place(Object& coche, Vec3 p) {
    coche.GetTransform().SetPosition(p);
    coche.Get<Body>()->SetVelocity(Vec2(0, 0));
  }
  Vec3 Waypoint(int wp) const {
    return g.world().Find("Camino/WP" + std::to_string(wp))->GetTransform().Position();
  }
  // Drops the car into waypoint `wp`'s trigger for one frame, then parks it again.
  void Pass(Object& coche, int wp) {
    const Vec3 parque = &coche == c1 ? kParqueP1 : kParqueP2;
    Place(coche, Waypoint(wp));
    g.Run(1);
    Place(coche, parque);
    g.Run(1);
  }
  void Lap(Object& coche) {
    for (int wp = 0; wp < 4; ++wp) Pass(coche, wp);
  }

  GameWorld& g;
  Object* c1 = nullptr;
  Object* c2 = nullptr;
  Car2DControllerP1* p1 = nullptr;
  Car2DControllerP2* p2 = nullptr;
  EstadoJuego* estado = nullptr;
  Fade* fade = nullptr;
};

}  // namespace derrape::testing
