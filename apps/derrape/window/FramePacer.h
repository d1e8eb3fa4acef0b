#pragma once
// Keeps the loop at the target frame rate where presenting does not wait for the display (no
// vsync, or a display faster than the target): sleeps away what is left of each frame.
#include <SDL2/SDL.h>

#include <algorithm>

namespace derrape {

class FramePacer {
 public:
  FramePacer() : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

  // Seconds since the last call (the frame time), clamped so a stall does not jump the game.
  float Tick(float maxSeconds) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = last_ == 0 ? 0.0 : static_cast<double>(now - last_) / frequency_;
    last_ = now;
    frameStart_ = now;
    return static_cast<float>(std::clamp(dt, 0.0, static_cast<double>(maxSeconds)));
  }

  // Sleeps until 1/fps seconds after the last Tick; nothing for fps <= 0.
  void Wait(int fps) const {
    if (fps <= 0) return;
    const double period = 1.0 / fps;
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / frequency_;
    // SDL_Delay may oversleep by a millisecond; leave that to the next frame's clamp.
    if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
  }

 private:
  double frequency_;
  Uint64 last_ = 0;
  Uint64 frameStart_ = 0;
};

}  // namespace derrape
