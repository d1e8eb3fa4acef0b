/*
 * Holds the parser and writer of input scripts to their contract: bad text gives no events and a
 * message that opens with the source name, good text gives events ordered by frame. The table of
 * bad scripts feeds one parameterized test, so each row runs and fails as its own case. Two plain
 * tests then check that the sort is stable and that parsing, writing and parsing again ends in
 * equal events.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"

using namespace derrape;

namespace {

// A bad script and what its message must say (besides the source name).
struct BadScript {
  // Owned text and not a pointer, because two of the rows build 100000 characters at run time.
  std::string text;
  // Looked for anywhere in the message, so a row can give only the part that tells its fault from
  // others. A row that includes "event 1:" also pins which event gets the blame.
  const char* fragment;
};

// Readable names in test listings instead of the case's bytes.
void PrintTo(const BadScript& c, std::ostream* os) { *os << c.fragment; }

class BadInputScript : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadInputScript, IsRejectedWithTheEventAndTheFault) {
  const BadScript& c = GetParam();
  const InputScriptParse parsed = ParseInputScript(c.text, "run.json");
  ASSERT_FALSE(parsed.Ok()) << c.text;
  // There is no partial result: in the rows with two events the first one is valid, and it must be
  // dropped as well.
  EXPECT_TRUE(parsed.events.empty());
  // Searching backwards from position 0 can match only at position 0, so this checks that the
  // message starts with the source name.
  EXPECT_EQ(parsed.error.rfind("run.json: ", 0), 0u) << parsed.error;
  EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
}

// The rows go from the outside in: text that is not JSON, JSON of the wrong shape, then faults in
// single fields. 100000 open brackets never close, so they are a syntax error. 50000 that do close
// are valid JSON and must get as far as the check that event 0 is an object, so deep nesting may
// not break the parser. 1e30 has no fraction and is still refused as a frame, and -1e39 is past
// the float limit of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputScript,
    ::testing::Values(
        BadScript{"", "not valid JSON"},
        BadScript{R"([{"frame": 0, "key": "A", "down": true})", "not valid JSON"},
        BadScript{R"({"frame": 0})", "a JSON list of events"},
        BadScript{"[1]", "event 0: must be an object"},
        BadScript{std::string(100000, '['), "not valid JSON"},
        BadScript{std::string(50000, '[') + std::string(50000, ']'), "event 0: must be an object"},
        BadScript{R"([{"frame": 0}])", "event 0: unknown kind"},
        BadScript{R"([{"frame": 0, "jump": true}])", "unknown kind"},
        BadScript{R"([{"frame": 0, "key": "A", "down": true}, {"frame": 1, "axis": "H"}])",
                  "event 1: missing field \"value\""},
        BadScript{R"([{"axis": "H", "value": 1}])", "event 0: missing field \"frame\""},
        BadScript{R"([{"frame": -1, "axis": "H", "value": 1}])", "\"frame\" must not be negative"},
        BadScript{R"([{"frame": 1.5, "axis": "H", "value": 1}])", "\"frame\" must be an integer"},
        BadScript{R"([{"frame": "3", "axis": "H", "value": 1}])", "\"frame\" must be an integer"},
        BadScript{R"([{"frame": 1e30, "axis": "H", "value": 1}])", "\"frame\" must be an integer"},
        BadScript{R"([{"frame": 0, "axis": "H", "value": 1.5}])", "\"value\" must be within -1..1"},
        BadScript{R"([{"frame": 0, "axis": "H", "value": "1"}])", "\"value\" must be a number"},
        BadScript{R"([{"frame": 0, "axis": "", "value": 1}])", "\"axis\" must not be empty"},
        BadScript{R"([{"frame": 0, "axis": 7, "value": 1}])", "\"axis\" must be a string"},
        BadScript{R"([{"frame": 0, "axis": "H", "vlaue": 1}])", "unknown field \"vlaue\""},
        BadScript{R"([{"frame": 0, "button": "Turbo", "down": "yes"}])",
                  "\"down\" must be true or false"},
        BadScript{R"([{"frame": 0, "button": "Turbo"}])", "missing field \"down\""},
        BadScript{R"([{"frame": 0, "key": "Spcae", "down": true}])", "unknown key name \"Spcae\""},
        BadScript{R"([{"frame": 0, "key": "A", "axis": "H", "down": true}])",
                  "has both \"axis\" and \"key\""},
        BadScript{R"([{"frame": 0, "mouse": 7, "down": true}])",
                  "\"mouse\" must be an integer from 0 to 4"},
        BadScript{R"([{"frame": 0, "mouse": 0, "x": 3}])", "needs both \"x\" and \"y\""},
        BadScript{R"([{"frame": 0, "mouse": 0}])", "needs \"down\" or \"x\" and \"y\""},
        BadScript{R"([{"frame": 0, "pad": 4, "padButton": "A", "down": true}])",
                  "\"pad\" must be an integer from 0 to 3"},
        BadScript{R"([{"frame": 0, "padButton": "A", "down": true}])", "missing field \"pad\""},
        BadScript{R"([{"frame": 0, "pad": 0, "padButton": "Q", "down": true}])",
                  "unknown pad button \"Q\""},
        BadScript{R"([{"frame": 0, "pad": 0, "padAxis": "Twist", "value": 0}])",
                  "unknown pad axis \"Twist\""},
        BadScript{R"([{"frame": 0, "pad": 0, "padAxis": "LeftX", "value": -2}])", "within -1..1"},
        BadScript{R"([{"frame": 0, "touch": 0, "phase": "tap", "x": 1, "y": 2}])",
                  "unknown touch phase \"tap\""},
        BadScript{R"([{"frame": 0, "touch": 0, "phase": "began", "y": 2}])", "missing field \"x\""},
        BadScript{R"([{"frame": 0, "touch": -1, "phase": "began", "x": 1, "y": 2}])",
                  "\"touch\" must be an integer from 0"},
        BadScript{R"([{"frame": 0, "touch": 0, "phase": "began", "x": 1, "y": 2, "z": 0}])",
                  "unknown field \"z\""},
        // Finite as a double, infinite as the event's float: the recording would lose it.
        BadScript{R"([{"frame": 0, "key": "A", "down": true},
                      {"frame": 6, "touch": 0, "phase": "began", "x": 100,
                       "y": 20044444444444444444444444444444444444444444444444}])",
                  "event 1: \"y\" is too large for a pixel position"},
        BadScript{R"([{"frame": 0, "mouse": 0, "x": -1e39, "y": 0}])",
                  "event 0: \"x\" is too large"}));

TEST(InputScript, SortsByFrameKeepingTheOrderWithinAFrame) {
  // Enough events that a sort which is not stable would shuffle those of one frame.
  std::string text = "[";
  // 7 leaves 1 when divided by 3, so the frames run 0, 1, 2, 0, 1, 2 and each of the three gets 20
  // events. The axis name carries i, the place in the text: frame 0 must come out as a0, a3, a6
  // and so on.
  for (int i = 0; i < 60; ++i) {
    // The std::string in the middle turns the chain into concatenation, as two bare literals
    // cannot be added. The first event gets no comma before it.
    text += (i ? "," : "") + std::string("{\"frame\": ") + std::to_string((i * 7) % 3) +
            ", \"axis\": \"a" + std::to_string(i) + "\", \"value\": 0}";
  }
  const InputScriptParse parsed = ParseInputScript(text + "]", "s");
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  ASSERT_EQ(parsed.events.size(), 60u);
  // Comparing neighbours is enough to prove the whole order, so the loop starts at 1 and looks
  // back.
  for (std::size_t i = 1; i < parsed.events.size(); ++i) {
    const InputEvent& a = parsed.events[i - 1];
    const InputEvent& b = parsed.events[i];
    ASSERT_LE(a.frame, b.frame);
    if (a.frame == b.frame) {
      // The numbers after the "a" are compared as integers, because as text "a10" would come
      // before "a9". Less-than, not less-or-equal, also catches an event that appears twice.
      EXPECT_LT(std::stoi(a.name.substr(1)), std::stoi(b.name.substr(1))) << a.name << b.name;
    }
  }
}

TEST(InputScript, WrittenScriptReadsBackTheSame) {
  // One event for each form: axis, button, key, mouse button with and without a position, mouse
  // move, pad button, pad axis and touch. 0.1 has no exact binary form, so the writer must print
  // enough digits for the same value to come back.
  const char* text = R"([
      {"frame": 0, "axis": "Horizontal", "value": 0.1},
      {"frame": 1, "button": "Turbo", "down": true},
      {"frame": 3, "key": "Escape", "down": false},
      {"frame": 4, "mouse": 0, "down": true, "x": 10.5, "y": 20},
      {"frame": 4, "mouse": 2, "down": false},
      {"frame": 4, "mouse": 0, "x": -3, "y": 4},
      {"frame": 5, "pad": 0, "padButton": "A", "down": true},
      {"frame": 5, "pad": 3, "padAxis": "LeftX", "value": -1},
      {"frame": 6, "touch": 12, "phase": "ended", "x": 100, "y": 200}])";
  const InputScriptParse first = ParseInputScript(text, "a");
  ASSERT_TRUE(first.Ok()) << first.error;
  ASSERT_EQ(first.events.size(), 9u);
  const std::string written = WriteInputScript(first.events);
  // The other source name lets an error message tell this parse from the first.
  const InputScriptParse second = ParseInputScript(written, "b");
  ASSERT_TRUE(second.Ok()) << second.error << "\n" << written;
  // Compares whole events, so a field the writer leaves out or alters shows here, as does a
  // changed order.
  EXPECT_EQ(second.events, first.events) << written;
  EXPECT_EQ(ParseInputScript(WriteInputScript({}), "empty").events.size(), 0u);
}

}  // namespace
