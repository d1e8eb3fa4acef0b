#pragma once
// The online lobby of the menu scene: connects to the room service, lists the public races,
// creates or joins one, creates a private race under a four-digit code or joins one by its
// typed code, counts the waiting room and lets the room's master start the race for everybody
// ("LoadRace") or dissolve the room ("DesconectarCliente"). It hands each player's "car" and
// start "posicion" to the race through the service's player properties.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/OnceReport.h"
#include "net/client/RoomListener.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Button;
class EstadoJuego;
class ServicioRed;
class UiText;

class NetworkManager : public Component, private net::RoomListener {
 public:
  UiText* log = nullptr;
  Button* createjoin = nullptr;
  const Picture* create = nullptr;
  const Picture* join = nullptr;
  const Picture* privateOn = nullptr;
  const Picture* privateOff = nullptr;
  Button* botonPrivate = nullptr;
  UiText* informe = nullptr;
  EstadoJuego* estadoJuego = nullptr;
  int posicion = 0;
  std::string codigo;
  UiText* TextoCodigo = nullptr;
  bool partidaPrivada = false;
  std::vector<std::string> rooms;

  // Shows a menu screen: the CambiaEstado of the UIManager on the main camera, found when the
  // component starts unless set before; with neither, the screen is only logged.
  std::function<void(int)> cambiaEstado;

  void Started() override;
  void Destroyed() override;

  void Conectar();
  void botonPulsado();
  void EntrarEnRoom();
  void CreateGame();
  void CreatePrivate();
  void PonerCodigo(int pNumero);
  void BorrarCodigo();
  void JoinPrivate();
  void CallLoadRace();
  void MasterBorraSala();
  void ResetToMenu();
  void ListaRooms();
  void LoadRace(const std::string& pista);
  void DesconectarCliente();
  void SetCustomProperties(net::PlayerId player, int car, int pposicion);

  // Reseeds the draws of nicknames, race codes and tracks (tests make two lobbies draw alike).
  void Semilla(unsigned semilla) { azar_.seed(semilla); }

  // The last menu screen this lobby asked for (0: none yet).
  int PantallaPedida() const { return pantalla_; }

  static constexpr const char* kVersion = "v1.0";
  static constexpr int kMaxJugadores = 4;
  static constexpr int kCarreras = 14;

  static void Describe(TypeBuilder<NetworkManager>& b);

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
  void OnMethodCalled(net::PlayerId sender, const std::string& method,
                      const std::vector<net::Value>& arguments) override;
  void OnDisconnected(const std::string& reason) override;

  bool Servicio(unsigned aviso, const char* accion);
  void Pantalla(int estado);
  void MostrarJugadores();
  int CocheDe(net::PlayerId player) const;
  int Azar(int desde, int hasta);
  void NuevoNick();

  ServicioRed* servicio_ = nullptr;
  OnceReport avisos_;
  std::mt19937 azar_{std::random_device{}()};
  int pantalla_ = 0;
  bool enSala_ = false;  // in a room (a waiting room of the menu)
};

}  // namespace derrape
