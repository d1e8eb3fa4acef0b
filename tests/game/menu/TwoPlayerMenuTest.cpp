// The menu's two-player screens built from the level table: every match button stores its match
// and scene and opens both players' car screen only while the match is undecided, the battles
// always open it; and, through the real loop, a match chosen and raced by script comes back to
// the menu's return screen with its result, and the two-player screen marks it won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../LevelRun.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/level/ArenaEscena.h"
#include "game/level/DueloEscena.h"
#include "game/level/FutbolEscena.h"
#include "game/level/MenuEscena.h"
#include "game/menu/UIManager.h"
#include "game/menu/multiinformacion.h"
#include "game/state/EstadoJuego.h"
#include "game/twoplayer/Car2DControllerP1.h"
#include "game/twoplayer/WayPointP1.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

const Color kGris{0.5f, 0.5f, 0.5f, 1};
const Color kNegro{0, 0, 0, 1};

struct Partida {
  Partida() {
    RegisterLevelScenes(g.world(), LevelContentForTests());
    RegisterMenuScene(g.world(), LevelContentForTests());
    g.world().LoadSceneNow("Portada");
    g.Run(10);
  }
  World& w() { return g.world(); }
  bool RunUntil(const std::string& scene, int frames) {
    for (int i = 0; i < frames && w().CurrentScene() != scene; ++i) g.Run(1);
    return w().CurrentScene() == scene;
  }
  // A touch on the canvas point `at` (from the centre, y up) of the 1280 x 720 screen.
  void Tap(Vec2 at) {
    const Vec2 screen(640 + at.x, 360 - at.y);
    g.input().Touch(0, TouchPhase::kBegan, screen);
    g.Run(1);
    g.input().Touch(0, TouchPhase::kEnded, screen);
    g.Run(5);
  }
  UIManager& Manager() { return *w().Find("Camara")->Get<UIManager>(); }
  EstadoJuego& Estado() { return *w().Find("EstadoJuego")->Get<EstadoJuego>(); }
  Object& Pieza(const std::string& name) {
    Object* o = w().Find("Interfaz/" + name);
    if (!o) ADD_FAILURE() << "no menu piece " << name;
    return o ? *o : *w().Find("Interfaz");
  }
  UiText& Texto(const std::string& name) { return *Pieza(name).Get<UiText>(); }
  UiText& Etiqueta(int partido) {
    const std::string n = "Partido" + std::to_string(partido);
    return Texto(n + "/" + n + "Texto");
  }

  GameWorld g;
};

// Where the match buttons stand on the two-player screen.
Vec2 SitioPartido(int partido) {
  const int columna = (partido - 1) % 6;
  const int fila = (partido - 1) / 6;
  return {-400.0f + 160.0f * static_cast<float>(columna),
          155.0f - 95.0f * static_cast<float>(fila)};
}

// Drops `coche` into each waypoint of the racing line in turn, one frame each, `vueltas` times.
void Recorrer(GameWorld& g, Object& coche, const std::vector<WayPoint*>& path, int vueltas) {
  for (int v = 0; v < vueltas; ++v) {
    for (const WayPoint* wp : path) {
      coche.GetTransform().SetPosition(wp->GetTransform().Position());
      coche.Get<Body>()->SetVelocity(Vec2(0, 0));
      g.Run(1);
    }
  }
}

}  // namespace

TEST(TwoPlayerMenu, EachMatchButtonStoresItsMatchAndOpensTheCarsOnlyWhileUndecided) {
  Partida p;
  p.Tap({0, 0});  // The title moves on at the first touch.
  ASSERT_TRUE(p.RunUntil("Menu", 150));
  p.g.Run(40);  // The menu's fade-in.
  EXPECT_FALSE(p.g.Logged("not registered"));
  EstadoJuego& e = p.Estado();
  ASSERT_EQ(e.DosPlayers.size(), static_cast<std::size_t>(kPartidos));
  e.DosPlayers[4] = 1;  // Match 5 won by player 1, match 9 by player 2.
  e.DosPlayers[8] = 2;
  for (int partido = 1; partido <= kPartidos; ++partido) {
    SCOPED_TRACE(partido);
    const bool decidido = partido == 5 || partido == 9;
    p.Manager().CambiaEstado(pantalla::kDosJugadores);
    p.g.Run(1);
    Object& boton = p.Pieza("Partido" + std::to_string(partido));
    ASSERT_TRUE(boton.Get<Button>()->Click());
    EXPECT_EQ(e.multiNivel, partido);
    EXPECT_EQ(e.escena2, EscenaDuelo(partido));
    EXPECT_EQ(e.mensaje1, "MULTIPLAYER RACE " + std::to_string(partido));
    EXPECT_EQ(p.Manager().estadoActual,
              decidido ? pantalla::kDosJugadores : pantalla::kCocheDosJugadores);
    p.g.Run(1);
    const UiText& etiqueta = p.Etiqueta(partido);
    EXPECT_EQ(etiqueta.text, partido == 5 ? "P1" : partido == 9 ? "P2" : std::to_string(partido));
    EXPECT_EQ(etiqueta.color, decidido ? kGris : kNegro);
  }
  for (int arena = 1; arena <= kArenas; ++arena) {
    SCOPED_TRACE(arena);
    p.Manager().CambiaEstado(pantalla::kDosJugadores);
    p.g.Run(1);
    ASSERT_TRUE(p.Pieza("Batalla" + std::to_string(arena)).Get<Button>()->Click());
    EXPECT_EQ(e.escena2, EscenaArena(arena));
    EXPECT_EQ(p.Manager().estadoActual, pantalla::kCocheDosJugadores);
  }
  // Football keeps no result either: it always opens the cars, for the pitch.
  p.Manager().CambiaEstado(pantalla::kDosJugadores);
  p.g.Run(1);
  ASSERT_TRUE(p.Pieza("Futbol").Get<Button>()->Click());
  EXPECT_EQ(p.Manager().estadoActual, pantalla::kCocheDosJugadores);
  EXPECT_EQ(e.escena2, kEscenaFutbol);
  EXPECT_EQ(p.Texto("FutbolTexto").text, "SOCCER");
}

TEST(TwoPlayerMenu, AFootballMatchChosenInTheMenuIsPlayedAndComesBackWithoutAStoredResult) {
  Partida p;
  p.Tap({0, 0});
  ASSERT_TRUE(p.RunUntil("Menu", 150));
  p.g.Run(40);
  p.Tap({0, 40});  // TWO PLAYERS
  ASSERT_EQ(p.Manager().estadoActual, pantalla::kDosJugadores);
  const std::vector<int> resultados = p.Estado().DosPlayers;
  p.Tap({275, -45});  // SOCCER
  ASSERT_EQ(p.Manager().estadoActual, pantalla::kCocheDosJugadores);
  p.Tap({0, -190});  // START
  ASSERT_TRUE(p.RunUntil("Inicio", 200));
  ASSERT_TRUE(p.RunUntil(kEscenaFutbol, 400));
  p.g.Run(1);
  EstadoJuego& partido = p.Estado();
  for (int i = 0; i < 400 && !partido.carreraIniciada; ++i) p.g.Run(1);
  ASSERT_TRUE(partido.carreraIniciada);
  // One goal each, then the whistle.
  for (const char* porteria : {"PorteriaArriba", "PorteriaAbajo"}) {
    const std::string red = std::string("Circuito/Muros/") + porteria + "/" + porteria + "Gol";
    Object& pelota = *p.w().Find("Pelota");
    pelota.GetTransform().SetPosition(p.w().Find(red)->GetTransform().Position());
    p.g.Run(1);
    for (int i = 0; i < 400 && !partido.carreraIniciada; ++i) p.g.Run(1);
  }
  ASSERT_EQ(partido.golesp1, 1);
  ASSERT_EQ(partido.golesp2, 1);
  p.w().Find("CocheP1")->Get<Car2DControllerP1>()->tiempoAtras = 2;
  ASSERT_TRUE(p.RunUntil("Fin2Players", 300));
  ASSERT_TRUE(p.RunUntil("Menu", 600));
  p.g.Run(2);
  ASSERT_EQ(p.Manager().estadoActual, pantalla::kVueltaDosJugadores);
  EXPECT_EQ(p.Texto("Vuelta2Resultado").text, "GAME FINISHED!  THE GAME ENDED IN A TIE");
  EXPECT_EQ(p.Estado().DosPlayers, resultados);
}

TEST(TwoPlayerMenu, AMatchChosenInTheMenuIsRacedAndComesBackWithItsResult) {
  Partida p;
  p.Tap({0, 0});  // The title moves on at the first touch.
  ASSERT_TRUE(p.RunUntil("Menu", 150));
  p.g.Run(40);  // The menu's fade-in.
  ASSERT_EQ(p.Manager().estadoActual, pantalla::kInicio);
  EstadoJuego& e = p.Estado();

  p.Tap({0, 40});  // TWO PLAYERS
  ASSERT_EQ(p.Manager().estadoActual, pantalla::kDosJugadores);
  EXPECT_EQ(p.Texto("DosMarcador").text, "PLAYER1 0 PLAYER2 0");
  p.Tap(SitioPartido(3));
  ASSERT_EQ(p.Manager().estadoActual, pantalla::kCocheDosJugadores);
  EXPECT_EQ(e.multiNivel, 3);

  // Player 1 takes the next car, player 2 the previous one: the last.
  p.Tap({-170, 140});
  p.Tap({170, 140});
  const int ultimo = e.totalCoches - 1;
  EXPECT_EQ(e.cocheSeleccionadoMulti1P, 1);
  EXPECT_EQ(e.cocheSeleccionadoMulti2P, ultimo);
  EXPECT_EQ(e.cocheSeleccionado, 0);  // The single player's choice is left alone.
  EXPECT_FLOAT_EQ(p.Pieza("BarraSpeedMulti1P").Get<UiImage>()->size.x,
                  22.0f * static_cast<float>(e.arraySpeed[1]));
  EXPECT_FLOAT_EQ(p.Pieza("BarraSpeedMulti2P").Get<UiImage>()->size.x,
                  22.0f * static_cast<float>(e.arraySpeed[static_cast<std::size_t>(ultimo)]));

  p.Tap({0, -190});  // START
  ASSERT_TRUE(p.RunUntil("Inicio", 200));
  ASSERT_TRUE(p.RunUntil(EscenaDuelo(3), 400));
  p.g.Run(1);
  EstadoJuego& carrera = p.Estado();
  EXPECT_EQ(carrera.multiNivel, 3);
  EXPECT_EQ(carrera.cocheSeleccionadoMulti1P, 1);
  for (int i = 0; i < 400 && !carrera.carreraIniciada; ++i) p.g.Run(1);
  ASSERT_TRUE(carrera.carreraIniciada);
  const auto& path = p.w().Find("CocheP1")->Get<Car2DControllerP1>()->Path();
  ASSERT_FALSE(path.empty());
  Recorrer(p.g, *p.w().Find("CocheP2"), path, kVueltasDuelo);  // Player 2 wins.
  ASSERT_TRUE(p.RunUntil("Fin2Players", 300));
  ASSERT_TRUE(p.RunUntil("Menu", 600));
  p.g.Run(2);

  ASSERT_EQ(p.Manager().estadoActual, pantalla::kVueltaDosJugadores);
  EXPECT_EQ(p.Texto("Vuelta2Resultado").text, "RACE FINISHED!  PLAYER 2 WINS!");
  EXPECT_EQ(p.Texto("Vuelta2Marcador").text, "PLAYER1 0 PLAYER2 1");
  EXPECT_EQ(p.Estado().DosPlayers[2], 2);

  p.Tap({0, -80});  // CONTINUE
  ASSERT_EQ(p.Manager().estadoActual, pantalla::kDosJugadores);
  EXPECT_EQ(p.Etiqueta(3).text, "P2");
  EXPECT_EQ(p.Etiqueta(3).color, kGris);
  EXPECT_EQ(p.Etiqueta(1).text, "1");
  EXPECT_EQ(p.Pieza("Partido3").Get<multiinformacion>()->txtinformacion, "PLAYER 2 HAS WON!");
  EXPECT_EQ(p.Texto("DosMarcador").text, "PLAYER1 0 PLAYER2 1");
  EXPECT_EQ(p.Estado().cocheSeleccionadoMulti1P, 1);  // Kept for the next match.
  p.Tap(SitioPartido(3));                             // Decided: it cannot be raced again.
  EXPECT_EQ(p.Manager().estadoActual, pantalla::kDosJugadores);
  p.Tap(SitioPartido(4));
  EXPECT_EQ(p.Manager().estadoActual, pantalla::kCocheDosJugadores);
  p.Tap({0, -280});  // BACK
  EXPECT_EQ(p.Manager().estadoActual, pantalla::kDosJugadores);
  p.Tap({0, -280});  // BACK
  EXPECT_EQ(p.Manager().estadoActual, pantalla::kInicio);
}
