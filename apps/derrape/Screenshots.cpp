/*
 * Decides which frames are written as pictures, builds their file names and makes the folders they
 * go in.
 */
#include "apps/derrape/Screenshots.h"

#include <fmt/format.h>

#include <filesystem>

namespace derrape {

ScreenshotPlan::ScreenshotPlan(std::string path, int frames, int every)
    : path_(std::move(path)), frames_(frames), every_(every) {}

bool ScreenshotPlan::Due(int frame) const {
  if (!Active()) return false;
  // Frame 0 is ruled out by hand, since 0 % K is 0. With K = 50 and 120 frames, 50 and 100 are due
  // but the last frame is not.
  if (every_ > 0) return frame > 0 && frame % every_ == 0;
  return frame == frames_;
}

std::string ScreenshotPlan::PathFor(int frame) const {
  return every_ > 0 ? NumberedPath(path_, frame) : path_;
}

std::string MakeParentFolders(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return "";
  std::error_code ec;
  // Folders that already exist make this return false without an error, so `ec` is what tells.
  std::filesystem::create_directories(parent, ec);
  return ec ? parent.string() + ": " + ec.message() : "";
}

std::string NumberedPath(const std::string& path, int number, int digits) {
  const std::string suffix = ".png";
  const bool hasSuffix = path.size() >= suffix.size() &&
                         path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
  const std::string stem = hasSuffix ? path.substr(0, path.size() - suffix.size()) : path;
  // "a.png" and "a" with 50 both give "a-00050.png"; 1234567 keeps its seven digits.
  return fmt::format("{}-{:0{}d}{}", stem, number, digits, suffix);
}

}  // namespace derrape
