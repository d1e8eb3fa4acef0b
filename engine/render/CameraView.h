#pragma once
// Where a camera puts things on the screen: world to view space (camera at the origin looking
// along +z, +x right, +y up) and view space to window pixels (origin at the window's top left,
// y down). Orthographic views keep everything; perspective views are only defined in front of
// the near plane, so geometry is clipped against it in view space before projecting.
#include "engine/core/Math.h"

namespace derrape {

class Camera;

// A box in window pixels, origin at the top left, y down (the drawing backends' convention).
struct PixelBox {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

class CameraView {
 public:
  // `window` is the size of the whole drawing target in pixels.
  CameraView(const Camera& camera, Vec2 window);

  bool Orthographic() const { return orthographic_; }
  float NearClip() const { return near_; }
  float FarClip() const { return far_; }
  // The camera's viewport in window pixels; empty when the camera shows nothing.
  const PixelBox& Viewport() const { return viewport_; }
  bool Empty() const { return viewport_.w < 1 || viewport_.h < 1; }

  Vec3 ToView(Vec3 world) const { return inverseRotation_ * (world - position_); }
  // Pixels relative to the viewport's top left corner. For perspective views `view.z` must be
  // at least the near clip distance.
  // Here, not in its own file: the painters project every corner of every cell through it.
  Vec2 ViewToViewport(Vec3 view) const {
    Vec2 ndc(view.x / halfExtent_.x, view.y / halfExtent_.y);
    if (!orthographic_) ndc /= view.z < near_ ? near_ : view.z;
    return Vec2((ndc.x + 1.0f) * 0.5f * viewport_.w, (1.0f - ndc.y) * 0.5f * viewport_.h);
  }
  // Window pixels of a world point; nothing sensible for a point behind a perspective camera.
  Vec2 WorldToWindow(Vec3 world) const;
  // Half the view across and up: world units (orthographic) or the tangents of half the field
  // of view (perspective), so that a view-space point shows at the viewport's edges where
  // x = +-HalfExtent().x (times z for a perspective view), and likewise y.
  Vec2 HalfExtent() const { return halfExtent_; }
  // Whether a perspective view would draw this view-space point (in front of the near plane).
  bool InFront(Vec3 view) const { return orthographic_ || view.z >= near_; }

  // The same orthographic view on a picture of its own, `margin` pixels wider on each side, its
  // viewport at the picture's top left: what a copy can then show part of as the camera moves.
  CameraView Widened(Vec2 margin) const;
  // How far this view lies, in pixels right and down, from the same view with the camera at
  // `from` (orthographic views only: perspective ones change shape as the camera moves).
  Vec2 PixelOffsetFrom(Vec3 from) const;
  Vec3 Position() const { return position_; }

 private:
  bool orthographic_;
  float near_;
  float far_;
  Vec3 position_;
  Quat inverseRotation_;
  PixelBox viewport_;
  Vec2 halfExtent_{1, 1};  // Orthographic: half the view in world units; perspective: tangents.
};

}  // namespace derrape
