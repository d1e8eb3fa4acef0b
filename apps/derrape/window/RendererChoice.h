#pragma once
// Which renderer the window asks SDL for. With a graphics device, the accelerated one (OpenGL
// and the like). With none (a server, a virtual display), OpenGL would run on Mesa's software
// rasteriser: loading it and compiling its shaders costs tens of milliseconds before the first
// frame, and each of our frames then costs about twice what SDL's own software renderer takes,
// the one the headless screenshots use. So there the window draws with that one.
#include <filesystem>

namespace derrape {

enum class RendererKind { kAccelerated, kSoftware };

// Linux: accelerated when `devices` (the kernel's graphics device folder) holds a render node
// or a card; elsewhere always accelerated.
RendererKind ChooseRenderer(const std::filesystem::path& devices = "/dev/dri");

}  // namespace derrape
