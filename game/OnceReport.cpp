/*
 * Builds one warning line per problem key and remembers written keys as bits of done_.
 */
#include "game/OnceReport.h"

#include <string>

#include "engine/core/World.h"

namespace derrape {

void OnceReport::Report(const Component& c, std::string_view component, unsigned key,
                        std::string_view what) {
  // A shift by 64 or more is undefined for a 64-bit mask, so larger keys are dropped.
  if (key >= 64 || Reported(key)) return;
  done_ |= std::uint64_t{1} << key;
  std::string line(component);
  line += " on \"";
  line += c.GetObject().Path();
  line += "\": ";
  line += what;
  c.GetWorld().GetLog().Write(LogLevel::kWarning, line);
}

}  // namespace derrape
