// The online lobby of the built menu scene, through the real loop: two machines (worlds) in one
// process, each with the real "Menu", linked to one room server on the loopback transport, go
// from the opening screen's online button to the waiting rooms by clicking the menu's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../LevelRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/level/CarreraOnlineEscena.h"
#include "game/menu/UIManager.h"
#include "game/online/JugadoresOnline.h"
#include "game/online/NetworkManager.h"
#include "game/online/ServicioRed.h"
#include "net/loopback/LoopbackHub.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

const char* const kEstado = R"({"objects": [
  {"name": "EstadoJuego", "survivesLoad": true, "components": [{"type": "EstadoJuego",
    "cocheSeleccionado": %CAR%, "totalCoches": 6, "arrayNombresOnline": ["PistaOnline1", "PistaOnline2"]}]}]})";

const std::set<std::string> kCarreras = {"PistaOnline1", "PistaOnline2"};

struct Maquina {
  Maquina(net::LoopbackHub& hub, int car) {
    RegisterOnlineRaceScenes(g.world());
    RegisterMenuScene(g.world(), LevelContentForTests());
    std::string estado = kEstado;
    estado.replace(estado.find("%CAR%"), 5, std::to_string(car));
    g.Build(estado);
    g.world().LoadSceneNow("Menu");
    servicio = g.world().Find("ServicioRed")->Get<ServicioRed>();
    servicio->transporte = [&hub] { return hub.Connect(); };
    g.Run(1);
    menu = g.world().Find("Camara")->Get<UIManager>();
  }
  net::RoomClient& Client() { return servicio->Cliente(); }
  std::string Text(const std::string& name) {
    return g.world().Find("Interfaz/" + name)->Get<UiText>()->text;
  }
  // A click on a button of the menu; only the buttons of the screen shown take it.
  bool Click(const std::string& name) {
    return g.world().Find("Interfaz/" + name)->Get<Button>()->Click();
  }
  int Screen() const { return menu->estadoActual; }

  GameWorld g;
  ServicioRed* servicio = nullptr;
  UIManager* menu = nullptr;
};

class LobbyMenu : public ::testing::Test {
 protected:
  Maquina& Nueva(int car) {
    maquinas_.push_back(std::make_unique<Maquina>(hub_, car));
    return *maquinas_.back();
  }
  void Run(int frames = 10) {
    for (int i = 0; i < frames; ++i) {
      for (auto& m : maquinas_) m->g.Run(1);
    }
  }
  // The online button of the opening screen: the lobby screen, connected.
  void Online(Maquina& m) {
    ASSERT_EQ(m.Screen(), 0);
    ASSERT_TRUE(m.Click("Inicio2"));
    EXPECT_EQ(m.Text("TextoConnecting"), "Connecting");
    Run();
    ASSERT_TRUE(m.Client().IsConnected());
    EXPECT_EQ(m.Screen(), 14);
  }

  net::LoopbackHub hub_;
  std::vector<std::unique_ptr<Maquina>> maquinas_;
};

TEST_F(LobbyMenu, APublicRaceIsCreatedJoinedAndStartedOnBothMachines) {
  Maquina& ana = Nueva(3);
  Maquina& bea = Nueva(5);
  Online(ana);
  EXPECT_EQ(ana.Text("TextoConnecting"), "NO RACES FOUND");
  EXPECT_FALSE(ana.Click("SalaPublicaEmpezar"));  // not shown in the lobby
  ASSERT_TRUE(ana.Click("CreaUne"));
  Run();
  EXPECT_EQ(ana.Screen(), 15);
  EXPECT_TRUE(ana.Client().IsMaster());

  Online(bea);
  EXPECT_EQ(bea.Text("TextoConnecting"), "1 PUBLIC RACES FOUND");
  ASSERT_TRUE(bea.Click("CreaUne"));
  Run();
  EXPECT_EQ(bea.Screen(), 16);
  EXPECT_EQ(ana.Text("Informe"), " WAITING FOR PLAYERS (2 / 4)");

  // The joining player has no start button; the master's starts the race everywhere.
  EXPECT_FALSE(bea.Click("SalaPublicaEmpezar"));
  ASSERT_TRUE(ana.Click("SalaPublicaEmpezar"));
  Run();
  EXPECT_TRUE(kCarreras.contains(ana.g.world().CurrentScene())) << ana.g.world().CurrentScene();
  EXPECT_EQ(bea.g.world().CurrentScene(), ana.g.world().CurrentScene());
  // The link survives the load, still in the room, each car and place as the master wrote them.
  for (Maquina* m : {&ana, &bea}) {
    ASSERT_NE(m->g.world().Find("ServicioRed"), nullptr);
    EXPECT_TRUE(m->Client().InRoom());
    const net::PlayerId a = ana.Client().LocalPlayer(), b = bea.Client().LocalPlayer();
    EXPECT_EQ(m->Client().PropertyOf(a, "car").value_or(-1), 3);
    EXPECT_EQ(m->Client().PropertyOf(b, "car").value_or(-1), 5);
    EXPECT_EQ(m->Client().PropertyOf(a, "posicion").value_or(-1), 0);
    EXPECT_EQ(m->Client().PropertyOf(b, "posicion").value_or(-1), 1);
  }
}

TEST_F(LobbyMenu, TheRaceSceneListsWhoJoinedAndFollowsAPlayerLeaving) {
  Maquina& ana = Nueva(3);
  Maquina& bea = Nueva(5);
  Online(ana);
  ASSERT_TRUE(ana.Click("CreaUne"));
  Run();
  Online(bea);
  ASSERT_TRUE(bea.Click("CreaUne"));
  Run();
  ASSERT_TRUE(ana.Click("SalaPublicaEmpezar"));
  Run();
  const std::string a = ana.Client().Nickname(), b = bea.Client().Nickname();
  const std::string both = a + "  CAR 3  START 1  (MASTER)\n" + b + "  CAR 5  START 2";
  for (Maquina* m : {&ana, &bea}) {
    ASSERT_TRUE(kCarreras.contains(m->g.world().CurrentScene()));
    EXPECT_EQ(m->g.world().Find("Interfaz/Pista")->Get<UiText>()->text,
              m->g.world().CurrentScene());
    EXPECT_EQ(m->Text("Jugadores"), both);
  }
  bea.Client().LeaveRoom();
  Run();
  EXPECT_EQ(ana.Text("Jugadores"), a + "  CAR 3  START 1  (MASTER)");
  EXPECT_EQ(bea.Text("Jugadores"), "NOT IN A ROOM");
}

// The service goes away while both wait: each is back in the lobby, told why.
TEST_F(LobbyMenu, AServiceThatGoesAwayBringsTheWaitingRoomsBackToTheLobbyWithTheReason) {
  Maquina& ana = Nueva(3);
  Maquina& bea = Nueva(5);
  Online(ana);
  ASSERT_TRUE(ana.Click("CreaUne"));
  Run();
  Online(bea);
  ASSERT_TRUE(bea.Click("CreaUne"));
  Run();
  ASSERT_EQ(ana.Screen(), 15);
  ASSERT_EQ(bea.Screen(), 16);
  hub_.Shutdown();
  Run();
  for (Maquina* m : {&ana, &bea}) {
    EXPECT_EQ(m->Screen(), 14);
    EXPECT_EQ(m->Text("TextoConnecting"), "The connection to the server was lost");
    EXPECT_FALSE(m->Client().IsConnected());
  }
}

TEST_F(LobbyMenu, StartingAloneLoadsNoRace) {
  Maquina& ana = Nueva(0);
  Online(ana);
  ASSERT_TRUE(ana.Click("CreaUne"));
  Run();
  ASSERT_TRUE(ana.Click("SalaPublicaEmpezar"));
  Run();
  EXPECT_EQ(ana.g.world().CurrentScene(), "Menu");
  EXPECT_EQ(ana.Screen(), 15);
}

TEST_F(LobbyMenu, APrivateRaceIsJoinedByTypingItsCodeLeftAndDissolved) {
  Maquina& ana = Nueva(1);
  Maquina& bea = Nueva(2);
  Online(ana);
  ASSERT_TRUE(ana.Click("CreaPrivada"));
  Run();
  EXPECT_EQ(ana.Screen(), 18);
  const std::string code = ana.Client().Room().name;
  ASSERT_EQ(code.size(), 4u);
  EXPECT_EQ(ana.Text("TextoCodigo"), "PRIVATE RACE CODE: " + code);

  Online(bea);
  EXPECT_EQ(bea.Text("TextoConnecting"), "NO RACES FOUND");  // a private race is not listed
  EXPECT_TRUE(bea.Click("Privada"));                         // no code typed: nothing happens
  Run();
  EXPECT_EQ(bea.Screen(), 14);
  for (char digit : code) ASSERT_TRUE(bea.Click(std::string("Digito") + digit));
  EXPECT_EQ(bea.Text("TextoCodigo"), "PRIVATE RACE CODE:  " + code);
  ASSERT_TRUE(bea.Click("Privada"));
  Run();
  EXPECT_EQ(bea.Screen(), 16);
  EXPECT_EQ(ana.Text("Informe"), " WAITING FOR PLAYERS (2 / 4)");

  // Leaving the waiting room: back in the lobby, the master counts one player again.
  ASSERT_TRUE(bea.Click("SalaUnidoSalir"));
  Run();
  EXPECT_EQ(bea.Screen(), 14);
  EXPECT_FALSE(bea.Client().InRoom());
  EXPECT_EQ(ana.Text("Informe"), " WAITING FOR PLAYERS (1 / 4)");

  // Back in with the same code; the master dissolves the room and both are in the lobby.
  ASSERT_TRUE(bea.Click("Privada"));
  Run();
  ASSERT_EQ(bea.Screen(), 16);
  ASSERT_TRUE(ana.Click("SalaPrivadaDisolver"));
  Run();
  for (Maquina* m : {&ana, &bea}) {
    EXPECT_EQ(m->Screen(), 14);
    EXPECT_FALSE(m->Client().InRoom());
    EXPECT_EQ(m->g.world().CurrentScene(), "Menu");
  }
}

}  // namespace

TEST(CarreraOnline, TheWaitingListIsLeftByTheBackKeyWhichQuits) {
  // Nothing steps back from the online race's stand-in: Escape or a phone's back key quits.
  for (const char* tecla : {"Escape", "AcBack"}) {
    SCOPED_TRACE(tecla);
    GameWorld g;
    RegisterOnlineRaceScenes(g.world());
    g.world().LoadSceneNow("PistaOnline1");
    g.Run(2);
    EXPECT_FALSE(g.world().App().QuitRequested());
    g.input().PressKey(tecla);
    g.Run(1);
    EXPECT_TRUE(g.world().App().QuitRequested());
  }
}
