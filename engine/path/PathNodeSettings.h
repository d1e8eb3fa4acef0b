#pragma once
// What a path says about one of its nodes: a walker that reaches it waits and then walks on at
// a new speed.
namespace derrape {

struct PathNodeSettings {
  int node = 0;        // The node index these settings apply to.
  float waitTime = 0;  // Seconds a walker stands at the node.
  float speed = 5;     // World units per second from the node on.
};

}  // namespace derrape
