#include "game/online/JugadoresOnline.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/online/ServicioRed.h"

namespace derrape {

namespace {
constexpr const char* kType = "JugadoresOnline";
enum Aviso : unsigned { kSinServicio, kSinTexto };
}  // namespace

void JugadoresOnline::Describe(TypeBuilder<JugadoresOnline>& b) {
  b.ReadOnly("lista", &JugadoresOnline::lista_);
}

void JugadoresOnline::Started() {
  texto_ = GetObject().Get<UiText>();
  if (!texto_)
    avisos_.Report(*this, kType, kSinTexto, "no UiText on the object; the list is not shown");
  if (Object* o = GetWorld().Find("ServicioRed")) servicio_ = o->Get<ServicioRed>();
  if (servicio_) {
    servicio_->Escuchar(this);
  } else {
    avisos_.Report(*this, kType, kSinServicio,
                   "no ServicioRed object with its component; nobody is listed");
  }
  Mostrar();
}

void JugadoresOnline::Destroyed() {
  // The link outlives this scene; it must stop calling this list.
  if (Object* o = GetWorld().Find("ServicioRed")) {
    // The stored pointer alone cannot tell whether the service still exists, so it is only
    // compared with the one found now and not followed.
    if (auto* servicio = o->Get<ServicioRed>(); servicio && servicio == servicio_) {
      servicio->DejarDeEscuchar(this);
    }
  }
  servicio_ = nullptr;
}

void JugadoresOnline::Mostrar() {
  lista_.clear();
  if (servicio_ && servicio_->Cliente().InRoom()) {
    const net::RoomClient& client = servicio_->Cliente();
    for (const net::PlayerInfo& p : client.Room().players) {
      const auto car = client.PropertyOf(p.id, "car");
      const auto pos = client.PropertyOf(p.id, "posicion");
      if (!lista_.empty()) lista_ += '\n';
      lista_ += p.nickname + "  CAR " + std::to_string(car ? *car : 0) + "  START " +
                std::to_string((pos ? *pos : 0) + 1);
      if (p.id == client.Room().master) lista_ += "  (MASTER)";
    }
  }
  if (lista_.empty()) lista_ = "NOT IN A ROOM";
  // A link that ended says why (the server went away, the version was refused, ...).
  if (servicio_ && !servicio_->Cliente().IsConnected() && !servicio_->Cliente().LastError().empty())
    lista_ += "\n" + servicio_->Cliente().LastError();
  if (texto_) texto_->text = lista_;
}

void JugadoresOnline::OnPlayerEnteredRoom(const net::PlayerInfo& /*player*/) { Mostrar(); }
void JugadoresOnline::OnPlayerLeftRoom(net::PlayerId /*player*/) { Mostrar(); }
void JugadoresOnline::OnLeftRoom() { Mostrar(); }
void JugadoresOnline::OnPropertiesChanged(net::PlayerId /*player*/, net::PlayerId /*by*/) {
  Mostrar();
}
void JugadoresOnline::OnDisconnected(const std::string& /*reason*/) { Mostrar(); }

}  // namespace derrape
