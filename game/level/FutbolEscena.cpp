#include "game/level/FutbolEscena.h"

#include <array>
#include <cstdio>

#include "engine/content/SceneLoader.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/SceneJson.h"
#include "game/level/DueloEscena.h"
#include "game/level/GameStateImport.h"
#include "game/level/TrackBuilder.h"
#include "game/level/TrackGeometry.h"

namespace derrape {

namespace {

constexpr const char* kCampo = "campo_futbol";
// The pitch around the centre spot (the ball's kick-off spot), its goals on the y axis.
constexpr Vec2 kCentro{0.5f, 0};
constexpr float kAncho = 14;     // Touch line to touch line.
constexpr float kLargo = 22;     // Goal line to goal line.
constexpr float kBoca = 3;       // The goal's mouth between the posts.
constexpr float kFondo = 1.1f;   // The net's depth behind the goal line.
constexpr float kMuro = 0.6f;    // The walls round the pitch.
constexpr float kPoste = 0.25f;  // The goal's frame.
constexpr float kMargen = 4;     // Lawn drawn past the walls.
constexpr float kPixeles = 50;   // Per world unit, for the lawn picture.

std::string Numero(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// A solid block of the pitch: walls and goal frames, which the football cars hear when hit.
Json Solido(const std::string& name, Vec2 at, Vec2 size, const char* picture,
            const ComponentRegistry& registry, std::vector<std::string>& missing) {
  Json sprite = {{"type", "Sprite"},
                 {"picture", picture},
                 {"size", Point(size)},
                 {"layer", "Default"},
                 {"order", 1}};
  Json components = Json::array(
      {{{"type", "Body"}, {"bodyType", "static"}},
       {{"type", "BoxCollider"}, {"size", Point(size)}, {"friction", 0.1}, {"restitution", 0.4}},
       sprite});
  AddIf(components, registry, {{"type", "ColisionDuraFutbolP1"}}, missing);
  return {
      {"name", name}, {"layer", kCapaSuelo}, {"position", Point(at)}, {"components", components}};
}

// One end of the pitch: `lado` +1 the top goal (player 1 scores there), -1 the bottom one.
Json Porteria(const std::string& name, float lado, const ComponentRegistry& registry,
              std::vector<std::string>& missing) {
  const float linea = lado * kLargo / 2;
  const float x0 = kCentro.x - kBoca / 2;
  const float x1 = kCentro.x + kBoca / 2;
  Json hijos = Json::array();
  // The net's frame: a post at each side of the mouth running back, and the back of the net.
  hijos.push_back(Solido(name + "Poste0", {x0 - kPoste / 2, linea + lado * kFondo / 2},
                         {kPoste, kFondo}, "muro", registry, missing));
  hijos.push_back(Solido(name + "Poste1", {x1 + kPoste / 2, linea + lado * kFondo / 2},
                         {kPoste, kFondo}, "muro", registry, missing));
  hijos.push_back(Solido(name + "Fondo", {kCentro.x, linea + lado * (kFondo + kPoste / 2)},
                         {kBoca + 2 * kPoste, kPoste}, "muro", registry, missing));
  // The net, drawn over the ground: its mouth faces the pitch.
  hijos.push_back({{"name", name + "Red"},
                   {"position", Point({kCentro.x, linea + lado * kFondo / 2})},
                   {"rotation", lado > 0 ? -90 : 90},
                   {"components", Json::array({{{"type", "Sprite"},
                                                {"picture", "porteria"},
                                                {"size", Point({kFondo, kBoca})},
                                                {"layer", "Default"},
                                                {"order", 0}}})}});
  // The goal itself: a ball wholly past the line is in.
  Json gol = Json::array(
      {{{"type", "BoxCollider"}, {"size", Point({kBoca, kFondo - 0.4f})}, {"isTrigger", true}}});
  AddIf(gol, registry,
        {{"type", "ColliderFriccionFutbolP1"}, {"coche", "CocheP1"}, {"p1", lado > 0}}, missing);
  hijos.push_back({{"name", name + "Gol"},
                   {"layer", kCapaSuelo},
                   {"position", Point({kCentro.x, linea + lado * (0.2f + (kFondo - 0.4f) / 2)})},
                   {"components", gol}});
  return {{"name", name}, {"children", hijos}};
}

Json Muros(const ComponentRegistry& registry, std::vector<std::string>& missing) {
  const float hx = kAncho / 2;
  const float hy = kLargo / 2;
  Json hijos = Json::array();
  for (int lado : {-1, 1}) {
    const float s = static_cast<float>(lado);
    hijos.push_back(Solido("Banda" + std::to_string(lado + 1),
                           {kCentro.x + s * (hx + kMuro / 2), kCentro.y},
                           {kMuro, kLargo + 2 * kMuro}, "muro", registry, missing));
    // The end walls leave the goal's mouth open.
    const float tramo = hx - kBoca / 2 - kPoste + kMuro;
    for (int mitad : {-1, 1}) {
      const float m = static_cast<float>(mitad);
      hijos.push_back(
          Solido("Fondo" + std::to_string(lado + 1) + std::to_string(mitad + 1),
                 {kCentro.x + m * (kBoca / 2 + kPoste + tramo / 2), s * (hy + kMuro / 2)},
                 {tramo, kMuro}, "muro", registry, missing));
    }
  }
  hijos.push_back(Porteria("PorteriaArriba", 1, registry, missing));
  hijos.push_back(Porteria("PorteriaAbajo", -1, registry, missing));
  return {{"name", "Muros"}, {"children", hijos}};
}

Json Pelota(const ComponentRegistry& registry, std::vector<std::string>& missing) {
  Json components = Json::array(
      {{{"type", "Body"},
        {"bodyType", "dynamic"},
        {"mass", 0.4},
        {"linearDrag", 0.7},
        {"angularDrag", 1.5},
        {"bullet", true}},
       {{"type", "CircleCollider"}, {"radius", 0.2}, {"friction", 0.3}, {"restitution", 0.7}},
       {{"type", "Sprite"},
        {"picture", "pelota"},
        {"size", Point({0.4f, 0.4f})},
        {"layer", "Coches"},
        {"order", 5}},
       {{"type", "Sound"}, {"clip", "pelota"}, {"volume", 0.8}}});
  AddIf(components, registry, {{"type", "ColisionPelota"}}, missing);
  return {{"name", "Pelota"},
          {"tag", "Pelota"},
          {"layer", kCapaSuelo},
          {"position", Point(kCentro)},
          {"components", components}};
}

}  // namespace

std::string CampoFutbolSvg() {
  const float w = kAncho + 2 * (kMuro + kMargen);
  const float h = kLargo + 2 * (kMuro + kMargen + kFondo);
  const float hx = kAncho / 2;
  const float hy = kLargo / 2;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Numero(w * kPixeles) +
                    "\" height=\"" + Numero(h * kPixeles) + "\" viewBox=\"" + Numero(-w / 2) + " " +
                    Numero(-h / 2) + " " + Numero(w) + " " + Numero(h) + "\">";
  svg += "<rect x=\"" + Numero(-w / 2) + "\" y=\"" + Numero(-h / 2) + "\" width=\"" + Numero(w) +
         "\" height=\"" + Numero(h) + "\" fill=\"#4c9437\"/>";
  // Mowing bands across the pitch, two units each.
  for (float y = -hy; y < hy; y += 4) {
    svg += "<rect x=\"" + Numero(-hx) + "\" y=\"" + Numero(y) + "\" width=\"" + Numero(kAncho) +
           "\" height=\"2\" fill=\"#55a13e\"/>";
  }
  const float caja = 7;       // The penalty box's width.
  const float cajaFondo = 3;  // Its depth.
  const float area = 4.4f;    // The goal box's width.
  const float areaFondo = 1.1f;
  svg += "<g fill=\"none\" stroke=\"#f4f4f0\" stroke-width=\"0.1\">";
  svg += "<rect x=\"" + Numero(-hx) + "\" y=\"" + Numero(-hy) + "\" width=\"" + Numero(kAncho) +
         "\" height=\"" + Numero(kLargo) + "\"/>";
  svg += "<path d=\"M" + Numero(-hx) + ",0 L" + Numero(hx) + ",0\"/>";
  svg += "<circle cx=\"0\" cy=\"0\" r=\"2\"/>";
  for (float s : {-1.0f, 1.0f}) {
    const float linea = s * hy;
    svg += "<rect x=\"" + Numero(-caja / 2) + "\" y=\"" + Numero(s > 0 ? hy - cajaFondo : -hy) +
           "\" width=\"" + Numero(caja) + "\" height=\"" + Numero(cajaFondo) + "\"/>";
    svg += "<rect x=\"" + Numero(-area / 2) + "\" y=\"" + Numero(s > 0 ? hy - areaFondo : -hy) +
           "\" width=\"" + Numero(area) + "\" height=\"" + Numero(areaFondo) + "\"/>";
    // The arc at the top of the box, outside it.
    const float borde = linea - s * cajaFondo;
    svg += "<path d=\"M-1.2," + Numero(borde) + " A1.9,1.9 0 0 " + (s > 0 ? "0" : "1") + " 1.2," +
           Numero(borde) + "\"/>";
    // The corner arcs.
    for (float c : {-1.0f, 1.0f}) {
      const float x = c * hx;
      svg += "<path d=\"M" + Numero(x - c * 0.5f) + "," + Numero(linea) + " A0.5,0.5 0 0 " +
             ((c * s) > 0 ? "1" : "0") + " " + Numero(x) + "," + Numero(linea - s * 0.5f) + "\"/>";
    }
  }
  svg += "</g><g fill=\"#f4f4f0\"><circle cx=\"0\" cy=\"0\" r=\"0.14\"/>";
  for (float s : {-1.0f, 1.0f})
    svg += "<circle cx=\"0\" cy=\"" + Numero(s * (hy - 2.1f)) + "\" r=\"0.1\"/>";
  svg += "</g></svg>";
  return svg;
}

Json FutbolSceneDocument(const ComponentRegistry& registry, std::vector<std::string>& missing) {
  // The cars' kick-off spots (the football car puts them back there), facing each other.
  const GridSlot uno{{0, -1.5f}, 90};
  const GridSlot dos{{0.5f, 1.5f}, 270};
  // Grass as far as a camera sees past the walls, under the pitch's own lawn.
  Json fondo = {{"name", "Alrededor"},
                {"position", Point(kCentro)},
                {"components", Json::array({{{"type", "Sprite"},
                                             {"picture", "cesped"},
                                             {"size", {60, 70}},
                                             {"tile", {2.56f, 2.56f}},
                                             {"layer", "Fondo"},
                                             {"order", -1}}})}};
  Json suelo = {
      {"name", "Cesped"},
      {"position", Point(kCentro)},
      {"components",
       Json::array({{{"type", "Sprite"}, {"picture", kCampo}, {"layer", "Fondo"}, {"order", 0}}})}};
  // The cars' racing line: one point on the centre spot, which counts no laps.
  Json sitio = {{"name", "Centro"}, {"position", Point(kCentro)}, {"components", Json::array()}};
  AddIf(sitio["components"], registry, {{"type", "WayPointP1"}, {"currentWP", 0}}, missing);
  Json camino = {{"name", "Camino"}, {"children", Json::array({sitio})}};
  Json circuito = {{"name", "Circuito"},
                   {"children", Json::array({fondo, suelo, Muros(registry, missing), camino})}};
  // The football cars read their own touch layout on iOS, not the split-screen controls.
  Json hud = DueloHud(false, registry, missing);
  // The middle line goes first: the countdown and the goal's banner are drawn over it.
  Json& hijos = hud["children"];
  for (std::size_t i = 0; i < hijos.size(); ++i) {
    if (hijos[i].value("name", "") != "Division") continue;
    Json linea = hijos[i];
    hijos.erase(i);
    hijos.insert(hijos.begin(), std::move(linea));
    break;
  }
  for (Json& hijo : hijos) {
    // The score sits under the time left, above the middle line, which stops lower.
    const std::string nombre = hijo.value("name", "");
    if (nombre == "Pos1") {
      hijo["components"][0].update({{"anchor", {0.5, 1}},
                                    {"pivot", {0.5, 1}},
                                    {"position", {0, -72}},
                                    {"alignment", "center"},
                                    {"fontSize", 30},
                                    {"size", {520, 44}}});
    } else if (nombre == "Division") {
      hijo["components"][0]["position"] = {0, -130};
    }
  }
  const Json futbol = {{"futbol", true}, {"TotalVueltas", 1}, {"pelota", "Pelota"}};
  Json objects = Json::array(
      {DueloCamara(1, uno.at, registry, missing), DueloCamara(2, dos.at, registry, missing),
       std::move(circuito), Pelota(registry, missing),
       DueloCocheVariante("Futbol", 1, uno, futbol, registry, missing),
       DueloCocheVariante("Futbol", 2, dos, {{"TotalVueltas", 1}}, registry, missing),
       std::move(hud)});
  return {{"layers", TrackLayers()}, {"noCollide", TrackNoCollide()}, {"objects", objects}};
}

void RegisterFutbolScene(World& world) {
  world.GetResources().AddSvgPicture(kCampo, CampoFutbolSvg(), kPixeles);
  world.Scenes().AddBuilder(kEscenaFutbol, [](World& w) {
    BringInGameState(w, 1);
    std::vector<std::string> missing;
    const Json doc = FutbolSceneDocument(w.Types(), missing);
    for (const std::string& what : missing)
      w.GetLog().Write(LogLevel::kWarning, std::string(kEscenaFutbol) + ": " + what +
                                               " is not registered; left out of the scene");
    SceneLoader loader(w, kEscenaFutbol);
    loader.Build(doc);
  });
}

}  // namespace derrape
