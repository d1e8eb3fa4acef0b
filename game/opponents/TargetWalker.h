#pragma once
// Moves its object from point to point along a Path at `m_speed`, turning it to face its way
// (its up axis along the walk), waiting at nodes whose settings say so, and at the end stopping,
// starting over from the first point (the path loops) or walking back (the path returns). The
// first segment leads from where the object stands to the first point. With
// `m_runningOnlyWhenVisible` it moves only while a camera sees its sprite, and the time unseen
// is not made up. The race's pause ("OnPauseGame" until "OnResumeGame") holds it too.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Body;
class Path;
class Sprite;

class TargetWalker : public Component {
 public:
  // Called with the index of a node reached and its object, once per change of node (not for
  // node 0 the first time: the walk starts there).
  using NodeListener = std::function<void(int, Object&)>;

  float m_speed = 5;
  Path* m_pathController = nullptr;
  bool m_rotate = false;
  bool m_running = false;
  bool m_keepRotation = false;
  bool m_runningOnlyWhenVisible = true;
  bool m_usePhysics = false;
  bool m_constantGlobalSpeed = true;
  bool m_return = false;
  int m_currentNode = 0;
  bool back = false;
  std::vector<Vec3> m_list;
  Vec3 m_lastStartPoint{0, 0, 0};
  float m_currentDistance = 1;
  float m_time = 0;
  int manualNextNode = 0;
  std::vector<NodeListener> OnChangeNode;
  bool manualMoveNode = false;
  int actualRealNode = 0;
  int tmpRealNode = 0;
  float waitTime = 0;
  double startTime = 0;

  void Started() override;
  void Frame(float dt) override;
  void Step(float dt) override;
  void Message(std::string_view name) override;

  void Run() { m_running = true; }
  void Stop() { m_running = false; }
  int CurrentNode() const { return actualRealNode; }
  // Walks to node `node` of the path and stops there. A node the path does not have is
  // refused (and reported once).
  void setNextNode(int node);

  void MoveTarget(float dt);

  static void Describe(TypeBuilder<TargetWalker>& b);

 private:
  int PerSegment() const;
  void Place(Vec3 p);
  void Face(Vec3 target);

  bool pausado_ = false;
  Sprite* sprite_ = nullptr;
  Body* body_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
