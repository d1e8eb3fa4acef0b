#pragma once
// Resources by name: pictures from content/art/*.svg and templates from content/templates/*.json
// (or added by code). Looked up when components start, never per frame.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"

namespace derrape {

class SceneReader;

class Resources {
 public:
  // Scans `contentDir`/art and `contentDir`/templates, the templates read by `reader`; returns
  // the problems found (a file that cannot be read is skipped, not fatal).
  std::vector<std::string> Scan(const std::string& contentDir, const SceneReader& reader);

  const Picture* FindPicture(std::string_view name) const;
  const Template* FindTemplate(std::string_view name) const;
  // Adds or replaces a picture or a template (tests and code-built content).
  const Picture& AddPicture(Picture p);
  const Template& AddTemplate(Template t);
  // Adds or replaces a picture drawn from SVG text (a map made from a track, say); its size is
  // the one the text declares. Null, and nothing added, when the text declares no usable size.
  const Picture* AddSvgPicture(std::string name, std::string svg, float pixelsPerUnit = 100);
  std::vector<std::string> PictureNames() const;

 private:
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
};

// The width and height an SVG declares (its width/height attributes, else its viewBox).
// Returns false when the text has no usable size.
bool SvgSize(std::string_view svg, float& width, float& height);

}  // namespace derrape
