/*
 * Turns UI texts into textures. The constructor starts SDL2_ttf and looks for the font file, or
 * records why there is none. Get compares an element's text and layout with what its entry was
 * made from and calls Render when they differ; Render takes the font from Font, which opens one
 * per pixel size. Get also marks the entry as used, and Sweep, run once a frame after the UI is
 * painted, drops the unmarked ones. Without a font the images stay empty and the painter skips
 * them.
 */
#include "engine/render/sdl/TextCache.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/UiText.h"

namespace derrape::sdl {

// A DERRAPE_FONT that names no file ends the search instead of falling back, so the wrong setting
// shows up in `looked`. An empty one counts as unset.
std::string FindFontFile(std::string& looked) {
  namespace fs = std::filesystem;
  // Taking errors through ec keeps the lookups from throwing: a missing folder is no match, and an
  // error during the recursive walk ends it.
  std::error_code ec;
  if (const char* env = std::getenv("DERRAPE_FONT"); env && *env) {
    if (fs::is_regular_file(env, ec)) return env;
    looked = std::string("DERRAPE_FONT=") + env + " (not a file)";
    return "";
  }
  constexpr const char* kName = "DejaVuSans-Bold.ttf";
  constexpr const char* kFolders[] = {
      "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
      "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts"};
  for (const char* folder : kFolders) {
    const fs::path file = fs::path(folder) / kName;
    if (fs::is_regular_file(file, ec)) return file.string();
    looked += (looked.empty() ? "" : ", ") + std::string(folder);
  }
  // Other layouts: anywhere under the system's font folder.
  for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == kName) return it->path().string();
  }
  looked += ", /usr/share/fonts/**";
  return "";
}

TextCache::Library::Library() : ok(TTF_Init() == 0) {}
TextCache::Library::~Library() {
  if (ok) TTF_Quit();
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!library_.ok) {
    problem_ = std::string("the font library did not start: ") + TTF_GetError();
    return;
  }
  std::string looked;
  fontFile_ = FindFontFile(looked);
  if (fontFile_.empty()) {
    problem_ =
        "no font for the texts: install fonts-dejavu-core (DejaVuSans-Bold.ttf) or set "
        "DERRAPE_FONT to a .ttf file; looked in " +
        looked;
  }
}

// Fonts have to be closed before TTF_Quit. The library_ member is declared first, so it is
// destroyed after everything cleared here.
TextCache::~TextCache() {
  entries_.clear();
  fonts_.clear();
}

// A failed open is stored as null too, so a size that cannot be opened is tried once and not every
// frame.
TTF_Font* TextCache::Font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second.get();
  FontPtr font(TTF_OpenFont(fontFile_.c_str(), pixelSize));
  if (!font) problem_ = fontFile_ + ": " + TTF_GetError();
  TTF_Font* raw = font.get();
  fonts_.emplace(pixelSize, std::move(font));
  return raw;
}

// Entries are keyed by the element's address. The returned reference holds until Sweep drops the
// entry; a later Get for the same element may change what it refers to.
const TextImage& TextCache::Get(const UiText& element, int pixelSize, int wrapWidth, Log& log) {
  auto [it, fresh] = entries_.try_emplace(&element);
  Entry& e = it->second;
  e.used = true;
  const int align = static_cast<int>(element.Alignment());
  // The new values are stored before rendering, so a text that fails is not tried again until one
  // of them changes.
  if (fresh || e.text != element.text || e.size != pixelSize || e.wrap != wrapWidth ||
      e.align != align) {
    e.text = element.text;
    e.size = pixelSize;
    e.wrap = wrapWidth;
    e.align = align;
    Render(e, log);
  }
  return e.image;
}

// The old texture and image are cleared first, so every early return leaves an entry with no
// texture.
void TextCache::Render(Entry& e, Log& log) {
  e.texture.reset();
  e.image = TextImage{};
  if (e.text.empty() || e.size <= 0 || fontFile_.empty()) return;
  TTF_Font* font = Font(e.size);
  if (!font) return;
  ++renders_;
  const int align = e.align == static_cast<int>(TextAlignment::kCenter)  ? TTF_WRAPPED_ALIGN_CENTER
                    : e.align == static_cast<int>(TextAlignment::kRight) ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_LEFT;
  // The alignment is a setting of the font, which all texts of this size share, so it is set
  // before each render.
  TTF_SetFontWrappedAlign(font, align);
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr surface(
      TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), white, static_cast<Uint32>(e.wrap)));
  if (!surface) {
    log.Write(LogLevel::kError, "text \"" + e.text + "\": " + TTF_GetError());
    return;
  }
  e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!e.texture) return;
  SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
  e.image = TextImage{e.texture.get(), surface->w, surface->h};
}

// Clearing the mark makes each entry earn its place again: a text hidden for one frame is dropped
// and rendered anew when it returns.
void TextCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      it = entries_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace derrape::sdl
