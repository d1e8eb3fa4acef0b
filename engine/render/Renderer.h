#pragma once
// Draws a world: its cameras by depth into their viewports, then its UI canvases on top. The
// game and the apps see only this; the SDL backend lives in engine/render/sdl/.
#include "engine/core/Math.h"

namespace derrape {

class World;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws one frame of `world` into the target (problems go to the world's log).
  virtual void Draw(World& world) = 0;
  // The target's size in pixels.
  virtual Vec2 OutputSize() const = 0;
};

// Draws nothing: for runs with no drawing at all.
class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(Vec2 size = Vec2(1280, 720)) : size_(size) {}
  void Draw(World&) override {}
  Vec2 OutputSize() const override { return size_; }

 private:
  Vec2 size_;
};

}  // namespace derrape
