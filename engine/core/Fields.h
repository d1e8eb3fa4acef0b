#pragma once
// Field registration: each component type names its fields once; the scene loader sets them
// from JSON and the run report dumps them, both through the codecs below.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace derrape {

// Ordered, so reports list fields in declaration order and files keep their own order.
using Json = nlohmann::ordered_json;

// A field value that cannot be used; the loader adds the file, object path and field name.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the codecs need from the loader: lookups by name and a way to resolve references once
// every object of the scene exists.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual Object* FindObject(const std::string& path) = 0;
  virtual const Picture* FindPicture(const std::string& name) = 0;
  virtual const Template* FindTemplate(const std::string& name) = 0;
  // The registered name of a component type, for messages.
  virtual std::string TypeName(std::type_index type) = 0;
  // Runs `resolve` after all objects are built; a FieldError it throws is reported like any
  // other error of this field.
  virtual void Defer(std::function<void()> resolve) = 0;
};

const char* JsonKind(const Json& j);

template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static Json Dump(bool v) { return v; }
  static void Load(bool& v, const Json& j, LoadContext&) {
    if (!j.is_boolean()) throw FieldError(std::string("expected a bool, got ") + JsonKind(j));
    v = j.get<bool>();
  }
};

template <>
struct FieldCodec<int> {
  static Json Dump(int v) { return v; }
  static void Load(int& v, const Json& j, LoadContext&);
};

template <>
struct FieldCodec<float> {
  static Json Dump(float v);
  static void Load(float& v, const Json& j, LoadContext&);
};

template <>
struct FieldCodec<double> {
  static Json Dump(double v) { return v; }
  static void Load(double& v, const Json& j, LoadContext&);
};

template <>
struct FieldCodec<std::string> {
  static Json Dump(const std::string& v) { return v; }
  static void Load(std::string& v, const Json& j, LoadContext&) {
    if (!j.is_string()) throw FieldError(std::string("expected a string, got ") + JsonKind(j));
    v = j.get<std::string>();
  }
};

template <>
struct FieldCodec<Vec2> {
  static Json Dump(Vec2 v);
  static void Load(Vec2& v, const Json& j, LoadContext&);
};

template <>
struct FieldCodec<Vec3> {
  static Json Dump(Vec3 v);
  static void Load(Vec3& v, const Json& j, LoadContext&);
};

template <>
struct FieldCodec<Color> {
  static Json Dump(Color v);
  static void Load(Color& v, const Json& j, LoadContext&);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static Json Dump(E v) { return static_cast<int>(v); }
  static void Load(E& v, const Json& j, LoadContext& ctx) {
    int i = 0;
    FieldCodec<int>::Load(i, j, ctx);
    v = static_cast<E>(i);
  }
};

// References to objects are paths from the top of the scene ("Circuito/Camino"); null is none.
template <>
struct FieldCodec<Object*> {
  static Json Dump(const Object* o) { return o ? Json(o->Path()) : Json(nullptr); }
  static void Load(Object*& v, const Json& j, LoadContext& ctx);
};

// References to components are the path of their object; the first component of the field's
// type on that object is taken.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static Json Dump(const T* c) { return c ? Json(c->GetObject().Path()) : Json(nullptr); }
  static void Load(T*& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string())
      throw FieldError(std::string("expected an object path, got ") + JsonKind(j));
    std::string path = j.get<std::string>();
    T** target = &v;
    ctx.Defer([target, path, &ctx] {
      Object* o = ctx.FindObject(path);
      if (!o) throw FieldError("no object at path \"" + path + "\"");
      T* c = o->Get<T>();
      if (!c) {
        throw FieldError("object \"" + path + "\" has no " + ctx.TypeName(typeid(T)) +
                         " component");
      }
      *target = c;
    });
  }
};

template <>
struct FieldCodec<const Picture*> {
  static Json Dump(const Picture* p) { return p ? Json(p->name) : Json(nullptr); }
  static void Load(const Picture*& v, const Json& j, LoadContext& ctx);
};

template <>
struct FieldCodec<const Template*> {
  static Json Dump(const Template* t) { return t ? Json(t->name) : Json(nullptr); }
  static void Load(const Template*& v, const Json& j, LoadContext& ctx);
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static Json Dump(const std::vector<V>& v) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(FieldCodec<V>::Dump(e));
    return out;
  }
  static void Load(std::vector<V>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) throw FieldError(std::string("expected an array, got ") + JsonKind(j));
    // Sized once before any element loads: deferred references keep pointing at their slot.
    v.assign(j.size(), V{});
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        if constexpr (std::is_same_v<V, bool>) {
          bool b = false;
          FieldCodec<bool>::Load(b, j[i], ctx);
          v[i] = b;
        } else {
          FieldCodec<V>::Load(v[i], j[i], ctx);
        }
      } catch (const FieldError& e) {
        throw FieldError("element " + std::to_string(i) + ": " + e.what());
      }
    }
  }
};

// The objects and components going away at the end of a frame, sorted for lookup.
struct DeadSet {
  std::vector<const void*> sorted;
  bool Contains(const void* p) const {
    return p && std::binary_search(sorted.begin(), sorted.end(), p);
  }
};

// Sets registered references to what is going away to null, so that a component that kept a
// collaborator sees "none" instead of freed memory. True when something was cleared.
template <class V>
bool ClearDeadRefs(V& /*value*/, const DeadSet& /*dead*/) {
  return false;
}
inline bool ClearDeadRefs(Object*& o, const DeadSet& dead) {
  if (!dead.Contains(o)) return false;
  o = nullptr;
  return true;
}
template <class T>
requires std::is_base_of_v<Component, T>
bool ClearDeadRefs(T*& c, const DeadSet& dead) {
  if (!dead.Contains(static_cast<const Component*>(c))) return false;
  c = nullptr;
  return true;
}
template <class V>
bool ClearDeadRefs(std::vector<V>& list, const DeadSet& dead) {
  bool any = false;
  if constexpr (!std::is_same_v<V, bool>) {
    for (auto& e : list) any = ClearDeadRefs(e, dead) || any;
  }
  return any;
}

// Whether a field type can hold a reference that ClearDeadRefs must visit.
template <class V>
inline constexpr bool kHoldsRefs = std::is_same_v<V, Object*> ||
                                   (std::is_pointer_v<V> &&
                                    std::is_base_of_v<Component, std::remove_pointer_t<V>>);
template <class V>
inline constexpr bool kHoldsRefs<std::vector<V>> = kHoldsRefs<V>;

// One registered field of a component type.
struct FieldInfo {
  std::string name;
  bool readOnly = false;  // Private state: shown in reports, never set from a scene file.
  std::function<Json(const Component&)> dump;
  std::function<void(Component&, const Json&, LoadContext&)> load;
  // Only for fields that hold references to objects or components.
  std::function<void(Component&, const DeadSet&)> clearRefs;
};

// A registered component type: its name, how to make one, and its fields in order.
class ComponentType {
 public:
  ComponentType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;
  std::unique_ptr<Component> Make() const { return make_(); }
  int DefaultPriority() const { return priority_; }
  // The CallbackBits the type overrides.
  std::uint8_t Callbacks() const { return callbacks_; }

 private:
  template <class T>
  friend class TypeBuilder;
  friend class ComponentRegistry;
  std::string name_;
  std::type_index type_;
  std::function<std::unique_ptr<Component>()> make_;
  std::vector<FieldInfo> fields_;
  int priority_ = 0;
  std::uint8_t callbacks_ = kAllCallbacks;
};

// Handed to T::Describe so a component lists its fields (public ones settable, private ones
// read-only) in declaration order.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  // A member of T or of one of its bases. Classes that share fields through a base class list
  // them once, in a `template <class T> static void Describe(TypeBuilder<T>&)` of the base: a
  // derived class's Describe calls it first and adds its own, or, with nothing to add, declares
  // none and takes the base's. That template is made where the derived type is registered, so
  // the base's header makes the types of its fields complete.
  template <class V, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& Field(std::string name, V B::*member) {
    return Add<V>(std::move(name), Member(member), false);
  }
  template <class V, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& ReadOnly(std::string name, V B::*member) {
    return Add<V>(std::move(name), Member(member), true);
  }
  // A member `member` of a struct that T (or a base) holds as `part`, listed under its own name
  // among T's fields: Field("x", &T::parte, &Parte::x).
  template <class V, class P, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& Field(std::string name, P B::*part, V P::*member) {
    return Add<V>(std::move(name), Nested(part, member), false);
  }
  template <class V, class P, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& ReadOnly(std::string name, P B::*part,
                                                         V P::*member) {
    return Add<V>(std::move(name), Nested(part, member), true);
  }
  // A value reached through accessors (engine components keep their state private).
  template <class V>
  TypeBuilder& Property(std::string name, std::function<V(const T&)> get,
                        std::function<void(T&, const V&)> set) {
    FieldInfo f;
    f.name = std::move(name);
    f.readOnly = !set;
    f.dump = [get](const Component& c) {
      return FieldCodec<V>::Dump(get(static_cast<const T&>(c)));
    };
    if (set) {
      f.load = [set](Component& c, const Json& j, LoadContext& ctx) {
        V v{};
        FieldCodec<V>::Load(v, j, ctx);
        set(static_cast<T&>(c), v);
      };
    }
    if constexpr (kHoldsRefs<V>) {
      if (set) {
        f.clearRefs = [get, set](Component& c, const DeadSet& dead) {
          V v = get(static_cast<const T&>(c));
          if (ClearDeadRefs(v, dead)) set(static_cast<T&>(c), v);
        };
      }
    }
    type_.fields_.push_back(std::move(f));
    return *this;
  }
  // Default run order of this type (lower runs first).
  TypeBuilder& Priority(int p) {
    type_.priority_ = p;
    return *this;
  }

 private:
  // Reaching a field: a callable that takes a T (const or not) and gives the member (likewise).
  template <class V, class B>
  static auto Member(V B::*member) {
    return [member](auto& t) -> auto& { return t.*member; };
  }
  template <class V, class P, class B>
  static auto Nested(P B::*part, V P::*member) {
    return [ part, member ](auto& t) -> auto& { return (t.*part).*member; };
  }
  template <class V, class Reach>
  TypeBuilder& Add(std::string name, Reach reach, bool readOnly) {
    FieldInfo f;
    f.name = std::move(name);
    f.readOnly = readOnly;
    f.dump = [reach](const Component& c) {
      return FieldCodec<V>::Dump(reach(static_cast<const T&>(c)));
    };
    if (!readOnly) {
      f.load = [reach](Component& c, const Json& j, LoadContext& ctx) {
        FieldCodec<V>::Load(reach(static_cast<T&>(c)), j, ctx);
      };
    }
    if constexpr (kHoldsRefs<V>) {
      f.clearRefs = [reach](Component& c, const DeadSet& dead) {
        ClearDeadRefs(reach(static_cast<T&>(c)), dead);
      };
    }
    type_.fields_.push_back(std::move(f));
    return *this;
  }
  ComponentType& type_;
};

// Every component type the scene files may name. The app fills it at start; nothing is
// registered behind its back.
class ComponentRegistry {
 public:
  // Registers T under `name`; T may have `static void Describe(TypeBuilder<T>&)`, its own or
  // one a base class declares as a template.
  template <class T>
  ComponentType& Add(const std::string& name) {
    auto type = std::make_unique<ComponentType>(name, std::type_index(typeid(T)));
    type->make_ = [] { return std::make_unique<T>(); };
    type->callbacks_ = OverriddenCallbacks<T>();
    TypeBuilder<T> builder(*type);
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    ComponentType& ref = *type;
    Insert(std::move(type));
    return ref;
  }
  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  std::vector<std::string> Names() const;

 private:
  void Insert(std::unique_ptr<ComponentType> type);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::map<std::type_index, const ComponentType*> byType_;
};

}  // namespace derrape
