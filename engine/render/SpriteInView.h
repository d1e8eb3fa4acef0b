#pragma once
// Whether a sprite would be drawn by some camera this frame: shown, on a live object, and
// overlapping a live camera's viewport. What only matters while seen (a figure walking at the
// track side) asks this instead of running off screen.
namespace derrape {

class Sprite;
class World;

bool SeenByACamera(World& world, const Sprite& sprite);

}  // namespace derrape
