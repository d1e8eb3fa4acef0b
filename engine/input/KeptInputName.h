#pragma once
// An input name a component asks every frame, kept by the input it was last asked of: the
// component holds one per name and asks through `Of`, which keeps the name again only when the
// input is another (or, for a name held in a field, when the field reads otherwise).
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace derrape {

class KeptInputName {
 public:
  // `name` is not copied: it must outlive this (a string literal, as the callers pass).
  explicit KeptInputName(std::string_view name) : name_(name) {}

  Input::Name Of(const Input& input) const {
    if (of_ != &input) {
      kept_ = input.Keep(name_);
      of_ = &input;
    }
    return kept_;
  }

 private:
  std::string_view name_;
  mutable const Input* of_ = nullptr;
  mutable Input::Name kept_;
};

// The same for a name a component holds in a field a scene may set or change.
class KeptInputField {
 public:
  Input::Name Of(const Input& input, const std::string& name) const {
    if (of_ != &input || name != name_) {
      name_ = name;
      kept_ = input.Keep(name);
      of_ = &input;
    }
    return kept_;
  }

 private:
  mutable std::string name_;
  mutable const Input* of_ = nullptr;
  mutable Input::Name kept_;
};

}  // namespace derrape
