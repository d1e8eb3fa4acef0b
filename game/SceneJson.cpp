/*
 * Moves a component description into the array when the registry finds its type, and otherwise
 * records only the type name.
 */
#include "game/SceneJson.h"

namespace derrape {

void AddIf(Json& components, const ComponentRegistry& registry, Json desc,
           std::vector<std::string>& missing) {
  const std::string type = desc["type"].get<std::string>();
  if (registry.Find(type)) {
    components.push_back(std::move(desc));
  } else {
    missing.push_back(type);
  }
}

}  // namespace derrape
