/*
 * Turns JSON text into drawing layers, or into an error that starts with the source's name.
 * Reading a file only loads its bytes and passes them to the parser, which checks the syntax, then
 * the shape of the document, then the names, and stops at the first problem. Exceptions from the
 * JSON library's parsing and from the layers' constructor are caught and returned as error text.
 */
#include "engine/render/DrawingLayersFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace derrape {

namespace {

constexpr const char* kKey = "drawingLayers";

// What is wrong with the list, or "" with `names` filled in.
std::string ReadNames(const nlohmann::json& doc, std::vector<std::string>& names) {
  if (!doc.is_object()) return "the file must be an object with \"drawingLayers\"";
  // Runs before the search for the key, so a misspelt "drawingLayer" is reported by its own name
  // rather than as a missing field.
  for (const auto& [key, unused] : doc.items()) {
    if (key != kKey) return "unknown field \"" + key + "\"";
  }
  const auto list = doc.find(kKey);
  if (list == doc.end()) return "missing field \"drawingLayers\"";
  if (!list->is_array()) return "\"drawingLayers\" must be a list of names";
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& name = (*list)[i];
    if (!name.is_string())
      return "\"drawingLayers\" entry " + std::to_string(i) + " must be a name";
    // Empty and repeated names still pass here; the DrawingLayers constructor refuses them.
    names.push_back(name.get<std::string>());
  }
  return "";
}

}  // namespace

DrawingLayersParse ParseDrawingLayers(std::string_view text, std::string_view sourceName) {
  DrawingLayersParse result;
  const std::string source(sourceName);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {  // Syntax, and numbers too large to hold.
    result.error = source + ": not valid JSON: " + e.what();
    return result;
  }
  std::vector<std::string> names;
  if (std::string problem = ReadNames(doc, names); !problem.empty()) {
    result.error = source + ": " + problem;
    return result;
  }
  try {
    DrawingLayers layers(std::move(names));
    if (!layers.Index("Default")) {
      result.error = source + ": \"drawingLayers\" must list \"Default\", where a sprite that " +
                     "names no layer draws";
      return result;
    }
    // Reached only after all the checks, so a result with an error never carries the layers that
    // were read.
    result.layers = std::move(layers);
  } catch (const std::invalid_argument& e) {  // An empty or repeated name.
    result.error = source + ": " + e.what();
  }
  return result;
}

DrawingLayersParse ReadDrawingLayersFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    DrawingLayersParse result;
    result.error = path.string() + ": cannot be read";
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseDrawingLayers(text.str(), path.string());
}

}  // namespace derrape
