// The opening the readers of outside JSON share: reading the file, and the parse with its
// messages (the source named, the parser's line and column for a syntax error).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/JsonText.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using derrape::testutil::ScratchDir;
using derrape::testutil::WriteBytes;

TEST(JsonText, ReadsTheWholeFileOrSaysItCannotBeRead) {
  ScratchDir dir;
  const std::string bytes = std::string("{\"a\": 1}\r\n") + '\0' + "tail";
  WriteBytes(dir.File("t.json"), bytes);
  std::string error;
  EXPECT_EQ(ReadTextFile(dir.File("t.json"), error), bytes);
  EXPECT_EQ(error, "");

  EXPECT_FALSE(ReadTextFile(dir.File("missing.json"), error));
  EXPECT_EQ(error, dir.File("missing.json") + ": cannot be read");
}

TEST(JsonText, ParsesOrNamesTheSourceAndWhereTheTextWentWrong) {
  struct Case {
    const char* text;
    const char* where;  // Part of the parser's message; empty when the text is valid.
  };
  for (const Case& c : {Case{"{\"b\":1,\"a\":[true]}", ""}, Case{"{\n  \"a\": [1,\n}", "line 3"},
                        Case{"", "line 1, column 1"}, Case{"[1E400]", "number overflow"}}) {
    SCOPED_TRACE(c.text);
    std::string error;
    const std::optional<Json> doc = ParseJsonText<Json>(c.text, "pista.json", error);
    if (std::string(c.where).empty()) {
      ASSERT_TRUE(doc);
      EXPECT_EQ(doc->dump(), c.text);  // The ordered JSON keeps the file's key order.
      EXPECT_EQ(error, "");
      continue;
    }
    EXPECT_FALSE(doc);
    EXPECT_EQ(error.rfind("pista.json: not valid JSON: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
  // The plain JSON too, for the readers that keep it.
  std::string error;
  EXPECT_EQ(ParseJsonText<nlohmann::json>("[1, 2]", "x", error), nlohmann::json({1, 2}));
  EXPECT_FALSE(ParseJsonText<nlohmann::json>("[1, 2", "x", error));
  EXPECT_EQ(error.rfind("x: not valid JSON: ", 0), 0u) << error;
}
