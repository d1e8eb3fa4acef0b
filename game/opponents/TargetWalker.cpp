/*
 * Walks an object along a list of points that Started copies from the path. Frame or Step,
 * whichever fits m_usePhysics, calls MoveTarget, which grows m_time from 0 to 1 between
 * m_lastStartPoint and the point m_currentNode, then picks the next point. On a curve m_list holds
 * samples, so m_currentNode counts points while actualRealNode counts the path's nodes.
 * setNextNode redirects the walk by changing the same fields, and needs m_list to be filled first.
 */
#include "game/opponents/TargetWalker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/path/Path.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteInView.h"

namespace derrape {

namespace {
constexpr const char* kType = "TargetWalker";
enum Aviso : unsigned { kSinCamino, kSinCuerpo, kSinSprite, kNodoFuera };
}  // namespace

void TargetWalker::Describe(TypeBuilder<TargetWalker>& b) {
  b.Field("m_speed", &TargetWalker::m_speed)
      .Field("m_pathController", &TargetWalker::m_pathController)
      .Field("m_rotate", &TargetWalker::m_rotate)
      .Field("m_running", &TargetWalker::m_running)
      .Field("m_keepRotation", &TargetWalker::m_keepRotation)
      .Field("m_runningOnlyWhenVisible", &TargetWalker::m_runningOnlyWhenVisible)
      .Field("m_usePhysics", &TargetWalker::m_usePhysics)
      .Field("m_constantGlobalSpeed", &TargetWalker::m_constantGlobalSpeed)
      .Field("m_return", &TargetWalker::m_return)
      .Field("m_currentNode", &TargetWalker::m_currentNode)
      .Field("back", &TargetWalker::back)
      .Field("m_list", &TargetWalker::m_list)
      .Field("m_lastStartPoint", &TargetWalker::m_lastStartPoint)
      .Field("m_currentDistance", &TargetWalker::m_currentDistance)
      .Field("m_time", &TargetWalker::m_time)
      .Field("manualNextNode", &TargetWalker::manualNextNode)
      .Field("manualMoveNode", &TargetWalker::manualMoveNode)
      .Field("actualRealNode", &TargetWalker::actualRealNode)
      .Field("tmpRealNode", &TargetWalker::tmpRealNode)
      .Field("waitTime", &TargetWalker::waitTime)
      .Field("startTime", &TargetWalker::startTime)
      .ReadOnly("pausado", &TargetWalker::pausado_);
}

// At least 1, since MoveTarget divides by it.
int TargetWalker::PerSegment() const {
  return m_pathController ? std::max(m_pathController->SamplesPerSegment(), 1) : 1;
}

void TargetWalker::Started() {
  sprite_ = GetObject().Get<Sprite>();
  body_ = GetObject().Get<Body>();
  if (m_runningOnlyWhenVisible && !sprite_)
    avisos_.Report(*this, kType, kSinSprite,
                   "no Sprite on the object; it walks only while seen, so it stands still");
  if (m_usePhysics && !body_)
    avisos_.Report(*this, kType, kSinCuerpo, "no Body on the object; it is moved directly");
  if (!m_pathController) {
    avisos_.Report(*this, kType, kSinCamino, "no path (m_pathController); it stands still");
    return;
  }
  // Node n of a curve is point n * PerSegment() of m_list: with 10 samples a segment, node 3 is
  // point 30.
  m_list = m_pathController->IsCurve() ? m_pathController->CurvePoints(PerSegment())
                                       : m_pathController->NodePositions();
  m_rotate = m_pathController->Loops();
  m_return = m_pathController->Returns();
  m_time = 0;
  m_lastStartPoint = GetTransform().Position();
  m_currentDistance = m_list.empty() ? 0.0f : glm::length(m_list[0] - m_lastStartPoint);
  // A waitTime given beforehand counts from here and delays the first move.
  startTime = GetWorld().GetClock().GameTime();
}

void TargetWalker::Message(std::string_view name) {
  // Kept apart from m_running, so a resume leaves a stopped walker stopped.
  if (name == "OnPauseGame") pausado_ = true;
  if (name == "OnResumeGame") pausado_ = false;
}

void TargetWalker::Frame(float dt) {
  if (!m_usePhysics && !pausado_) MoveTarget(dt);
}

void TargetWalker::Step(float dt) {
  if (!m_usePhysics || pausado_) return;
  if (m_pathController) {
    // Read again each step, so a change on the path counts mid-walk; m_list is not rebuilt.
    m_rotate = m_pathController->Loops();
    m_return = m_pathController->Returns();
  }
  MoveTarget(dt);
}

void TargetWalker::Place(Vec3 p) {
  if (m_usePhysics && body_) {
    body_->MovePosition(Vec2(p.x, p.y));
  } else {
    GetTransform().SetPosition(p);
  }
}

// The up axis along the way: straight up is 0 degrees, to the right -90.
void TargetWalker::Face(Vec3 target) {
  const Vec3 d = target - GetTransform().Position();
  const Vec2 flat(d.x, d.y);
  const float len = glm::length(flat);
  if (len <= 0) return;  // Standing on the point: no way to face, keep the last turn.
  // Rounding can push the quotient just past 1, where acos gives NaN.
  const float cosine = std::clamp(flat.y / len, -1.0f, 1.0f);
  float angle = glm::degrees(std::acos(cosine));
  // acos gives 0 to 180 with no side: a target level to the right and one level to the left both
  // give 90, and the sign turns the right one to -90.
  if (GetTransform().Position().x < target.x) angle = -angle;
  GetTransform().SetRotation(RotationZ(angle));
}

void TargetWalker::MoveTarget(float dt) {
  if (m_runningOnlyWhenVisible && (!sprite_ || !SeenByACamera(GetWorld(), *sprite_))) return;
  const double now = GetWorld().GetClock().GameTime();
  // Compared with the clock, not summed from dt: a waitTime of 3 set at 12 holds until 15.
  if (waitTime != 0 && now < startTime + static_cast<double>(waitTime)) return;
  if (!m_running || m_list.empty()) return;
  const int count = static_cast<int>(m_list.size());
  // A segment of no length is walked at once.
  const float advance = m_currentDistance > 0 ? dt * m_speed / m_currentDistance : 1.0f;
  // m_time is the share of the segment walked: speed 5 over a length of 10 adds 0.01 for a dt of
  // 0.02. The clamp gives exactly 1 at the end, which the equality below relies on, and drops any
  // excess, so one call reaches at most one point.
  m_time = std::clamp(advance + m_time, 0.0f, 1.0f);
  if (m_time == 1.0f) {
    m_time = 0;
    // The next segment starts on the point reached, not where the last frame left the object
    // (up to a frame's walk short of it): otherwise every point would cut the walk short.
    m_lastStartPoint = m_list[static_cast<std::size_t>(std::clamp(m_currentNode, 0, count - 1))];
    // The rest of the method still runs this once, so the node reached gets its settings and
    // listeners before the walker rests.
    if (m_currentNode == manualNextNode && manualMoveNode) {
      m_running = false;
      manualMoveNode = false;
    }
    if (m_return) {
      if (!back && m_currentNode == count - 1) back = true;
      if (back && m_currentNode == 0) back = false;
    }
    // The point reached, before a backward loop turns its index into the wrap past the end.
    const int reached = m_currentNode;
    if (m_rotate && back && m_currentNode == 0) m_currentNode = count;
    if (m_pathController->IsCurve()) {
      const int per = PerSegment();
      // With 10 samples a segment, point 20 is node 2, and points 21 to 29 leave actualRealNode as
      // it was.
      if (reached % per == 0) actualRealNode = reached / per;
      if (reached == count - 1 && m_pathController->Loops()) actualRealNode = 0;
    } else {
      actualRealNode = reached;
    }
    // Cleared first, so a node without settings brings no wait; m_speed keeps its last value
    // there.
    waitTime = 0;
    if (const PathNodeSettings* s = m_pathController->NodeSettings(actualRealNode)) {
      m_speed = s->speed;
      waitTime = s->waitTime;
      startTime = now;
    }
    if (actualRealNode != tmpRealNode) {
      if (Object* nodo = m_pathController->Node(actualRealNode)) {
        for (const NodeListener& l : OnChangeNode) {
          if (l) l(actualRealNode, *nodo);
        }
        tmpRealNode = actualRealNode;
        // At the path's end the return below skips the last Place, so this one puts the object on
        // the node.
        Place(nodo->GetTransform().Position());
      }
    }
    m_currentNode += back ? -1 : 1;
    if (m_rotate) {
      // In C++ % keeps the sign, hence the added count: of 4 points, -1 becomes 3 and 4 becomes 0.
      m_currentNode = ((m_currentNode % count) + count) % count;
    } else if (m_currentNode > count - 1 || m_currentNode < 0) {
      // The end of the path; a path of one point that returns has nowhere to go back to either.
      m_currentNode = std::clamp(m_currentNode, 0, count - 1);
      m_running = false;
      return;
    }
    // Otherwise m_currentDistance keeps its earlier value, and segments of different length take
    // equal time at equal speed.
    if (m_constantGlobalSpeed)
      m_currentDistance =
          glm::length(m_list[static_cast<std::size_t>(m_currentNode)] - m_lastStartPoint);
  }
  const Vec3 target = m_list[static_cast<std::size_t>(m_currentNode)];
  if (!m_keepRotation) Face(target);
  Place(m_lastStartPoint + (target - m_lastStartPoint) * m_time);
}

void TargetWalker::setNextNode(int node) {
  const int target = m_pathController && m_pathController->IsCurve() ? node * PerSegment() : node;
  if (node < 0 || target >= static_cast<int>(m_list.size())) {
    avisos_.Report(*this, kType, kNodoFuera,
                   "setNextNode(" + std::to_string(node) + "): the path has no such node");
    return;
  }
  if (target == manualNextNode) return;
  // Point indices on both sides: on a curve a node's index is not its point's.
  if (m_currentNode < target) back = false;
  if (target < m_currentNode) back = true;
  manualMoveNode = true;
  // Makes the next MoveTarget take point m_currentNode as reached and go on towards the target
  // from there.
  m_time = 1;
  manualNextNode = target;
  m_running = true;
}

}  // namespace derrape
