#pragma once
// The opening the readers of outside JSON share (scenes, templates, bindings, input scripts,
// sound recipes): the file's text, then the parse, with the same messages everywhere. The
// parser's own message gives the line and column of a syntax error.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace derrape {

// The whole text of the file at `path`; nothing, with `error` set to "PATH: cannot be read",
// when it cannot be opened.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string& error);

// `text` parsed as `J` (the ordered or the plain JSON of nlohmann); nothing, with `error` set
// to "SOURCE: not valid JSON: " and the parser's message, for a syntax error or a number too
// large to hold.
template <class J>
std::optional<J> ParseJsonText(std::string_view text, std::string_view source, std::string& error) {
  try {
    return J::parse(text.begin(), text.end());
  } catch (const typename J::exception& e) {
    error = std::string(source) + ": not valid JSON: " + e.what();
    return std::nullopt;
  }
}

}  // namespace derrape
