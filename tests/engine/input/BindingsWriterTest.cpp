// Bindings written out read back the same, so the controls screen's saves lose nothing: the
// shipped set, and entries with every field at and off its default.
#include <gtest/gtest.h>

#include "engine/input/Bindings.h"
#include "engine/input/BindingsWriter.h"

using namespace derrape;

namespace {

TEST(BindingsWriter, WhatIsWrittenReadsBackTheSame) {
  Bindings todo;
  todo.axes.push_back({"Steer",
                       {"Right"},
                       {"Left", "A"},
                       {{1, "LeftX", -1.0f, 0.25f}, {0, "RightTrigger", 1.0f, 0.0f}},
                       {{0, "DpadRight"}},
                       {{3, "DpadLeft"}}});
  todo.buttons.push_back({"Fire", {"Space", "KeypadEnter"}, {{2, "X"}}});
  struct Caso {
    const char* nombre;
    Bindings b;
  };
  const Caso casos[] = {
      {"shipped", DefaultBindings()},
      {"every field", todo},
      {"names only", Bindings{{{"Solo", {}, {}, {}, {}, {}}}, {{"Nada", {}, {}}}}},
      {"empty", Bindings{}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string text = WriteBindings(c.b);
    const BindingsParse back = ParseBindings(text, "written");
    ASSERT_TRUE(back.Ok()) << back.error << "\n" << text;
    EXPECT_EQ(back.bindings, c.b) << text;
  }
}

TEST(BindingsWriter, OneEntryALineAndDefaultsLeftOut) {
  Bindings b;
  b.buttons.push_back({"Turbo", {"Q"}, {}});
  b.axes.push_back({"Horizontal", {"D"}, {}, {{0, "LeftX", 1.0f, 0.0f}}, {}, {}});
  EXPECT_EQ(WriteBindings(b),
            "{\n"
            "  \"axes\": [\n"
            "    "
            "{\"axis\":\"Horizontal\",\"positive\":[\"D\"],\"padAxes\":[{\"pad\":0,\"axis\":"
            "\"LeftX\"}]}\n"
            "  ],\n"
            "  \"buttons\": [\n"
            "    {\"button\":\"Turbo\",\"keys\":[\"Q\"]}\n"
            "  ]\n"
            "}\n");
}

}  // namespace
