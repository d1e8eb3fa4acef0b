#pragma once
// Settings for one node of a path: a walker that reaches node `node` stands there for
// `waitTime` seconds and walks on at `speed`. They join the path's list when the component
// starts; the first settings registered for a node are the ones a walker finds.
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Path;

class NodeBehaviour : public Component {
 public:
  Path* path = nullptr;
  int node = 0;
  float waitTime = 0;
  float speed = 5;  // The walker's own default: a node that only waits keeps the pace.

  void Started() override;

  static void Describe(TypeBuilder<NodeBehaviour>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
