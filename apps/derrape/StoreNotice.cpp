/*
 * Builds a small canvas with a backing image and the store's notice as text, and a timer component
 * on its root object takes it away again.
 */
#include "apps/derrape/StoreNotice.h"

#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace derrape {

namespace {

// Removes its object once its time on screen is over.
class NoticeTimer : public Component {
 public:
  float left = kStoreNoticeSeconds;
  void Frame(float dt) override {
    // Counts the frame times handed in: at 1/60 s a frame, 12 seconds last about 720 frames.
    left -= dt;
    if (left <= 0) GetWorld().Destroy(GetObject());
  }
};

}  // namespace

void ShowStoreNotice(World& world) {
  const std::string& notice = world.GetStore().Notice();
  if (notice.empty()) return;
  Object& root = world.CreateObject(kStoreNoticeObject);
  // Without this a scene change would remove the notice before its time is up.
  root.SetSurvivesLoad(true);
  root.Add<UiCanvas>().order = 2000;  // Above the game's own canvases and the faders.
  root.Add<NoticeTimer>();
  const Vec2 size(1240, 120);
  auto& back = world.CreateObject("Fondo", &root).Add<UiImage>();
  back.anchor = back.pivot = Vec2(0.5f, 1);
  back.position = Vec2(0, -8);
  back.size = size;
  back.color = Color{0.05f, 0.05f, 0.08f, 0.9f};
  auto& text = world.CreateObject("Texto", &root).Add<UiText>();
  text.anchor = text.pivot = Vec2(0.5f, 1);
  text.position = Vec2(0, -8);
  // 24 narrower than the backing with the same centred pivot, which leaves a margin of 12 on each
  // side.
  text.size = size - Vec2(24, 0);
  text.fontSize = 20;
  text.color = Color{1, 0.85f, 0.2f, 1};
  text.text = notice;
}

}  // namespace derrape
