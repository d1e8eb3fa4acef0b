/*
 * Draws a racer's life as a bar by scaling its own object and colouring its sprite. The racer is
 * looked up once at the start, and its life is read afresh every frame.
 */
#include "game/hud/CalculaVida.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/race/Corredor.h"

namespace derrape {

namespace {

constexpr const char* kType = "CalculaVida";
enum Aviso : unsigned { kSinSprite, kSinCoche };

constexpr float kAlto = 0.1f;  // The bar's height scale.
constexpr Color kVerde{0, 0.5f, 0, 1};
constexpr Color kAmarillo{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color kRojo{1, 0, 0, 1};

}  // namespace

void CalculaVida::Started() {
  sprite = GetObject().Get<Sprite>();
  if (!sprite) avisos_.Report(*this, kType, kSinSprite, "no Sprite on the bar; it is not coloured");
  coche_ = GetObject().GetInParent<Corredor>();
  if (!coche_) {
    avisos_.Report(*this, kType, kSinCoche,
                   "no CocheAI4 on the bar or above it; it stays as it is");
  }
  Actualizar();
}

void CalculaVida::Frame(float) { Actualizar(); }

void CalculaVida::Actualizar() {
  if (!coche_) return;
  const float v = coche_->Vida();
  // A life of 40 gives a width of 0.4; zero or less gives 0, so the bar never mirrors to a
  // negative width.
  GetTransform().SetLocalScale(Vec3(v > 0 ? v / 100 : 0, kAlto, 1));
  // A bar marked `sombra` follows the width but keeps its own colour.
  if (sombra || !sprite) return;
  // Outside 0..100 the colour is left as it is.
  if (v > 75 && v <= 100) {
    sprite->color = kVerde;
  } else if (v > 40 && v <= 75) {
    sprite->color = kAmarillo;
  } else if (v > 0 && v <= 40) {
    sprite->color = kRojo;
  }
}

}  // namespace derrape
