#pragma once
// Runs the game's command line in the test process, as the executable would parse it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "apps/derrape/Options.h"
#include "engine/core/Fields.h"

namespace derrape::testing {

inline std::optional<int> Parse(std::vector<std::string> args, Options& out) {
  args.insert(args.begin(), "derrape");
  std::vector<char*> argv;
  argv.reserve(args.size());
  for (std::string& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), out);
}

inline Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

// The fields of the `tipo` component of a watched object in a run's report.
inline const Json& Campos(const Json& report, const std::string& objeto, const std::string& tipo) {
  for (const Json& c : report["watch"][objeto]["components"]) {
    if (c["type"] == tipo) return c["fields"];
  }
  ADD_FAILURE() << "no " << tipo << " on " << objeto;
  return report;
}

}  // namespace derrape::testing
