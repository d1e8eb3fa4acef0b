/*
 * Applies one player's camera type and distance to the camera, its follower and the car's chase
 * anchor. Enlazar must run first, as it stores the pointers that the two option methods use.
 * Without a camera both methods do nothing; without a follower only the tilted distance is lost.
 */
#include "game/twoplayer/CamaraJugador.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/camera/OptionFollower.h"

namespace derrape {

namespace {

constexpr int kAncla = 5;  // Child index of the chase anchor.
constexpr float kTamano[] = {4, 5, 6};
// The tilted view's follow offsets (despY, despZ) by distance.
constexpr Vec2 kDespInclinada[] = {{-4.25f, -3.25f}, {-6, -5}, {-7.25f, -6.25f}};
// The chase anchor's local position by distance.
constexpr Vec3 kAnclaPersecucion[] = {{0, -1.25f, -2}, {0, -1.75f, -3}, {0, -2.25f, -4}};

}  // namespace

int CamaraJugador::Siguiente(int opcion) {
  // Checked before the modulo, which would turn 5 into 0 instead of leaving it.
  if (opcion < 0 || opcion > 2) return opcion;
  return (opcion + 1) % 3;
}

void CamaraJugador::Enlazar(const Component& dueno, const char* tipo, Camera* camara,
                            OnceReport& avisos, unsigned avisoCamara) {
  dueno_ = &dueno;
  tipo_ = tipo;
  camara_ = camara;
  avisos_ = &avisos;
  aviso_ = avisoCamara;
  seguidor_ = camara ? camara->GetObject().GetInParent<OptionFollower>() : nullptr;
  if (!camara_) {
    avisos.Report(dueno, tipo, avisoCamara, "MiCamara is not set; the camera options do nothing");
  } else if (!seguidor_) {
    avisos.Report(dueno, tipo, avisoCamara + 1,
                  "MiCamara has no player follow camera; the tilted view keeps its offsets");
  }
}

void CamaraJugador::CambiaCamarTipo(int tipo) {
  if (camara_) SeleccionarTipoCamara(*camara_, seguidor_, tipo);  // No follower: said at start.
}

void CamaraJugador::CambiaCamaraAltura(int tipo, int distancia) {
  // Enlazar sets camara_ together with dueno_ and avisos_, so past this test the chase case can
  // use both pointers.
  if (!camara_) return;
  const bool valida = distancia >= 0 && distancia <= 2;
  // An invalid distance becomes 0 only to keep the cast in range; the cases test valida before
  // they read a table with i.
  const auto i = static_cast<std::size_t>(valida ? distancia : 0);
  switch (tipo) {
    case 0:
      if (valida) camara_->size = kTamano[i];
      break;
    case 1:
      if (!seguidor_) break;
      if (valida) {
        seguidor_->despY = kDespInclinada[i].x;
        seguidor_->despZ = kDespInclinada[i].y;
      }
      seguidor_->Actualiza();
      break;
    case 2:
      if (!valida) break;
      if (Object* ancla = dueno_->GetObject().Child(kAncla)) {
        ancla->GetTransform().SetLocalPosition(kAnclaPersecucion[i]);
      } else {
        // Numbered from the base passed to Enlazar: with kSinCamara = 40 this is 42, kSinAncla.
        avisos_->Report(*dueno_, tipo_, aviso_ + 2,
                        "no chase anchor at child 5; the chase view stays");
      }
      break;
    default:
      break;
  }
}

}  // namespace derrape
