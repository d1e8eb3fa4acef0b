#pragma once
// Feeds Input from SDL's events: keys by scancode (where the key is, not what it prints), the
// mouse, game pads and touches. The window app passes every polled event to Handle.
#include <cstdint>
#include <memory>

#include "engine/input/Input.h"

union SDL_Event;

namespace derrape {

class SdlInputSource {
 public:
  explicit SdlInputSource(Input& input);
  ~SdlInputSource();  // Closes the pads it opened.
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  // Translates one event into Input calls; false when it is not an input event.
  bool Handle(const SDL_Event& event);
  // SDL reports fingers as 0..1 of the window; this is the window's size in pixels.
  void SetWindowSize(int width, int height);
  // The name our key table gives an SDL scancode, or "" for keys the game does not know.
  static std::string KeyName(int scancode);

 private:
  struct Devices;                      // Open pads and fingers down, by SDL id.
  int PadSlot(std::int32_t instance);  // -1 when every slot is taken.
  int FingerId(std::int64_t finger, bool beginning);
  void ReleaseEverything();

  Input& input_;
  std::unique_ptr<Devices> devices_;
  float width_ = 1280.0f;
  float height_ = 720.0f;
};

}  // namespace derrape
