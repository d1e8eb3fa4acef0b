/*
 * Fills two name tables, pictures and templates, from files or from code. Scan takes each file's
 * stem as its name, checks the content and turns failures into messages, then goes through the
 * same AddPicture and AddTemplate calls that code uses. Entries sit behind unique_ptr and are
 * overwritten in place, so a pointer handed out stays valid for as long as the Resources object
 * lives.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/core/SceneReader.h"

namespace derrape {

namespace fs = std::filesystem;

namespace {

bool ReadAll(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Text that holds no number or overflows makes stof throw and counts as unusable, as do zero and
// negatives.
bool Number(const std::string& s, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(s, &used);
    return out > 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool SvgSize(std::string_view svg, float& width, float& height) {
  // Only the first 4096 bytes are searched, so a root tag that begins later is not found.
  const std::string text(svg.substr(0, std::min<std::size_t>(svg.size(), 4096)));
  const auto open = text.find("<svg");
  if (open == std::string::npos) return false;
  const auto close = text.find('>', open);
  const std::string tag =
      text.substr(open, close == std::string::npos ? std::string::npos : close - open);
  std::smatch m;
  // The leading space keeps stroke-width from matching as width. Digits end at the unit, so
  // "120px" gives 120.
  static const std::regex w(R"(\swidth\s*=\s*["']([0-9.]+))");
  static const std::regex h(R"(\sheight\s*=\s*["']([0-9.]+))");
  static const std::regex vb(
      R"(viewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
  float fw = 0;
  float fh = 0;
  // Width and height count only as a pair; with one missing, the viewBox decides, and "0 0 200
  // 100" gives 200 by 100. The outputs are written only on success.
  if (std::regex_search(tag, m, w) && Number(m[1], fw) && std::regex_search(tag, m, h) &&
      Number(m[1], fh)) {
    width = fw;
    height = fh;
    return true;
  }
  if (std::regex_search(tag, m, vb) && Number(m[1], fw) && Number(m[2], fh)) {
    width = fw;
    height = fh;
    return true;
  }
  return false;
}

std::vector<std::string> Resources::Scan(const std::string& contentDir, const SceneReader& reader) {
  std::vector<std::string> problems;
  std::error_code ec;
  const fs::path art = fs::path(contentDir) / "art";
  if (fs::is_directory(art, ec)) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(art, ec)) {
      if (e.path().extension() == ".svg") files.push_back(e.path());
    }
    // Directory order is unspecified; sorting makes the order of loading and of the reported
    // problems repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      std::string text;
      Picture p;
      p.name = f.stem().string();
      p.file = f.string();
      if (!ReadAll(f, text) || !SvgSize(text, p.pixels.x, p.pixels.y)) {
        problems.push_back(f.string() + ": not an SVG with a width and height; skipped");
        continue;
      }
      AddPicture(std::move(p));
    }
  }
  const fs::path templ = fs::path(contentDir) / "templates";
  if (fs::is_directory(templ, ec)) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(templ, ec)) {
      if (e.path().extension() == ".json") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      // One try per file, so a reader error or a wrong shape costs that template alone.
      try {
        Template t;
        t.name = f.stem().string();
        t.file = f.string();
        t.object = reader.Read(f.string());
        if (!t.object.is_object())
          throw std::runtime_error(f.string() + ": a template is one object description");
        AddTemplate(std::move(t));
      } catch (const std::exception& e) {
        problems.push_back(std::string(e.what()) + "; skipped");
      }
    }
  }
  return problems;
}

const Picture* Resources::FindPicture(std::string_view name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second.get();
}

const Template* Resources::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

const Picture& Resources::AddPicture(Picture p) {
  // The key is copied from p.name before p is moved from.
  auto& slot = pictures_[p.name];
  // Replacing keeps the address, so components that hold the picture see the new one.
  if (slot) {
    *slot = std::move(p);
  } else {
    slot = std::make_unique<Picture>(std::move(p));
  }
  return *slot;
}

const Picture* Resources::AddSvgPicture(std::string name, std::string svg, float pixelsPerUnit) {
  Picture p;
  // The negated test also refuses NaN. The size must be read before svg is moved into the picture.
  if (!(pixelsPerUnit > 0) || !SvgSize(svg, p.pixels.x, p.pixels.y)) return nullptr;
  p.name = std::move(name);
  p.pixelsPerUnit = pixelsPerUnit;
  p.svg = std::move(svg);
  return &AddPicture(std::move(p));
}

const Template& Resources::AddTemplate(Template t) {
  auto& slot = templates_[t.name];
  if (slot) {
    *slot = std::move(t);
  } else {
    slot = std::make_unique<Template>(std::move(t));
  }
  return *slot;
}

std::vector<std::string> Resources::PictureNames() const {
  std::vector<std::string> out;
  for (const auto& [name, p] : pictures_) out.push_back(name);
  return out;
}

}  // namespace derrape
