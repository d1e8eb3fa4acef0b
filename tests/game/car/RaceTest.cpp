// The race logic through the real loop: the countdown and opening zoom, laps and their texts,
// the clock and the remaining time, and the race's end (won, time over) through the fader.
#include <gtest/gtest.h>

#include <algorithm>

#include "../RaceScene.h"
#include "engine/audio/Sound.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

RaceSceneOptions Race(const std::string& coche) {
  RaceSceneOptions o;
  o.coche = coche;
  return o;
}

// A race that is not timed, with three laps unless told otherwise.
RaceSceneOptions Plain(const std::string& extra = "") {
  return Race(R"("HaciaAtras": false, "Mensaje1": "WELL DONE", "Mensaje2": "Level 2",)" + extra);
}

}  // namespace

// --- Countdown ------------------------------------------------------------------------------

TEST(Countdown, ExactMultiplesOfTheIntervalLeaveTheTextsAndTheSoundsPlayOnce) {
  GameWorld g;
  RaceRig rig(g, Plain());
  // A quarter of a second is 25 hundredths, exactly, so the count lands on each boundary.
  struct Frame {
    float tiempo;
    const char* texto;
  };
  const Frame frames[] = {{25, "3"},  {50, "3"},  {75, "3"},  {100, "3"},   {125, "2"},  {150, "2"},
                          {200, "2"}, {225, "1"}, {300, "1"}, {325, "GO!"}, {400, "GO!"}};
  float tiempo = 0;
  for (const Frame& f : frames) {
    while (tiempo < f.tiempo) {
      g.Run(1, 0.25f);
      tiempo += 25;
    }
    EXPECT_EQ(rig.car->tiempoInicio, f.tiempo);
    EXPECT_EQ(rig.Text("TextoInicio").text, f.texto) << f.tiempo;
    EXPECT_EQ(rig.Text("TextoInicio (1)").text, f.texto) << f.tiempo;
    EXPECT_FALSE(rig.estado->carreraIniciada) << f.tiempo;
  }
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(rig.Field("sonido" + std::to_string(n) + "dicho"), true);
  g.Run(1, 0.25f);  // 425: the texts go and the race starts.
  EXPECT_TRUE(rig.estado->carreraIniciada);
  EXPECT_EQ(rig.Text("TextoInicio").text, "");
  EXPECT_FALSE(rig.Text("TextoInicio").Enabled());
  EXPECT_FALSE(rig.Text("TextoInicio (1)").Enabled());
  // The opening zoom grew the camera by the frame time until it passed the middle size 4.
  EXPECT_FLOAT_EQ(rig.camara->size, 4.25f);
  EXPECT_EQ(rig.Text("TextoInicio").fontSize, 55 * 3 * 1280 / 1024);
}

TEST(Countdown, TheCarWaitsForTheStartAndTheClockStandsStill) {
  GameWorld g;
  RaceRig rig(g, Plain());
  g.Run(200);  // 4 s exactly, in steps of 0.02: not yet past 400.
  EXPECT_EQ(rig.body->Velocity(), Vec2(0, 0));
  EXPECT_EQ(rig.Field("milisegundos"), 0);
  g.Run(2);
  EXPECT_TRUE(rig.estado->carreraIniciada);
  g.Run(5);
  EXPECT_GT(glm::length(rig.body->Velocity()), 0.0f);
  EXPECT_GT(rig.Field("milisegundos").get<float>(), 0.0f);
}

// --- Laps -----------------------------------------------------------------------------------

TEST(Laps, OutOfOrderWaypointsCountOnlyInOrder) {
  GameWorld g;
  RaceRig rig(g, Plain());
  struct Step {
    int wp, next, contador, vueltas;
  };
  const Step steps[] = {{0, 1, 1, 0}, {2, 1, 1, 0}, {0, 1, 1, 0}, {1, 2, 2, 0},
                        {2, 3, 3, 0}, {2, 3, 3, 0}, {3, 0, 5, 1}, {1, 0, 5, 1}};
  for (const Step& s : steps) {
    rig.Pass(s.wp);
    EXPECT_EQ(rig.car->CurrentPathObj, s.next) << "after " << s.wp;
    EXPECT_EQ(rig.car->ContadorWP, s.contador) << "after " << s.wp;
    EXPECT_EQ(rig.car->Vueltas, s.vueltas) << "after " << s.wp;
  }
}

TEST(Laps, TheLapTextAcrossAThreeLapRaceAndTheLastLapCall) {
  GameWorld g;
  RaceRig rig(g, Plain());
  const auto sounds = rig.coche->GetAll<Sound>();
  EXPECT_EQ(rig.Text("TextoVueltas").text, "LAP 1/3");
  EXPECT_EQ(rig.Text("TextoVueltas2").text, "LAP 1/3");
  rig.Lap();
  EXPECT_EQ(rig.Text("TextoVueltas").text, "LAP 2/3");
  EXPECT_NE(rig.Banner(), "LAST LAP!");
  rig.Lap();
  EXPECT_EQ(rig.Text("TextoVueltas").text, "LAP 3/3");
  EXPECT_EQ(rig.Banner(), "LAST LAP!");
  EXPECT_TRUE(sounds[9]->IsPlaying());
  EXPECT_FALSE(rig.fade->fadeOut);
  rig.Lap();
  EXPECT_EQ(rig.car->Vueltas, 3);
  EXPECT_TRUE(rig.fade->fadeOut);
  EXPECT_EQ(rig.Text("TextoVueltas").text, "LAP 3/3");
  rig.Lap();  // The race runs on under the fade; the text stays.
  EXPECT_EQ(rig.Text("TextoVueltas2").text, "LAP 3/3");
}

TEST(Laps, AOneLapRaceHasNoLapTextNoLastLapAndTheFirstLapWins) {
  GameWorld g;
  RaceRig rig(g, Plain(R"("TotalVueltas": 1,)"));
  g.Run(1);
  EXPECT_EQ(rig.Text("TextoVueltas").text, "");
  rig.Lap();
  EXPECT_EQ(rig.Text("TextoVueltas").text, "");
  EXPECT_NE(rig.Banner(), "LAST LAP!");
  EXPECT_TRUE(rig.fade->fadeOut);
  EXPECT_EQ(rig.fade->escenaSalida, "Inicio");
}

TEST(Laps, ATimedLapAddsItsSecondsOnlyInAPlainTimedRace) {
  struct Case {
    const char* name;
    const char* fields;
    float added;
  };
  const Case cases[] = {
      {"timed", R"("segundosCheckpoint": 15,)", 1500},
      {"destruction", R"("segundosCheckpoint": 15, "destruir": true,)", 0},
      {"drift challenge", R"("segundosCheckpoint": 15, "derrapar": true,)", 0},
      {"not timed", R"("segundosCheckpoint": 15, "HaciaAtras": false,)", 0},
  };
  for (const Case& c : cases) {
    GameWorld g;
    RaceRig rig(g, Race(c.fields));
    const float before = rig.car->tiempoAtras;  // The race has not started: no time runs.
    rig.Lap();
    EXPECT_FLOAT_EQ(rig.car->tiempoAtras, before + c.added) << c.name;
    EXPECT_EQ(rig.Banner() == "TIME EXTENDED!", c.added > 0) << c.name;
    EXPECT_EQ(rig.coche->GetAll<Sound>()[8]->IsPlaying(), c.added > 0) << c.name;
  }
}

// --- Clock and remaining time ---------------------------------------------------------------

TEST(Clock, AHundredFramesOfAHundredthReadExactlyOneSecond) {
  GameWorld g;
  RaceRig rig(g, Plain());
  rig.estado->carreraIniciada = true;
  g.Run(100, 0.01f);
  EXPECT_EQ(rig.Field("segundos"), 1);
  EXPECT_EQ(rig.Field("milisegundos"), 0);
  g.Run(1, 0.0f);
  EXPECT_EQ(rig.Text("TextoTiempo").text, "00:01:00");
  EXPECT_EQ(rig.estado->segundos, 1);
}

TEST(Clock, TheExcessOverASecondIsCarriedNotDropped) {
  GameWorld g;
  RaceRig rig(g, Plain());
  rig.estado->carreraIniciada = true;
  g.Run(99, 0.01f);
  ASSERT_EQ(rig.Field("milisegundos"), 99);
  g.Run(1, 0.05f);  // 99 + 5: one second and 4 hundredths.
  EXPECT_EQ(rig.Field("segundos"), 1);
  EXPECT_FLOAT_EQ(rig.Field("milisegundos").get<float>(), 4);
  g.Run(1, 0.0f);
  EXPECT_EQ(rig.Text("TextoTiempo2").text, "00:01:04");
}

TEST(Clock, SixtySecondsMakeAMinute) {
  GameWorld g;
  RaceRig rig(g, Plain());
  rig.estado->carreraIniciada = true;
  g.Run(6150, 0.01f);
  g.Run(1, 0.0f);
  EXPECT_EQ(rig.Text("TextoTiempo").text, "01:01:50");
  EXPECT_EQ(rig.estado->minutos, 1);
}

TEST(RemainingTime, TheLastTenSecondsShowInRedWithOneIntegerDigit) {
  struct Case {
    float centesimas;
    const char* texto;
    bool rojo;
  };
  const Case cases[] = {{1001, "10.0", false},  {1000, "10.0", true}, {500, "5.0", true},
                        {0, "0.0", true},       {-30, "0.0", true},   {12350, "123.5", false},
                        {30000, "300.0", false}};
  for (const Case& c : cases) {
    GameWorld g;
    RaceRig rig(g);
    rig.car->tiempoAtras = c.centesimas;
    rig.estado->carreraIniciada = true;
    g.Run(1, 0.0f);
    EXPECT_EQ(rig.Text("TextoTiempo").text, c.texto) << c.centesimas;
    EXPECT_EQ(rig.Text("TextoTiempo2").text, c.texto) << c.centesimas;
    EXPECT_EQ(rig.Text("TextoTiempo").color, c.rojo ? (Color{1, 0, 0, 1}) : kWhite) << c.centesimas;
    EXPECT_EQ(rig.Text("TextoTiempo").fontSize, static_cast<int>(55 * 1.5f * 1280 / 1024));
    EXPECT_EQ(rig.Text("TextoPos").text, "");  // No position in a timed race.
  }
}

TEST(Standings, AloneThePlayerIsFirst) {
  GameWorld g;
  RaceRig rig(g, Plain());
  g.Run(1);
  EXPECT_EQ(rig.Text("TextoPos").text, "1st");
  EXPECT_EQ(rig.Text("TextoPos2").text, "1st");
  EXPECT_EQ(rig.estado->posicion, 1);
}

// --- The end of the race --------------------------------------------------------------------

TEST(RaceEnd, AWinStoresTheLevelUnlocksTheNextAndLeavesThroughInicio) {
  GameWorld g;
  RaceRig rig(g, Plain());
  rig.estado->carreraIniciada = true;
  g.Run(25);  // 50 hundredths.
  for (int i = 0; i < 3; ++i) rig.Lap();
  const EstadoJuego& e = *rig.estado;
  EXPECT_TRUE(e.completados[1]);
  EXPECT_FALSE(e.completados[0]);
  EXPECT_FALSE(e.bloqueados[2]);
  EXPECT_EQ(rig.Stored("Nivel0"), 0);
  EXPECT_EQ(rig.Stored("Nivel1"), 1);
  EXPECT_EQ(rig.Stored("Nivel2"), 0);
  EXPECT_EQ(e.mensaje1, "WELL DONE");
  EXPECT_EQ(e.mensaje2, "Level 2");
  EXPECT_EQ(e.escena2, "Menu");
  EXPECT_EQ(e.posicion, 1);
  const auto& log = g.world().GetLog().Lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Nivel completado: 2"), log.end());
  EXPECT_EQ(e.segundos, 0);
  // The win copies the clock as it stood when the last waypoint was reached (in that frame's
  // physics step, before the frame adds its own time).
  EXPECT_FLOAT_EQ(e.milisegundos, 94);
  EXPECT_EQ(rig.fade->velocidadFade, 2);
  EXPECT_EQ(rig.fade->escenaSalida, "Inicio");
  g.Run(40, 0.02f);  // Into the closing fade: the result keeps the time at the finish line.
  EXPECT_FLOAT_EQ(e.milisegundos, 94);
  EXPECT_EQ(e.segundos, 0);
  g.Run(20, 0.02f);  // 0.5 s of delay and 0.5 s of darkening at speed 2.
  EXPECT_EQ(g.world().CurrentScene(), "Inicio");
  EXPECT_EQ(EstadoJuego::estadoJuego, &e);  // The game state came along.
}

TEST(RaceEnd, ALevelOutsideTheTableIsReportedAndStoresNothing) {
  for (int nivel : {0, 4, -1}) {
    GameWorld g;
    RaceSceneOptions o = Plain(R"("TotalVueltas": 1,)");
    RaceRig rig(g, o);
    rig.estado->Nivel = nivel;
    rig.car->Started();  // Copies Nivel again.
    rig.Lap();
    EXPECT_EQ(rig.Stored("Nivel0") + rig.Stored("Nivel1") + rig.Stored("Nivel2"), 0) << nivel;
    for (bool c : rig.estado->completados) EXPECT_FALSE(c) << nivel;
    EXPECT_TRUE(rig.fade->fadeOut) << nivel;  // The race still ends.
    EXPECT_EQ(g.CountLogged("won level " + std::to_string(nivel) + ", outside 1..3"), 1);
  }
}

TEST(RaceEnd, WinningTheLastLevelUnlocksNothingPastTheTable) {
  GameWorld g;
  RaceRig rig(g, Plain(R"("TotalVueltas": 1,)"));
  rig.estado->Nivel = 3;
  rig.car->Started();
  rig.Lap();
  EXPECT_TRUE(rig.estado->completados[2]);
  EXPECT_EQ(rig.Stored("Nivel2"), 1);
  EXPECT_EQ(rig.estado->bloqueados.size(), 3u);
}

TEST(RaceEnd, TimeOverFailsTheEventAndStoresNothing) {
  GameWorld g;
  RaceRig rig(g, Race(R"("tiempoAtras": 50,)"));
  rig.estado->carreraIniciada = true;
  g.Run(24);  // 2 hundredths left.
  EXPECT_FALSE(rig.fade->fadeOut);
  g.Run(1);
  EXPECT_TRUE(rig.fade->fadeOut);
  EXPECT_EQ(rig.estado->mensaje1, "EVENT FAILED");
  EXPECT_EQ(rig.estado->mensaje2, "Time Over");
  EXPECT_EQ(rig.estado->escena2, "Menu");
  EXPECT_EQ(rig.fade->velocidadFade, 2);
  EXPECT_EQ(rig.fade->fadeTiempo, -0.5f);
  g.Run(60);
  EXPECT_EQ(g.world().CurrentScene(), "Inicio");
  EXPECT_EQ(g.world().GetStore().Get("Nivel1"), 0);
  EXPECT_FALSE(rig.estado->completados[1]);
}

TEST(RaceEnd, ASecondEndDuringTheFadeOutDoesNothing) {
  {  // Won, then the time runs out.
    GameWorld g;
    RaceRig rig(g, Race(R"("TotalVueltas": 1, "tiempoAtras": 3000, "Mensaje1": "WON",)"));
    rig.estado->carreraIniciada = true;
    rig.Lap();
    ASSERT_TRUE(rig.fade->fadeOut);
    rig.car->tiempoAtras = 0;
    g.Run(1);
    EXPECT_EQ(rig.estado->mensaje1, "WON");
    EXPECT_LT(rig.fade->fadeTiempo, -0.9f);  // Still the win's delay of 1, not time over's 0.5.
    // The fade ends in a frame that still runs the race: the won level stays won.
    for (int f = 0; f < 200 && g.world().CurrentScene() != "Inicio"; ++f) g.Run(1);
    EXPECT_EQ(g.world().CurrentScene(), "Inicio");
    EXPECT_EQ(rig.estado->mensaje1, "WON");
  }
  {  // Out of time, then the last lap completes.
    GameWorld g;
    RaceRig rig(g, Race(R"("TotalVueltas": 1, "tiempoAtras": 0,)"));
    rig.estado->carreraIniciada = true;
    g.Run(1);
    ASSERT_TRUE(rig.fade->fadeOut);
    rig.Lap();
    EXPECT_EQ(rig.estado->mensaje1, "EVENT FAILED");
    EXPECT_FALSE(rig.estado->completados[1]);
    EXPECT_EQ(rig.Stored("Nivel1"), 0);
  }
}
