#pragma once
// What the files of Car2DController share, never included elsewhere: its type name, the wait
// of a win, and the kinds of missing collaborator it reports (one bit each in its OnceReport).

namespace derrape::car2d {

inline constexpr const char* kType = "Car2DController";
// A won level leaves for the message scene after this many seconds.
inline constexpr float kEsperaGanar = 1;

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
