#pragma once
// Settable fields with a valid range: the scene loader refuses a value outside it, and its
// message names the file, the object path and the field like any other field error.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Fields.h"

namespace derrape {

// What is wrong with a value, or an empty string when it is fine.
template <class V>
using FieldCheck = std::function<std::string(const V&)>;

// Registers a public member like TypeBuilder::Field, refusing values that fail `check`.
template <class T, class V>
TypeBuilder<T>& CheckedField(TypeBuilder<T>& builder, std::string name, V T::*member,
                             FieldCheck<V> check) {
  return builder.template Property<V>(
      std::move(name), [member](const T& c) { return c.*member; },
      [member, check = std::move(check)](T& c, const V& v) {
        if (std::string problem = check(v); !problem.empty()) throw FieldError(problem);
        c.*member = v;
      });
}

template <class V>
FieldCheck<V> AtLeast(V min) {
  return [min](const V& v) {
    return v >= min ? std::string() : fmt::format("must be at least {}, got {}", min, v);
  };
}

template <class V>
FieldCheck<V> Above(V min) {
  return [min](const V& v) {
    return v > min ? std::string() : fmt::format("must be more than {}, got {}", min, v);
  };
}

template <class V>
FieldCheck<V> Between(V min, V max) {
  return [min, max](const V& v) {
    return (v >= min && v <= max) ? std::string()
                                  : fmt::format("must be from {} to {}, got {}", min, max, v);
  };
}

// Both coordinates at least `min` (sizes).
inline FieldCheck<Vec2> EachAtLeast(float min) {
  return [min](const Vec2& v) {
    return (v.x >= min && v.y >= min)
               ? std::string()
               : fmt::format("both values must be at least {}, got [{}, {}]", min, v.x, v.y);
  };
}

// Both coordinates more than `min`.
inline FieldCheck<Vec2> EachAbove(float min) {
  return [min](const Vec2& v) {
    return (v.x > min && v.y > min)
               ? std::string()
               : fmt::format("both values must be more than {}, got [{}, {}]", min, v.x, v.y);
  };
}

}  // namespace derrape
