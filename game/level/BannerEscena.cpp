#include "game/level/BannerEscena.h"

#include "game/SceneJson.h"

namespace derrape {

void AddBanner(Json& children, const ComponentRegistry& registry,
               std::vector<std::string>& missing) {
  Json mensaje = Json::array({{{"type", "UiText"},
                               {"text", ""},
                               {"fontSize", 40},
                               {"alignment", "center"},
                               {"position", {0, kOcultoArriba}},
                               {"size", {600, 60}}}});
  AddIf(mensaje, registry,
        {{"type", "UIMover"}, {"posNoVisible", {0, kOcultoArriba, 0}}, {"posVisible", {0, 200, 0}}},
        missing);
  children.push_back({{"name", "Mensaje"}, {"components", mensaje}});
  Json barra = Json::array({{{"type", "UiImage"},
                             {"picture", "barra"},
                             {"position", {0, kOcultoArriba}},
                             {"size", {200, 10}}}});
  AddIf(barra, registry,
        {{"type", "UIMover"}, {"posNoVisible", {0, kOcultoArriba, 0}}, {"posVisible", {0, 160, 0}}},
        missing);
  children.push_back({{"name", "BarraMensaje"}, {"components", barra}});
}

}  // namespace derrape
