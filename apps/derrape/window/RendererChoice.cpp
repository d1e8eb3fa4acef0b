#include "apps/derrape/window/RendererChoice.h"

#include <string>

namespace derrape {

RendererKind ChooseRenderer([[maybe_unused]] const std::filesystem::path& devices) {
#ifdef __linux__
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(devices, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return RendererKind::kAccelerated;
  }
  return RendererKind::kSoftware;
#else
  return RendererKind::kAccelerated;
#endif
}

}  // namespace derrape
