#pragma once
// A store that lives in memory only (tests, --store memory).
#include "engine/store/Store.h"

namespace derrape {

class MemoryStore final : public Store {
 public:
  int Get(const std::string& key) override {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }
  void Set(const std::string& key, int value) override { values_[key] = value; }
  void DeleteAll() override { values_.clear(); }
  std::map<std::string, int> All() override { return values_; }
  std::string Where() const override { return "memory"; }

 private:
  std::map<std::string, int> values_;
};

}  // namespace derrape
