#pragma once
// The race HUD's texts: laps, the race clock, the remaining time and the position. Shared by
// the car controllers of every mode; each short enough to stay in a string's own buffer.
#include <string>

namespace derrape {

// "LAP n/total" with n the lap being driven (never past the last); empty for a one-lap race.
std::string TextoDeVueltas(int vueltas, int totalVueltas);
// The race clock "mm:ss:hh": minutes and seconds with at least two digits, then the whole
// hundredths with two.
std::string TextoReloj(float minutos, float segundos, float milisegundos);
// The remaining time of a timed race, in seconds to the nearest tenth: at least two integer
// digits above 10 seconds (1000 hundredths), at least one from there down.
std::string TextoTiempoRestante(float centesimas);
// The last 10 seconds of a timed race, shown in red.
bool UltimosSegundos(float centesimas);
// "1st" to "5th"; null for any other position (the texts keep what they show).
const char* TextoPosicion(int posicion);

}  // namespace derrape
