#pragma once
// Text through SDL2_ttf: the game's font opened once per pixel size, and one texture per UI
// text element, made again only when its text, size, wrap width or alignment changes. Texts are
// rendered white and tinted when drawn, so most colour changes cost nothing; a black text (the
// HUD's shadows) is kept as the darkening it makes instead (see ForTint).
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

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
  int width = 0;                   // Pixels of the laid-out text, its alignment box.
  int height = 0;
  // The part of that box the texture holds: all of it from Get; from ForTint only the pixels
  // with ink, since a blend of a clear pixel leaves the screen as it was.
  SDL_Rect ink{0, 0, 0, 0};
  // From ForTint: the texture is copied as it is (SDL_BLENDMODE_MOD, no tint): it already
  // holds what the tint would do. Otherwise it is white and drawn tinted.
  bool shade = false;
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
  // The same text as it is drawn in `tint`: white and cut to its ink, or for a black tint, the
  // darkening SDL's software renderer's tinted blend of the white text gives, as a picture to
  // multiply the screen by (its plain copy is several times faster, the pixels the same).
  const TextImage& ForTint(const UiText& element, int pixelSize, int wrapWidth, SDL_Color tint,
                           Log& log);
  // Drops the textures of elements that were not drawn since the last call.
  void Sweep();
  std::size_t Count() const { return entries_.size(); }
  // Texts laid out since the cache was made (a steady screen lays out none).
  std::size_t Renders() const { return renders_; }

 private:
  struct Library {  // SDL2_ttf counts its users; first in, last out.
    Library();
    ~Library();
    bool ok = false;
  };
  // How an entry's texture is kept: the whole white text, its inked part, or its darkening.
  enum class Form { kWhole, kInk, kShade };
  struct Entry {
    std::string text;
    int size = 0;
    int wrap = 0;
    int align = 0;
    Form form = Form::kWhole;
    Uint8 shadeAlpha = 0;  // kShade: the tint's alpha.
    bool used = false;
    TexturePtr texture;
    TextImage image;
  };
  const TextImage& Lookup(const UiText& element, int pixelSize, int wrapWidth, Form form,
                          Uint8 shadeAlpha, Log& log);
  // The last text laid out for ForTint, white, with its inked box.
  struct Laid {
    std::string text;
    int size = 0;
    int wrap = 0;
    int align = 0;
    SurfacePtr surface;
    SDL_Rect ink{0, 0, 0, 0};
  };
  TTF_Font* Font(int pixelSize);
  void Render(Entry& entry, Log& log);
  // The entry's text laid out white by SDL2_ttf (null: refused).
  SurfacePtr Layout(TTF_Font* font, const Entry& e);
  // Fills the entry's texture with `pixels` (ARGB8888, `pitch` bytes a row), the same size
  // texture kept when it fits.
  void Fill(Entry& e, int w, int h, const void* pixels, int pitch, SDL_BlendMode mode);

  Library library_;
  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::string problem_;
  std::map<int, FontPtr> fonts_;
  std::unordered_map<const UiText*, Entry> entries_;
  Laid last_;
  std::vector<Uint32> shade_;  // Scratch for a darkening; keeps its capacity.
  std::size_t renders_ = 0;
};

}  // namespace derrape::sdl
