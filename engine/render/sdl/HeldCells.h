#pragma once
// The cells of one picture on a perspective view, held back and drawn a band of rows at a time,
// each band only across the columns that no later opaque picture covers (the grass under the
// whole track, a piece of road under the next one where they overlap at a bend). SDL's
// software renderer clips a triangle to the clip rectangle without moving its pixels or their
// place in the picture, so every pixel drawn is the one it was; the ones left out are painted
// over later anyway. Whole cells under a later picture are left out already (see Occluders).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/sdl/Occluders.h"
#include "engine/render/sdl/SdlHandles.h"

namespace derrape::sdl {

class GeometryBatch;

class HeldCells {
 public:
  struct Vertex {
    Vec2 at;  // Viewport pixels.
    SDL_Color color;
    Vec2 uv;
  };

  // Rows per band: a thin band follows a slanting road edge closely but sends each cell to the
  // renderer again for every band it crosses.
  static constexpr int kBandRows = 16;
  // Covered runs of fewer columns are drawn over all the same: a clip rectangle more costs more
  // than the pixels it saves.
  static constexpr int kMinCoveredColumns = 24;

  void Clear();
  bool Empty() const { return cells_.empty(); }
  // A convex polygon, its corners in the order the renderer gets them (drawn as a fan).
  void Add(const Vertex* polygon, int count);
  // The cells added from now on are neighbours (one patch's): Release looks them over as one
  // first, so that a band of rows skips the patches nowhere near it.
  void StartGroup() { groupStarted_ = false; }
  // Queues every held cell into `batch` (its texture already chosen), under clip rectangles over
  // the columns of each band of a `width` by `height` viewport that `occluders` do not cover
  // with outlines painted after `order` (then the clip goes back to the whole viewport), or as
  // they are when nothing covers enough of them; then forgets the cells.
  void Release(GeometryBatch& batch, const Occluders& occluders, std::size_t order, int width,
               int height);

 private:
  struct Cell {
    int first = 0;  // Into vertices_.
    int count = 0;
    Vec2 lo{0, 0}, hi{0, 0};  // Bounds, pixels.
  };
  // The band's open column runs from `left` up to `right`, from the covered ones (sorted,
  // joined).
  void OpenRuns(int left, int right);
  void Queue(GeometryBatch& batch, const SDL_Rect& rect) const;

  // These keep their capacity: a steady frame allocates nothing.
  std::vector<Vertex> vertices_;
  std::vector<Cell> cells_;
  struct Group {
    int first = 0;  // Cells first up to (not including) last.
    int last = 0;
    Vec2 lo{1e30f}, hi{-1e30f};  // Bounds of its cells, pixels.
  };
  std::vector<Group> groups_;
  bool groupStarted_ = false;
  std::vector<Occluders::Run> covered_;
  std::vector<Occluders::Run> open_;
  std::vector<Occluders::Run> previousOpen_;
  std::vector<SDL_Rect> rects_;
  Vec2 lo_{1e30f}, hi_{-1e30f};  // Bounds of all the cells, pixels.
};

}  // namespace derrape::sdl
