#include "game/hud/UIMover.h"

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "UIMover";
enum Aviso : unsigned { kSinEstado, kSinAudio };
}  // namespace

void UIMover::Describe(TypeBuilder<UIMover>& b) {
  b.Field("posNoVisible", &UIMover::posNoVisible)
      .Field("posVisible", &UIMover::posVisible)
      .Field("visible", &UIMover::visible)
      .Field("audios", &UIMover::audios)
      .Field("estadoJuego", &UIMover::estadoJuego);
}

void UIMover::Started() {
  audios = GetObject().GetAll<Sound>();
  elemento_ = GetObject().Get<UiElement>();
  // When no such object is found, a value already in estadoJuego is kept.
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
}

void UIMover::Frame(float) {
  const Vec3 destino = visible ? posVisible : posNoVisible;
  if (elemento_) {
    elemento_->position = Vec2(destino.x, destino.y);
  } else {
    GetTransform().SetLocalPosition(destino);
  }
  // Placed: nothing moves it again until it is shown or hidden.
  SetIdle(true);
}

void UIMover::CambiarVisibilidad(bool pVisible) {
  visible = pVisible;
  SetIdle(false);
}

void UIMover::SonidoBoton2() {
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego found; the button stays silent");
    return;
  }
  // Comes before the audios test, so a game with sound off does not report a missing Sound.
  if (!estadoJuego->EsSonido()) return;
  if (audios.empty()) {
    avisos_.Report(*this, kType, kSinAudio, "no Sound on the object; the button stays silent");
    return;
  }
  audios[0]->Play();
}

}  // namespace derrape
