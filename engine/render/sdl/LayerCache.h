#pragma once
// The settled layers at the back of the scene (see SettledLayers), drawn once per camera into a
// picture of their own and copied into the viewport each frame. An orthographic camera that only
// moves keeps its picture while the view stays within the picture's margin; a turn, a zoom, a
// new viewport or clear colour, a moving perspective camera or any change in those layers draws
// it again. A camera whose view changes every frame is drawn directly: redrawing the picture
// each frame would cost more than it saves.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/sdl/SdlHandles.h"

namespace derrape {
class Camera;
class Log;
}  // namespace derrape

namespace derrape::sdl {

class GeometryBatch;
class WorldPainter;

class LayerCache {
 public:
  LayerCache(SDL_Renderer* target, GeometryBatch& batch, WorldPainter& painter)
      : target_(target), batch_(batch), painter_(painter) {}

  // Fills the camera's viewport (already set on the target, as `viewport`) with its clear colour
  // and `settled`, the frame's first items, whose contents `fingerprint` sums up. Returns false
  // when they are to be drawn directly this frame; the target's viewport and clip are as before.
  bool Show(const Camera& camera, const CameraView& view, const SDL_Rect& viewport,
            std::span<const DrawItem> settled, std::uint64_t fingerprint, Log& log);
  // Ends the frame: the pictures of cameras not shown in it are let go.
  void EndFrame();
  // Drops every picture.
  void Clear() { entries_.clear(); }
  // Pictures drawn since the cache was made.
  int Redraws() const { return redraws_; }

  // A redraw after a frame that could not use the picture waits this many frames, so that a
  // camera jumping about every frame is drawn directly instead of redrawn every frame.
  static constexpr int kRetryFrames = 8;

 private:
  // What the picture depends on besides the layers' contents. An orthographic camera's place is
  // left out: a move only shifts the picture.
  struct ViewKey {
    bool orthographic = true;
    Quat rotation{1, 0, 0, 0};
    Vec3 position{0, 0, 0};
    Vec4 lens{0, 0, 0, 0};      // size, field of view, near and far clip.
    Vec4 viewport{0, 0, 0, 0};  // Pixels.
    Vec4 clear{0, 0, 0, 0};
    friend bool operator==(const ViewKey&, const ViewKey&) = default;
  };
  struct Entry {
    const Camera* camera = nullptr;
    ViewKey key;  // Last frame's view.
    std::uint64_t seenFrame = 0;
    TexturePtr texture;
    int width = 0;
    int height = 0;
    Vec2 margin{0, 0};
    ViewKey builtKey;
    Vec3 builtAt{0, 0, 0};
    std::uint64_t builtFingerprint = 0;
    std::uint64_t builtFrame = 0;  // 0: never.
    std::uint64_t usedFrame = 0;   // The last frame the picture was copied in.
    bool built = false;
  };

  static ViewKey KeyOf(const Camera& camera, const CameraView& view);
  Entry& EntryFor(const Camera& camera);
  bool Redraw(Entry& e, const CameraView& view, const SDL_Rect& viewport,
              std::span<const DrawItem> settled, Log& log);
  // Where the viewport lies in the picture, or false when it no longer fits in it.
  static bool Source(const Entry& e, const CameraView& view, SDL_Rect& source);

  SDL_Renderer* target_;
  GeometryBatch& batch_;
  WorldPainter& painter_;
  std::vector<Entry> entries_;
  std::uint64_t frame_ = 1;
  int redraws_ = 0;
};

}  // namespace derrape::sdl
