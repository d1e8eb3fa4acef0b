#pragma once
// The car tables: a car's five ratings (1 to 10) turned into driving values, shared by every
// car controller of the game. A rating outside 1..10 takes the row marked other. Each
// controller applies its own offsets (the single-player car drives 4 slower with 30 less thrust
// than the base row).
#include <optional>
#include <string>

namespace derrape {

class EstadoJuego;

struct FilaVelocidad {
  float velocidadMaxima;  // Base top speed, world units per second.
  float aceleracion;      // Base thrust.
};

struct FilaNitro {
  float descargaTurbo;  // Charge lost per second while the turbo runs, over 4.
  float cargaTurbo;     // Charge gained per second while it does not.
};

FilaVelocidad TablaVelocidad(int rating);
float TablaGiro(int rating);   // Degrees per second for full steering; negative.
float TablaDrift(int rating);  // driftFactor2: share of sideways speed kept per step sliding.
FilaNitro TablaNitro(int rating);
float TablaDamage(int rating);  // Factor of the harm done to a rammed car.

// Camera distance option (0 near, 1 middle, 2 far) to the main camera's orthographic size;
// none for any other option, which leaves the camera as it is.
std::optional<float> TablaDistanciaCamara(int distanciaCamara);

// The five ratings of one car index, as the game state holds them.
struct RatingsCoche {
  int speed = 0;
  int giro = 0;
  int drift = 0;
  int nitro = 0;
  int damage = 0;
};

// The ratings of car `coche`, or none when a rating table of the game state has no entry
// there; `problema` then names the tables that lack it.
std::optional<RatingsCoche> RatingsDe(const EstadoJuego& estado, int coche, std::string& problema);

}  // namespace derrape
