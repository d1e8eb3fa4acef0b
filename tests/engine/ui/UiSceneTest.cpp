// UI components set from a scene file by field name.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "tests/engine/SceneFixture.h"

using namespace derrape;
using namespace derrape::testing;

TEST(UiScene, SetsFieldsOfEachComponentByName) {
  EngineWorld world;
  // The scene names its pictures, so they are registered before it is built; the checks below
  // compare against the same entries by pointer.
  world.GetResources().AddPicture(Picture{"boton", "", Vec2(200, 60), 100});
  world.GetResources().AddPicture(Picture{"boton_luz", "", Vec2(200, 60), 100});
  // "first" names Menu/Jugar before the text reaches that child, so a reference has to resolve
  // whatever the order of the objects in the file.
  BuildScene(world, R"({"objects": [{"name": "Menu", "components": [
      {"type": "UiCanvas", "referenceSize": [1920, 1080], "order": 2},
      {"type": "UiSelection", "first": "Menu/Jugar"}
    ], "children": [
      {"name": "Jugar", "components": [
        {"type": "UiImage", "position": [0, -40], "anchor": [0.5, 1], "pivot": [0.5, 1],
         "size": [300, 80], "visible": true, "picture": "boton", "color": "#ffffff",
         "fillAmount": 0.5},
        {"type": "Button", "interactable": false, "normalColor": [1, 1, 1],
         "highlightedColor": [1, 1, 0], "selectedColor": [0, 1, 0],
         "disabledColor": [0.2, 0.2, 0.2, 0.5],
         "normalPicture": "boton", "highlightedPicture": "boton_luz", "selectedPicture": null,
         "disabledPicture": null}
      ]},
      {"name": "Titulo", "components": [
        {"type": "UiText", "position": [20, -20], "anchor": [0, 1], "pivot": [0, 1],
         "size": [600, 90], "visible": false, "text": "DERRAPE", "fontSize": 64,
         "color": "#ffcc00", "alignment": "right"}
      ]}
    ]}]})");

  Object* menu = world.Find("Menu");
  const auto* canvas = menu->Get<UiCanvas>();
  EXPECT_EQ(canvas->referenceSize, Vec2(1920, 1080));
  EXPECT_EQ(canvas->order, 2);

  Object* play = world.Find("Menu/Jugar");
  const auto* image = play->Get<UiImage>();
  EXPECT_EQ(image->position, Vec2(0, -40));
  EXPECT_EQ(image->anchor, Vec2(0.5f, 1));
  EXPECT_EQ(image->pivot, Vec2(0.5f, 1));
  EXPECT_EQ(image->size, Vec2(300, 80));
  EXPECT_TRUE(image->visible);
  EXPECT_EQ(image->picture, world.GetResources().FindPicture("boton"));
  EXPECT_EQ(image->color, kWhite);
  // Exact equality works for floats here because 0.5 has an exact binary form; 0.2 in
  // disabledColor has none, and matches only if the loader rounds it to the same float as the
  // literal 0.2f.
  EXPECT_EQ(image->fillAmount, 0.5f);

  const auto* button = play->Get<Button>();
  EXPECT_FALSE(button->interactable);
  // The scene gives three numbers for this colour and the fourth, alpha, comes out as 1.
  // disabledColor gives all four, so its 0.5 is kept.
  EXPECT_EQ(button->highlightedColor, (Color{1, 1, 0, 1}));
  EXPECT_EQ(button->selectedColor, (Color{0, 1, 0, 1}));
  EXPECT_EQ(button->disabledColor, (Color{0.2f, 0.2f, 0.2f, 0.5f}));
  EXPECT_EQ(button->normalPicture, world.GetResources().FindPicture("boton"));
  EXPECT_EQ(button->highlightedPicture, world.GetResources().FindPicture("boton_luz"));
  EXPECT_EQ(button->selectedPicture, nullptr);

  const auto* title = world.Find("Menu/Titulo")->Get<UiText>();
  EXPECT_EQ(title->position, Vec2(20, -20));
  EXPECT_EQ(title->size, Vec2(600, 90));
  EXPECT_FALSE(title->visible);
  EXPECT_EQ(title->text, "DERRAPE");
  EXPECT_EQ(title->fontSize, 64);
  EXPECT_EQ(title->Alignment(), TextAlignment::kRight);

  auto* selection = menu->Get<UiSelection>();
  // The scene gives an object path, but the field holds the Button found on that object.
  EXPECT_EQ(selection->first, button);
  // The check on the selection comes after one frame, since "first" takes effect when the scene
  // starts running. This button has interactable off and is still selected, so "first" does not
  // ask for a usable button.
  world.RunFrame(0.02f);
  EXPECT_EQ(selection->Selected(), play);
  // The selection is dumped as the object's path, the same form in which "first" is written in a
  // scene.
  EXPECT_EQ(selection->Type()->FindField("selected")->dump(*selection), "Menu/Jugar");
}

TEST(UiScene, EveryFieldDumpsAndTakesBackItsOwnValue) {
  EngineWorld world;
  // The list is kept by hand: a new UI component gets this check only once its name is added here.
  // The trace names the type in a failure, as the five share one loop and one world.
  for (const char* type : {"UiCanvas", "UiImage", "UiText", "Button", "UiSelection"}) {
    SCOPED_TRACE(type);
    ExpectFieldsRoundTrip(world, type);
  }
}

TEST(UiScene, RefusesBadFieldsNamingTheObjectPathAndField) {
  struct Case {
    const char* component;
    const char* field;
    const char* why;
  };
  // Each row pairs one component that must be refused with the field to be named and a piece of
  // the reason. Several values sit just past a limit: font size 0 where 1 is the least, or a
  // reference height of 0 where it must be more. The "private" rows cover state that a scene may
  // not set, and the last row points at an object that exists but carries no Button.
  const Case cases[] = {
      {R"({"type": "UiText", "font": 12})", "UiText.font", "unknown field"},
      {R"({"type": "UiText", "alignment": "middle"})", "UiText.alignment", "\"middle\""},
      {R"({"type": "UiText", "fontSize": 0})", "UiText.fontSize", "at least 1"},
      {R"({"type": "UiImage", "fillAmount": 1.5})", "UiImage.fillAmount", "from 0 to 1"},
      {R"({"type": "UiImage", "size": [10, -1]})", "UiImage.size", "at least 0"},
      {R"({"type": "UiCanvas", "referenceSize": [1280, 0]})", "UiCanvas.referenceSize",
       "more than 0"},
      {R"({"type": "Button", "highlighted": true})", "Button.highlighted", "private"},
      {R"({"type": "Button", "selected": true})", "Button.selected", "private"},
      {R"({"type": "UiSelection", "first": "Pista"})", "UiSelection.first", "has no Button"},
  };
  for (const Case& c : cases) {
    // Only pieces of the message are looked for, so its wording can change as long as it still has
    // the quoted object path, the Type.field name and the reason.
    const std::string error = SceneErrorOf(OneComponentScene(c.component));
    EXPECT_NE(error.find("\"Pista/Coche\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << c.component << " -> " << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.component << " -> " << error;
  }
}
