#include "game/online/NetworkManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/menu/UIManager.h"
#include "game/online/ServicioRed.h"
#include "game/state/EstadoJuego.h"
#include "net/protocol/Messages.h"

namespace derrape {

namespace {
constexpr const char* kType = "NetworkManager";
enum Aviso : unsigned { kSinServicio, kSinEstado, kSinLog, kSinMenu, kSinCarreras };
constexpr const char* kCodigoVacio = "PRIVATE RACE CODE: ";
}  // namespace

void NetworkManager::Describe(TypeBuilder<NetworkManager>& b) {
  b.Field("log", &NetworkManager::log)
      .Field("createjoin", &NetworkManager::createjoin)
      .Field("create", &NetworkManager::create)
      .Field("join", &NetworkManager::join)
      .Field("privateOn", &NetworkManager::privateOn)
      .Field("privateOff", &NetworkManager::privateOff)
      .Field("botonPrivate", &NetworkManager::botonPrivate)
      .Field("informe", &NetworkManager::informe)
      .Field("estadoJuego", &NetworkManager::estadoJuego)
      .Field("posicion", &NetworkManager::posicion)
      .Field("codigo", &NetworkManager::codigo)
      .Field("TextoCodigo", &NetworkManager::TextoCodigo)
      .Field("partidaPrivada", &NetworkManager::partidaPrivada)
      .Field("rooms", &NetworkManager::rooms);
}

void NetworkManager::Started() {
  if (Object* o = GetWorld().Find("TextoConnecting")) log = o->Get<UiText>();
  if (!log)
    avisos_.Report(*this, kType, kSinLog, "no UiText on \"TextoConnecting\"; no status line");
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; car 0 and no race list");
  }
  if (Object* o = GetWorld().Find("ServicioRed")) servicio_ = o->Get<ServicioRed>();
  if (servicio_) {
    servicio_->Cliente().autoJoinLobby = true;
    servicio_->Escuchar(this);
  }
  codigo.clear();
  // The screens are the menu manager's on the main camera, unless a test listens instead.
  if (!cambiaEstado) {
    Camera* camara = MainCamera(GetWorld());
    if (auto* menu = camara ? camara->GetObject().Get<UIManager>() : nullptr) {
      cambiaEstado = [menu](int estado) { menu->CambiaEstado(estado); };
    }
  }
}

void NetworkManager::Destroyed() {
  // Found again rather than kept: when the scene goes, the service may have gone before this
  // (it is not found then); when it survives the load, it must stop calling this lobby.
  if (Object* o = GetWorld().Find("ServicioRed")) {
    if (auto* servicio = o->Get<ServicioRed>(); servicio && servicio == servicio_) {
      servicio->DejarDeEscuchar(this);
    }
  }
  servicio_ = nullptr;
}

bool NetworkManager::Servicio(unsigned aviso, const char* accion) {
  if (servicio_) return true;
  avisos_.Report(*this, kType, aviso,
                 std::string("no ServicioRed object with its component; cannot ") + accion);
  return false;
}

void NetworkManager::Pantalla(int estado) {
  pantalla_ = estado;
  GetWorld().GetLog().Write("Menu screen " + std::to_string(estado));
  if (cambiaEstado) {
    cambiaEstado(estado);
  } else {
    avisos_.Report(*this, kType, kSinMenu, "no menu manager wired; screens are only logged");
  }
}

// Both ends are included, and `hasta` must not be below `desde`; CallLoadRace therefore returns on
// an empty race list before asking for Azar(0, carreras - 1).
int NetworkManager::Azar(int desde, int hasta) {
  return std::uniform_int_distribution<int>(desde, hasta)(azar_);
}

// Needs servicio_ to be set. CreateGame uses the nickname as the room's name, so a new one also
// gets past a name clash.
void NetworkManager::NuevoNick() {
  servicio_->Cliente().SetNickname("Player" + std::to_string(Azar(0, 999)));
}

int NetworkManager::CocheDe(net::PlayerId player) const {
  const auto car = servicio_->Cliente().PropertyOf(player, "car");
  return car ? *car : 0;
}

void NetworkManager::Conectar() {
  if (!Servicio(kSinServicio, "connect")) return;
  // With the connection already up, this does what OnJoinedLobby does after a new one: refresh the
  // list and show screen 14.
  if (servicio_->Cliente().IsConnected()) {
    ListaRooms();
    Pantalla(14);
    return;
  }
  if (log) log->text = "Connecting";
  NuevoNick();
  servicio_->Conectar(kVersion);
  GetWorld().GetLog().Write(LogLevel::kDebug, "Connection state: connecting");
}

void NetworkManager::OnConnectedToMaster() {
  // The client joins the lobby by itself right after connecting.
  if (!servicio_->Cliente().autoJoinLobby) servicio_->Cliente().JoinLobby();
}

void NetworkManager::OnJoinedLobby() {
  GetWorld().GetLog().Write(LogLevel::kDebug, "Conectado al Lobby ");
  if (log) log->text = "Connected";
  ListaRooms();
  Pantalla(14);
}

void NetworkManager::OnRoomListUpdate() { ListaRooms(); }

void NetworkManager::OnDisconnected(const std::string& reason) {
  // A refused version or a lost server is said on the lobby's status line; a player waiting in
  // a room (gone with the link) is brought back to the lobby to read it.
  if (log) log->text = reason;
  if (enSala_) Pantalla(14);
  enSala_ = false;
}

void NetworkManager::OnLeftRoom() { enSala_ = false; }

// Rebuilds `rooms` from the races that are both open and visible. The button's picture follows the
// same test as botonPulsado, create for an empty list and join otherwise, so the two must change
// together.
void NetworkManager::ListaRooms() {
  GetWorld().GetLog().Write(LogLevel::kDebug, "Listado de rooms");
  rooms.clear();
  if (servicio_) {
    for (const net::RoomInfo& r : servicio_->Cliente().RoomListing()) {
      if (r.open && r.visible) rooms.push_back(r.name);
    }
  }
  const bool none = rooms.empty();
  if (log)
    log->text = none ? "NO RACES FOUND" : std::to_string(rooms.size()) + " PUBLIC RACES FOUND";
  if (createjoin) createjoin->normalPicture = none ? create : join;
}

void NetworkManager::botonPulsado() {
  if (rooms.empty()) {
    CreateGame();
  } else {
    EntrarEnRoom();
  }
}

void NetworkManager::EntrarEnRoom() {
  if (!Servicio(kSinServicio, "join a race") || rooms.empty()) return;
  // The listing may be out of date by now; a refusal arrives in OnJoinRoomFailed, which lists
  // again.
  servicio_->Cliente().JoinRoom(rooms.front());
}

void NetworkManager::CreateGame() {
  if (!Servicio(kSinServicio, "create a race")) return;
  // Set before the request, because OnCreatedRoom and OnCreateRoomFailed read it to tell which
  // kind of race was asked for.
  partidaPrivada = false;
  servicio_->Cliente().CreateRoom(servicio_->Cliente().Nickname(), true, kMaxJugadores);
}

void NetworkManager::CreatePrivate() {
  if (!Servicio(kSinServicio, "create a private race")) return;
  partidaPrivada = true;
  const int code = Azar(1000, 9998);
  servicio_->Cliente().CreateRoom(std::to_string(code), false, kMaxJugadores);
  GetWorld().GetLog().Write(LogLevel::kDebug, "Carrera privada " + std::to_string(code));
  if (TextoCodigo) TextoCodigo->text = kCodigoVacio + std::to_string(code);
}

// A fifth digit, or a number outside 0 to 9, leaves the code alone but still refreshes the button,
// which shows privateOn only at four digits.
void NetworkManager::PonerCodigo(int pNumero) {
  if (codigo.size() <= 3 && pNumero >= 0 && pNumero <= 9) {
    codigo += std::to_string(pNumero);
    if (TextoCodigo) {
      // Indexed by the code's length after the new digit: with 4 and 2 entered it is 2, and the
      // text ends in "42--". The size test above keeps the index within 4.
      static constexpr const char* kGuiones[] = {"", "---", "--", "-", ""};
      // The text's own "PRIVATE RACE CODE: ", one blank more, the digits and a dash per missing
      // one.
      std::string texto = kCodigoVacio;
      texto += ' ';
      texto += codigo;
      texto += kGuiones[codigo.size()];
      TextoCodigo->text = std::move(texto);
    }
  }
  if (botonPrivate) botonPrivate->normalPicture = codigo.size() == 4 ? privateOn : privateOff;
}

void NetworkManager::BorrarCodigo() {
  if (TextoCodigo) TextoCodigo->text = "PRIVATE RACE CODE: ----";
  codigo.clear();
  if (botonPrivate) botonPrivate->normalPicture = privateOff;
}

void NetworkManager::JoinPrivate() {
  if (codigo.size() != 4 || !Servicio(kSinServicio, "join a private race")) return;
  servicio_->Cliente().JoinRoom(codigo);
}

// Writes car and place together, so a caller that only moves a player must pass its present car
// back in, as the master does with CocheDe.
void NetworkManager::SetCustomProperties(net::PlayerId player, int car, int pposicion) {
  if (!servicio_) return;
  servicio_->Cliente().SetProperties(player, {{"car", car}, {"posicion", pposicion}});
}

void NetworkManager::OnCreatedRoom() {
  GetWorld().GetLog().Write(LogLevel::kDebug, "Room creada " + servicio_->Cliente().Nickname());
  const net::PlayerId yo = servicio_->Cliente().LocalPlayer();
  SetCustomProperties(yo, estadoJuego ? estadoJuego->cocheSeleccionado : 0, 0);
  if (partidaPrivada) {
    Pantalla(18);
  } else {
    Pantalla(15);
    servicio_->Cliente().Call(net::CallTarget::kAll, "ListaRooms", {});
  }
}

void NetworkManager::OnCreateRoomFailed(std::int32_t code, const std::string& /*message*/) {
  // Only a name clash is tried again; other failures change nothing here. Each retry draws at
  // random, so it can clash again and come back through this callback.
  if (code != net::ErrorCode::kNameInUse) return;
  // The name is taken: a new nickname, and a new code for a private race, which stays private.
  NuevoNick();
  if (partidaPrivada) {
    CreatePrivate();
  } else {
    CreateGame();
  }
}

void NetworkManager::OnJoinedRoom() {
  enSala_ = true;
  auto& client = servicio_->Cliente();
  const net::PlayerId yo = client.LocalPlayer();
  // A joining player writes its own car only: start positions are the master's to hand out,
  // and a write of its own could land after the master's and give two players one place.
  client.SetProperties(yo, {{"car", estadoJuego ? estadoJuego->cocheSeleccionado : 0}});
  const auto pos = client.PropertyOf(yo, "posicion");
  GetWorld().GetLog().Write(LogLevel::kDebug,
                            "Player conectado " + client.Nickname() + " Coche: " +
                                std::to_string(estadoJuego ? estadoJuego->cocheSeleccionado : 0) +
                                " Posicion: " + std::to_string(pos ? *pos : posicion));
  if (!client.IsMaster()) Pantalla(16);
}

void NetworkManager::OnJoinRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {
  // Full, closed or no such code: the player stays in the lobby, with the list brought up to date.
  ListaRooms();
}

void NetworkManager::MostrarJugadores() {
  const auto count = servicio_->Cliente().Room().players.size();
  GetWorld().GetLog().Write(LogLevel::kDebug, "Jugadores" + std::to_string(count));
  if (informe) {
    informe->text = " WAITING FOR PLAYERS (" + std::to_string(count) + " / 4)";
  }
}

void NetworkManager::OnPlayerEnteredRoom(const net::PlayerInfo& player) {
  ++posicion;
  auto& client = servicio_->Cliente();
  if (!client.IsMaster()) return;
  MostrarJugadores();
  const auto& players = client.Room().players;
  if (players.size() >= kMaxJugadores) client.SetRoomFlags(false, false);
  // The newcomer takes the lowest start place nobody holds.
  std::set<int> held;
  for (const net::PlayerInfo& p : players) {
    // A place already stored for the newcomer must not count as held by someone else.
    if (p.id == player.id) continue;
    if (const auto pos = client.PropertyOf(p.id, "posicion")) held.insert(*pos);
  }
  // With 0 and 2 held the loop stops at 1; with 0, 1 and 2 held, at 3.
  int place = 0;
  while (held.contains(place)) ++place;
  client.SetProperties(player.id, {{"posicion", place}});
}

void NetworkManager::OnPlayerLeftRoom(net::PlayerId /*player*/) {
  auto& client = servicio_->Cliente();
  if (!client.IsMaster()) return;
  MostrarJugadores();
  const auto& players = client.Room().players;
  const bool sitio = players.size() < kMaxJugadores;
  client.SetRoomFlags(sitio, sitio);
  // Each player keeps its own car; places close up to 0..n-1 in the order they came in.
  for (std::size_t i = 0; i < players.size(); ++i) {
    // With players on 0, 1 and 2, the second one leaving moves the third to 1.
    SetCustomProperties(players[i].id, CocheDe(players[i].id), static_cast<int>(i));
  }
}

// Settles every car and place, then draws a race and sends its name to all. With fewer than two
// players or no race names nothing is started, though the properties have been written by then.
void NetworkManager::CallLoadRace() {
  if (!Servicio(kSinServicio, "start the race")) return;
  auto& client = servicio_->Cliente();
  if (!client.IsMaster()) return;
  const auto& players = client.Room().players;
  for (std::size_t i = 0; i < players.size(); ++i) {
    SetCustomProperties(players[i].id, CocheDe(players[i].id), static_cast<int>(i));
  }
  for (std::size_t i = 0; i < players.size(); ++i) {
    GetWorld().GetLog().Write(LogLevel::kDebug, "Jugador " + std::to_string(i) + " coche: " +
                                                    std::to_string(CocheDe(players[i].id)));
  }
  if (players.size() < 2) return;
  const int carreras =
      estadoJuego
          ? std::min<int>(kCarreras, static_cast<int>(estadoJuego->arrayNombresOnline.size()))
          : 0;
  // A missing game state also gives 0 races, so estadoJuego is known to be set below.
  if (carreras == 0) {
    avisos_.Report(*this, kType, kSinCarreras, "no arrayNombresOnline in the game state; no race");
    return;
  }
  estadoJuego->carreraOnlineSeleccionada = Azar(0, carreras - 1);
  // Closed before LoadRace goes out, so that nobody enters while the race is starting; the visible
  // flag keeps its value.
  client.SetRoomFlags(client.Room().visible, false);
  client.Call(net::CallTarget::kAll, "LoadRace",
              {net::Value{true, 0,
                          estadoJuego->arrayNombresOnline[static_cast<std::size_t>(
                              estadoJuego->carreraOnlineSeleccionada)]}});
}

void NetworkManager::MasterBorraSala() {
  if (!Servicio(kSinServicio, "dissolve the room")) return;
  // Only the other players are asked to leave; the caller's own exit takes ResetToMenu or
  // DesconectarCliente.
  servicio_->Cliente().Call(net::CallTarget::kOthers, "DesconectarCliente", {});
}

void NetworkManager::ResetToMenu() {
  if (!Servicio(kSinServicio, "leave the room")) return;
  servicio_->Cliente().LeaveRoom();
}

void NetworkManager::LoadRace(const std::string& pista) {
  if (servicio_) servicio_->CargarEscena(pista);
}

void NetworkManager::DesconectarCliente() {
  if (!Servicio(kSinServicio, "leave the room")) return;
  servicio_->Cliente().LeaveRoom();
  Pantalla(14);
}

// Runs the calls that arrive by name. A relisting is accepted from any sender, but loading a race
// or leaving the room only from the room's master. Unknown names, and a LoadRace whose first
// argument is absent or not text, are ignored.
void NetworkManager::OnMethodCalled(net::PlayerId sender, const std::string& method,
                                    const std::vector<net::Value>& arguments) {
  const bool delMaster = sender == servicio_->Cliente().Room().master;
  if (method == "ListaRooms") {
    ListaRooms();
  } else if (method == "LoadRace") {
    if (delMaster && !arguments.empty() && arguments[0].isText) LoadRace(arguments[0].text);
  } else if (method == "DesconectarCliente") {
    if (delMaster) DesconectarCliente();
  }
}

}  // namespace derrape
