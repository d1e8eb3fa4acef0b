#include "apps/derrape/Screenshots.h"

#include <fmt/format.h>

namespace derrape {

ScreenshotPlan::ScreenshotPlan(std::string path, int frames, int every)
    : path_(std::move(path)), frames_(frames), every_(every) {}

bool ScreenshotPlan::Due(int frame) const {
  if (!Active()) return false;
  if (every_ > 0) return frame > 0 && frame % every_ == 0;
  return frame == frames_;
}

std::string ScreenshotPlan::PathFor(int frame) const {
  return every_ > 0 ? NumberedPath(path_, frame) : path_;
}

std::string NumberedPath(const std::string& path, int number, int digits) {
  const std::string suffix = ".png";
  const bool hasSuffix = path.size() >= suffix.size() &&
                         path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
  const std::string stem = hasSuffix ? path.substr(0, path.size() - suffix.size()) : path;
  return fmt::format("{}-{:0{}d}{}", stem, number, digits, suffix);
}

}  // namespace derrape
