// Feeds arbitrary bytes to the scene loader as a scene file: it must reject bad input with a
// message, never crash, and leave no half-built scene behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/Layers.h"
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

// One world serves input after input: making a world (its bindings, its registered types) costs
// ten times what loading a small scene does. Between inputs it is emptied of every object; it is
// made afresh when an input changed its collision layers (they outlive scenes) and every thousand
// inputs, so an input meets the scenes and layers of a new world and a find replays alone.
class Harness {
 public:
  Harness() { Renew(); }

  derrape::World& Ready() {
    if (++uses_ > kUsesPerWorld || LayersChanged()) Renew();
    return *world_;
  }
  void Load(const derrape::Json& doc) {
    doc_ = &doc;
    world_->LoadSceneNow("Fuzz");
  }
  // The empty scene replaces the one left, and what survives loads goes with it. The log goes
  // too: what an input leaves behind would look like a leak to the fuzzer, whose leak hunt
  // after such an input costs more than the input.
  void Empty() {
    for (const auto& root : world_->Roots()) world_->Destroy(*root);
    world_->LoadSceneNow("Vacia");
    world_->GetLog().Clear();
  }

 private:
  static constexpr int kUsesPerWorld = 1000;

  void Renew() {
    world_.reset();
    world_ = std::make_unique<derrape::EngineWorld>();
    world_->Types().Add<Fuzzed>("Fuzzed");
    world_->Scenes().AddBuilder("Fuzz", [this](derrape::World& w) {
      derrape::SceneLoader loader(w, "fuzz.json");
      loader.Build(*doc_);
    });
    world_->Scenes().AddBuilder("Vacia", [](derrape::World&) {});
    fresh_ = world_->Layers();
    uses_ = 0;
  }
  bool LayersChanged() const {
    const derrape::LayerTable& now = world_->Layers();
    if (now.Count() != fresh_.Count()) return true;
    for (int i = 0; i < now.Count(); ++i) {
      if (now.Mask(i) != fresh_.Mask(i)) return true;
    }
    return false;
  }

  std::unique_ptr<derrape::EngineWorld> world_;
  derrape::LayerTable fresh_;
  const derrape::Json* doc_ = nullptr;
  int uses_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  const std::string text(reinterpret_cast<const char*>(data), size);
  derrape::Json doc;
  try {
    doc = derrape::SceneLoader::ParseText(text, "fuzz.json");
  } catch (const derrape::SceneError& e) {
    if (std::string(e.what()).empty()) std::abort();
    return 0;
  }
  derrape::World& world = harness.Ready();
  // Through the world's own scene switch, which must clean up after a rejected scene.
  try {
    harness.Load(doc);
  } catch (const std::exception& e) {
    if (std::string(e.what()).empty() || !world.Roots().empty()) std::abort();
    harness.Empty();
    return 0;
  }
  for (int k = 0; k < 3; ++k) world.RunFrame(0.02f);
  harness.Empty();
  return 0;
}
