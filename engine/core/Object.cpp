#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace derrape {

Object::Object(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  world_->physicsLoop_->OnLayerChanged(*this);
}

bool Object::SetLayer(std::string_view layerName) {
  auto index = world_->Layers().Find(layerName);
  if (!index) return false;
  SetLayer(*index);
  return true;
}

void Object::RefreshActiveInHierarchy() {
  const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // Nothing below can change either.
  activeInHierarchy_ = now;
  for (auto& c : components_) {
    c->onLiveObject_ = now && !destroyed_;
    c->RefreshRuns();
  }
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void Object::SetName(std::string name) {
  name_ = std::move(name);
  ++world_->sceneVersion_;
}

void Object::SetTag(std::string tag) {
  tag_ = std::move(tag);
  ++world_->sceneVersion_;
}

void Object::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  ++world_->sceneVersion_;
  RefreshActiveInHierarchy();
  world_->physicsLoop_->OnActiveChanged(*this);
}

void Object::SetSurvivesLoad(bool s) {
  // Only whole trees are carried over, as the top object of the scene.
  if (s && parent_) SetParent(nullptr);
  survivesLoad_ = s;
}

Object* Object::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

Object* Object::ChildNamed(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

// An empty path gives this object itself, so "A/" finds the same child as "A". Inactive children
// are matched too.
Object* Object::FindPath(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    at = at->ChildNamed(head);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

int Object::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Object::SetParent(Object* parent) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_) {
    if (p == this) return;  // Would make a cycle.
  }
  const Vec3 worldPos = transform_.Position();
  const Quat worldRot = transform_.Rotation();
  const Vec3 worldScale = transform_.LossyScale();
  auto& from = parent_ ? parent_->children_ : world_->roots_;
  auto it =
      std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  ++world_->sceneVersion_;
  ++world_->structureVersion_;
  transform_.Invalidate();  // Its world values now compose through another chain.
  auto& to = parent ? parent->children_ : world_->roots_;
  to.push_back(std::move(self));
  RefreshActiveInHierarchy();
  if (parent) survivesLoad_ = false;
  transform_.SetPosition(worldPos);
  transform_.SetRotation(worldRot);
  const Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3(1, 1, 1);
  transform_.SetLocalScale(worldScale / parentScale);
}

void Object::Attach(std::unique_ptr<Component> c, std::type_index type) {
  Component& ref = *c;
  ref.object_ = this;
  ref.onLiveObject_ = activeInHierarchy_ && !destroyed_;
  ref.type_ = world_->Types().Find(type);
  if (ref.type_) ref.priority_ = ref.type_->DefaultPriority();
  components_.push_back(std::move(c));
  world_->Register(ref);
}

Component& Object::AddMade(std::unique_ptr<Component> c, std::type_index type) {
  Component& ref = *c;
  // Made by the registered type's factory: the type knows its callbacks.
  if (const ComponentType* t = world_->Types().Find(type); t && typeid(ref) == type)
    ref.callbacks_ = t->Callbacks();
  Attach(std::move(c), type);
  return ref;
}

void Object::MarkDestroyed() {
  if (!destroyed_) ++world_->sceneVersion_;
  destroyed_ = true;
  for (auto& c : components_) {
    c->dead_ = true;
    c->onLiveObject_ = false;
    c->runs_ = false;
  }
  for (auto& child : children_) child->MarkDestroyed();
}

}  // namespace derrape
