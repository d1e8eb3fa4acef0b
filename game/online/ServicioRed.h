#pragma once
// The game's link to the room service, on an object that lives across scene loads. It owns the
// room client and services it every frame; the networked component of the scene listens to it.
// With no `servidor` set, the first game on a machine hosts the room service itself on
// 127.0.0.1:`puerto` (on a thread of its own, so its frame rate and scene loads do not hold the
// others' packets) and every later game there connects to it.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "net/client/RoomClient.h"
#include "net/client/RoomListener.h"

namespace derrape {

template <class T>
class TypeBuilder;

namespace net {
class EnetServerThread;
}

class ServicioRed : public Component, private net::RoomListener {
 public:
  std::string servidor;  // "HOST:PORT" or "HOST"; empty: this machine
  int puerto = 7350;

  ServicioRed();
  ~ServicioRed() override;

  // Opens a connection with the game version; what it says goes to the current listener.
  void Conectar(const std::string& version);
  net::RoomClient& Cliente() { return client_; }
  // The component that hears the service's callbacks now (null: nobody).
  void Escuchar(net::RoomListener* listener) { listener_ = listener; }
  // Stops calling `listener`, unless another has taken over since (a component going away must
  // not silence its successor).
  void DejarDeEscuchar(const net::RoomListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
  }
  bool Anfitrion() const { return host_ != nullptr; }
  // The service's scene load on this machine (the race scene, "Inicio").
  void CargarEscena(const std::string& escena);

  // Tests and tools replace how a connection is made (the in-process loopback link).
  std::function<std::unique_ptr<net::ClientTransport>()> transporte;

  void Frame(float dt) override;
  void Destroyed() override;

  static void Describe(TypeBuilder<ServicioRed>& b);

 private:
  void OnConnectedToMaster() override;
  void OnJoinedLobby() override;
  void OnRoomListUpdate() override;
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(std::int32_t code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(std::int32_t code, const std::string& message) override;
  void OnPlayerEnteredRoom(const net::PlayerInfo& player) override;
  void OnPlayerLeftRoom(net::PlayerId player) override;
  void OnLeftRoom() override;
  void OnPropertiesChanged(net::PlayerId player, net::PlayerId by) override;
  void OnMethodCalled(net::PlayerId sender, const std::string& method,
                      const std::vector<net::Value>& arguments) override;
  void OnSceneLoad(const std::string& scene) override;
  void OnDisconnected(const std::string& reason) override;

  net::RoomClient client_;
  // A real server answers in wall-clock time, whatever the frame times say (an unpaced headless
  // run does thousands of frames a second), so its time-outs count the clock; a link made by
  // `transporte` (tests) counts the frame times and stays deterministic.
  bool relojReal_ = false;
  std::chrono::steady_clock::time_point ultimoFrame_{};
  // The embedded room service, on its own thread, when this game hosts it.
  std::unique_ptr<net::EnetServerThread> host_;
  net::RoomListener* listener_ = nullptr;
};

}  // namespace derrape
