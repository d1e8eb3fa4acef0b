// Game pads plugged in and out while the game runs, through SDL's own game-controller layer: a
// virtual pad attached mid-run is opened, takes player 1's slot and drives the built menu; pulled
// out, it lets go of everything it held; plugged in again, it drives it once more.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/derrape/GameApp.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Camera.h"
#include "game/menu/UIManager.h"

using namespace derrape;

namespace {

class PadHotplug : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    Options options;
    options.headless = true;
    options.store = "memory";
    world = MakeWorld(options);
    world->LoadSceneNow("Menu");
    source = std::make_unique<SdlInputSource>(world->GetInput());
    Frames(3);
    manager = MainCamera(*world)->GetObject().Get<UIManager>();
  }
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    source.reset();
    world.reset();
    SDL_Quit();
  }

  // What the window app does each frame: SDL's events to the input, then the frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) source->Handle(e);
      world->RunFrame(1.0f / 60);
    }
  }
  void PlugIn() {
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);  // The test's own hand on the pad's buttons.
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    Frames(1);
  }
  void PullOut() {
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    device = -1;
    Frames(1);
  }
  void Hold(SDL_GameControllerButton b, bool down) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0), 0) << SDL_GetError();
    SDL_JoystickUpdate();
  }
  void Tap(SDL_GameControllerButton b) {
    Hold(b, true);
    Frames(2);
    Hold(b, false);
    Frames(2);
  }

  std::unique_ptr<World> world;
  std::unique_ptr<SdlInputSource> source;
  UIManager* manager = nullptr;
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

}  // namespace

TEST_F(PadHotplug, APadPluggedInMidRunDrivesTheMenuAndLetsGoWhenPulledOut) {
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->estadoActual, 0);
  EXPECT_EQ(world->App().SelectedElement(), "Interfaz/Inicio0");

  PlugIn();
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // SINGLE PLAYER -> TWO PLAYERS.
  EXPECT_EQ(world->App().SelectedElement(), "Interfaz/Inicio1");
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(manager->estadoActual, 10);

  // Pulled out while the stick's button is held: nothing stays held, the selection rests.
  Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  Frames(1);
  EXPECT_TRUE(world->GetInput().PadButton(0, "DpadDown"));
  PullOut();
  EXPECT_FALSE(world->GetInput().PadButton(0, "DpadDown"));
  EXPECT_FLOAT_EQ(world->GetInput().Axis("Vertical"), 0.0f);
  const std::string resting = world->App().SelectedElement();
  Frames(60);  // Held, the selection would have moved on again after 0.4 s.
  EXPECT_EQ(world->App().SelectedElement(), resting);

  // Back in, it is player 1's pad again: its back button leaves the two-player screen.
  PlugIn();
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(manager->estadoActual, 0);
}
