#pragma once
// Opens the store the command line asks for.
#include <memory>
#include <string>

#include "engine/store/MemoryStore.h"

namespace derrape {

// Interim: memory only until the file store lands.
inline std::unique_ptr<Store> OpenStore(const std::string& /*spec*/, std::string& message) {
  message.clear();
  return std::make_unique<MemoryStore>();
}

}  // namespace derrape
