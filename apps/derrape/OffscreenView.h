#pragma once
// The drawing of a run with no window: the world drawn off-screen by SDL's software renderer,
// the same drawing code the window uses, for screenshots.
#include <string>
#include <utility>

#include "apps/derrape/Screenshots.h"
#include "engine/render/DrawingLayers.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace derrape {

class World;

class OffscreenView {
 public:
  // Throws std::runtime_error when SDL cannot draw off-screen.
  explicit OffscreenView(DrawingLayers layers, int width = 1280, int height = 720)
      : target_(width, height), renderer_(target_.Renderer()) {
    renderer_.SetLayers(std::move(layers));
  }

  // Draws the world as it is now and writes it to `path`; "" or the problem.
  std::string Shoot(World& world, const std::string& path) {
    renderer_.Draw(world);
    if (std::string problem = MakeParentFolders(path); !problem.empty()) return problem;
    return sdl::SavePng(target_.Renderer(), path);
  }
  sdl::SdlRenderer& Renderer() { return renderer_; }

 private:
  sdl::OffscreenTarget target_;
  sdl::SdlRenderer renderer_;
};

}  // namespace derrape
