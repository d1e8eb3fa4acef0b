#pragma once
// Which sides of a perspective view's viewport a view-space point lies beyond, by a margin of
// pixels, and whether it lies behind the near plane. Each side is a plane through the eye, so
// the test is a linear function of the point: along a patch's grid its value is the same mix
// of the patch corners' values as the grid's points are of its corners. A convex shape whose
// corners all lie past one side projects wholly past it, whatever the near plane cuts off it.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace derrape::sdl {

class ViewSides {
 public:
  // The five values of one point: each below zero past that side (left, right, top, bottom of
  // the viewport, then the near plane).
  struct Values {
    Vec4 edges{0, 0, 0, 0};
    float front = 0;
  };
  enum Bit : std::uint8_t {
    kLeft = 1,
    kRight = 2,
    kTop = 4,
    kBottom = 8,
    kBehind = 16,
  };

  // `view` must be a perspective one.
  ViewSides(const CameraView& view, float marginPixels)
      : near_(view.NearClip()),
        across_((1.0f + 2.0f * marginPixels / view.Viewport().w) * view.HalfExtent().x),
        up_((1.0f + 2.0f * marginPixels / view.Viewport().h) * view.HalfExtent().y) {}

  Values At(Vec3 p) const {
    return Values{Vec4(p.x + across_ * p.z, across_ * p.z - p.x, up_ * p.z - p.y, p.y + up_ * p.z),
                  p.z - near_};
  }
  // How far a value mixed from points of about `size` (the largest |x| + |y| + |z| among
  // them) may stray from the value of the point the same mix of them gives: many times what
  // rounding can do, and still a small part of the margin near the viewport's edges.
  float Slack(float size) const { return 1e-5f * size * (1.0f + across_ + up_); }
  // The sides a point with these values lies beyond by more than `slack`.
  static std::uint8_t Past(const Values& v, float slack) {
    return static_cast<std::uint8_t>(
        (v.edges.x < -slack ? kLeft : 0) | (v.edges.y < -slack ? kRight : 0) |
        (v.edges.z < -slack ? kTop : 0) | (v.edges.w < -slack ? kBottom : 0) |
        (v.front < -slack ? kBehind : 0));
  }
  static Values Mix(const Values& a, const Values& b, float t) {
    return Values{a.edges + (b.edges - a.edges) * t, a.front + (b.front - a.front) * t};
  }

 private:
  float near_;
  float across_;  // Half the view across per unit of depth, the margin added.
  float up_;
};

}  // namespace derrape::sdl
