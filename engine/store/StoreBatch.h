#pragma once
// Makes the writes of one scope a single change of the store: after a crash or a kill the store
// holds all of them or none.
#include "engine/store/Store.h"

namespace derrape {

class StoreBatch {
 public:
  explicit StoreBatch(Store& store) : store_(store) { store_.BeginBatch(); }
  ~StoreBatch() { store_.EndBatch(); }
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  Store& store_;
};

}  // namespace derrape
