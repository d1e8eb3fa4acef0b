// Any bytes given to the input-script reader: it must answer events or a message, never crash,
// and a script it accepts must read back the same after writing it out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const derrape::InputScriptParse parsed = derrape::ParseInputScript(text, "fuzz");
  if (!parsed.Ok()) {
    if (!parsed.events.empty()) std::abort();
    return 0;
  }
  const derrape::InputScriptParse again =
      derrape::ParseInputScript(derrape::WriteInputScript(parsed.events), "written");
  if (!again.Ok() || again.events != parsed.events) std::abort();
  return 0;
}
