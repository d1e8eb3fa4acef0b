// The level-select markers through the real loop: lock colours and pictures following the
// progress every frame, the series bars' widths, and the progress percentage's rounding.
#include <gtest/gtest.h>

#include <string>

#include "../GameWorld.h"
#include "engine/store/Store.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "game/menu/BloqueadoTexto.h"
#include "game/menu/CompletadoSerie.h"
#include "game/menu/progreso.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// Checks the markers that show progress in the menu: percentage, series bars, level locks, match
// labels and the descriptions of the selected button. MarksScene fills the store, builds a game
// state with the markers of the test and runs a frame, after which the texts, colours, pictures
// and sizes can be read. Later changes go through the game state and need one more frame to reach
// the markers that follow it. Descriptions change with the selection instead, at once and with no
// frame in between.
std::string Bools(int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + "false";
  return s + "]";
}

// A game state of `niveles` levels with levels 1..completos completed, and `marks`: the
// objects of the markers under test.
struct MarksScene {
  // The marker JSON goes in as children of Interfaz, so a marker named "P" is found at Interfaz/P.
  // Several markers are separated by commas inside `marks`.
  MarksScene(int niveles, int completos, const std::string& marks) {
    // Store keys count from 0, so 3 completed levels are Nivel0 to Nivel2.
    for (int n = 0; n < completos; ++n) g.world().GetStore().Set("Nivel" + std::to_string(n), 1);
    g.Build(R"({"objects": [
      {"name": "EstadoJuego", "components": [{"type": "EstadoJuego",
        "bloqueados": )" +
            Bools(niveles) + R"(, "completados": )" + Bools(niveles) + R"(}]},
      {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [)" +
            marks + R"(]}]})");
    // One frame starts the game state, which loads the stored progress, and brings the markers up
    // to date with it.
    g.Run(1, 0.02f);
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  }
  template <class T>
  T* At(const std::string& name) {
    // Looks the object up on each call and dereferences it unchecked, so `name` must be one of the
    // objects passed in `marks`.
    return g.world().Find("Interfaz/" + name)->Get<T>();
  }
  GameWorld g;
  EstadoJuego* estado = nullptr;
};

}  // namespace

TEST(progreso, RoundsToTheNearestPercentAndAHalfToEven) {
  struct Caso {
    int completos, niveles;
    const char* texto;
  };
  // 1 of 60 is 1.67 and gives 2. The exact halves go to the even neighbour: 1 of 8 is 12.5 and
  // gives 12, 3 of 8 is 37.5 and gives 38. Plain rounding up would show 13 for the first.
  const Caso casos[] = {{24, 60, "PROGRESS 40%"}, {1, 60, "PROGRESS 2%"},
                        {1, 8, "PROGRESS 12%"},   {3, 8, "PROGRESS 38%"},
                        {0, 60, "PROGRESS 0%"},   {60, 60, "PROGRESS 100%"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    MarksScene s(c.niveles, c.completos,
                 R"({"name": "P", "components": [{"type": "UiText"}, {"type": "progreso"}]})");
    EXPECT_EQ(s.At<UiText>("P")->text, c.texto);
    // The field holds the number of completed levels, not the percentage: 24 for the 40% case.
    EXPECT_EQ(s.At<progreso>("P")->total, static_cast<float>(c.completos));
  }
}

TEST(progreso, FollowsACompletionAtOnce) {
  // 23 of 60 is 38.33 and shows 38; the 24th level makes it exactly 40.
  MarksScene s(60, 23,
               R"({"name": "P", "components": [{"type": "UiText"}, {"type": "progreso"}]})");
  EXPECT_EQ(s.At<UiText>("P")->text, "PROGRESS 38%");
  ASSERT_TRUE(s.estado->CompletarNivel(24));
  s.g.Run(1, 0.02f);
  EXPECT_EQ(s.At<UiText>("P")->text, "PROGRESS 40%");
}

TEST(CompletadoSerie, TheBarIs95WideForAWholeSeries) {
  struct Caso {
    int inicio, fin, completos;
    float anchura;
  };
  // Levels 1..completos are completed.
  const Caso casos[] = {{16, 30, 20, 5 * 95.0f / 15},
                        {16, 30, 30, 95},
                        {16, 30, 15, 0},
                        {1, 15, 60, 95},
                        {30, 16, 60, 0},
                        {46, 75, 60, 15 * 95.0f / 30}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.inicio) + ".." + std::to_string(c.fin) + " with " +
                 std::to_string(c.completos));
    MarksScene s(60, c.completos,
                 R"({"name": "S", "components": [{"type": "UiImage"}, {"type": "CompletadoSerie",
                   "nivelInicio": )" +
                     std::to_string(c.inicio) + R"(, "nivelFin": )" + std::to_string(c.fin) +
                     "}]}");
    EXPECT_FLOAT_EQ(s.At<UiImage>("S")->size.x, c.anchura);
    // The height stays at 10 whatever the width, even for an empty bar.
    EXPECT_FLOAT_EQ(s.At<UiImage>("S")->size.y, 10);
  }
}

TEST(LevelLocks, TextsAndPicturesFollowTheProgressEveryFrame) {
  // Nothing is completed at first, so level 1 is open and level 2 locked. Level 21 lies one past
  // the table. Candado shows whether level 2 is locked, Hecho whether level 1 is completed.
  MarksScene s(20, 0, R"(
    {"name": "T1", "components": [{"type": "UiText"}, {"type": "BloqueadoTexto", "nivel": 1}]},
    {"name": "T2", "components": [{"type": "UiText"}, {"type": "BloqueadoTexto", "nivel": 2}]},
    {"name": "Fijo", "components": [{"type": "UiText"}, {"type": "Bloqueado", "nivel": 2}]},
    {"name": "Fuera", "components": [{"type": "UiText"}, {"type": "BloqueadoTexto", "nivel": 21}]},
    {"name": "Candado", "components": [{"type": "UiImage"}, {"type": "BloqueadoBotonCampeonato",
      "nivel": 2, "ImagenBloqueo": "candado", "ImagenNormal": "boton"}]},
    {"name": "Hecho", "components": [{"type": "UiImage"}, {"type": "BloqueadoBoton",
      "nivel": 1, "ImagenCompleto": "estrella", "ImagenNormal": "boton"}]})");
  // Grey marks a locked level, black an open one.
  const Color gris{0.5f, 0.5f, 0.5f, 1};
  const Color negro{0, 0, 0, 1};
  EXPECT_EQ(s.At<UiText>("T1")->color, negro);
  EXPECT_EQ(s.At<UiText>("T2")->color, gris);
  EXPECT_EQ(s.At<UiText>("Fijo")->color, gris);
  // A level outside the table is shown as locked, and the mistake is logged.
  EXPECT_EQ(s.At<UiText>("Fuera")->color, gris);
  EXPECT_TRUE(s.g.Logged("level 21 is not in the level table of 20 levels"));
  EXPECT_EQ(s.At<UiImage>("Candado")->picture->name, "candado");
  EXPECT_EQ(s.At<UiImage>("Hecho")->picture->name, "boton");

  // One call changes both kinds of marker: level 1 becomes completed, which changes Hecho, and
  // level 2 opens, which changes T2 and Candado.
  ASSERT_TRUE(s.estado->CompletarNivel(1));
  s.g.Run(1, 0.02f);
  EXPECT_EQ(s.At<UiText>("T2")->color, negro);
  EXPECT_EQ(s.At<UiText>("Fijo")->color, gris);  // Bloqueado sets itself once, at the start.
  EXPECT_EQ(s.At<UiImage>("Candado")->picture->name, "boton");
  EXPECT_EQ(s.At<UiImage>("Hecho")->picture->name, "estrella");
}

TEST(LevelLocks, WithNoGameStateAMarkerSwitchesItselfOff) {
  GameWorld g;
  // Red is neither the grey nor the black a marker sets, so any write to the text would show.
  g.Build(R"({"objects": [{"name": "T", "components": [{"type": "UiText", "color": [1, 0, 0, 1]},
    {"type": "BloqueadoTexto", "nivel": 2}]}]})");
  // The second frame shows that the marker stays idle after the frame in which it started.
  g.Run(2, 0.02f);
  // Switched off does not mean removed: the component is still on its object.
  EXPECT_FALSE(g.world().Find("T")->Get<BloqueadoTexto>() == nullptr);
  EXPECT_EQ(g.world().Find("T")->Get<UiText>()->color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(g.Logged("no EstadoJuego object; the marker is switched off"));
}

TEST(informacion, SelectedItShowsItsTextDeselectedItEmptiesBothTexts) {
  GameWorld g;
  // A names its two texts by path; B has no description, so selecting it does nothing but take the
  // selection from A.
  g.Build(R"({"objects": [{"name": "Interfaz", "components": [{"type": "UiCanvas"},
      {"type": "UiSelection"}], "children": [
    {"name": "A", "components": [{"type": "UiImage", "position": [0, 100]}, {"type": "Button"},
      {"type": "informacion", "texto": "Interfaz/T1", "texto2": "Interfaz/T2",
       "txtinformacion": "LEVEL 1"}]},
    {"name": "B", "components": [{"type": "UiImage", "position": [0, -100]}, {"type": "Button"}]},
    {"name": "T1", "components": [{"type": "UiText", "text": "scene text"}]},
    {"name": "T2", "components": [{"type": "UiText"}]}]}]})");
  g.Run(1, 0.02f);
  UiSelection* seleccion = g.world().Find("Interfaz")->Get<UiSelection>();
  UiText* t1 = g.world().Find("Interfaz/T1")->Get<UiText>();
  UiText* t2 = g.world().Find("Interfaz/T2")->Get<UiText>();
  ASSERT_TRUE(seleccion->Select(g.world().Find("Interfaz/A")));
  // The description goes to `texto2` while `texto` keeps what the scene gave it. Losing the
  // selection empties both, including the scene's own text.
  EXPECT_EQ(t2->text, "LEVEL 1");
  EXPECT_EQ(t1->text, "scene text");
  ASSERT_TRUE(seleccion->Select(g.world().Find("Interfaz/B")));
  EXPECT_EQ(t1->text, "");
  EXPECT_EQ(t2->text, "");
  // Another button's selection leaves what others wrote alone.
  t1->text = "kept";
  // A lost the selection in the step before and has nothing left to clear, so the text written
  // since then must survive.
  ASSERT_TRUE(seleccion->Select(g.world().Find("Interfaz/B")));
  EXPECT_EQ(t1->text, "kept");
}

TEST(TwoPlayerMarks, MatchButtonsScoreAndDescriptionsFollowTheResults) {
  GameWorld g;
  // The child text of M2 starts white, so the grey and black checked below can only be set by the
  // marker. The single level is there to complete the game state; the test is about the four
  // matches.
  g.Build(R"({"objects": [
    {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", "bloqueados": [false],
      "completados": [false], "DosPlayers": [0, 0, 0, 0]}]},
    {"name": "Interfaz", "components": [{"type": "UiCanvas"}, {"type": "UiSelection"}],
     "children": [
      {"name": "Puntos", "components": [{"type": "UiText"}, {"type": "multiprogreso"}]},
      {"name": "Info", "components": [{"type": "UiText"}]},
      {"name": "M2", "components": [{"type": "UiImage", "position": [0, 100]}, {"type": "Button"},
        {"type": "MultiBloqueadoBoton", "nivel": 2},
        {"type": "multiinformacion", "nivel": 2, "texto": "Interfaz/Info"}],
       "children": [{"name": "T", "components": [{"type": "UiText", "color": [1, 1, 1, 1]}]}]},
      {"name": "Batalla", "components": [{"type": "UiImage", "position": [0, 0]},
        {"type": "Button"}, {"type": "batallaInformacion", "texto": "Interfaz/Info"}]},
      {"name": "Futbol", "components": [{"type": "UiImage", "position": [0, -100]},
        {"type": "Button"}, {"type": "futbolInformacion", "texto": "Interfaz/Info"}]}]}]})");
  // Stored results: match 2 won by player 2, match 3 by player 1, match 4 by player 1.
  g.world().GetStore().Set("DosPlayers1", 2);
  // Keys count from 0 here too: DosPlayers2 is match 3. Match 1 gets no entry and counts for
  // neither player.
  g.world().GetStore().Set("DosPlayers2", 1);
  g.world().GetStore().Set("DosPlayers3", 1);
  g.Run(1, 0.02f);
  // Takes the full path, unlike At, and looks the text up afresh on each call.
  auto texto = [&](const std::string& path) { return g.world().Find(path)->Get<UiText>(); };
  UiSelection* seleccion = g.world().Find("Interfaz")->Get<UiSelection>();
  // Matches 3 and 4 make 2 for player 1, match 2 makes 1 for player 2.
  EXPECT_EQ(texto("Interfaz/Puntos")->text, "PLAYER1 2 PLAYER2 1");
  EXPECT_EQ(texto("Interfaz/M2/T")->text, "P2");
  // Grey means the match is decided, as with the locked levels.
  EXPECT_EQ(texto("Interfaz/M2/T")->color, (Color{0.5f, 0.5f, 0.5f, 1}));

  struct Caso {
    const char* boton;
    const char* info;
  };
  const Caso casos[] = {{"Interfaz/M2", "PLAYER 2 HAS WON!"},
                        {"Interfaz/Batalla", "DESTROY YOUR OPONENT"},
                        {"Interfaz/Futbol", "SOCCER GAME"}};
  for (const Caso& c : casos) {
    ASSERT_TRUE(seleccion->Select(g.world().Find(c.boton)));
    // All three buttons write to the same text. The one losing the selection must empty it before
    // the new one writes, or the text would end up empty here.
    EXPECT_EQ(texto("Interfaz/Info")->text, c.info) << c.boton;
  }
  // Selecting nothing still takes the selection from Futbol, which clears its description.
  ASSERT_TRUE(seleccion->Select(nullptr));
  EXPECT_EQ(texto("Interfaz/Info")->text, "");

  // Erased: the match shows its number in black and its plain description.
  g.world().Find("EstadoJuego")->Get<EstadoJuego>()->MultiBorrar();
  // The score and the match label pick up the erased results in this frame.
  g.Run(1, 0.02f);
  EXPECT_EQ(texto("Interfaz/Puntos")->text, "PLAYER1 0 PLAYER2 0");
  EXPECT_EQ(texto("Interfaz/M2/T")->text, "2");
  EXPECT_EQ(texto("Interfaz/M2/T")->color, (Color{0, 0, 0, 1}));
  // Nothing was selected since the null selection above, so this is a new selection and writes the
  // description for the result as it now stands.
  ASSERT_TRUE(seleccion->Select(g.world().Find("Interfaz/M2")));
  EXPECT_EQ(texto("Interfaz/Info")->text, "MULTIPLAYER RACE 2");
}
