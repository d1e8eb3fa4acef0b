/*
 * Loads a file's bytes into one string for the JSON readers.
 */
#include "engine/core/JsonText.h"

#include <fstream>
#include <sstream>

namespace derrape {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string& error) {
  // Binary mode keeps line endings as they are in the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

}  // namespace derrape
