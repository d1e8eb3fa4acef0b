#pragma once
// What the game asks of the application around it: quit, full screen, the cursor, web pages,
// the screen size and the target frame rate, and which UI element is selected. The window
// backend carries these out; headless runs keep them as state so tests and reports can see them.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace derrape {

class AppState {
 public:
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool f) { fullScreen_ = f; }
  bool CursorVisible() const { return cursorVisible_; }
  void SetCursorVisible(bool v) { cursorVisible_ = v; }
  bool CursorLocked() const { return cursorLocked_; }
  void SetCursorLocked(bool l) { cursorLocked_ = l; }

  // Asks the system browser to open `url`; the backend drains the queue.
  void OpenUrl(std::string url) {
    if (opened_.size() < kOpenedKept) opened_.push_back(url);
    urls_.push_back(std::move(url));
  }
  std::vector<std::string> TakeUrls() { return std::exchange(urls_, {}); }
  const std::vector<std::string>& PendingUrls() const { return urls_; }
  // Every page asked for since the start, in order (the first kOpenedKept of them).
  const std::vector<std::string>& UrlsOpened() const { return opened_; }
  static constexpr std::size_t kOpenedKept = 100;

  // The path of the selected UI element; empty when nothing is selected.
  const std::string& SelectedElement() const { return selected_; }
  void SetSelectedElement(std::string path) { selected_ = std::move(path); }

  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  void SetScreenSize(int w, int h) {
    width_ = w;
    height_ = h;
  }

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  bool quitRequested_ = false;
  bool fullScreen_ = false;
  bool cursorVisible_ = true;
  bool cursorLocked_ = false;
  std::vector<std::string> urls_;
  std::vector<std::string> opened_;
  std::string selected_;
  int width_ = 1280;
  int height_ = 720;
  int targetFrameRate_ = 60;
};

}  // namespace derrape
