#pragma once
// A scene object: name, tag, collision layer, active flag, transform, components and children.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace derrape {

class World;

class Object {
 public:
  Object(World& world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  // Index of the collision layer in the world's layer table.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  // Sets the layer by name; false (and nothing changes) when no such layer exists.
  bool SetLayer(std::string_view layerName);

  bool ActiveSelf() const { return active_; }
  // Active and every parent active (kept up to date as flags and parents change: the loop asks
  // for every component on every step).
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Carried over when another scene is loaded.
  bool SurvivesLoad() const { return survivesLoad_; }
  void SetSurvivesLoad(bool s);

  // Waiting for destruction at the end of the frame (or already gone from the scene).
  bool Destroyed() const { return destroyed_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  Object* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  // The child at `index` in sibling order, or null when out of range.
  Object* Child(std::size_t index) const;
  // The first direct child with that name.
  Object* ChildNamed(std::string_view name) const;
  // A descendant by a relative path "A/B/C" of child names.
  Object* FindPath(std::string_view path) const;
  // "Root/Child/Grandchild" from the scene's top.
  std::string Path() const;
  // Moves this object under `parent` (null: to the top of the scene), keeping its world pose.
  void SetParent(Object* parent);
  int SiblingIndex() const;

  World& GetWorld() const { return *world_; }

  // --- Components -------------------------------------------------------------------------
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    static_cast<Component&>(ref).callbacks_ = OverriddenCallbacks<T>();
    Attach(std::move(c), std::type_index(typeid(T)));
    return ref;
  }
  // Adds a component made elsewhere (the scene loader, by registered type name).
  Component& AddMade(std::unique_ptr<Component> c, std::type_index type);

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The first component of type T on this object. Components are only ever added after the
  // last, and go only with the object, so a first one found stays the first: the last two
  // found are kept, as the same few places ask the same objects every frame.
  template <class T>
  T* Get() const {
    for (const Found& f : found_) {
      if (f.type == &typeid(T)) return static_cast<T*>(f.component);
    }
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found_[nextFound_] = Found{&typeid(T), t};
        nextFound_ ^= 1;
        return t;
      }
    }
    return nullptr;
  }
  // All components of type T on this object.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // This object first, then its descendants depth first in sibling order.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = Get<T>()) return t;
    for (const auto& child : children_) {
      if (!includeInactive && !child->active_) continue;
      if (T* t = child->GetInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then each parent up to the top.
  template <class T>
  T* GetInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (T* t = o->Get<T>()) return t;
    }
    return nullptr;
  }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> c, std::type_index type);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !active_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  void MarkDestroyed();
  // Recomputes the cached hierarchy flag here and below, after a flag or a parent changed.
  void RefreshActiveInHierarchy();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool survivesLoad_ = false;
  bool destroyed_ = false;
  Transform transform_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  // A type asked for by Get and the component found, as a pointer to that type.
  struct Found {
    const std::type_info* type = nullptr;
    void* component = nullptr;
  };
  mutable std::array<Found, 2> found_{};
  mutable std::uint8_t nextFound_ = 0;
};

inline World& Component::GetWorld() const { return object_->GetWorld(); }

inline Transform& Component::GetTransform() const { return object_->GetTransform(); }

}  // namespace derrape
