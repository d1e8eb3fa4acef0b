// Feeds arbitrary bytes to the game as its progress file: opening must never crash, and the
// store it answers must keep what it is given.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/store/StoreFactory.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, emptied after every input and removed at exit.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "derrape-fuzz-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const fs::path& Path() const { return path_; }
  void Empty() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path_, ec)) fs::remove_all(entry.path(), ec);
  }

 private:
  fs::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  const std::string path = (scratch.Path() / "progress.db").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    std::string message;
    std::unique_ptr<derrape::Store> store = derrape::OpenStore(path, message);
    if (!store) std::abort();
    // Falling back to memory is allowed, but never silently.
    if (store->Where() != path && message.empty()) std::abort();
    store->Get("nivel");
    store->Set("nivel", 7);
    if (store->Get("nivel") != 7) std::abort();
  }
  scratch.Empty();
  return 0;
}
