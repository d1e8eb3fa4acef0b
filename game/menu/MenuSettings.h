#pragma once
// The menu's settings file (content/menu.json): the addresses of its three web-page buttons.
//   {"urlTwitter": "https://...", "urlFacebook": "https://...", "urlWeb": "https://..."}
// Each entry is optional (a missing one keeps its built-in address); any other key, a value
// that is not a string, or an address the system browser should not be handed (only http and
// https pages, see WebAddressProblem) refuses the whole file, and the menu keeps every
// built-in address.
#include <filesystem>
#include <string>
#include <string_view>

namespace derrape {

struct MenuSettings {
  // The built-in addresses; the first and the third are the same page.
  std::string urlTwitter = "https://derrape.example.org";
  std::string urlFacebook = "https://derrape.example.org/community";
  std::string urlWeb = "https://derrape.example.org";
};

struct MenuSettingsParse {
  MenuSettings settings;  // The built-in addresses when the file was bad.
  std::string error;      // Names the source and what is wrong; empty when the file was good.
  bool Ok() const { return error.empty(); }
};

// What is wrong with handing `url` to the system browser, or "" when it may go: an http or
// https address with a host name, made only of the characters an address is written with (no
// spaces, quotes, backticks, "$", "\" or control characters), at most kMaxWebAddress long.
std::string WebAddressProblem(std::string_view url);
inline constexpr std::size_t kMaxWebAddress = 2000;

MenuSettingsParse ParseMenuSettings(std::string_view text, std::string_view sourceName);
MenuSettingsParse ReadMenuSettingsFile(const std::filesystem::path& path);

}  // namespace derrape
