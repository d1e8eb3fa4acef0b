#pragma once
// The kinds of missing collaborator the two-player cars report, one bit each in their
// OnceReport, after the ones every player-driven car shares.

namespace derrape::dos {

enum Aviso : unsigned {
  kSinCamara = 40,  // MiCamara; + 1 its follow camera, + 2 the chase anchor.
  kSinSeguidor,
  kSinAncla,
  kSinFaderDuelo,  // + 1 a match number outside DosPlayers.
  kPartidoFuera,
  kSinEnemigo,
  kSinHumoDano,
  kSinBotiquin,
  kSinSitioBotiquin,
  kRivalNoFutbol,
  kSinPelota,
};

}  // namespace derrape::dos
