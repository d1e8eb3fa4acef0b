#include "game/menu/PantallaControles.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"
#include "game/menu/Controles.h"

namespace derrape {

namespace {

constexpr const char* kType = "PantallaControles";
enum Aviso : unsigned { kFilas, kSinFila, kSinTexto, kSinMensaje, kSinRestaurar, kSinSeleccion };

std::string Lista(const std::vector<std::string>& nombres) {
  if (nombres.empty()) return "-";
  std::string out;
  for (const std::string& n : nombres) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::string Comillas(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

void PantallaControles::Describe(TypeBuilder<PantallaControles>& b) {
  b.Field("filas", &PantallaControles::filas)
      .Field("teclas", &PantallaControles::teclas)
      .Field("botones", &PantallaControles::botones)
      .Field("mensaje", &PantallaControles::mensaje)
      .Field("restaurar", &PantallaControles::restaurar)
      .Field("espera", &PantallaControles::espera)
      .ReadOnly("seleccion", &PantallaControles::seleccion_)
      .ReadOnly("esperando", &PantallaControles::esperando_)
      .ReadOnly("recienElegida", &PantallaControles::recienElegida_)
      .ReadOnly("terminada", &PantallaControles::terminada_)
      .ReadOnly("esperado", &PantallaControles::esperado_);
}

void PantallaControles::Started() {
  const std::size_t acciones = AccionesControles().size();
  if (filas.size() != acciones || teclas.size() != acciones || botones.size() != acciones)
    avisos_.Report(*this, kType, kFilas,
                   "the screen has " + std::to_string(filas.size()) + " rows, " +
                       std::to_string(teclas.size()) + " key texts and " +
                       std::to_string(botones.size()) + " pad texts for " +
                       std::to_string(acciones) + " actions; the missing ones are not shown");
  for (std::size_t i = 0; i < filas.size() && i < acciones; ++i) {
    if (!filas[i]) {
      avisos_.Report(*this, kType, kSinFila,
                     "row " + std::to_string(i) + " has no Button; that action cannot be chosen");
      continue;
    }
    filas[i]->AddListener([this, i] { Elegir(static_cast<int>(i)); });
  }
  if (restaurar) {
    restaurar->AddListener([this] { Restaurar(); });
  } else {
    avisos_.Report(*this, kType, kSinRestaurar,
                   "no restaurar Button; the shipped bindings cannot be brought back");
  }
  for (const auto& raiz : GetWorld().Roots()) {
    if ((seleccion_ = raiz->GetInChildren<UiSelection>())) break;
  }
  if (!seleccion_)
    avisos_.Report(*this, kType, kSinSeleccion,
                   "no UiSelection in the scene; keys may move on while a row waits for a press");
  Escribir();
}

void PantallaControles::Elegir(int fila) {
  const auto& acciones = AccionesControles();
  if (fila < 0 || static_cast<std::size_t>(fila) >= acciones.size()) return;
  esperando_ = fila;
  recienElegida_ = true;
  esperado_ = 0;
  if (seleccion_) seleccion_->navigate = false;
  Decir("PRESS A KEY OR A PAD BUTTON FOR " + acciones[static_cast<std::size_t>(fila)].nombre +
        " (CLICK TO CANCEL)");
}

void PantallaControles::Frame(float dt) {
  if (terminada_) {
    // The press that ended the wait has gone by: the menu may follow the keys again.
    terminada_ = false;
    if (seleccion_ && esperando_ < 0) seleccion_->navigate = true;
  }
  if (esperando_ < 0) return;
  if (recienElegida_) {
    recienElegida_ = false;
    return;
  }
  const Input& in = GetWorld().GetInput();
  const std::string& nombre = AccionesControles()[static_cast<std::size_t>(esperando_)].nombre;
  bool atras = in.KeyDown("AcBack");  // A phone's back key, or a pad's Back: give up.
  for (int pad = 0; pad < kMaxPads; ++pad) atras = atras || in.PadButtonDown(pad, "Back");
  std::string tecla;
  std::string boton;
  if (atras) {
    Terminar(nombre + " IS UNCHANGED");
  } else if (Pulsada(tecla, boton)) {
    Responder(tecla, boton);
  } else if (in.MouseButtonDown(0) || in.MouseButtonDown(1) ||
             std::any_of(in.Touches().begin(), in.Touches().end(),
                         [](const TouchPoint& t) { return t.phase == TouchPhase::kBegan; })) {
    Terminar(nombre + " IS UNCHANGED");
  } else if ((esperado_ += dt) >= espera) {
    Terminar("NOTHING WAS PRESSED: " + nombre + " IS UNCHANGED");
  }
}

bool PantallaControles::Pulsada(std::string& tecla, std::string& boton) const {
  const Input& in = GetWorld().GetInput();
  for (std::string_view k : KeyNames()) {
    if (in.KeyDown(k)) {
      tecla = k;
      return true;
    }
  }
  for (int pad = 0; pad < kMaxPads; ++pad) {
    for (std::string_view b : PadButtonNames()) {
      if (in.PadButtonDown(pad, b)) {
        boton = b;
        return true;
      }
    }
  }
  return false;
}

void PantallaControles::Responder(const std::string& tecla, const std::string& boton) {
  const int fila = esperando_;
  const AccionControl& accion = AccionesControles()[static_cast<std::size_t>(fila)];
  Input& in = GetWorld().GetInput();
  Bindings nuevos = in.GetBindings();
  const bool esTecla = !tecla.empty();
  const std::string& nombre = esTecla ? tecla : boton;
  const int otra =
      esTecla ? FilaConTecla(nuevos, fila, tecla) : FilaConBotonPad(nuevos, fila, boton);
  esperando_ = -1;
  terminada_ = true;
  if (otra >= 0) {
    Decir(std::string(esTecla ? "KEY " : "PAD BUTTON ") + Comillas(nombre) + " IS TAKEN BY " +
          AccionesControles()[static_cast<std::size_t>(otra)].nombre + ": " + accion.nombre +
          " IS UNCHANGED");
    return;
  }
  if (esTecla) {
    PonerTecla(nuevos, accion, tecla);
  } else {
    PonerBotonPad(nuevos, accion, boton);
  }
  Aplicar(std::move(nuevos),
          accion.nombre + ": " + (esTecla ? "KEY " : "PAD BUTTON ") + Comillas(nombre));
}

void PantallaControles::Terminar(const std::string& texto) {
  esperando_ = -1;
  terminada_ = true;
  Decir(texto);
}

void PantallaControles::Restaurar() {
  if (esperando_ >= 0) return;
  Bindings nuevos = GetWorld().GetInput().GetBindings();
  const Bindings fabrica = DefaultBindings();
  for (const AccionControl& a : AccionesControles()) {
    for (const LugarControl& l : a.lugares) {
      if (l.tipo == LugarControl::Tipo::kBoton) {
        if (const ButtonBinding* e = fabrica.FindButton(l.nombre)) nuevos.Overlay({{}, {*e}});
      } else if (const AxisBinding* e = fabrica.FindAxis(l.nombre)) {
        nuevos.Overlay({{*e}, {}});
      }
    }
  }
  Aplicar(std::move(nuevos), "DEFAULTS RESTORED");
}

void PantallaControles::Aplicar(Bindings nuevos, const std::string& hecho) {
  Input& in = GetWorld().GetInput();
  in.SetBindings(std::move(nuevos));
  Escribir();
  const std::string error = GuardarControles(in.PlayersBindingsFile(), in.GetBindings());
  if (error.empty()) {
    Decir(hecho + ", SAVED");
    return;
  }
  // In force for this run all the same; the file keeps what it had.
  GetWorld().GetLog().Write(LogLevel::kWarning,
                            std::string(kType) + ": the bindings were not saved: " + error);
  Decir(hecho + ", FOR THIS RUN ONLY: NOT SAVED (SEE THE LOG)");
}

void PantallaControles::Escribir() {
  const Bindings& b = GetWorld().GetInput().GetBindings();
  const auto& acciones = AccionesControles();
  for (std::size_t i = 0; i < acciones.size(); ++i) {
    UiText* t = i < teclas.size() ? teclas[i] : nullptr;
    UiText* p = i < botones.size() ? botones[i] : nullptr;
    if ((!t || !p) && i < teclas.size() && i < botones.size())
      avisos_.Report(*this, kType, kSinTexto,
                     "row " + std::to_string(i) + " lacks its keys or pad text; it is not shown");
    if (t) t->text = Lista(TeclasDe(b, acciones[i]));
    if (p) p->text = Lista(BotonesPadDe(b, acciones[i]));
  }
}

void PantallaControles::Decir(const std::string& texto) {
  if (mensaje) {
    mensaje->text = texto;
  } else {
    avisos_.Report(*this, kType, kSinMensaje, "no mensaje text; the screen's messages go unseen");
  }
}

}  // namespace derrape
