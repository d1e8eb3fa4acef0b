/*
 * Checks how keys, pads and on-screen controls become named axes and buttons, and how JSON text
 * defines or replaces those bindings. The default-binding tables feed a one-frame script to a
 * fresh Input, let BeginFrame(0) apply it, and read the named axis or button back. The parser
 * table calls ParseBindings directly and checks the error text and the result left behind. The
 * last tests write files to a scratch directory and load them over the defaults. A changed default
 * binding therefore has to agree with the shipped file and with the table rows that use it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "InputTestSupport.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using derrape::testing::FrameDriver;
using derrape::testing::Script;

namespace {

const std::filesystem::path kShipped =
    std::filesystem::path(DERRAPE_SOURCE_DIR) / "content/input/bindings.json";

// Holds three copies of the defaults together: the JSON file, DefaultBindings() and what a new
// Input starts with. Changing a key in just one of them fails here.
TEST(Bindings, ShippedFileIsValidAndBuiltIn) {
  const BindingsParse parsed = ReadBindingsFile(kShipped);
  // Stops on a parse failure, so the log shows the parser's message and not a mismatch of two
  // whole tables.
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.bindings, DefaultBindings());
  EXPECT_EQ(Input().GetBindings(), parsed.bindings);
}

// Sources held on frame 0 (as script events) and the axis value they must give.
struct AxisCase {
  // JSON text for Script. Events belong on frame 0, the one frame the test runs.
  const char* script;
  const char* axis;
  float value;
  float direct;  // Without the on-screen controls.
};

// Readable names in test listings instead of the case's bytes.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.axis << " from " << c.script; }

class DefaultAxes : public ::testing::TestWithParam<AxisCase> {};

// Each row has its own Input, so nothing held in one row leaks into the next. Sources add up
// before the clamp: Right and D would make 2 and give 1, while Right and Left cancel to 0.
TEST_P(DefaultAxes, SumOfSourcesClamped) {
  const AxisCase& c = GetParam();
  Input input;
  // Has to come before BeginFrame(0), which applies the events of frame 0 that the reads below
  // depend on.
  input.SetScript(Script(c.script));
  input.BeginFrame(0);
  // Compared with float tolerance because some values are computed: a stick at 0.6 with dead zone
  // 0.2 gives (0.6 - 0.2) / (1 - 0.2) = 0.5, which need not be exact in binary.
  EXPECT_FLOAT_EQ(input.Axis(c.axis), c.value) << c.script;
  EXPECT_FLOAT_EQ(input.DirectAxis(c.axis), c.direct) << c.script;
}

// The rows with two events show mixed sources. The Right key with the stick at full left is 1 - 1
// = 0, and an on-screen -0.5 with the Right key is 0.5, while the direct value stays 1. Rows that
// expect 0 guard against a source reaching an axis it is not bound to.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultAxes,
    ::testing::Values(
        AxisCase{R"([{"frame":0,"key":"Right","down":true}])", "Horizontal", 1, 1},
        AxisCase{R"([{"frame":0,"key":"A","down":true}])", "Horizontal", -1, -1},
        AxisCase{R"([{"frame":0,"key":"Right","down":true},{"frame":0,"key":"D","down":true}])",
                 "Horizontal", 1, 1},
        AxisCase{R"([{"frame":0,"key":"Right","down":true},{"frame":0,"key":"Left","down":true}])",
                 "Horizontal", 0, 0},
        // The game accelerates when this axis reads below -0.5.
        AxisCase{R"([{"frame":0,"key":"Up","down":true}])", "Accelerate", -1, -1},
        AxisCase{R"([{"frame":0,"key":"W","down":true}])", "Accelerate", -1, -1},
        AxisCase{R"([{"frame":0,"key":"Down","down":true}])", "Brake/Reverse", 1, 1},
        AxisCase{R"([{"frame":0,"key":"Space","down":true}])", "Turbo", 1, 1},
        AxisCase{R"([{"frame":0,"key":"Up","down":true}])", "Horizontal", 0, 0},
        // Stick dead zone 0.2: 0.6 rescales to 0.5; a drifting 0.1 is nothing.
        AxisCase{R"([{"frame":0,"pad":0,"padAxis":"LeftX","value":0.6}])", "Horizontal", 0.5f,
                 0.5f},
        AxisCase{R"([{"frame":0,"pad":0,"padAxis":"LeftX","value":-0.1}])", "Horizontal", 0, 0},
        AxisCase{R"([{"frame":0,"pad":0,"padButton":"DpadLeft","down":true}])", "Horizontal", -1,
                 -1},
        AxisCase{R"([{"frame":0,"pad":0,"padAxis":"RightTrigger","value":1}])", "Accelerate", -1,
                 -1},
        AxisCase{R"([{"frame":0,"key":"Right","down":true},
                     {"frame":0,"pad":0,"padAxis":"LeftX","value":-1}])",
                 "Horizontal", 0, 0},
        // Player 2's keys and pad feed only player 2's axes.
        AxisCase{R"([{"frame":0,"key":"J","down":true}])", "Horizontal P2", -1, -1},
        AxisCase{R"([{"frame":0,"key":"J","down":true}])", "Horizontal", 0, 0},
        AxisCase{R"([{"frame":0,"pad":1,"padButton":"A","down":true}])", "Accelerate P2", -1, -1},
        AxisCase{R"([{"frame":0,"pad":1,"padButton":"A","down":true}])", "Accelerate", 0, 0},
        AxisCase{R"([{"frame":0,"key":"I","down":true}])", "Accelerate P2", -1, -1},
        // On-screen controls add to the devices; the direct axis leaves them out.
        AxisCase{R"([{"frame":0,"axis":"Horizontal","value":0.25}])", "Horizontal", 0.25f, 0},
        AxisCase{R"([{"frame":0,"axis":"Horizontal","value":-0.5},
                     {"frame":0,"key":"Right","down":true}])",
                 "Horizontal", 0.5f, 1},
        AxisCase{R"([{"frame":0,"axis":"Steer","value":-0.75}])", "Steer", -0.75f, 0}));

struct ButtonCase {
  const char* script;
  const char* button;
  // Expected from both Button and ButtonDown: nothing was held before frame 0, so a source held
  // there has also just gone down.
  bool held;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ButtonCase.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.button << " from " << c.script; }

class DefaultButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(DefaultButtons, AnySourceHolds) {
  const ButtonCase& c = GetParam();
  Input input;
  input.SetScript(Script(c.script));
  input.BeginFrame(0);
  EXPECT_EQ(input.Button(c.button), c.held) << c.script;
  EXPECT_EQ(input.ButtonDown(c.button), c.held) << c.script;
}

// The false rows matter as much as the true ones: Start on pad 1 presses "Pause P2" and must leave
// "Pause" alone. Names such as "Turbo" and "Brake/Reverse" exist both as axis and as button, so
// the same key appears in this table and in the axis table.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultButtons,
    ::testing::Values(
        ButtonCase{R"([{"frame":0,"key":"Down","down":true}])", "Brake/Reverse", true},
        ButtonCase{R"([{"frame":0,"key":"S","down":true}])", "Brake/Reverse", true},
        ButtonCase{R"([{"frame":0,"key":"Space","down":true}])", "Turbo", true},
        ButtonCase{R"([{"frame":0,"key":"Escape","down":true}])", "Pause", true},
        ButtonCase{R"([{"frame":0,"key":"P","down":true}])", "Pause", true},
        ButtonCase{R"([{"frame":0,"key":"C","down":true}])", "Camera", true},
        ButtonCase{R"([{"frame":0,"key":"Z","down":true}])", "Camera Zoom", true},
        ButtonCase{R"([{"frame":0,"pad":0,"padButton":"Start","down":true}])", "Pause", true},
        ButtonCase{R"([{"frame":0,"pad":1,"padButton":"Start","down":true}])", "Pause P2", true},
        ButtonCase{R"([{"frame":0,"pad":1,"padButton":"Start","down":true}])", "Pause", false},
        ButtonCase{R"([{"frame":0,"key":"RightCtrl","down":true}])", "Turbo P2", true},
        ButtonCase{R"([{"frame":0,"key":"RightCtrl","down":true}])", "Turbo", false},
        ButtonCase{R"([{"frame":0,"key":"Up","down":true}])", "Brake/Reverse", false},
        ButtonCase{R"([{"frame":0,"button":"Turbo","down":true}])", "Turbo", true},
        ButtonCase{R"([{"frame":0,"button":"Horn","down":true}])", "Horn", true}));

// An on-screen press holds the named button without pretending that a device did it: Space, which
// is bound to Turbo, still reads as up and the direct axis stays at 0.
TEST(Bindings, OnScreenButtonIsNotDirectInput) {
  Input input;
  input.SetScript(Script(R"([{"frame":0,"button":"Turbo","down":true}])"));
  input.BeginFrame(0);
  EXPECT_TRUE(input.Button("Turbo"));
  EXPECT_FALSE(input.Key("Space"));
  EXPECT_FLOAT_EQ(input.DirectAxis("Turbo"), 0.0f);
}

// A bad bindings text and what its message must say (besides the source name).
struct BadBindings {
  const char* text;
  // Searched for as a substring, so the wording around it can change without breaking the row.
  const char* fragment;
};

void PrintTo(const BadBindings& c, std::ostream* os) { *os << c.fragment; }

class BadBindingsFile : public ::testing::TestWithParam<BadBindings> {};

// A rejected text must give an error that starts with the source name, and no bindings at all.
TEST_P(BadBindingsFile, IsRejectedNamingTheEntry) {
  const BadBindings& c = GetParam();
  const BindingsParse parsed = ParseBindings(c.text, "my/bindings.json");
  ASSERT_FALSE(parsed.Ok()) << c.text;
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(parsed.error.rfind("my/bindings.json: ", 0), 0u) << parsed.error;
  EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
  // Entries read before the bad one must not survive. In the "Spcae" row axes[0] is valid, yet the
  // result still has to equal an empty Bindings.
  EXPECT_EQ(parsed.bindings, Bindings{});
}

// Entry numbers in the messages count from 0, and the entry's name follows in brackets when it has
// one. The misspelled "Spcae" and "positve" are the input under test; correcting them would remove
// the error their rows expect. Numeric limits are tested from outside: pad 4 where 0 to 3 is
// allowed, and a dead zone of 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBindingsFile,
    ::testing::Values(
        BadBindings{"{\"axes\": [", "not valid JSON"}, BadBindings{"[]", "must be an object"},
        BadBindings{R"({"keys": []})", "unknown field \"keys\""},
        BadBindings{R"({"axes": {}})", "\"axes\" must be a list"},
        BadBindings{R"({"axes": [{"positive": ["A"]}]})", "axes[0]: missing field \"axis\""},
        BadBindings{R"({"axes": [{"axis": "H", "positive": ["Right"]},
                                 {"axis": "T", "positive": ["Spcae"]}]})",
                    "axes[1] (\"T\"): unknown key \"Spcae\" in \"positive\""},
        BadBindings{R"({"axes": [{"axis": 3}]})", "\"axis\" must be a non-empty string"},
        BadBindings{R"({"axes": [{"axis": "H", "positve": ["A"]}]})", "unknown field \"positve\""},
        BadBindings{R"({"axes": [{"axis": "H", "padAxes": [{"pad": 0, "axis": "Twist"}]}]})",
                    "unknown pad axis \"Twist\""},
        BadBindings{R"({"axes": [{"axis": "H", "padAxes": [{"pad": 0, "axis": "LeftX",
                                                             "deadZone": 1.5}]}]})",
                    "\"deadZone\" in \"padAxes\" must be a number"},
        BadBindings{R"({"axes": [{"axis": "H", "padAxes": [{"axis": "LeftX"}]}]})",
                    "missing \"pad\""},
        BadBindings{R"({"buttons": [{"button": "T", "keys": "Space"}]})",
                    "buttons[0] (\"T\"): \"keys\" must be a list"},
        BadBindings{R"({"buttons": [{"button": "T", "keys": [32]}]})", "as strings"},
        BadBindings{R"({"buttons": [{"button": "T", "padButtons": [{"pad": 4, "button": "A"}]}]})",
                    "\"pad\" in \"padButtons\" must be an integer from 0 to 3"},
        BadBindings{R"({"buttons": [{"button": "T", "padButtons": [{"pad": 0, "button": "Q"}]}]})",
                    "unknown pad button \"Q\""},
        BadBindings{R"({"buttons": [{"button": "T"}, {"button": "T"}]})",
                    "buttons[1] (\"T\"): the name is bound twice"}));

class BindingsFiles : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto path = dir_ / name;
    // The unnamed stream closes at the end of this statement, so the text is flushed before the
    // caller loads the file.
    std::ofstream(path) << text;
    return path;
  }
  // Must stay declared above dir_, whose initializer calls Path() on it; members are initialized
  // in declaration order.
  testutil::ScratchDir scratch_{"derrape-bindings"};
  std::filesystem::path dir_ = scratch_.Path();
};

// Loading a file merges it entry by entry, and axes and buttons are separate entries even under
// the same name. A named entry is replaced whole: Turbo's keys become just T, not Space plus T.
TEST_F(BindingsFiles, PlayersCopyReplacesOnlyTheEntriesItNames) {
  Input input;
  const auto path = Write("bindings.json", R"({"buttons": [{"button": "Turbo", "keys": ["T"]}]})");
  ASSERT_EQ(input.LoadBindingsFile(path), "");
  FrameDriver frames(input);
  // Space is never released, so it is still down in the second frame and T alone has to produce
  // Turbo's down edge there.
  input.PressKey("Space");
  frames.Next();
  EXPECT_FALSE(input.Button("Turbo"));         // Space no longer presses it...
  EXPECT_FLOAT_EQ(input.Axis("Turbo"), 1.0f);  // ...but the Turbo axis entry was not named.
  input.PressKey("T");
  input.PressKey("Escape");
  frames.Next();
  EXPECT_TRUE(input.ButtonDown("Turbo"));
  EXPECT_TRUE(input.ButtonDown("Pause"));  // Entries the copy does not name stay.
}

// Loading is all or nothing: one unknown key rejects the file and the earlier bindings stay in
// use.
TEST_F(BindingsFiles, BadCopyLeavesTheBindingsInForce) {
  Input input;
  const auto path =
      Write("bindings.json", R"({"buttons": [{"button": "Turbo", "keys": ["Spcae"]}]})");
  const std::string error = input.LoadBindingsFile(path);
  // The message must name both the file and the entry, so that a player can find the mistake in
  // their own copy.
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  EXPECT_NE(error.find("buttons[0] (\"Turbo\")"), std::string::npos) << error;
  EXPECT_EQ(input.GetBindings(), DefaultBindings());

  // A file that does not exist is reported through the returned text as well, not by an exception.
  const std::string missing = input.LoadBindingsFile(dir_ / "absent.json");
  EXPECT_NE(missing.find("absent.json"), std::string::npos) << missing;
}

}  // namespace
