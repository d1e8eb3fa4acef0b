#pragma once
// The waiting list of an online race until the race itself is driven over the network: the
// UiText on this object lists the room's players (nickname, car, start place), the master
// first, and follows players leaving and properties changing through the room service link.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"
#include "net/client/RoomListener.h"

namespace derrape {

template <class T>
class TypeBuilder;
class ServicioRed;
class UiText;

class JugadoresOnline : public Component, private net::RoomListener {
 public:
  void Started() override;
  void Destroyed() override;

  // The text as shown now (also on the UiText).
  const std::string& Lista() const { return lista_; }

  static void Describe(TypeBuilder<JugadoresOnline>& b);

 private:
  void OnPlayerEnteredRoom(const net::PlayerInfo& player) override;
  void OnPlayerLeftRoom(net::PlayerId player) override;
  void OnLeftRoom() override;
  void OnPropertiesChanged(net::PlayerId player, net::PlayerId by) override;
  void OnDisconnected(const std::string& reason) override;

  void Mostrar();

  ServicioRed* servicio_ = nullptr;
  UiText* texto_ = nullptr;
  std::string lista_;
  OnceReport avisos_;
};

}  // namespace derrape
