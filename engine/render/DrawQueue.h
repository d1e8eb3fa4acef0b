#pragma once
// What a frame draws, collected from the world and put in drawing order: the live cameras by
// depth, the world's sprites, particles and trails by drawing layer then order (ties keep
// hierarchy order), and the UI canvases by order. The lists keep their capacity from frame to
// frame, so a steady scene gathers without allocating.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawingLayers.h"

namespace derrape {

class Camera;
class Component;
class Log;
class Object;
class UiCanvas;
class World;

struct DrawItem {
  enum class Kind : std::uint8_t { kSprite, kParticles, kTrail, kDebug };
  // Debug guides draw over every drawing layer.
  static constexpr int kDebugLayer = 1 << 30;
  int layer = 0;
  int order = 0;
  std::uint32_t sequence = 0;  // Hierarchy order, so equal keys draw the same way every frame.
  Kind kind = Kind::kSprite;
  const Component* component = nullptr;
};

class DrawQueue {
 public:
  explicit DrawQueue(DrawingLayers layers = DrawingLayers());
  void SetLayers(DrawingLayers layers) { layers_ = std::move(layers); }
  const DrawingLayers& Layers() const { return layers_; }

  // Replaces the lists with what `world` shows now.
  void Gather(const World& world, Log& log);

  const std::vector<const Camera*>& Cameras() const { return cameras_; }
  const std::vector<DrawItem>& Items() const { return items_; }
  const std::vector<const UiCanvas*>& Canvases() const { return canvases_; }

 private:
  void Visit(const Object& object, Log& log);
  // The layer's index; an unknown name draws in "Default" and is reported once.
  int LayerIndex(std::string_view name, Log& log);
  void Add(DrawItem::Kind kind, const Component& c, std::string_view layer, int order, Log& log);

  DrawingLayers layers_;
  int defaultLayer_ = 0;
  std::vector<std::string> reported_;
  std::vector<const Camera*> cameras_;
  std::vector<DrawItem> items_;
  std::vector<const UiCanvas*> canvases_;
};

}  // namespace derrape
