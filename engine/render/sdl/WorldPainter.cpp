#include "engine/render/sdl/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/render/sdl/ViewSides.h"

namespace derrape::sdl {

namespace {

Vec4 ToVec(const Color& c) { return Vec4(c.r, c.g, c.b, c.a); }

SDL_Color ToSdl(const Vec4& c) { return sdl::ToSdl(c.r, c.g, c.b, c.a); }

template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

// A rectangle on the screen, which SDL's software renderer copies instead of rasterising (and
// so may sample differently when clipped): held cells are drawn as they come instead.
bool Upright(const std::array<Vec2, 8>& at, int count) {
  if (count != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2& a = at[i];
    const Vec2& b = at[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

// Whether the polygon's corners (pixels) all lie past one side of the viewport `box`.
bool OffViewport(const std::array<Vec2, 8>& at, int count, const PixelBox& box) {
  Vec2 lo(1e30f), hi(-1e30f);
  for (int i = 0; i < count; ++i) {
    lo = glm::min(lo, at[static_cast<std::size_t>(i)]);
    hi = glm::max(hi, at[static_cast<std::size_t>(i)]);
  }
  return hi.x < 0 || hi.y < 0 || lo.x > box.w || lo.y > box.h;
}

}  // namespace

void WorldPainter::Paint(const CameraView& view, std::span<const DrawItem> items, Log& log) {
  view_ = &view;
  occluders_.Clear(Vec2(view.Viewport().w, view.Viewport().h));
  if (!view.Orthographic()) FindOccluders(items, log);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    current_ = i;
    switch (item.kind) {
      case DrawItem::Kind::kSprite:
        // Drawn round what later opaque pictures cover.
        holding_ = roundCovered_ && !view.Orthographic() && !occluders_.Empty();
        PaintSprite(static_cast<const Sprite&>(*item.component), log);
        if (holding_)
          held_.Release(batch_, occluders_, i, static_cast<int>(view.Viewport().w),
                        static_cast<int>(view.Viewport().h));
        holding_ = false;
        break;
      case DrawItem::Kind::kParticles:
        PaintParticles(static_cast<const Particles&>(*item.component));
        break;
      case DrawItem::Kind::kTrail:
        PaintTrail(static_cast<const Trail&>(*item.component), log);
        break;
      case DrawItem::Kind::kDebug:
        PaintDebug(static_cast<const DebugShapes&>(*item.component));
        break;
    }
  }
  view_ = nullptr;
}

SDL_Texture* WorldPainter::SpriteTexture(const Sprite& sprite, Log& log, bool* opaque,
                                         bool* plain) {
  bool pictureOpaque = false;
  bool uniform = false;
  SDL_Texture* texture =
      sprite.picture ? textures_.Get(*sprite.picture, log, &pictureOpaque, &uniform) : nullptr;
  if (plain) *plain = texture && uniform;
  const SDL_Color tint = ToSdl(ToVec(sprite.color));
  *opaque = pictureOpaque && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  return texture;
}

void WorldPainter::FindOccluders(std::span<const DrawItem> items, Log& log) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != DrawItem::Kind::kSprite) continue;
    const auto& sprite = static_cast<const Sprite&>(*items[i].component);
    bool opaque = false;
    if (!SpriteTexture(sprite, log, &opaque) || !opaque) continue;
    ForEachTile(sprite, [&](const PatchCorners& corners) { AddOccluder(i, corners); });
  }
  occluders_.Seal();
}

void WorldPainter::AddOccluder(std::size_t order, const PatchCorners& corners) {
  // What Patch and Cell draw of it: nothing wholly past the far plane or behind the near one,
  // else the part in front of the near plane.
  const CameraView& view = *view_;
  std::array<Vec3, 4> v;
  for (std::size_t i = 0; i < 4; ++i) v[i] = view.ToView(corners[i].position);
  if (std::all_of(v.begin(), v.end(), [&](const Vec3& p) { return p.z > view.FarClip(); }) ||
      std::none_of(v.begin(), v.end(), [&](const Vec3& p) { return view.InFront(p); }))
    return;
  // Wholly past one side of the viewport, it covers nothing that is drawn.
  const ViewSides sides(view, kSideMarginPixels);
  std::uint8_t beyond = 0xff;
  for (const Vec3& p : v) beyond &= ViewSides::Past(sides.At(p), 0.0f);
  if (beyond != 0) return;
  std::array<Vec2, Occluders::kMaxCorners> at;
  int count = 0;
  const float nearZ = view.NearClip();
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec3& a = v[i];
    const Vec3& b = v[(i + 1) % 4];
    const bool aIn = a.z >= nearZ;
    if (aIn) at[static_cast<std::size_t>(count++)] = view.ViewToViewport(a);
    if (aIn != (b.z >= nearZ)) {
      const float t = (nearZ - a.z) / (b.z - a.z);
      at[static_cast<std::size_t>(count++)] = view.ViewToViewport(Lerp(a, b, t));
    }
  }
  occluders_.Add(order, at.data(), count);
}

void WorldPainter::PaintSprite(const Sprite& sprite, Log& log) {
  bool opaque = false;
  bool plain = false;
  SDL_Texture* texture = SpriteTexture(sprite, log, &opaque, &plain);
  batch_.Use(texture, opaque);
  plainPicture_ = plain && snap_;
  ForEachTile(sprite, [&](const PatchCorners& corners) { Patch(corners, true); });
  plainPicture_ = false;
}

template <class Each>
void WorldPainter::ForEachTile(const Sprite& sprite, Each each) const {
  const Vec2 half = sprite.DrawSize() * 0.5f;
  if (!(half.x > 0) || !(half.y > 0)) return;
  const Mat4 m = sprite.GetTransform().WorldMatrix();
  const Vec4 color = ToVec(sprite.color);
  // Pictures have their top row at v = 0; the world's y grows upwards.
  const float u0 = sprite.flipX ? 1.0f : 0.0f;
  const float u1 = 1.0f - u0;
  const float vBottom = sprite.flipY ? 0.0f : 1.0f;
  const float vTop = 1.0f - vBottom;
  auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0.0f, 1.0f)); };
  // One patch per repetition: SDL's geometry does not wrap texture coordinates. The first row
  // and column start `tileOffset` into the picture, the last ones show the part that fits.
  Vec2 count(1, 1);
  Vec2 offset(0, 0);
  const bool tiled = sprite.tile.x > 0 && sprite.tile.y > 0;
  if (tiled) {
    offset = glm::mod(sprite.tileOffset, sprite.tile);
    count = glm::ceil((2.0f * half + offset) / sprite.tile - 1e-4f);
  }
  // Stretched: no tiling, too many repetitions, or a sprite within one of them.
  if (!tiled || count.x * count.y > Sprite::kMaxTiles || count == Vec2(1, 1)) {
    count = Vec2(1, 1);
    offset = Vec2(0, 0);
  }
  const Vec2 step = count != Vec2(1, 1) ? sprite.tile : 2.0f * half;
  for (int iy = 0; iy < static_cast<int>(count.y); ++iy) {
    for (int ix = 0; ix < static_cast<int>(count.x); ++ix) {
      // This repetition's whole extent, then the part of it inside the sprite.
      const Vec2 from =
          -half - offset + Vec2(static_cast<float>(ix), static_cast<float>(iy)) * step;
      const Vec2 lo = glm::max(from, -half);
      const Vec2 hi = glm::min(from + step, half);
      if (!(hi.x > lo.x) || !(hi.y > lo.y)) continue;
      // Where the part starts and ends in the picture, kept within 0..1 against rounding.
      const Vec2 start = glm::clamp((lo - from) / step, 0.0f, 1.0f);
      const Vec2 end = glm::clamp((hi - from) / step, 0.0f, 1.0f);
      const float ul = Lerp(u0, u1, start.x);
      const float ur = Lerp(u0, u1, end.x);
      const float vb = Lerp(vBottom, vTop, start.y);
      const float vt = Lerp(vBottom, vTop, end.y);
      each(PatchCorners{{{at(lo.x, lo.y), Vec2(ul, vb), color},
                         {at(hi.x, lo.y), Vec2(ur, vb), color},
                         {at(hi.x, hi.y), Vec2(ur, vt), color},
                         {at(lo.x, hi.y), Vec2(ul, vt), color}}});
    }
  }
}

void WorldPainter::PaintParticles(const Particles& particles) {
  batch_.Use(textures_.Dot());
  const float half = particles.startSize * 0.5f;
  const Vec4 color = ToVec(particles.startColor);
  for (const Particle& p : particles.Alive()) {
    // Each particle fades out over its life.
    const float left = p.lifetime > 0 ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
    const Vec4 c(color.r, color.g, color.b, color.a * left);
    const Vec3 o = p.position;
    Patch(PatchCorners{{{o + Vec3(-half, -half, 0), Vec2(0, 1), c},
                        {o + Vec3(half, -half, 0), Vec2(1, 1), c},
                        {o + Vec3(half, half, 0), Vec2(1, 0), c},
                        {o + Vec3(-half, half, 0), Vec2(0, 0), c}}},
          false);
  }
}

void WorldPainter::PaintTrail(const Trail& trail, Log& log) {
  const int n = trail.PointCount();
  if (n < 2) return;
  batch_.Use(trail.material ? textures_.Get(*trail.material, log) : nullptr);
  const Vec4 startColor = ToVec(trail.startColor);
  const Vec4 endColor = ToVec(trail.endColor);
  Vec2 normal(0, 0);
  Corner leftPrev{}, rightPrev{};
  Vec2 keptAt(0, 0);
  for (int i = 0; i < n; ++i) {
    const Vec3 p = trail.Point(i).position;
    // Points closer on the screen than a few pixels to the last one kept add triangles, not
    // shape; the first and the last always stay.
    const Vec3 view = view_->ToView(p);
    const bool onScreen = view_->InFront(view);
    const Vec2 at = onScreen ? view_->ViewToViewport(view) : Vec2(0, 0);
    if (i > 0 && i < n - 1 && onScreen && glm::length(at - keptAt) < kTrailStepPixels) continue;
    if (onScreen) keptAt = at;
    const Vec3 ahead = trail.Point(std::max(i - 1, 0)).position;
    const Vec3 behind = trail.Point(std::min(i + 1, n - 1)).position;
    const Vec2 along(ahead.x - behind.x, ahead.y - behind.y);
    const float len = glm::length(along);
    if (len > 1e-6f) normal = Vec2(-along.y, along.x) / len;  // Else keep the last one.
    const float t = trail.time > 0 ? std::clamp(trail.Point(i).age / trail.time, 0.0f, 1.0f) : 1.0f;
    const float halfWidth = 0.5f * Lerp(trail.startWidth, trail.endWidth, t);
    const Vec4 color = Lerp(startColor, endColor, t);
    const float v = static_cast<float>(i) / static_cast<float>(n - 1);
    const Vec3 side(normal.x * halfWidth, normal.y * halfWidth, 0.0f);
    const Corner left{p + side, Vec2(0, v), color};
    const Corner right{p - side, Vec2(1, v), color};
    if (i > 0) Patch(PatchCorners{{leftPrev, rightPrev, right, left}}, false);
    leftPrev = left;
    rightPrev = right;
  }
}

void WorldPainter::PaintDebug(const DebugShapes& shapes) {
  batch_.Use(nullptr);
  for (const DebugLine& l : shapes.Lines()) DebugSegment(l.from, l.to, ToVec(l.color));
  for (const DebugCircle& c : shapes.Circles()) {
    const Vec4 color = ToVec(c.color);
    Vec2 previous = c.center + Vec2(c.radius, 0);
    for (int i = 1; i <= kDebugCircleSegments; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kDebugCircleSegments;
      const Vec2 next = c.center + c.radius * Vec2(std::cos(a), std::sin(a));
      DebugSegment(previous, next, color);
      previous = next;
    }
  }
}

void WorldPainter::DebugSegment(Vec2 from, Vec2 to, Vec4 color) {
  const Vec2 along = to - from;
  const float len = glm::length(along);
  if (len < 1e-6f) return;
  const Vec2 side = Vec2(-along.y, along.x) * (0.5f * kDebugLineWidth / len);
  const auto corner = [&](Vec2 p, Vec2 uv) { return Corner{Vec3(p.x, p.y, 0), uv, color}; };
  Patch(PatchCorners{{corner(from + side, Vec2(0, 0)), corner(from - side, Vec2(1, 0)),
                      corner(to - side, Vec2(1, 1)), corner(to + side, Vec2(0, 1))}},
        false);
}

void WorldPainter::Patch(const PatchCorners& corners, bool subdivide) {
  const CameraView& view = *view_;
  PatchCorners v = corners;
  for (Corner& c : v) c.position = view.ToView(c.position);
  if (view.Orthographic() || !subdivide) {
    Cell(v);
    return;
  }
  const bool behindFar = std::all_of(
      v.begin(), v.end(), [&](const Corner& c) { return c.position.z > view.FarClip(); });
  const bool behindNear =
      std::none_of(v.begin(), v.end(), [&](const Corner& c) { return view.InFront(c.position); });
  if (behindFar || behindNear) return;
  // Where the corners lie against the viewport's sides: the grid's points lie the same way as
  // the same mixes of them, so a part of the grid that lies past one side needs no points.
  const ViewSides sides(view, kSideMarginPixels);
  std::array<ViewSides::Values, 4> side;
  float size = 0;
  std::uint8_t beyond = 0xff;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec3& p = v[i].position;
    side[i] = sides.At(p);
    size = std::max(size, std::abs(p.x) + std::abs(p.y) + std::abs(p.z));
  }
  const float slack = sides.Slack(size);
  for (const ViewSides::Values& a : side) beyond &= ViewSides::Past(a, slack);
  if (beyond != 0) return;

  int nx = kMaxCells / 2;
  int ny = kMaxCells / 2;
  if (std::all_of(v.begin(), v.end(), [&](const Corner& c) { return view.InFront(c.position); })) {
    std::array<Vec2, 4> s;
    for (int i = 0; i < 4; ++i) s[i] = view.ViewToViewport(v[i].position);
    // Wholly in front, the patch shows inside the outline of its corners: a pixel or more past
    // one edge of the viewport with all four (beyond where snapping could bring a cell back),
    // none of its cells can show.
    const PixelBox& box = view.Viewport();
    auto allPast = [&](auto past) { return std::all_of(s.begin(), s.end(), past); };
    if (allPast([](Vec2 p) { return p.x < -1; }) || allPast([](Vec2 p) { return p.y < -1; }) ||
        allPast([&](Vec2 p) { return p.x > box.w + 1; }) ||
        allPast([&](Vec2 p) { return p.y > box.h + 1; }))
      return;
    const float across = std::max(glm::length(s[1] - s[0]), glm::length(s[2] - s[3]));
    const float up = std::max(glm::length(s[3] - s[0]), glm::length(s[2] - s[1]));
    nx = std::clamp(static_cast<int>(std::ceil(across / kCellPixels)), 1, kMaxCells);
    ny = std::clamp(static_cast<int>(std::ceil(up / kCellPixels)), 1, kMaxCells);
  }
  if (nx == 1 && ny == 1) {
    Cell(v);
    return;
  }
  // Interpolating in view space is exact: the patch is flat and the map from world is affine.
  // A patch of one colour (most are) keeps it at every point: mixing it would give it back.
  const bool oneColor =
      v[1].color == v[0].color && v[2].color == v[0].color && v[3].color == v[0].color;
  auto point = [&](int ix, int iy) {
    const float s = static_cast<float>(ix) / static_cast<float>(nx);
    const float t = static_cast<float>(iy) / static_cast<float>(ny);
    auto mix = [&](auto Corner::*field) {
      return Lerp(Lerp(v[0].*field, v[1].*field, s), Lerp(v[3].*field, v[2].*field, s), t);
    };
    return Corner{mix(&Corner::position), mix(&Corner::uv),
                  oneColor ? v[0].color : mix(&Corner::color)};
  };
  // The grid's corners are shared by up to four cells: each is made and projected once, and
  // only for the cells that can reach the viewport. A cell whose corners all lie past one side
  // of it (or behind the near plane) would fill no pixel, nor would any part of it clipped.
  const std::size_t columns = static_cast<std::size_t>(nx) + 1;
  grid_.resize(columns * static_cast<std::size_t>(ny + 1));
  for (int iy = 0; iy <= ny; ++iy) {
    const float t = static_cast<float>(iy) / static_cast<float>(ny);
    const ViewSides::Values left = ViewSides::Mix(side[0], side[3], t);
    const ViewSides::Values right = ViewSides::Mix(side[1], side[2], t);
    for (int ix = 0; ix <= nx; ++ix) {
      GridPoint& g = grid_[static_cast<std::size_t>(iy) * columns + static_cast<std::size_t>(ix)];
      const float s = static_cast<float>(ix) / static_cast<float>(nx);
      g.past = ViewSides::Past(ViewSides::Mix(left, right, s), slack);
      g.made = false;
    }
  }
  if (holding_) held_.StartGroup();
  auto made = [&](std::size_t k) -> const GridPoint& {
    GridPoint& g = grid_[k];
    if (!g.made) {
      g.corner = point(static_cast<int>(k % columns), static_cast<int>(k / columns));
      g.front = view.InFront(g.corner.position);
      if (g.front) g.at = Project(g.corner.position);
      g.made = true;
    }
    return g;
  };
  for (int iy = 0; iy < ny; ++iy) {
    for (int ix = 0; ix < nx; ++ix) {
      const std::size_t k = static_cast<std::size_t>(iy) * columns + static_cast<std::size_t>(ix);
      const std::size_t n[4] = {k, k + 1, k + 1 + columns, k + columns};
      if ((grid_[n[0]].past & grid_[n[1]].past & grid_[n[2]].past & grid_[n[3]].past) != 0)
        continue;
      const GridPoint* q[4] = {&made(n[0]), &made(n[1]), &made(n[2]), &made(n[3])};
      const PatchCorners cell{{q[0]->corner, q[1]->corner, q[2]->corner, q[3]->corner}};
      if (q[0]->front && q[1]->front && q[2]->front && q[3]->front) {
        const std::array<Vec2, 8> at{q[0]->at, q[1]->at, q[2]->at, q[3]->at};
        // Off the viewport (as EmitAt would find it), there is nothing to hold it against.
        if (OffViewport(at, 4, view.Viewport())) continue;
        if (!occluders_.Empty() && occluders_.Covers(current_, at.data(), 4)) continue;
        EmitAt(cell.data(), at, 4);
      } else {
        Cell(cell);
      }
    }
  }
}

void WorldPainter::Cell(const PatchCorners& c) {
  const CameraView& view = *view_;
  if (view.Orthographic() ||
      std::all_of(c.begin(), c.end(), [&](const Corner& k) { return view.InFront(k.position); })) {
    Emit(c.data(), 4);
    return;
  }
  // Keep the part in front of the near plane (one plane cuts a quad into at most five corners).
  std::array<Corner, 8> out;
  int count = 0;
  const float nearZ = view.NearClip();
  for (int i = 0; i < 4; ++i) {
    const Corner& a = c[static_cast<std::size_t>(i)];
    const Corner& b = c[static_cast<std::size_t>((i + 1) % 4)];
    const bool aIn = a.position.z >= nearZ;
    const bool bIn = b.position.z >= nearZ;
    if (aIn) out[static_cast<std::size_t>(count++)] = a;
    if (aIn != bIn) {
      const float t = (nearZ - a.position.z) / (b.position.z - a.position.z);
      out[static_cast<std::size_t>(count++)] =
          Corner{Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
    }
  }
  if (count >= 3) Emit(out.data(), count);
}

Vec2 WorldPainter::Project(Vec3 view) const {
  const Vec2 a = view_->ViewToViewport(view);
  return snap_ ? Vec2(RoundHalfAway(a.x), RoundHalfAway(a.y)) : a;
}

void WorldPainter::Emit(const Corner* polygon, int count) {
  std::array<Vec2, 8> at;
  for (int i = 0; i < count; ++i) at[static_cast<std::size_t>(i)] = Project(polygon[i].position);
  EmitAt(polygon, at, count);
}

void WorldPainter::EmitAt(const Corner* polygon, const std::array<Vec2, 8>& at, int count) {
  const CameraView& view = *view_;
  const PixelBox& box = view.Viewport();
  if (OffViewport(at, count, box)) return;
  // SDL's software renderer copies an upright textured quad as a rectangle when its corners
  // come top left first, clockwise on the screen; so start there, keeping the winding.
  int start = 0;
  int step = 1;
  if (count == 4) {
    for (int i = 1; i < 4; ++i) {
      const Vec2& a = at[static_cast<std::size_t>(i)];
      const Vec2& best = at[static_cast<std::size_t>(start)];
      if (a.x + a.y < best.x + best.y) start = i;
    }
    const Vec2& a = at[static_cast<std::size_t>(start)];
    const Vec2& b = at[static_cast<std::size_t>((start + 1) % 4)];
    const Vec2& c = at[static_cast<std::size_t>((start + 2) % 4)];
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (cross < 0) step = 3;  // Counter-clockwise on the screen (y down): walk backwards.
    // That copy can mirror the picture but not turn it: a quad whose picture runs down the
    // screen (a quarter turn) starts at another corner, so SDL rasterises it as triangles.
    const Vec2 du = polygon[(start + step) % 4].uv - polygon[start].uv;
    if (std::abs(du.x) < std::abs(du.y)) start = (start + step) % 4;
  }
  if (count == 4 && plainPicture_) {
    std::array<Vec2, 4> corners;
    std::array<Corner, 4> ordered;
    for (int n = 0; n < 4; ++n) {
      const auto i = static_cast<std::size_t>((start + n * step) % 4);
      corners[static_cast<std::size_t>(n)] = at[i];
      ordered[static_cast<std::size_t>(n)] = polygon[i];
    }
    if (CutToViewport(corners, ordered, box)) {
      const int first = batch_.Vertex(corners[0], ToSdl(ordered[0].color), ordered[0].uv);
      for (std::size_t n = 1; n < 4; ++n)
        batch_.Vertex(corners[n], ToSdl(ordered[n].color), ordered[n].uv);
      batch_.Quad(first, first + 1, first + 2, first + 3);
      return;
    }
  }
  if (holding_ && !Upright(at, count)) {
    std::array<HeldCells::Vertex, 8> held;
    for (int n = 0; n < count; ++n) {
      const auto i = static_cast<std::size_t>((start + n * step) % count);
      held[static_cast<std::size_t>(n)] =
          HeldCells::Vertex{at[i], ToSdl(polygon[i].color), polygon[i].uv};
    }
    held_.Add(held.data(), count);
    return;
  }
  int first = -1;
  for (int n = 0; n < count; ++n) {
    const auto i = static_cast<std::size_t>((start + n * step) % count);
    const int index = batch_.Vertex(at[i], ToSdl(polygon[i].color), polygon[i].uv);
    if (n == 0) first = index;
  }
  batch_.Fan(first, count);
}

bool WorldPainter::CutToViewport(std::array<Vec2, 4>& at, std::array<Corner, 4>& corners,
                                 const PixelBox& box) {
  // Upright, top left first and clockwise (as SDL copies a rectangle), one colour.
  const Vec2 lo = at[0];
  const Vec2 hi = at[2];
  if (!(at[1].y == lo.y && at[1].x == hi.x && at[3].x == lo.x && at[3].y == hi.y) ||
      !(lo.x < hi.x && lo.y < hi.y))
    return false;
  for (const Corner& c : corners) {
    if (c.color != corners[0].color) return false;
  }
  // Whole pixels a little past the edges: SDL still clips there, and every pixel inside keeps
  // the same cover.
  const Vec2 from(-kCutMargin, -kCutMargin);
  const Vec2 to(std::ceil(box.w) + kCutMargin, std::ceil(box.h) + kCutMargin);
  const Vec2 cutLo = glm::max(lo, from);
  const Vec2 cutHi = glm::min(hi, to);
  if (cutLo == lo && cutHi == hi) return false;
  if (!(cutLo.x < cutHi.x && cutLo.y < cutHi.y)) return false;
  // The picture's coordinates at the new corners, in proportion (all alike in a plain one).
  const std::array<Vec2, 4> uv{corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv};
  auto uvAt = [&](Vec2 p) {
    const Vec2 f = (p - lo) / (hi - lo);
    return Lerp(Lerp(uv[0], uv[1], f.x), Lerp(uv[3], uv[2], f.x), f.y);
  };
  at = {cutLo, Vec2(cutHi.x, cutLo.y), cutHi, Vec2(cutLo.x, cutHi.y)};
  for (std::size_t n = 0; n < 4; ++n) corners[n].uv = uvAt(at[n]);
  return true;
}

}  // namespace derrape::sdl
