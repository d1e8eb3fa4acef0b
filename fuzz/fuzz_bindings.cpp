// Any bytes given to the bindings reader (the players' own file): it must answer bindings or a
// message naming the problem, never crash; bindings it accepts, written out as the controls
// screen saves them, must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/Bindings.h"
#include "engine/input/BindingsWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const derrape::BindingsParse parsed = derrape::ParseBindings(text, "fuzz");
  if (!parsed.Ok()) {
    if (!parsed.bindings.axes.empty() || !parsed.bindings.buttons.empty()) std::abort();
    return 0;
  }
  const derrape::BindingsParse again =
      derrape::ParseBindings(derrape::WriteBindings(parsed.bindings), "written");
  if (!again.Ok() || !(again.bindings == parsed.bindings)) std::abort();
  return 0;
}
