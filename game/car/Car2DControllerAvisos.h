#pragma once
// The kinds of missing collaborator Car2DController reports, one bit each in its OnceReport;
// shared by the files of the controller, never included elsewhere.

namespace derrape::car2d {

inline constexpr const char* kType = "Car2DController";

enum Aviso : unsigned {
  kSinEstado,
  kSinCuerpo,
  kPocosSonidos,
  kSinEstela,
  kSinHumo,
  kSinSombra,
  kSinSprite,
  kSinFreno,
  kSinLlama,
  kSinBarra,
  kSinBanner,
  kMaterialFuera,
  kCapaDesconocida,
  kSinTextos,
  kSinCamino,
  kSinCamara,
  kSinSeguidor,
  kSinRatings,
  kSinDibujoCoche,
  kSinAncla,
  kSinFade,
  kNivelFuera,
  kSinSeleccion,
  kSinBotonResume,
  kSinBotonCamara,
  kSinBotonTipo,
  kEnemigosSinIA,
  kSinPiezaPausa,
  kSinMoverPausa,
  kEscenaSinNombre,
};

}  // namespace derrape::car2d
