/*
 * Wires up a world in its constructor: services first, then component types, then the content
 * folder, whose problems are logged as warnings without stopping construction.
 */
#include "engine/setup/EngineWorld.h"

#include "engine/audio/AudioTypes.h"
#include "engine/content/JsonSceneReader.h"
#include "engine/input/Input.h"
#include "engine/path/PathTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UiTypes.h"

namespace derrape {

EngineWorld::EngineWorld(WorldSettings settings) : World(std::move(settings)) {
  SetPhysics(std::make_unique<PhysicsWorld>(*this));
  SetStore(std::make_unique<MemoryStore>());
  SetInput(std::make_unique<Input>());
  auto reader = std::make_unique<JsonSceneReader>();
  // Taken before the move empties `reader`; the object itself stays at the same address, so the
  // scan below can still use it.
  const SceneReader& templates = *reader;
  SetSceneReader(std::move(reader));

  RegisterPhysicsTypes(Types());
  RegisterRenderTypes(Types());
  RegisterAudioTypes(Types());
  RegisterUiTypes(Types());
  RegisterPathTypes(Types());

  // `settings` was moved into the base class, so the folder is read back through Settings().
  const std::string& content = Settings().contentDir;
  if (content.empty()) return;
  for (const auto& problem : GetResources().Scan(content, templates))
    GetLog().Write(LogLevel::kWarning, problem);
  for (const auto& problem : Scenes().Scan(content)) GetLog().Write(LogLevel::kWarning, problem);
}

}  // namespace derrape
