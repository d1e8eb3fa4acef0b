#include "game/online/ServicioRed.h"

#include <charconv>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "net/client/EnetTransport.h"
#include "net/server/EnetServerThread.h"

namespace derrape {

ServicioRed::ServicioRed() : client_(*this) {}

// Defined here because the header only forward-declares EnetServer, and destroying the unique_ptr
// needs the complete type.
ServicioRed::~ServicioRed() = default;

void ServicioRed::Describe(TypeBuilder<ServicioRed>& b) {
  b.Field("servidor", &ServicioRed::servidor).Field("puerto", &ServicioRed::puerto);
}

void ServicioRed::Conectar(const std::string& version) {
  if (transporte) {
    relojReal_ = false;
    client_.Connect(transporte(), version);
    return;
  }
  relojReal_ = true;
  ultimoFrame_ = std::chrono::steady_clock::now();
  std::string host = servidor;
  auto port = static_cast<std::uint16_t>(puerto);
  if (const auto colon = host.rfind(':'); colon != std::string::npos) {
    const char* first = host.data() + colon + 1;
    const char* last = host.data() + host.size();
    int given = 0;
    const auto [end, error] = std::from_chars(first, last, given);
    if (error != std::errc{} || end != last || given < 1 || given > 65535) {
      GetWorld().GetLog().Write(LogLevel::kWarning, "ServicioRed on \"" + GetObject().Path() +
                                                        "\": servidor \"" + servidor +
                                                        "\" has no port from 1 to 65535; port " +
                                                        std::to_string(puerto) + " is used");
    } else {
      port = static_cast<std::uint16_t>(given);
    }
    host.resize(colon);
  }
  if (host.empty()) {
    host = "127.0.0.1";
    // The port is taken when another game on this machine hosts already: join that one.
    if (!host_) {
      auto server = std::make_unique<net::EnetServerThread>(net::ServerSettings{}, host, port);
      if (server->Ok()) {
        host_ = std::move(server);
        GetWorld().GetLog().Write("Room service hosted on 127.0.0.1:" + std::to_string(port));
      }
    }
  }
  client_.Connect(std::make_unique<net::EnetTransport>(host, port), version);
}

void ServicioRed::CargarEscena(const std::string& escena) { GetWorld().LoadScene(escena); }

void ServicioRed::Frame(float dt) {
  if (relojReal_) {
    const auto ahora = std::chrono::steady_clock::now();
    dt = std::chrono::duration<float>(ahora - ultimoFrame_).count();
    ultimoFrame_ = ahora;
  }
  client_.Service(dt);
}

void ServicioRed::Destroyed() {
  // Clear the listener first, so that nothing the disconnection triggers can reach a component
  // during teardown; the client then closes while its embedded server still exists.
  listener_ = nullptr;
  client_.Disconnect();
  host_.reset();
}

void ServicioRed::OnConnectedToMaster() {
  if (listener_) listener_->OnConnectedToMaster();
}
void ServicioRed::OnJoinedLobby() {
  if (listener_) listener_->OnJoinedLobby();
}
void ServicioRed::OnRoomListUpdate() {
  if (listener_) listener_->OnRoomListUpdate();
}
void ServicioRed::OnCreatedRoom() {
  if (listener_) listener_->OnCreatedRoom();
}
void ServicioRed::OnCreateRoomFailed(std::int32_t code, const std::string& message) {
  if (listener_) listener_->OnCreateRoomFailed(code, message);
}
void ServicioRed::OnJoinedRoom() {
  if (listener_) listener_->OnJoinedRoom();
}
void ServicioRed::OnJoinRoomFailed(std::int32_t code, const std::string& message) {
  if (listener_) listener_->OnJoinRoomFailed(code, message);
}
void ServicioRed::OnPlayerEnteredRoom(const net::PlayerInfo& player) {
  if (listener_) listener_->OnPlayerEnteredRoom(player);
}
void ServicioRed::OnPlayerLeftRoom(net::PlayerId player) {
  if (listener_) listener_->OnPlayerLeftRoom(player);
}
void ServicioRed::OnLeftRoom() {
  if (listener_) listener_->OnLeftRoom();
}
void ServicioRed::OnPropertiesChanged(net::PlayerId player, net::PlayerId by) {
  if (listener_) listener_->OnPropertiesChanged(player, by);
}
void ServicioRed::OnMethodCalled(net::PlayerId sender, const std::string& method,
                                 const std::vector<net::Value>& arguments) {
  if (listener_) listener_->OnMethodCalled(sender, method, arguments);
}
void ServicioRed::OnSceneLoad(const std::string& scene) {
  // The room's scene load reaches every machine, whichever component asked for it.
  CargarEscena(scene);
  if (listener_) listener_->OnSceneLoad(scene);
}
void ServicioRed::OnDisconnected(const std::string& reason) {
  GetWorld().GetLog().Write(LogLevel::kWarning, "Room service: " + reason);
  if (listener_) listener_->OnDisconnected(reason);
}

}  // namespace derrape
