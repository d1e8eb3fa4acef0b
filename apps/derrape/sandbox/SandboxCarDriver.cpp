/*
 * Finds the car controller on its own object, hands it the turbo rates once at the start, then
 * runs its frame effects on each unpaused frame.
 */
#include "apps/derrape/sandbox/SandboxCarDriver.h"

#include "engine/core/FieldChecks.h"
#include "engine/core/World.h"
#include "game/car/Car2DController.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void SandboxCarDriver::Describe(TypeBuilder<SandboxCarDriver>& t) {
  // Discharge must be above zero, while a charge rate of zero is accepted.
  CheckedField(t, "descargaTurbo", &SandboxCarDriver::descargaTurbo, Above(0.0f));
  CheckedField(t, "cargaTurbo", &SandboxCarDriver::cargaTurbo, AtLeast(0.0f));
  t.ReadOnly("coche", &SandboxCarDriver::coche_);
}

void SandboxCarDriver::Started() {
  coche_ = GetObject().Get<Car2DController>();
  if (!coche_) {
    GetWorld().GetLog().Write("SandboxCarDriver on \"" + GetObject().Path() +
                              "\": the object has no Car2DController; nothing to drive");
    return;
  }
  coche_->SetTurboRates(descargaTurbo, cargaTurbo);
  // With no such object or component `estado_` stays null, and Frame treats the game as not
  // paused.
  if (Object* o = GetWorld().Find("EstadoJuego")) estado_ = o->Get<EstadoJuego>();
}

void SandboxCarDriver::Frame(float dt) {
  if (!coche_ || (estado_ && estado_->pause)) return;
  coche_->ApagarEstelaTurbo(dt);
  coche_->Sonido();
  coche_->AnimarSalto(dt);
}

}  // namespace derrape
