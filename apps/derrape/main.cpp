#include <cstdio>

#include "engine/core/World.h"

int main() {
  derrape::World world;
  world.RunFrame(1.0f / 60.0f);
  std::puts("derrape");
  return 0;
}
