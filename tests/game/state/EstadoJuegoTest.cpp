// The game state: progress against the store under the keys "Nivel" + i and "DosPlayers" + j,
// the singleton across scene loads, the options and the authored first scene.
#include <gtest/gtest.h>

#include <set>

#include "../GameWorld.h"
#include "engine/audio/Sound.h"
#include "engine/store/Store.h"
#include "game/state/EstadoJuego.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// A game state with `levels` levels and `matches` two-player matches, started.
class Progress : public ::testing::Test {
 protected:
  // Fills the tables with the opposite of a new game (nothing locked, everything completed,
  // matches at 7), so a value that passes a test must have come from the load. Store keys have to
  // be set before this call, because the frame it runs reads them.
  void Make(int levels = 6, int matches = 3) {
    Object& o = g.world().CreateObject("EstadoJuego");
    estado = &o.Add<EstadoJuego>();
    estado->bloqueados.assign(static_cast<std::size_t>(levels), false);
    estado->completados.assign(static_cast<std::size_t>(levels), true);
    estado->DosPlayers.assign(static_cast<std::size_t>(matches), 7);
    g.Run(1, 0.0f);  // Started: CargaDatos.
  }
  Store& store() { return g.world().GetStore(); }
  GameWorld g;
  EstadoJuego* estado = nullptr;
};

std::vector<bool> Bools(std::initializer_list<int> v) {
  std::vector<bool> out;
  for (int b : v) out.push_back(b != 0);
  return out;
}

}  // namespace

// In bloqueados 1 means locked. The first level has no predecessor and is open even with no key in
// the store.
TEST_F(Progress, AFreshStoreOpensOnlyTheFirstLevel) {
  Make();
  EXPECT_EQ(estado->bloqueados, Bools({0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(estado->completados, Bools({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(estado->DosPlayers, (std::vector<int>{0, 0, 0}));
}

// Keys count from 0, so "Nivel4" fills index 4 and opens index 5. Index 4 itself stays locked
// although completed, because a level opens on the key before its own and "Nivel3" is absent.
TEST_F(Progress, TheLoneNivel4KeyCompletesLevel5AndOpensLevel6) {
  store().Set("Nivel4", 1);
  store().Set("DosPlayers0", 2);
  store().Set("DosPlayers1", 1);
  store().Set("DosPlayers2", 3);  // Not a result: counts as not won.
  Make();
  EXPECT_EQ(estado->completados, Bools({0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(estado->bloqueados, Bools({0, 1, 1, 1, 1, 0}));
  EXPECT_EQ(estado->DosPlayers, (std::vector<int>{2, 1, 0}));
}

TEST_F(Progress, GuardaDatosWritesEveryLevelAndMatch) {
  Make(3, 2);
  estado->completados = Bools({1, 0, 1});
  estado->DosPlayers = {2, 5};
  // The 5 is no match result and is written as 0, the same rule the load applies. Comparing the
  // whole store also catches any stray key.
  estado->GuardaDatos();
  EXPECT_EQ(
      store().All(),
      (std::map<std::string, int>{
          {"DosPlayers0", 2}, {"DosPlayers1", 0}, {"Nivel0", 1}, {"Nivel1", 0}, {"Nivel2", 1}}));
}

// The unrelated key "Otra" goes too, so the whole store is emptied and not just the level keys.
// Match results survive because they are written back from memory; MultiBorrar is what zeroes
// those.
TEST_F(Progress, BorrarDeletesEverythingThenStoresExplicitZeros) {
  store().Set("Nivel0", 1);
  store().Set("Otra", 9);
  Make(3, 2);
  // Set after Make, since the load would have replaced them with 0.
  estado->DosPlayers = {1, 2};
  estado->Borrar();
  EXPECT_EQ(
      store().All(),
      (std::map<std::string, int>{
          {"DosPlayers0", 1}, {"DosPlayers1", 2}, {"Nivel0", 0}, {"Nivel1", 0}, {"Nivel2", 0}}));
  EXPECT_EQ(estado->bloqueados, Bools({0, 1, 1}));
  estado->MultiBorrar();
  EXPECT_EQ(store().Get("DosPlayers0"), 0);
  EXPECT_EQ(store().Get("DosPlayers1"), 0);
}

TEST_F(Progress, TablesOfTheWrongSizeAreReportedNotFatal) {
  Object& o = g.world().CreateObject("EstadoJuego");
  estado = &o.Add<EstadoJuego>();
  estado->bloqueados.assign(4, true);
  estado->completados.assign(2, false);
  // Index 2 lies past the two entries of completados, yet the key still opens level index 3: the
  // locks follow bloqueados' own length.
  store().Set("Nivel2", 1);
  g.Run(1, 0.0f);
  EXPECT_EQ(estado->bloqueados, Bools({0, 1, 1, 0}));
  EXPECT_TRUE(g.Logged("completados has 2 entries, fewer than the 4 of bloqueados"));
  // With no levels there is no first one to open, so both calls must cope with an empty table.
  estado->bloqueados.clear();
  estado->CargaDatos();
  estado->Borrar();
  EXPECT_TRUE(g.Logged("bloqueados is empty"));
}

TEST(EstadoJuegoOptions, SoundToggleAndMusic) {
  GameWorld g;
  Object& o = g.world().CreateObject("EstadoJuego");
  auto& musica = o.Add<Sound>();
  musica.loop = true;
  // No frame is run before the checks below, so the frame rate and the silencing of the music are
  // already settled when Add returns. The Sound has to be on the object by then.
  auto& estado = o.Add<EstadoJuego>();
  EXPECT_EQ(g.world().App().TargetFrameRate(), 60);
  EXPECT_FALSE(musica.Enabled());  // Sound off: the music was stopped and disabled.
  estado.CambiaSonido();
  EXPECT_TRUE(estado.EsSonido());
  estado.CambiaSonido();
  EXPECT_FALSE(estado.EsSonido());
  // Plays although the sound option was just switched off: the method does not consult it. The
  // single play counted below also shows that the toggles started nothing.
  estado.IniciarMusica();
  EXPECT_TRUE(musica.IsPlaying());
  estado.IniciarMusica();  // Already playing: not restarted.
  EXPECT_EQ(musica.PlayCount(), 1);
  estado.PararMusica();
  EXPECT_FALSE(musica.IsPlaying());
  EXPECT_FALSE(musica.Enabled());
}

TEST(EstadoJuegoSingleton, ALaterCopyDestroysItselfAndTheFirstKeepsItsState) {
  {
    GameWorld g;
    g.world().LoadSceneNow("Portada");
    g.Run(1);  // Started: its progress is loaded from the store.
    EstadoJuego* first = EstadoJuego::estadoJuego;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetObject().SurvivesLoad());
    // Changed only after the first frame, as loading the progress would overwrite completados.
    // None of it is saved, so the values can survive only in the object itself.
    first->sonido = true;
    first->completados[0] = true;
    first->cocheSeleccionado = 3;
    g.world().LoadScene("Portada");  // The scene entered again, with its own copy.
    g.Run(1);
    EXPECT_EQ(EstadoJuego::estadoJuego, first);
    int copies = 0;
    // Find returns a single object, so the roots are counted by name to expose a leftover copy.
    for (const auto& root : g.world().Roots()) copies += root->Name() == "EstadoJuego";
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(g.world().Find("EstadoJuego"), &first->GetObject());
    EXPECT_TRUE(first->sonido);
    EXPECT_TRUE(first->completados[0]);
    EXPECT_EQ(first->cocheSeleccionado, 3);
  }
  EXPECT_EQ(EstadoJuego::estadoJuego, nullptr);  // Gone with its world.
}

// Unlike a second copy in the same world, this one is kept. When world b ends, its state must not
// clear the class-wide pointer, which still belongs to a.
TEST(EstadoJuegoSingleton, AGameStateInASecondWorldServesThatWorldOnly) {
  GameWorld a;
  a.world().CreateObject("EstadoJuego").Add<EstadoJuego>();
  {
    GameWorld b;
    Object& o = b.world().CreateObject("EstadoJuego");
    o.Add<EstadoJuego>();
    b.Run(1);
    EXPECT_FALSE(o.Destroyed());
    EXPECT_TRUE(b.Logged("another world's game state is the class-wide one"));
  }
  ASSERT_NE(EstadoJuego::estadoJuego, nullptr);
  EXPECT_EQ(&EstadoJuego::estadoJuego->GetWorld(), &a.world());
}

TEST(Portada, TheAuthoredTablesFitTogether) {
  GameWorld g;
  g.world().LoadSceneNow("Portada");
  g.Run(1);
  const EstadoJuego& e = *EstadoJuego::estadoJuego;
  EXPECT_GE(e.bloqueados.size(), 60u);
  EXPECT_EQ(e.bloqueados.size() % 15, 0u);  // Whole series of fifteen.
  // The load walks the levels of bloqueados and reports a shorter completados, so the authored
  // table may be longer but not shorter.
  EXPECT_GE(e.completados.size(), e.bloqueados.size());
  EXPECT_GE(e.DosPlayers.size(), 12u);
  EXPECT_EQ(e.arrayNombresOnline.size(), 14u);
  const std::size_t cars = e.arrayNombres.size();
  EXPECT_GE(cars, 6u);
  EXPECT_LE(static_cast<std::size_t>(e.totalCoches), cars);
  std::set<std::vector<int>> distinct;
  for (const auto* table :
       {&e.arraySpeed, &e.arrayGiro, &e.arrayDrift, &e.arrayNitro, &e.arrayDamage}) {
    // Stops the test on a short table, because the loop over the cars below indexes all five by
    // car number.
    ASSERT_EQ(table->size(), cars);
    for (int r : *table) {
      EXPECT_GE(r, 1);
      EXPECT_LE(r, 10);
    }
  }
  for (std::size_t c = 0; c < cars; ++c) {
    distinct.insert(
        {e.arraySpeed[c], e.arrayGiro[c], e.arrayDrift[c], e.arrayNitro[c], e.arrayDamage[c]});
    EXPECT_NE(g.world().GetResources().FindPicture(e.arrayNombres[c]), nullptr)
        << e.arrayNombres[c];
  }
  // A set drops duplicates, so a smaller size would mean two cars share all five ratings.
  EXPECT_EQ(distinct.size(), cars);
  EXPECT_EQ(e.arrayPosFrenoX.size(), cars);
  EXPECT_EQ(e.arrayPosFrenoY.size(), cars);
  ASSERT_EQ(e.materiales.size(), cars + 1);
  for (const Picture* m : e.materiales) EXPECT_NE(m, nullptr);
  EXPECT_EQ(e.bloqueados[0], false);
  EXPECT_EQ(e.bloqueados[1], true);
  EXPECT_NE(e.GetObject().Get<Sound>(), nullptr);
}
