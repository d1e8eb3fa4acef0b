#include "engine/render/sdl/TextCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/UiText.h"

namespace derrape::sdl {

namespace {

// The smallest box holding every pixel of an ARGB8888 surface that is not fully clear.
SDL_Rect InkBox(const SDL_Surface& s) {
  int left = s.w, right = -1, top = s.h, bottom = -1;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s.pitch);
    int x = 0;
    while (x < s.w && (row[x] >> 24) == 0) ++x;
    if (x == s.w) continue;
    int last = s.w - 1;
    while ((row[last] >> 24) == 0) --last;
    left = std::min(left, x);
    right = std::max(right, last);
    if (top == s.h) top = y;
    bottom = y;
  }
  if (right < 0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// The font could not lay the text out: said once per change of the text, with the font's reason.
void LayoutFailed(const std::string& text, Log& log) {
  log.Write(LogLevel::kError, "text \"" + text + "\": " + TTF_GetError());
}

}  // namespace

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

const TextImage& TextCache::Get(const UiText& element, int pixelSize, int wrapWidth, Log& log) {
  return Lookup(element, pixelSize, wrapWidth, Form::kWhole, 0, log);
}

const TextImage& TextCache::ForTint(const UiText& element, int pixelSize, int wrapWidth,
                                    SDL_Color tint, Log& log) {
  const bool black = tint.r == 0 && tint.g == 0 && tint.b == 0;
  return Lookup(element, pixelSize, wrapWidth, black ? Form::kShade : Form::kInk,
                black ? tint.a : 0, log);
}

const TextImage& TextCache::Lookup(const UiText& element, int pixelSize, int wrapWidth, Form form,
                                   Uint8 shadeAlpha, Log& log) {
  auto [it, fresh] = entries_.try_emplace(&element);
  Entry& e = it->second;
  e.used = true;
  const int align = static_cast<int>(element.Alignment());
  if (fresh || e.text != element.text || e.size != pixelSize || e.wrap != wrapWidth ||
      e.align != align || e.form != form || e.shadeAlpha != shadeAlpha) {
    e.text = element.text;
    e.size = pixelSize;
    e.wrap = wrapWidth;
    e.align = align;
    e.form = form;
    e.shadeAlpha = shadeAlpha;
    Render(e, log);
  }
  return e.image;
}

void TextCache::Render(Entry& e, Log& log) {
  e.image = TextImage{};
  if (e.text.empty() || e.size <= 0 || fontFile_.empty()) {
    e.texture.reset();
    return;
  }
  TTF_Font* font = Font(e.size);
  if (!font) {
    e.texture.reset();
    return;
  }
  if (e.form == Form::kWhole) {
    SurfacePtr surface = Layout(font, e);
    if (!surface) {
      e.texture.reset();
      LayoutFailed(e.text, log);
      return;
    }
    e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!e.texture) return;
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    e.image = TextImage{e.texture.get(), surface->w, surface->h,
                        SDL_Rect{0, 0, surface->w, surface->h}, false};
    return;
  }
  // A HUD text and its shadow say the same: the second is made from the first one's layout.
  Laid& l = last_;
  if (!l.surface || l.text != e.text || l.size != e.size || l.wrap != e.wrap ||
      l.align != e.align) {
    l.surface = Layout(font, e);
    if (l.surface && l.surface->format->format != SDL_PIXELFORMAT_ARGB8888)
      l.surface.reset(SDL_ConvertSurfaceFormat(l.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!l.surface) {
      e.texture.reset();
      LayoutFailed(e.text, log);
      return;
    }
    l.text = e.text;
    l.size = e.size;
    l.wrap = e.wrap;
    l.align = e.align;
    l.ink = InkBox(*l.surface);
  }
  const SDL_Surface& s = *l.surface;
  const SDL_Rect ink = l.ink;
  if (ink.w == 0) {
    e.texture.reset();
    return;
  }
  const auto* first = static_cast<const Uint8*>(s.pixels) +
                      static_cast<std::ptrdiff_t>(ink.y) * s.pitch +
                      static_cast<std::ptrdiff_t>(ink.x) * 4;
  if (e.form == Form::kInk) {
    Fill(e, ink.w, ink.h, first, s.pitch, SDL_BLENDMODE_BLEND);
  } else {
    // SDL tints a black text by making each pixel black of alpha a * alpha / 255 (whole
    // numbers) and blends it: the screen keeps (255 - that) / 255 of itself, which is what
    // multiplying it by this grey does, rounded the same way.
    const Uint32 alpha = e.shadeAlpha;
    shade_.resize(static_cast<std::size_t>(ink.w) * static_cast<std::size_t>(ink.h));
    for (int y = 0; y < ink.h; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(first + static_cast<std::ptrdiff_t>(y) * s.pitch);
      Uint32* out = shade_.data() + static_cast<std::ptrdiff_t>(y) * ink.w;
      for (int x = 0; x < ink.w; ++x) {
        const Uint32 keep = 255 - (row[x] >> 24) * alpha / 255;
        out[x] = 0xff000000u | keep << 16 | keep << 8 | keep;
      }
    }
    Fill(e, ink.w, ink.h, shade_.data(), ink.w * 4, SDL_BLENDMODE_MOD);
  }
  if (e.texture) e.image = TextImage{e.texture.get(), s.w, s.h, ink, e.form == Form::kShade};
}

SurfacePtr TextCache::Layout(TTF_Font* font, const Entry& e) {
  ++renders_;
  const int align = e.align == static_cast<int>(TextAlignment::kCenter)  ? TTF_WRAPPED_ALIGN_CENTER
                    : e.align == static_cast<int>(TextAlignment::kRight) ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_LEFT;
  TTF_SetFontWrappedAlign(font, align);
  const SDL_Color white{255, 255, 255, 255};
  return SurfacePtr(
      TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), white, static_cast<Uint32>(e.wrap)));
}

void TextCache::Fill(Entry& e, int w, int h, const void* pixels, int pitch, SDL_BlendMode mode) {
  int tw = 0;
  int th = 0;
  if (!e.texture || SDL_QueryTexture(e.texture.get(), nullptr, nullptr, &tw, &th) != 0 || tw != w ||
      th != h) {
    e.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!e.texture) return;
  }
  if (SDL_UpdateTexture(e.texture.get(), nullptr, pixels, pitch) != 0) {
    e.texture.reset();
    return;
  }
  SDL_SetTextureBlendMode(e.texture.get(), mode);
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
