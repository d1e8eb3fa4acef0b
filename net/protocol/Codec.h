#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/protocol/Messages.h"

namespace derrape::net {

std::vector<std::uint8_t> Encode(const Message& message);

// The message in a packet, or nothing with the reason in `error`: an unknown type byte, a
// field cut short or out of bounds, or bytes left over after the last field.
std::optional<Message> Decode(std::span<const std::uint8_t> packet, std::string* error = nullptr);

// The message's type byte, for logs and counters.
std::uint8_t TypeOf(const Message& message);

}  // namespace derrape::net
