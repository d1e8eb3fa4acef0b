#include "game/level/MenuPausaEscena.h"

#include <algorithm>
#include <utility>

#include "game/SceneJson.h"

namespace derrape {

namespace {

// Hidden pieces wait this far above their place, off the screen.
constexpr float kFuera = kOcultoArriba;

// `accion` serves twice: BotonPausa receives it and Iconos compares it by text, so a renamed
// action must change in both places. `lado` is the side of the square icon and also decides how
// far down the label sits.
struct Pieza {
  const char* nombre;
  Vec2 en;
  float lado;
  const char* icono;
  const char* accion;
  const char* etiqueta;  // Shown under the icon.
};

// Resume, restart and exit big on the top row; the four options on the row below.
constexpr Pieza kBotones[] = {
    {"BotonResume", {-150, 55}, 112, "icono_reanudar", "Resume", "RESUME"},
    {"BotonReset", {0, 55}, 112, "icono_reiniciar", "Reset", "RESTART"},
    {"BotonExit", {150, 55}, 112, "icono_salir", "Exit", "EXIT"},
    {"BotonCamara", {-180, -85}, 80, "icono_distancia_cerca", "Camara", "CAMERA"},
    {"BotonCamaraTipo", {-60, -85}, 80, "icono_camara_arriba", "CamaraTipo", "VIEW"},
    {"BotonSonido", {60, -85}, 80, "icono_sonido_on", "Sonido", "SOUND"},
    {"BotonFull", {180, -85}, 80, "icono_pantalla_completa", "Full", "FULL SCREEN"},
};

Json Punto3(Vec2 p) { return Json::array({p.x, p.y, 0}); }

// The picture starts at its hidden place, the same point Mover gives as posNoVisible; the two
// offsets must stay equal.
Json Imagen(const char* picture, Vec2 en, Vec2 size) {
  return {{"type", "UiImage"},
          {"picture", picture},
          {"anchor", {0.5, 0.5}},
          {"pivot", {0.5, 0.5}},
          {"position", Point(en + Vec2(0, kFuera))},
          {"size", Point(size)}};
}

// Takes the resting place and derives the hidden one: {-150, 55} gives posVisible (-150, 55, 0)
// and posNoVisible (-150, 1055, 0).
Json Mover(Vec2 en) {
  return {{"type", "UIMover"},
          {"posNoVisible", Punto3(en + Vec2(0, kFuera))},
          {"posVisible", Punto3(en)}};
}

// What each option button carries besides its Button: the icons it shows.
Json Iconos(const std::string& accion) {
  if (accion == "Camara")
    return {{"type", "CambiaCamara"},
            {"camara0", "icono_distancia_cerca"},
            {"camara1", "icono_distancia_media"},
            {"camara2", "icono_distancia_lejos"}};
  if (accion == "CamaraTipo")
    return {{"type", "CambiaCamaraTipo"},
            {"camara0", "icono_camara_arriba"},
            {"camara1", "icono_camara_inclinada"},
            {"camara2", "icono_camara_detras"}};
  if (accion == "Sonido")
    return {{"type", "CambiaSonido"},
            {"sonidosi", "icono_sonido_on"},
            {"sonidono", "icono_sonido_off"}};
  if (accion == "Full")
    return {
        {"type", "CambiaFull"}, {"full", "icono_pantalla_completa"}, {"window", "icono_ventana"}};
  // Resume, Reset and Exit end here; the null tells Boton to add no icon component.
  return nullptr;
}

Json Boton(const Pieza& p, const ComponentRegistry& registry, std::vector<std::string>& missing) {
  Json components = Json::array({Imagen(p.icono, p.en, {p.lado, p.lado}),
                                 {{"type", "Button"},
                                  {"interactable", false},
                                  {"selectedColor", {1, 0.78, 0.2, 1}},
                                  {"highlightedColor", {1, 0.9, 0.6, 1}}}});
  if (Json iconos = Iconos(p.accion); !iconos.is_null())
    AddIf(components, registry, std::move(iconos), missing);
  AddIf(components, registry, Mover(p.en), missing);
  AddIf(components, registry, {{"type", "BotonPausa"}, {"coche", "Coche"}, {"accion", p.accion}},
        missing);
  return {{"name", p.nombre}, {"components", components}};
}

// The label under a button: slid in and out with the menu by the pause's own messages.
Json Etiqueta(const Pieza& p, const ComponentRegistry& registry,
              std::vector<std::string>& missing) {
  // Half the icon plus 14 pixels below the button's centre: for RESUME 55 - 56 - 14 = -15, for
  // CAMERA -85 - 40 - 14 = -139.
  const Vec2 en = p.en - Vec2(0, p.lado / 2 + 14);
  Json components = Json::array({{{"type", "UiText"},
                                  {"text", p.etiqueta},
                                  {"fontSize", 17},
                                  {"alignment", "center"},
                                  {"color", {1, 1, 1, 1}},
                                  {"position", Point(en + Vec2(0, kFuera))},
                                  {"size", {136, 24}}}});
  AddIf(components, registry, Mover(en), missing);
  AddIf(components, registry, {{"type", "EtiquetaPausa"}}, missing);
  return {{"name", std::string(p.nombre) + "Texto"}, {"components", components}};
}

}  // namespace

void AddPauseMenu(Json& hudChildren, const ComponentRegistry& registry,
                  std::vector<std::string>& missing) {
  // get_ref throws unless hudChildren already holds an array, so an empty HUD must be passed as []
  // and not as null.
  auto& hijos = hudChildren.get_ref<Json::array_t&>();
  // Has to run before the loop below, because the new camera buttons carry these same two names
  // and would be erased too.
  hijos.erase(std::remove_if(hijos.begin(), hijos.end(),
                             [](const Json& h) {
                               return h.value("name", "") == "BotonCamara" ||
                                      h.value("name", "") == "BotonCamaraTipo";
                             }),
              hijos.end());
  // Centred at -15 and 340 high, the panel spans y from -185 to 155. The top icons reach up to 111
  // and the lower ones down to -125, so moved or larger buttons need these numbers checked.
  Json panel = Json::array({Imagen("panel", {0, -15}, {560, 340})});
  AddIf(panel, registry, Mover({0, -15}), missing);
  hudChildren.push_back({{"name", "PanelPausa"}, {"components", panel}});
  for (const Pieza& p : kBotones) {
    hudChildren.push_back(Boton(p, registry, missing));
    hudChildren.push_back(Etiqueta(p, registry, missing));
  }
  hudChildren.push_back(
      {{"name", "Seleccion"}, {"components", Json::array({{{"type", "UiSelection"}}})}});
}

}  // namespace derrape
