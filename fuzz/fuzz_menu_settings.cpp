// Any bytes given to the menu's settings reader: it must answer settings or a message, never
// crash. A refused file leaves every built-in address; an accepted one holds only addresses
// the browser may be handed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/menu/MenuSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const derrape::MenuSettingsParse parsed = derrape::ParseMenuSettings(text, "fuzz");
  const derrape::MenuSettings& s = parsed.settings;
  const derrape::MenuSettings builtIn;
  if (!parsed.Ok()) {
    if (s.urlTwitter != builtIn.urlTwitter || s.urlFacebook != builtIn.urlFacebook ||
        s.urlWeb != builtIn.urlWeb)
      std::abort();
    return 0;
  }
  for (const auto* url : {&s.urlTwitter, &s.urlFacebook, &s.urlWeb}) {
    if (!derrape::WebAddressProblem(*url).empty()) std::abort();
  }
  return 0;
}
