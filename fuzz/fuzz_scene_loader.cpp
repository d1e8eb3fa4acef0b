// Feeds arbitrary bytes to the scene loader as a scene file: it must reject bad input with a
// message, never crash, and leave no half-built scene behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/setup/EngineWorld.h"

namespace {

// One field of each kind, so references and arrays get exercised too.
struct Fuzzed : derrape::Component {
  float f = 0;
  int i = 0;
  bool b = false;
  std::string s;
  derrape::Vec3 v{};
  derrape::Color c{};
  std::vector<int> list;
  derrape::Object* ref = nullptr;
  Fuzzed* other = nullptr;
  std::vector<derrape::Object*> refs;
  static void Describe(derrape::TypeBuilder<Fuzzed>& t) {
    t.Field("f", &Fuzzed::f)
        .Field("i", &Fuzzed::i)
        .Field("b", &Fuzzed::b)
        .Field("s", &Fuzzed::s)
        .Field("v", &Fuzzed::v)
        .Field("c", &Fuzzed::c)
        .Field("list", &Fuzzed::list)
        .Field("ref", &Fuzzed::ref)
        .Field("other", &Fuzzed::other)
        .Field("refs", &Fuzzed::refs);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  derrape::EngineWorld world;
  world.Types().Add<Fuzzed>("Fuzzed");
  derrape::Json doc;
  try {
    doc = derrape::SceneLoader::ParseText(text, "fuzz.json");
  } catch (const derrape::SceneError& e) {
    if (std::string(e.what()).empty()) std::abort();
    return 0;
  }
  // Through the world's own scene switch, which must clean up after a rejected scene.
  world.Scenes().AddBuilder("Fuzz", [&doc](derrape::World& w) {
    derrape::SceneLoader loader(w, "fuzz.json");
    loader.Build(doc);
  });
  try {
    world.LoadSceneNow("Fuzz");
  } catch (const std::exception& e) {
    if (std::string(e.what()).empty() || !world.Roots().empty()) std::abort();
    return 0;
  }
  for (int k = 0; k < 3; ++k) world.RunFrame(0.02f);
  return 0;
}
