#pragma once
// Puts the world's sprites, particles and trails for one camera into the geometry batch. Every
// shape is a patch of the track plane: projected on the CPU, clipped against a perspective
// camera's near plane, and cut into a grid of cells sized by how much of the screen it covers,
// so textures stay straight on a tilted view (SDL interpolates them without perspective).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/sdl/GeometryBatch.h"
#include "engine/render/sdl/HeldCells.h"
#include "engine/render/sdl/Occluders.h"
#include "engine/render/sdl/TextureCache.h"

namespace derrape {
class DebugShapes;
class Log;
class Particles;
class Sprite;
class Trail;
}  // namespace derrape

namespace derrape::sdl {

class WorldPainter {
 public:
  // `snap`: corners go to whole pixels, so that neighbouring tiles share their edges exactly
  // (SDL's software renderer rounds each rectangle's position and size on its own).
  WorldPainter(GeometryBatch& batch, TextureCache& textures, bool snap)
      : batch_(batch), textures_(textures), snap_(snap) {}

  // Queues `items` (already in drawing order) as `view` sees them.
  void Paint(const CameraView& view, std::span<const DrawItem> items, Log& log);
  // Whether pictures on a perspective view are drawn round what later opaque ones cover (see
  // HeldCells; on by default). Off, each is drawn whole: the same frame.
  void SetDrawRoundCovered(bool on) { roundCovered_ = on; }

  // A perspective patch is cut into cells about this many pixels across, at most kMaxCells a side.
  static constexpr float kCellPixels = 64.0f;
  static constexpr int kMaxCells = 32;
  // Width of the debug guides' lines, and the segments of a guide circle.
  static constexpr float kDebugLineWidth = 0.05f;
  static constexpr int kDebugCircleSegments = 32;
  // Trail points nearer than this to the previous one drawn are left out.
  static constexpr float kTrailStepPixels = 8.0f;

 private:
  struct Corner {
    Vec3 position;  // World units (a patch) or view space (after ToView).
    Vec2 uv;
    Vec4 color;
  };
  // Corners in order round the patch: (0,0), (1,0), (1,1), (0,1) of its own grid.
  using PatchCorners = std::array<Corner, 4>;

  void PaintSprite(const Sprite& sprite, Log& log);
  // The sprite's picture (null: none); `opaque`: it is drawn unblended (an opaque picture, no
  // tint), so it replaces whatever is under it; `plain`, if given: a picture of one colour.
  SDL_Texture* SpriteTexture(const Sprite& sprite, Log& log, bool* opaque, bool* plain = nullptr);
  // Calls `each` with every patch the sprite is drawn as: one per repetition of its picture.
  template <class Each>
  void ForEachTile(const Sprite& sprite, Each each) const;
  // Perspective views: the outlines the opaque sprites among `items` will paint.
  void FindOccluders(std::span<const DrawItem> items, Log& log);
  void AddOccluder(std::size_t order, const PatchCorners& corners);
  void PaintParticles(const Particles& particles);
  void PaintTrail(const Trail& trail, Log& log);
  void PaintDebug(const DebugShapes& shapes);
  void DebugSegment(Vec2 from, Vec2 to, Vec4 color);
  // `subdivide`: large shapes may be cut into cells; small ones (particles, trail pieces) not.
  void Patch(const PatchCorners& corners, bool subdivide);
  void Cell(const PatchCorners& c);
  // A view-space point in viewport pixels, snapped when the corners are.
  Vec2 Project(Vec3 view) const;
  void Emit(const Corner* polygon, int count);
  // `at`: the polygon's corners already projected.
  void EmitAt(const Corner* polygon, const std::array<Vec2, 8>& at, int count);
  // SDL's software renderer copies a rectangle that runs past the target's edge through a
  // picture of its whole size first (so that clipping cannot change its scale): a plain box
  // thousands of pixels across (a fade over everything) costs it a hundred milliseconds. Any
  // part of a plain picture looks like any other, so such a rectangle (`at`, whole pixels, top
  // left first and clockwise) is cut to kCutMargin pixels past the edges of `box`, its
  // picture's coordinates in proportion; false when it is not such a rectangle or fits already.
  static bool CutToViewport(std::array<Vec2, 4>& at, std::array<Corner, 4>& corners,
                            const PixelBox& box);
  static constexpr float kCutMargin = 2.0f;

  // A corner of a perspective patch's grid of cells, projected once for all its cells.
  struct GridPoint {
    Corner corner;
    bool front = false;
    Vec2 at{0, 0};
    bool made = false;      // Corner, front and at are this patch's.
    std::uint8_t past = 0;  // The sides of the viewport it lies past (ViewSides::Bit).
  };
  // Grid points count as past a side of the viewport this many pixels beyond it: more than
  // snapping can bring a cell back.
  static constexpr float kSideMarginPixels = 2.0f;
  std::vector<GridPoint> grid_;  // Keeps its capacity: a steady frame allocates nothing.
  Occluders occluders_;
  // Perspective views: the cells of the sprite being painted (see HeldCells).
  HeldCells held_;
  bool holding_ = false;
  bool roundCovered_ = true;
  std::size_t current_ = 0;  // The item being painted, in drawing order.

  GeometryBatch& batch_;
  TextureCache& textures_;
  bool snap_;
  bool plainPicture_ = false;  // The sprite being painted has a plain picture, snapped corners.
  const CameraView* view_ = nullptr;
};

}  // namespace derrape::sdl
