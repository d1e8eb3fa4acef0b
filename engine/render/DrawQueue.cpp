/*
 * Walks the object tree from each root, an object's components before its children, and sorts what
 * it finds into three lists. The lists are emptied and the fallback layer is looked up before the
 * walk, because adding an item may need it. Items hold plain pointers into the world, so they are
 * good only while those components exist.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/ui/UiCanvas.h"

namespace derrape {

namespace {

// Stable and allocation-free (std::stable_sort takes a buffer); the lists it sorts are short.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
  // An element moves forward only past a strictly greater one, so equal ones keep their order:
  // depths 1, 0, 0 become 0, 0, 1 with the two zeros still in the order they were found.
  for (std::size_t i = 1; i < v.size(); ++i) {
    for (std::size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
  }
}

}  // namespace

DrawQueue::DrawQueue(DrawingLayers layers) : layers_(std::move(layers)) {}

void DrawQueue::Gather(const World& world, Log& log) {
  cameras_.clear();
  items_.clear();
  canvases_.clear();
  // A layer list without "Default" falls back to index 0, the rearmost layer.
  defaultLayer_ = layers_.Index("Default").value_or(0);
  for (const auto& root : world.Roots()) Visit(*root, log);

  InsertionSort(cameras_, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // The sequence makes every key unique, so an unstable sort (which never allocates) is enough.
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  InsertionSort(canvases_,
                [](const UiCanvas* a, const UiCanvas* b) { return a->order < b->order; });
}

void DrawQueue::Visit(const Object& object, Log& log) {
  // Returning here skips the children too, so an inactive parent hides its whole subtree.
  // ActiveSelf is enough because each ancestor has already passed this test.
  if (!object.ActiveSelf() || object.Destroyed()) return;
  for (const auto& owned : object.Components()) {
    const Component* c = owned.get();
    if (!c->Live()) continue;
    if (const auto* sprite = dynamic_cast<const Sprite*>(c)) {
      const Vec2 size = sprite->DrawSize();
      if (sprite->visible && size.x > 0 && size.y > 0)
        Add(DrawItem::Kind::kSprite, *c, sprite->layer, sprite->order, log);
    } else if (const auto* particles = dynamic_cast<const Particles*>(c)) {
      if (particles->AliveCount() > 0)
        Add(DrawItem::Kind::kParticles, *c, particles->layer, particles->order, log);
    } else if (const auto* trail = dynamic_cast<const Trail*>(c)) {
      if (trail->visible && trail->PointCount() > 0)
        Add(DrawItem::Kind::kTrail, *c, trail->layer, trail->order, log);
    } else if (const auto* shapes = dynamic_cast<const DebugShapes*>(c)) {
      if (shapes->visible && (!shapes->Circles().empty() || !shapes->Lines().empty())) {
        // Bypasses Add, which looks layers up by name; kDebugLayer is a fixed index with no name
        // that sorts after the real ones.
        items_.push_back(DrawItem{DrawItem::kDebugLayer, 0,
                                  static_cast<std::uint32_t>(items_.size()), DrawItem::Kind::kDebug,
                                  c});
      }
    } else if (const auto* camera = dynamic_cast<const Camera*>(c)) {
      cameras_.push_back(camera);
    } else if (const auto* canvas = dynamic_cast<const UiCanvas*>(c)) {
      canvases_.push_back(canvas);
    }
  }
  for (const auto& child : object.Children()) Visit(*child, log);
}

void DrawQueue::Add(DrawItem::Kind kind, const Component& c, std::string_view layer, int order,
                    Log& log) {
  // The size before the push serves as the sequence, so the third item found gets 2.
  items_.push_back(
      DrawItem{LayerIndex(layer, log), order, static_cast<std::uint32_t>(items_.size()), kind, &c});
}

int DrawQueue::LayerIndex(std::string_view name, Log& log) {
  if (auto index = layers_.Index(name)) return *index;
  // Gather never clears reported_, so an unknown name is logged once in the queue's lifetime
  // rather than on every frame, even if SetLayers is called in between.
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    log.Write(LogLevel::kWarning,
              "drawing layer \"" + std::string(name) + "\" is unknown; drawn in \"Default\"");
  }
  return defaultLayer_;
}

}  // namespace derrape
