// Writes every sound of the game to WAV files, so recipes can be listened to and measured while
// they are tuned: derrape-clips [--content DIR] [--out DIR]
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Wav.h"

int main(int argc, char** argv) {
  CLI::App app("Writes the game's sounds as WAV files");
  std::string content = DERRAPE_CONTENT_DIR;
  std::string out = "clips";
  app.add_option("--content", content, "Game content folder");
  app.add_option("--out", out, "Folder for the WAV files");
  CLI11_PARSE(app, argc, argv);

  derrape::ClipLibrary library;
  int status = 0;
  for (const std::string& p : library.Load(content)) {
    std::cerr << p << "\n";
    status = 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  for (const std::string& name : library.Names()) {
    const derrape::ClipData& clip = library.Get(name);
    const std::string path = (std::filesystem::path(out) / (name + ".wav")).string();
    std::string error;
    if (!derrape::WriteWav(path, clip, &error)) {
      std::cerr << error << "\n";
      status = 1;
      continue;
    }
    std::cout << path << "  " << clip.Seconds() << " s\n";
  }
  return status;
}
