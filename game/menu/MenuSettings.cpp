#include "game/menu/MenuSettings.h"

#include <array>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace derrape {

namespace {

struct Entry {
  const char* key;
  std::string MenuSettings::*field;
};
constexpr std::array<Entry, 3> kEntries{{{"urlTwitter", &MenuSettings::urlTwitter},
                                         {"urlFacebook", &MenuSettings::urlFacebook},
                                         {"urlWeb", &MenuSettings::urlWeb}}};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The characters of an address as RFC 3986 writes one, less the quote and "$", which only a
// shell would care about.
bool AddressCharacter(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  return std::string_view("-._~:/?#[]@!&()*+,;=%").find(c) != std::string_view::npos;
}

bool HostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

// What is wrong with the document, or "" with `settings` filled in.
std::string ReadEntries(const nlohmann::json& doc, MenuSettings& settings) {
  if (!doc.is_object()) return "the file must be an object of web addresses";
  for (const auto& [key, value] : doc.items()) {
    const Entry* entry = nullptr;
    for (const Entry& e : kEntries) {
      if (key == e.key) entry = &e;
    }
    if (!entry) return "unknown field \"" + key + "\" (known: urlTwitter, urlFacebook, urlWeb)";
    if (!value.is_string()) return "\"" + key + "\" must be a web address in quotes";
    std::string url = value.get<std::string>();
    if (std::string problem = WebAddressProblem(url); !problem.empty())
      return "\"" + key + "\": " + problem;
    settings.*(entry->field) = std::move(url);
  }
  return "";
}

}  // namespace

std::string WebAddressProblem(std::string_view url) {
  if (url.size() > kMaxWebAddress)
    return "the address is longer than " + std::to_string(kMaxWebAddress) + " characters";
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return "only http:// and https:// web pages are opened";
  }
  for (char c : url) {
    if (!AddressCharacter(c))
      return "the address may not hold spaces, quotes, backticks, \"$\", \"\\\" or control "
             "characters";
  }
  // The host runs to the port, the path, the query or the fragment.
  const std::size_t end = rest.find_first_of(":/?#");
  const std::string_view host = rest.substr(0, end);
  if (host.empty()) return "the address names no host";
  for (char c : host) {
    if (!HostCharacter(c)) return "the host may hold only letters, digits, \".\" and \"-\"";
  }
  if (end != std::string_view::npos && rest[end] == ':') {
    const std::string_view port = rest.substr(end + 1, rest.find_first_of("/?#", end) - end - 1);
    if (port.empty() || port.size() > 5) return "the port must be 1 to 5 digits";
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return "the port must be 1 to 5 digits";
    }
  }
  return "";
}

MenuSettingsParse ParseMenuSettings(std::string_view text, std::string_view sourceName) {
  MenuSettingsParse result;
  const std::string source(sourceName);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    result.error = source + ": not valid JSON: " + e.what();
    return result;
  }
  MenuSettings read;
  if (std::string problem = ReadEntries(doc, read); !problem.empty()) {
    result.error = source + ": " + problem;
    return result;
  }
  result.settings = std::move(read);
  return result;
}

MenuSettingsParse ReadMenuSettingsFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    MenuSettingsParse result;
    result.error = path.string() + ": cannot be read";
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseMenuSettings(text.str(), path.string());
}

}  // namespace derrape
