// The online lobby through the real loop: two or three machines (worlds) with their own lobby,
// linked to one room server in this process.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/online/NetworkManager.h"
#include "game/online/ServicioRed.h"
#include "game/state/EstadoJuego.h"
#include "net/loopback/LoopbackHub.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

// Exercises the online lobby by calling its methods directly on small worlds that hold only the
// objects it uses. Each machine owns a world, and the hub handed to its constructor links it to
// the others. A test acts on one lobby, runs frames so the server's answers can travel, then reads
// the outcome from the scene's texts and icons, the client's room, and the list of screen numbers
// the lobby asked for. Texts changed by typing a code are read at once, without a frame in
// between.
const char* const kLobby = R"({"objects": [
  {"name": "EstadoJuego", "components": [{"type": "EstadoJuego", "cocheSeleccionado": %CAR%,
    "arrayNombresOnline": ["Online1", "Online2"]}]},
  {"name": "ServicioRed", "survivesLoad": true, "components": [{"type": "ServicioRed"}]},
  {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
    {"name": "Estado", "components": [{"type": "UiText"}]},
    {"name": "Informe", "components": [{"type": "UiText"}]},
    {"name": "Codigo", "components": [{"type": "UiText"}]},
    {"name": "CreaUne", "components": [{"type": "UiImage"}, {"type": "Button"}]},
    {"name": "Privada", "components": [{"type": "UiImage"}, {"type": "Button"}]}]},
  {"name": "TextoConnecting", "components": [{"type": "UiText"}]},
  {"name": "Lobby", "components": [{"type": "NetworkManager", "createjoin": "Interfaz/CreaUne",
    "create": "Botiquin", "join": "Sangre5", "privateOn": "asfalto", "privateOff": "aceite",
    "botonPrivate": "Interfaz/Privada", "informe": "Interfaz/Informe",
    "TextoCodigo": "Interfaz/Codigo"}]}]})";

// One machine: its world, its lobby, and the screens the lobby asked the menu for.
struct Maquina {
  // The transport and the screen callback are set before the first frame, so nothing the lobby
  // does from then on goes unrecorded or looks for another link. The hub is held by reference and
  // must outlive the machine.
  Maquina(net::LoopbackHub& hub, int car) {
    // These names match arrayNombresOnline in the scene text, so whichever race is drawn can be
    // loaded. The built scene holds a lone object and no lobby.
    for (const char* name : {"Online1", "Online2"})
      g.world().Scenes().AddBuilder(name, [](World& w) { w.CreateObject("Pista"); });
    std::string scene = kLobby;
    // The 5 is the length of the %CAR% mark. Car 2 turns the text into "cocheSeleccionado": 2, a
    // bare JSON number.
    scene.replace(scene.find("%CAR%"), 5, std::to_string(car));
    g.Build(scene);
    servicio = g.world().Find("ServicioRed")->Get<ServicioRed>();
    servicio->transporte = [&hub] { return hub.Connect(); };
    lobby = g.world().Find("Lobby")->Get<NetworkManager>();
    // The callback keeps this machine's address, so a Maquina must stay where it was built.
    lobby->cambiaEstado = [this](int screen) { screens.push_back(screen); };
    g.Run(1);
  }
  net::RoomClient& Client() { return servicio->Cliente(); }
  std::string Status() { return g.world().Find("TextoConnecting")->Get<UiText>()->text; }
  std::string Text(const char* path) { return g.world().Find(path)->Get<UiText>()->text; }
  const Picture* Icon(const char* path) {
    return g.world().Find(path)->Get<Button>()->normalPicture;
  }
  // A property nobody has written reads as -1, which can't be confused with car 0 or place 0.
  int Property(net::PlayerId player, const char* key) {
    return Client().PropertyOf(player, key).value_or(-1);
  }

  GameWorld g;
  ServicioRed* servicio = nullptr;
  // Valid only while the lobby's scene is loaded: once a race loads, the Lobby object is gone. The
  // service stays usable because its object survives the load.
  NetworkManager* lobby = nullptr;
  std::vector<int> screens;
};

class Lobby : public ::testing::Test {
 protected:
  Maquina& Nueva(int car = 0) {
    maquinas_.push_back(std::make_unique<Maquina>(hub_, car));
    return *maquinas_.back();
  }
  // Connecting also advances the machines made earlier, so they too take in whatever arrives
  // meanwhile.
  Maquina& Conectada(int car = 0) {
    Maquina& m = Nueva(car);
    m.lobby->Conectar();
    Run();
    return m;
  }
  // The machines take turns one frame at a time. Running one to the end before the next would
  // leave it no frames in which to see the others' replies.
  void Run(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      for (auto& m : maquinas_) m->g.Run(1);
    }
  }

  // Declared before the machines so that it is destroyed after them; their transports refer to it.
  net::LoopbackHub hub_;
  // Held by pointer so that adding a machine moves none of the earlier ones: tests keep references
  // to them, and their callbacks keep their address.
  std::vector<std::unique_ptr<Maquina>> maquinas_;
};

TEST_F(Lobby, TypingARaceCodeShowsTheDigitsAndTheDashesStillMissing) {
  Maquina& m = Nueva();
  struct Case {
    int digit;
    const char* text;
    bool on;
  };
  // The rows are steps on one machine, not separate cases: each digit adds to the code left by the
  // row before, so their order matters.
  const Case cases[] = {
      {4, "PRIVATE RACE CODE:  4---", false}, {7, "PRIVATE RACE CODE:  47--", false},
      {1, "PRIVATE RACE CODE:  471-", false}, {2, "PRIVATE RACE CODE:  4712", true},
      {9, "PRIVATE RACE CODE:  4712", true},  // a fifth digit is not taken
  };
  for (const Case& c : cases) {
    m.lobby->PonerCodigo(c.digit);
    EXPECT_EQ(m.Text("Interfaz/Codigo"), c.text) << "after " << c.digit;
    // The private button's picture changes only with the fourth digit; three digits still show it
    // off.
    EXPECT_EQ(m.Icon("Interfaz/Privada"), c.on ? m.lobby->privateOn : m.lobby->privateOff);
  }
  EXPECT_EQ(m.lobby->codigo, "4712");
  m.lobby->BorrarCodigo();
  EXPECT_EQ(m.Text("Interfaz/Codigo"), "PRIVATE RACE CODE: ----");
  EXPECT_EQ(m.lobby->codigo, "");
  EXPECT_EQ(m.Icon("Interfaz/Privada"), m.lobby->privateOff);
}

TEST_F(Lobby, ConnectingShowsTheLobbyOnceAndKeepsTheNicknameWhenAlreadyConnected) {
  Maquina& m = Nueva();
  m.lobby->Conectar();
  EXPECT_EQ(m.Status(), "Connecting");
  Run();
  EXPECT_EQ(m.Status(), "NO RACES FOUND");
  EXPECT_EQ(m.Icon("Interfaz/CreaUne"), m.lobby->create);
  EXPECT_EQ(m.screens, std::vector<int>{14});
  const std::string nick = m.Client().Nickname();
  // A result of 0 from rfind with start 0 means the name begins with "Player"; the number then
  // starts at index 6.
  EXPECT_EQ(nick.rfind("Player", 0), 0u);
  const int number = std::stoi(nick.substr(6));
  EXPECT_TRUE(number >= 0 && number <= 999) << nick;

  m.lobby->Conectar();
  Run();
  EXPECT_EQ(m.Client().Nickname(), nick);
  // The second call asks for the lobby screen again, but the server still counts one client, so
  // the existing link was reused.
  EXPECT_EQ(m.screens, (std::vector<int>{14, 14}));
  EXPECT_EQ(hub_.Server().ClientCount(), 1u);
}

TEST_F(Lobby, APublicRaceIsListedJoinedAndCounted) {
  Maquina& ana = Conectada(2);
  ana.lobby->botonPulsado();  // nothing listed: creates
  Run();
  EXPECT_EQ(ana.screens.back(), 15);
  Maquina& bea = Conectada(5);
  EXPECT_EQ(bea.Status(), "1 PUBLIC RACES FOUND");
  EXPECT_EQ(bea.Icon("Interfaz/CreaUne"), bea.lobby->join);
  // A public room is listed under its creator's nickname.
  EXPECT_EQ(bea.lobby->rooms, std::vector<std::string>{ana.Client().Nickname()});
  bea.lobby->botonPulsado();
  Run();
  EXPECT_EQ(bea.screens.back(), 16);
  EXPECT_EQ(ana.Text("Interfaz/Informe"), " WAITING FOR PLAYERS (2 / 4)");
  const net::PlayerId a = ana.Client().LocalPlayer(), b = bea.Client().LocalPlayer();
  // Reading both players from both clients shows that the values travelled, not just that each
  // machine knows its own.
  for (Maquina* m : {&ana, &bea}) {
    EXPECT_EQ(m->Property(a, "car"), 2);
    EXPECT_EQ(m->Property(a, "posicion"), 0);
    EXPECT_EQ(m->Property(b, "car"), 5);
    EXPECT_EQ(m->Property(b, "posicion"), 1);
  }
}

TEST_F(Lobby, AFourthPlayerClosesTheRoomAndADepartureReopensItKeepingEveryCar) {
  Maquina& ana = Conectada(2);
  ana.lobby->CreateGame();
  Run();
  std::vector<Maquina*> others;
  for (int car : {5, 1, 3}) {
    others.push_back(&Conectada(car));
    others.back()->lobby->EntrarEnRoom();
    Run();
  }
  EXPECT_FALSE(ana.Client().Room().open);
  EXPECT_FALSE(ana.Client().Room().visible);
  // This machine stays in the lobby while the room is full, so its status line must later follow
  // the reopening without connecting again.
  Maquina& late = Conectada();
  EXPECT_EQ(late.Status(), "NO RACES FOUND");

  others[0]->lobby->ResetToMenu();  // the player with car 5 leaves
  Run();
  EXPECT_TRUE(ana.Client().Room().open);
  EXPECT_EQ(late.Status(), "1 PUBLIC RACES FOUND");
  EXPECT_EQ(ana.Text("Interfaz/Informe"), " WAITING FOR PLAYERS (3 / 4)");
  const auto& players = ana.Client().Room().players;
  ASSERT_EQ(players.size(), 3u);
  // In joining order without car 5. Places close up from 0, 2, 3 to 0, 1, 2, so the next player
  // can take 3; had car 3 kept place 3, the two would collide.
  const int cars[] = {2, 1, 3};
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Read through a player who isn't the master, so the rewritten places must have reached the
    // other clients.
    EXPECT_EQ(others[2]->Property(players[i].id, "car"), cars[i]) << "player " << i;
    EXPECT_EQ(others[2]->Property(players[i].id, "posicion"), static_cast<int>(i));
  }
  late.lobby->EntrarEnRoom();
  Run();
  EXPECT_EQ(ana.Property(late.Client().LocalPlayer(), "posicion"), 3) << "no place twice";
}

TEST_F(Lobby, APrivateRaceIsJoinedByItsCodeOnly) {
  Maquina& ana = Conectada();
  ana.lobby->CreatePrivate();
  Run();
  EXPECT_EQ(ana.screens.back(), 18);
  const std::string shown = ana.Text("Interfaz/Codigo");
  ASSERT_EQ(shown.rfind("PRIVATE RACE CODE: ", 0), 0u) << shown;
  // The label with its trailing space is 19 characters long, and what follows is the code.
  const std::string code = shown.substr(19);
  const int number = std::stoi(code);
  EXPECT_TRUE(number >= 1000 && number <= 9998) << code;

  Maquina& bea = Conectada();
  EXPECT_EQ(bea.Status(), "NO RACES FOUND");
  // Each 9 is typed as 8, so 1934 becomes 1834 and must be refused. A code without a 9 is typed
  // correctly and joins at the first attempt.
  for (char d : code) bea.lobby->PonerCodigo(d == '9' ? 8 : d - '0');
  bea.lobby->JoinPrivate();
  Run();
  const bool wrongCode = code.find('9') != std::string::npos;
  if (wrongCode) {
    EXPECT_FALSE(bea.Client().InRoom()) << "a wrong code joins nothing";
    // The wrong digits must be cleared first, because a full code takes no more.
    bea.lobby->BorrarCodigo();
    for (char d : code) bea.lobby->PonerCodigo(d - '0');
    bea.lobby->JoinPrivate();
    Run();
  }
  EXPECT_TRUE(bea.Client().InRoom());
  EXPECT_EQ(bea.screens.back(), 16);
}

TEST_F(Lobby, APrivateCodeInUseIsRetriedAsAnotherPrivateRace) {
  Maquina& ana = Conectada();
  Maquina& bea = Conectada();
  ana.lobby->Semilla(7);
  bea.lobby->Semilla(7);  // both draw the same code
  ana.lobby->CreatePrivate();
  Run();
  bea.lobby->CreatePrivate();
  Run();
  EXPECT_TRUE(bea.Client().InRoom());
  EXPECT_EQ(bea.screens.back(), 18);
  // The second room had to draw a new code, since the first one was already taken by the other
  // machine's room.
  EXPECT_NE(bea.Client().Room().name, ana.Client().Room().name);
  EXPECT_FALSE(bea.Client().Room().visible) << "still private, never a public room";
  Maquina& carla = Conectada();
  EXPECT_EQ(carla.Status(), "NO RACES FOUND");
}

TEST_F(Lobby, OnlyTheMastersStartLoadsTheRaceAndOnlyWithTwoPlayers) {
  Maquina& ana = Conectada(2);
  ana.lobby->CreateGame();
  Run();
  ana.lobby->CallLoadRace();
  Run();
  EXPECT_EQ(ana.g.world().CurrentScene(), "") << "one player: positions written, no race";
  EXPECT_EQ(ana.Property(ana.Client().LocalPlayer(), "posicion"), 0);

  Maquina& bea = Conectada(5);
  bea.lobby->EntrarEnRoom();
  Run();
  bea.lobby->CallLoadRace();  // not the master
  // Sends the race call directly, going around the lobby's own start method, so the machines
  // receiving it must refuse a sender who isn't the master.
  bea.Client().Call(net::CallTarget::kAll, "LoadRace", {net::Value{true, 0, "Online2"}});
  Run();
  EXPECT_EQ(ana.g.world().CurrentScene(), "");
  EXPECT_EQ(bea.g.world().CurrentScene(), "");

  ana.lobby->CallLoadRace();
  Run();
  const std::string race = ana.g.world().CurrentScene();
  EXPECT_TRUE(race == "Online1" || race == "Online2") << race;
  // Two races are possible, so equal names mean the choice was made once and sent to both.
  EXPECT_EQ(bea.g.world().CurrentScene(), race);

  // The room and its service outlive the lobby's scene: news still arrives, with no lobby.
  EXPECT_EQ(ana.g.world().Find("Lobby"), nullptr);
  // Leaves through the client, because the lobby pointer is no longer usable after the load.
  bea.Client().LeaveRoom();
  Run();
  EXPECT_EQ(ana.Client().Room().players.size(), 1u);
}

TEST_F(Lobby, TheMasterDissolvesTheRoomAndNobodyElseCan) {
  Maquina& ana = Conectada();
  ana.lobby->CreateGame();
  Run();
  Maquina& bea = Conectada();
  bea.lobby->EntrarEnRoom();
  Run();
  bea.lobby->MasterBorraSala();  // posing as the master
  Run();
  EXPECT_TRUE(ana.Client().InRoom());
  ana.lobby->MasterBorraSala();
  Run();
  EXPECT_FALSE(bea.Client().InRoom());
  EXPECT_EQ(bea.screens.back(), 14);
  // The master isn't put out along with the others: after these three frames it is still in its
  // room.
  EXPECT_TRUE(ana.Client().InRoom());
}

// Builds its own hub, since the fixture's has default settings and the server's version must be
// set before the machine connects. A refused version leaves the client unconnected and asks for no
// screen.
TEST(LobbyVersion, AnotherVersionOnTheServerIsSaidOnTheStatusLine) {
  net::ServerSettings settings;
  settings.gameVersion = "v2.0";
  net::LoopbackHub hub(settings);
  Maquina m(hub, 0);
  m.lobby->Conectar();
  m.g.Run(3);
  EXPECT_EQ(m.Status(), "Game version v1.0 does not match the server's v2.0");
  EXPECT_FALSE(m.Client().IsConnected());
  EXPECT_TRUE(m.screens.empty());
}

}  // namespace

// A real server answers in wall-clock time: long frame times must not run out a real link's
// wait before the server could have answered (an unpaced headless run does thousands a second).
TEST(ServicioRedClock, FrameTimesDoNotRunOutARealConnectionsWait) {
  GameWorld g;
  g.Build(R"({"objects": [{"name": "ServicioRed", "components": [{"type": "ServicioRed",
    "servidor": "127.0.0.1:9"}]}]})");
  ServicioRed& red = *g.world().Find("ServicioRed")->Get<ServicioRed>();
  red.Conectar("v1.0");
  // Confirms that an attempt is really under way; without it, the final check could pass with no
  // wait having begun.
  ASSERT_EQ(red.Cliente().GetState(), net::RoomClient::State::kConnecting);
  for (int i = 0; i < 3; ++i) g.Run(1, 4.0f);  // 12 s of frames, well within a second of clock.
  // Rules out only the timeout message. The link may still fail for another reason, such as a
  // refused connection, without failing the test.
  EXPECT_NE(red.Cliente().LastError(), "The server did not answer in time");
}
