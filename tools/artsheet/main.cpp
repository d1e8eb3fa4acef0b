// Draws every content/art/*.svg in a grid on grey and saves a PNG, so the art can be checked by
// eye. Each picture gets a thin frame showing its declared canvas and its name underneath.
// Usage: artsheet ART_DIR OUT.png [SCALE] [--only=A,B] [--tile]
//   SCALE 1..8 rasterises the vectors larger; --only=A,B keeps names containing A or B;
//   --tile draws each picture 2x2 so seams in repeating tiles show.
//   Run with SDL_VIDEODRIVER=dummy.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace derrape {
namespace {

namespace fs = std::filesystem;

// Argument handling in main fills an Options and starts SDL, then Run does the work in stages:
// collect and sort the file names, load each into an Entry, compute a position for each picture,
// then draw and save. Layout comes before drawing because the sheet's height is known only once
// the last picture is placed. The deleters let unique_ptr release SDL objects on the early returns
// too. Exit status is 0 when all loaded, 1 when no sheet could be made or saved, and 2 when the
// sheet was saved but some pictures failed to load.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RwDeleter {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Owns its surface, so an Entry can be moved but not copied. The name is the file stem; it is
// drawn as the label and also sets the minimum cell width.
struct Entry {
  std::string name;
  SurfacePtr image;
};

// A 3x5 pixel font for the labels (rows top to bottom, '1' = lit); SDL has no text of its own.
std::string_view Glyph(char c) {
  // Order matters: a to z, then 0 to 9, then underscore, because the lookups below compute the
  // index. '7' gives 26 + 7 = 33.
  static constexpr std::array<std::string_view, 37> kGlyphs = {
      "010101111101101", "110101110101110", "011100100100011", "110101101101110",
      "111100110100111", "111100110100100", "011100101101011", "101101111101101",
      "111010010010111", "001001001101010", "101101110101101", "100100100100111",
      "101111111101101", "110101101101101", "010101101101010", "110101110100100",
      "010101101110011", "110101110101101", "011100010001110", "111010010010010",
      "101101101101111", "101101101101010", "101101111111101", "101101010101101",
      "101101010010010", "111001010100111", "111101101101111", "010110010010111",
      "110001010100111", "110001010001110", "101101111001001", "111100110001110",
      "011100111101111", "111001010010010", "111101111101111", "111101111001110",
      "000000000000111"};
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (c >= 'a' && c <= 'z') return kGlyphs[c - 'a'];
  if (c >= '0' && c <= '9') return kGlyphs[26 + (c - '0')];
  if (c == '_') return kGlyphs[36];
  // Other characters give a blank of the same 15 cells, so DrawLabel can index it like a real
  // glyph and the character still takes up its width.
  return "000000000000000";
}

// Cell i of a glyph lies in column i % 3 and row i / 3, so i = 7 is the middle dot of the third
// row. Each character advances 4 dots, three for the glyph and one as a gap.
void DrawLabel(SDL_Renderer* r, std::string_view text, int x, int y, int dot) {
  SDL_SetRenderDrawColor(r, 20, 20, 24, 255);
  for (char c : text) {
    const std::string_view g = Glyph(c);
    for (int i = 0; i < 15; ++i) {
      if (g[i] != '1') continue;
      const SDL_Rect px{x + (i % 3) * dot, y + (i / 3) * dot, dot, dot};
      SDL_RenderFillRect(r, &px);
    }
    x += 4 * dot;
  }
}

struct Options {
  int scale = 1;
  std::vector<std::string> only;
  bool tile = false;
};

int Run(const fs::path& artDir, const std::string& outFile, const Options& opt) {
  const int scale = opt.scale;
  const int reps = opt.tile ? 2 : 1;
  std::vector<fs::path> files;
  std::error_code ec;
  // If the folder can't be opened, ec is set and the loop runs zero times; the check after the
  // loop reports it.
  for (const auto& e : fs::directory_iterator(artDir, ec)) {
    const std::string stem = e.path().stem().string();
    bool wanted = opt.only.empty();
    for (const std::string& part : opt.only) {
      wanted = wanted || stem.find(part) != std::string::npos;
    }
    if (e.path().extension() == ".svg" && wanted) files.push_back(e.path());
  }
  if (ec) {
    std::fprintf(stderr, "cannot read %s: %s\n", artDir.c_str(), ec.message().c_str());
    return 1;
  }
  // Directory iteration has no defined order, so sorting keeps the sheet's arrangement stable
  // between runs.
  std::sort(files.begin(), files.end());

  std::vector<Entry> entries;
  int failures = 0;
  for (const auto& f : files) {
    SurfacePtr img(IMG_Load(f.c_str()));
    if (!img) {
      std::fprintf(stderr, "%s: %s\n", f.c_str(), IMG_GetError());
      ++failures;
      continue;
    }
    std::printf("%-26s %4dx%-4d\n", f.stem().c_str(), img->w, img->h);
    if (scale > 1) {
      // Rasterise again at the larger size so the sheet shows the vector art crisply.
      RwPtr file(SDL_RWFromFile(f.c_str(), "rb"));
      // The first load supplies the declared size that is multiplied here. If this second load
      // fails, the unscaled picture stays in use.
      SurfacePtr big(file ? IMG_LoadSizedSVG_RW(file.get(), img->w * scale, img->h * scale)
                          : nullptr);
      if (big) img = std::move(big);
    }
    entries.push_back({f.stem().string(), std::move(img)});
  }

  // Shelf layout: left to right, wrapping at the sheet width.
  constexpr int kSheetWidth = 1800;
  constexpr int kGap = 16;
  constexpr int kLabel = 14;
  struct Placed {
    int x, y, w, h;
  };
  std::vector<Placed> placed;
  int x = kGap;
  int y = kGap;
  int rowHeight = 0;
  for (const auto& e : entries) {
    const int w = e.image->w * reps;
    const int h = e.image->h * reps;
    // 8 is the label's advance per character, 4 dots of 2 pixels, so a 12-character name reserves
    // 96 pixels even under a narrower picture. Change it together with the dot size passed to
    // DrawLabel.
    const int cellW = std::max(w, static_cast<int>(e.name.size()) * 8);
    // At x = 1500 a 300-pixel cell needs 1816 and wraps. The x > kGap test keeps a cell wider than
    // the sheet from wrapping off a row that is still empty.
    if (x + cellW + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    placed.push_back({x, y, w, h});
    x += cellW + kGap;
    rowHeight = std::max(rowHeight, h);
  }
  // The last row was never closed by a wrap, so its height and label are added here.
  const int sheetHeight = y + rowHeight + kLabel + kGap;

  SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, sheetHeight, 32,
                                                  SDL_PIXELFORMAT_RGBA32));
  if (!sheet) {
    std::fprintf(stderr, "cannot make the sheet: %s\n", SDL_GetError());
    return 1;
  }
  // The renderer draws straight into the sheet's pixels, so it must be declared after the sheet in
  // order to be destroyed first.
  RendererPtr r(SDL_CreateSoftwareRenderer(sheet.get()));
  if (!r) {
    std::fprintf(stderr, "cannot make a renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(r.get(), 128, 132, 138, 255);
  SDL_RenderClear(r.get());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // placed and entries share indices, as the layout loop pushed one position per entry.
    const Placed& p = placed[i];
    const SDL_Rect frame{p.x - 1, p.y - 1, p.w + 2, p.h + 2};
    SDL_SetRenderDrawColor(r.get(), 96, 100, 106, 255);
    SDL_RenderDrawRect(r.get(), &frame);
    TexturePtr tex(SDL_CreateTextureFromSurface(r.get(), entries[i].image.get()));
    if (!tex) continue;
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    const int tw = p.w / reps;
    const int th = p.h / reps;
    for (int ty = 0; ty < reps; ++ty) {
      for (int tx = 0; tx < reps; ++tx) {
        const SDL_Rect dst{p.x + tx * tw, p.y + ty * th, tw, th};
        SDL_RenderCopy(r.get(), tex.get(), nullptr, &dst);
      }
    }
    // 4 pixels of space plus 10 of glyph height fill the 14 that kLabel reserves.
    DrawLabel(r.get(), entries[i].name, p.x, p.y + p.h + 4, 2);
  }
  // SDL may queue draw calls; presenting flushes them into the sheet before it is saved.
  SDL_RenderPresent(r.get());
  if (IMG_SavePNG(sheet.get(), outFile.c_str()) != 0) {
    std::fprintf(stderr, "cannot save %s: %s\n", outFile.c_str(), IMG_GetError());
    return 1;
  }
  std::printf("%zu pictures, %d failed, sheet %s\n", entries.size(), failures, outFile.c_str());
  return failures == 0 ? 0 : 2;
}

}  // namespace
}  // namespace derrape

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ART_DIR OUT.png [SCALE] [--only=A,B] [--tile]\n", argv[0]);
    return 1;
  }
  derrape::Options opt;
  for (int i = 3; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--tile") {
      opt.tile = true;
    } else if (a.starts_with("--only=")) {
      // Skips the 7 characters of the flag, then cuts at commas: "A,B" yields A and then B, where
      // the missing comma makes substr take the rest.
      std::string_view list = a.substr(7);
      while (!list.empty()) {
        const auto comma = list.find(',');
        opt.only.emplace_back(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
      }
    } else {
      // atoi returns 0 for text without a leading number, so an unknown flag lands here and is
      // rejected by the range check.
      opt.scale = std::atoi(argv[i]);
      if (opt.scale < 1 || opt.scale > 8) {
        std::fprintf(stderr, "scale must be 1..8, got '%s'\n", argv[i]);
        return 1;
      }
    }
  }
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  int rc = 1;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
  } else {
    // Run's surfaces, textures and renderer are all released when it returns, before the libraries
    // shut down.
    rc = derrape::Run(argv[1], argv[2], opt);
    IMG_Quit();
  }
  SDL_Quit();
  return rc;
}
