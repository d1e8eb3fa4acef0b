#pragma once
// Text through SDL2_ttf: the game's font opened once per pixel size, and one texture per UI
// text element, made again only when its text, size, wrap width or alignment changes. Texts are
// rendered white and tinted when drawn, so a colour change costs nothing.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/sdl/SdlHandles.h"

namespace derrape {
class Log;
class UiText;
}  // namespace derrape

namespace derrape::sdl {

// The font file: DERRAPE_FONT if set, else DejaVu Sans Bold where the usual packages put it.
// Empty when there is none; `looked` then says where it looked.
std::string FindFontFile(std::string& looked);

struct TextImage {
  SDL_Texture* texture = nullptr;  // Null for an empty text.
  int width = 0;                   // Pixels.
  int height = 0;
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Empty when the font was found; otherwise what to install.
  const std::string& Problem() const { return problem_; }

  // The element's text at `pixelSize`, wrapped at `wrapWidth` pixels (0: at line breaks only).
  const TextImage& Get(const UiText& element, int pixelSize, int wrapWidth, Log& log);
  // Drops the textures of elements that were not drawn since the last call.
  void Sweep();
  std::size_t Count() const { return entries_.size(); }
  // Texture renders since the cache was made (a steady screen makes none).
  std::size_t Renders() const { return renders_; }

 private:
  struct Library {  // SDL2_ttf counts its users; first in, last out.
    Library();
    ~Library();
    bool ok = false;
  };
  struct Entry {
    std::string text;
    int size = 0;
    int wrap = 0;
    int align = 0;
    bool used = false;
    TexturePtr texture;
    TextImage image;
  };
  TTF_Font* Font(int pixelSize);
  void Render(Entry& entry, Log& log);

  Library library_;
  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::string problem_;
  std::map<int, FontPtr> fonts_;
  std::unordered_map<const UiText*, Entry> entries_;
  std::size_t renders_ = 0;
};

}  // namespace derrape::sdl
