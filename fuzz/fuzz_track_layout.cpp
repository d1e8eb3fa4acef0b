// Feeds arbitrary bytes to the track layout reader and the geometry made from it: a bad layout
// must be refused with a message naming the file, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/level/TrackGeometry.h"
#include "game/level/TrackLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const derrape::TrackLayout layout = derrape::ParseTrackLayoutText(text, "fuzz.json");
    derrape::ComputeTrackGeometry(layout);
  } catch (const derrape::TrackError& e) {
    if (std::string(e.what()).rfind("fuzz.json: ", 0) != 0) std::abort();
  }
  return 0;
}
