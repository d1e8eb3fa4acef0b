#include "engine/input/Input.h"

namespace derrape {

void Input::BeginFrame(std::uint64_t) {}
void Input::EndFrame() {}

}  // namespace derrape
