#include "game/level/CarreraOnlineEscena.h"

#include <string>
#include <vector>

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "game/SceneJson.h"

namespace derrape {

namespace {

Json Texto(const std::string& name, const std::string& texto, Vec2 en, Vec2 size, int font) {
  return {{"name", name},
          {"components", Json::array({{{"type", "UiText"},
                                       {"text", texto},
                                       {"fontSize", font},
                                       {"alignment", "center"},
                                       {"color", {1, 1, 1, 1}},
                                       {"position", Point(en)},
                                       {"size", Point(size)}}})}};
}

void Construir(World& w, const std::string& escena) {
  std::vector<std::string> missing;
  Json jugadores = Texto("Jugadores", "", {0, 20}, {1000, 260}, 30);
  AddIf(jugadores["components"], w.Types(), {{"type", "JugadoresOnline"}}, missing);
  // Nothing steps back from the waiting list: the back key is the way out, and quits.
  Json camara = Json::array({{{"type", "Camera"},
                              {"orthographic", true},
                              {"size", 5},
                              {"clearColor", {0.05, 0.06, 0.09, 1}}}});
  AddIf(camara, w.Types(), {{"type", "QuitOnBackKey"}}, missing);
  const Json doc = {
      {"objects",
       Json::array(
           {{{"name", "Camara"},
             {"tag", "MainCamera"},
             {"position", {0, 0, -10}},
             {"components", camara}},
            {{"name", "Interfaz"},
             {"components", Json::array({{{"type", "UiCanvas"}, {"referenceSize", {1280, 720}}}})},
             {"children", Json::array({Texto("Titulo", "ONLINE RACE", {0, 280}, {900, 70}, 52),
                                       Texto("Pista", escena, {0, 210}, {900, 40}, 28), jugadores,
                                       Texto("Aviso", "THE ONLINE RACE IS NOT AVAILABLE YET",
                                             {0, -230}, {1100, 40}, 26),
                                       Texto("Salir", "PRESS ESCAPE (BACK ON A PHONE) TO QUIT",
                                             {0, -280}, {1100, 40}, 22)})}}})}};
  for (const std::string& what : missing)
    w.GetLog().Write(LogLevel::kWarning,
                     escena + ": " + what + " is not registered; left out of the scene");
  SceneLoader loader(w, escena + " (the online race's waiting list)");
  loader.Build(doc);
}

}  // namespace

void RegisterOnlineRaceScenes(World& world) {
  for (int n = 1; n <= kCarrerasOnline; ++n) {
    const std::string escena = "PistaOnline" + std::to_string(n);
    // The name is captured by value: the builder runs long after this turn of the loop, when the
    // local string is gone.
    world.Scenes().AddBuilder(escena, [escena](World& w) { Construir(w, escena); });
  }
}

}  // namespace derrape
