#include "game/level/MenuEscena.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "game/SceneJson.h"
#include "game/level/ArenaEscena.h"
#include "game/level/DueloEscena.h"
#include "game/level/Forma.h"
#include "game/level/FutbolEscena.h"
#include "game/menu/Controles.h"

namespace derrape {

namespace {

using namespace pantalla;

// The canvas is 1280 wide, so this shift of nearly two widths takes a piece well out of view.
constexpr float kFuera = 2400;  // Hidden pieces wait this far to the right of their place.
// Series lays the level buttons out in 5 columns, so 15 makes three rows. SeriesOfLevel in the
// level table also counts 15 levels to a series, and the two must agree.
constexpr int kPorPantalla = 15;
const Color kBlanco{1, 1, 1, 1};

// One BotonMenu to put on a button. The constructor is not explicit, so the pages can write
// actions as plain brace lists. A numero of 0 or an empty texto counts as not given, and Pulsador
// then leaves the field out.
struct Accion {
  Accion(const char* a, int n = 0, std::string t = {})
      : accion(a), numero(n), texto(std::move(t)) {}
  std::string accion;
  int numero = 0;
  std::string texto;
};

// Builds the document: every piece is an object on the canvas with its own UIMover, listed in
// the screens it belongs to.
class Constructor {
 public:
  Constructor(const ComponentRegistry& registry, std::vector<std::string>& missing, Forma forma)
      : registry_(registry), missing_(missing), forma_(forma) {}

  const Forma& Shape() const { return forma_; }

  // `en` is already on this shape's canvas.
  std::string Pieza(int screen, const std::string& name, Json components, Vec2 en) {
    AddIf(components, registry_,
          {{"type", "UIMover"},
           {"posVisible", {en.x, en.y, 0}},
           {"posNoVisible", {en.x + kFuera, en.y, 0}}},
          missing_);
    hijos_.push_back({{"name", name}, {"components", std::move(components)}});
    pantallas_[screen].push_back("Interfaz/" + name);
    return name;
  }

  void Texto(int screen, const std::string& name, const std::string& texto, Vec2 en, Vec2 size,
             int font, Json extra = nullptr) {
    en = forma_.P(en);
    size = forma_.S(size);
    font = forma_.F(font);
    // Upright, a text box grown past the canvas' sides is kept inside them (it wraps there).
    if (forma_.vertical) size.x = std::min(size.x, 2 * (Forma::kMedioAncho - std::abs(en.x)));
    Json c = Json::array({{{"type", "UiText"},
                           {"text", texto},
                           {"fontSize", font},
                           {"alignment", "center"},
                           {"color", Rgba(kBlanco)},
                           {"position", Point(en + Vec2(kFuera, 0))},
                           {"size", Point(size)}}});
    if (!extra.is_null()) AddIf(c, registry_, std::move(extra), missing_);
    Pieza(screen, name, std::move(c), en);
  }

  // A bar's width is its markers' (in canvas pixels): only its height grows upright.
  void Imagen(int screen, const std::string& name, const char* picture, Vec2 en, Vec2 size,
              Json extra = nullptr, Vec2 pivot = {0.5f, 0.5f}, bool barra = false) {
    en = forma_.P(en);
    size = barra ? Vec2(size.x, forma_.S(size).y) : forma_.S(size);
    Json c = Json::array({{{"type", "UiImage"},
                           {"picture", picture},
                           {"pivot", Point(pivot)},
                           {"position", Point(en + Vec2(kFuera, 0))},
                           {"size", Point(size)}}});
    if (!extra.is_null()) AddIf(c, registry_, std::move(extra), missing_);
    Pieza(screen, name, std::move(c), en);
  }

  // A button: its image with a Button and one BotonMenu per action, run in order, and its label
  // as a piece of its own. `extras` go on the button (markers, icons).
  void Boton(int screen, const std::string& name, const std::string& label, Vec2 en, Vec2 size,
             const std::vector<Accion>& acciones, const char* picture = "boton",
             std::vector<Json> extras = {}, Json extraLabel = nullptr) {
    const int font = size.y >= 60 ? 28 : 22;
    const Vec2 at = forma_.P(en);
    Pieza(screen, name, Pulsador(at, forma_.S(size), picture, acciones, std::move(extras)), at);
    if (!label.empty()) Texto(screen, name + "Texto", label, en, size, font, std::move(extraLabel));
  }

  // A two-player match button: its label is a child of the button, where the match's result
  // marker writes it, and moves with the screen as a piece of its own.
  void BotonPartido(int screen, const std::string& name, const std::string& label, Vec2 en,
                    Vec2 size, const std::vector<Accion>& acciones, std::vector<Json> extras) {
    en = forma_.P(en);
    size = forma_.S(size);
    Json c = Pulsador(en, size, "boton", acciones, std::move(extras));
    Json etiqueta = Json::array({{{"type", "UiText"},
                                  {"text", label},
                                  {"fontSize", forma_.F(30)},
                                  {"alignment", "center"},
                                  {"color", Rgba(kBlanco)},
                                  {"position", Point(en + Vec2(kFuera, 0))},
                                  {"size", Point(size)}}});
    AddIf(etiqueta, registry_,
          {{"type", "UIMover"},
           {"posVisible", {en.x, en.y, 0}},
           {"posNoVisible", {en.x + kFuera, en.y, 0}}},
          missing_);
    const std::string hijo = name + "Texto";
    Pieza(screen, name, std::move(c), en);
    hijos_.back()["children"] =
        Json::array({{{"name", hijo}, {"components", std::move(etiqueta)}}});
    pantallas_[screen].push_back("Interfaz/" + name + "/" + hijo);
  }

  void BotonCoche(int screen, const std::string& name, const char* label, Vec2 en,
                  const char* accion) {
    const Vec2 at = forma_.P(en);
    Json c = Json::array({{{"type", "UiImage"},
                           {"picture", "boton_pequeno"},
                           {"position", Point(at + Vec2(kFuera, 0))},
                           {"size", Point(forma_.S({80, 80}))}},
                          {{"type", "Button"},
                           {"interactable", false},
                           {"selectedColor", {1, 0.78, 0.2, 1}},
                           {"highlightedColor", {1, 0.9, 0.6, 1}}}});
    AddIf(c, registry_, {{"type", "BotonCoche"}, {"cambio", "Interfaz"}, {"accion", accion}},
          missing_);
    AddIf(c, registry_, {{"type", "HighlightFix"}}, missing_);
    Pieza(screen, name, std::move(c), at);
    Texto(screen, name + "Texto", label, en, {80, 60}, 40);
  }

  // The position in the result is the screen number, so a screen without pieces still gets an
  // empty list; skipping it would shift every later screen down by one.
  Json Pantallas(int count) const {
    Json out = Json::array();
    for (int i = 0; i < count; ++i) {
      auto it = pantallas_.find(i);
      out.push_back(it == pantallas_.end() ? Json::array() : Json(it->second));
    }
    return out;
  }

  // A sprite button in the world in front of the menu's camera (at `en`, world units from
  // it), listed in the screen like the canvas pieces; letting go of it opens screen `estado`.
  void BotonSprite(int screen, const std::string& name, const char* picture, Vec3 en, float escala,
                   int estado) {
    Json c = Json::array({{{"type", "Sprite"}, {"picture", picture}, {"layer", "UI"}}});
    AddIf(c, registry_,
          {{"type", "UIComponent"},
           {"posVisible", {en.x, en.y, en.z}},
           {"posNoVisible", {en.x + kFuera / 100, en.y, en.z}}},
          missing_);
    AddIf(c, registry_,
          {{"type", "UIButton"},
           {"sprenabled", picture},
           {"sprdisabled", picture},
           {"Estado", estado}},
          missing_);
    sprites_.push_back({{"name", name},
                        {"position", {en.x + kFuera / 100, en.y, 0}},
                        {"scale", {escala, escala, 1}},
                        {"components", std::move(c)}});
    pantallas_[screen].push_back(name);
  }
  Json& Sprites() { return sprites_; }

  // Moves the pieces `names` onto a canvas of their own, "Interfaz/Encima", drawn over the
  // menu's and first in the hierarchy, so that a click on them is theirs (a panel over a
  // screen). Their paths in the screens follow them.
  void Encima(const std::vector<std::string>& names, Json canvas) {
    Json encima = Json::array();
    Json resto = Json::array();
    for (Json& h : hijos_) {
      const bool sube =
          std::find(names.begin(), names.end(), h["name"].get<std::string>()) != names.end();
      (sube ? encima : resto).push_back(std::move(h));
    }
    for (auto& [screen, paths] : pantallas_) {
      for (std::string& path : paths) {
        for (const std::string& n : names) {
          if (path == "Interfaz/" + n) path = "Interfaz/Encima/" + n;
        }
      }
    }
    resto.insert(resto.begin(), Json{{"name", "Encima"},
                                     {"components", std::move(canvas)},
                                     {"children", std::move(encima)}});
    hijos_ = std::move(resto);
  }

  // The piece `name`, made later, starts inactive (shown by a button).
  void Inactiva(const std::string& name) { inactivas_.push_back(name); }
  // Marks the pieces asked for inactive; once every piece is made.
  void AplicarInactivas() {
    for (Json& h : hijos_) {
      for (const std::string& n : inactivas_) {
        if (h["name"] == n) h["active"] = false;
      }
    }
  }

  // Shows an existing piece on one more screen (a text two screens share).
  void TambienEn(int screen, const std::string& name) {
    // Adds only the path, not a second object, so the piece appears at the same position on both
    // screens. The name must be that of a piece placed directly on the canvas.
    pantallas_[screen].push_back("Interfaz/" + name);
  }

  // Handed out for change: MenuSceneDocument appends its own two objects and then moves the whole
  // array into the document.
  Json& Hijos() { return hijos_; }

 private:
  // A button's components: its image with a Button, `extras`, and one BotonMenu per action, run
  // in order.
  Json Pulsador(Vec2 en, Vec2 size, const char* picture, const std::vector<Accion>& acciones,
                std::vector<Json> extras) {
    Json c = Json::array({{{"type", "UiImage"},
                           {"picture", picture},
                           {"position", Point(en + Vec2(kFuera, 0))},
                           {"size", Point(size)}},
                          {{"type", "Button"},
                           {"interactable", false},
                           {"selectedColor", {1, 0.78, 0.2, 1}},
                           {"highlightedColor", {1, 0.9, 0.6, 1}}}});
    for (Json& e : extras) AddIf(c, registry_, std::move(e), missing_);
    for (const Accion& a : acciones) {
      Json b = {{"type", "BotonMenu"}, {"accion", a.accion}};
      if (a.numero != 0) b["numero"] = a.numero;
      if (!a.texto.empty()) b["texto"] = a.texto;
      AddIf(c, registry_, std::move(b), missing_);
    }
    // The SonidoBoton operation is every button's click sound.
    AddIf(c, registry_, {{"type", "BotonMenu"}, {"accion", "SonidoBoton"}}, missing_);
    // The pointer over a button selects it: one highlight for pointer, keys and pads.
    AddIf(c, registry_, {{"type", "HighlightFix"}}, missing_);
    return c;
  }

  const ComponentRegistry& registry_;
  std::vector<std::string>& missing_;
  Forma forma_;
  Json hijos_ = Json::array();
  Json sprites_ = Json::array();
  std::vector<std::string> inactivas_;
  std::map<int, std::vector<std::string>> pantallas_;
};

// Expects s from 0. Every series past the fourth is also called MASTER; Series tells them apart by
// a number in the title.
const char* NombreSerie(int s) {
  static constexpr const char* kNombres[] = {"ROOKIE", "JUNIOR", "SENIOR", "MASTER"};
  return s < 4 ? kNombres[s] : "MASTER";
}

// The screen of the level series `s` (15 levels each, from 0).
int PantallaSerie(int s) {
  // The four named series have fixed screens. Further ones take consecutive numbers from
  // kMasNiveles (series 4 gets kMasNiveles, series 5 the next), so the fixed screens must all be
  // numbered below it.
  static constexpr int kSeries[] = {kRookie, kJunior, kSenior, kMaster};
  return s < 4 ? kSeries[s] : kMasNiveles + (s - 4);
}

// The text under "LEVEL n" in the message scene before the race.
std::string Presentacion(const LevelRow& row) {
  // Ends in a space because a sentence always follows: a three-lap race reads "3 laps. Be the
  // first over the line."
  const std::string vueltas =
      std::to_string(row.TotalVueltas) + (row.TotalVueltas == 1 ? " lap. " : " laps. ");
  // There is no default case, so a compiler can warn here when a new LevelKind is not handled. A
  // race leaves the switch and takes the last return.
  switch (row.kind) {
    case LevelKind::kTimed:
      return vueltas + "Beat the clock: every checkpoint buys time.";
    case LevelKind::kDestruction:
      return vueltas + "Wreck your rival or be the first over the line.";
    case LevelKind::kDrift:
      return vueltas + "Drift to fill the bar before the time runs out.";
    case LevelKind::kRace:
      break;
  }
  return vueltas + "Be the first over the line.";
}

// A lobby operation for a button (BotonRed).
Json Red(const char* accion, int numero = 0) {
  // A number of 0 is left out, so the lobby's digit 0 button has no `numero` and relies on the
  // component's default being 0.
  Json b = {{"type", "BotonRed"}, {"accion", accion}};
  if (numero != 0) b["numero"] = numero;
  return b;
}

void Inicio(Constructor& m) {
  m.Texto(kInicio, "Titulo", "DERRAPE", {0, 250}, {800, 110}, 96);
  const std::vector<std::pair<const char*, std::vector<Accion>>> botones = {
      {"SINGLE PLAYER", {{"CambiaEstado", kRookie}}},
      {"TWO PLAYERS", {{"CambiaEstado", kDosJugadores}}},
      {"ONLINE", {{"BotonOnline"}}},
      {"OPTIONS", {{"CambiaEstado", kOpciones}}},
      {"QUIT", {{"CambiaEstado", kSalir}}}};
  float y = 120;
  int i = 0;
  for (const auto& [label, acciones] : botones) {
    // The online button also connects the lobby (or lists the races when connected).
    std::vector<Json> extras;
    if (acciones.front().accion == "BotonOnline") extras.push_back(Red("Conectar"));
    m.Boton(kInicio, "Inicio" + std::to_string(i++), label, {0, y}, {360, 64}, acciones, "boton",
            std::move(extras));
    y -= 80;
  }
  m.Texto(kInicio, "Progreso", "PROGRESS 0%", {0, -300}, {600, 40}, 26, {{"type", "progreso"}});
  // A car each side of the buttons: press one to race alone (red) or with a friend (blue).
  const bool alto = m.Shape().vertical;
  const float x = alto ? 2.1f : 5.0f;
  const float escala = alto ? 1.2f : 2.0f;
  m.BotonSprite(kInicio, "CocheSolo", "coche_rojo", {-x, -0.5f, 10}, escala, kRookie);
  m.BotonSprite(kInicio, "CocheDos", "coche_azul", {x, -0.5f, 10}, escala, kDosJugadores);
}

void Series(Constructor& m, const std::vector<LevelRow>& rows) {
  const int niveles = static_cast<int>(rows.size());
  const int series = (niveles + kPorPantalla - 1) / kPorPantalla;
  for (int s = 0; s < std::max(series, 4); ++s) {
    const int screen = PantallaSerie(s);
    const std::string p = "S" + std::to_string(s) + "_";
    const std::string titulo = std::string(NombreSerie(s)) + " SERIES";
    const Forma& f = m.Shape();
    m.Texto(screen, p + "Titulo", s < 4 ? titulo : titulo + " " + std::to_string(s - 2),
            f.En({0, 290}, {0, 720}), {800, 70}, 52);
    for (int k = 0; k < kPorPantalla; ++k) {
      const int idx = s * kPorPantalla + k;
      if (idx >= niveles) break;
      const LevelRow& row = rows[static_cast<std::size_t>(idx)];
      const int n = row.nivel;
      // Five to a row wide, three upright.
      const int columnas = f.vertical ? 3 : 5;
      const int filaEntera = k / columnas;
      const auto columna = static_cast<float>(k % columnas);
      const auto fila = static_cast<float>(filaEntera);
      const Vec2 en = f.En({-440.0f + 220.0f * columna, 175.0f - 100.0f * fila},
                           {-300.0f + 300.0f * columna, 580.0f - 120.0f * fila});
      m.Boton(screen, "Nivel" + std::to_string(n), std::to_string(n), en,
              f.Tam({190, 80}, {260, 100}),
              {{"PonerNivel", n},
               {"CambiaEscena2", 0, row.scene},
               {"CambiaMensaje1", 0, "LEVEL " + std::to_string(n)},
               {"CambiaMensaje2", 0, Presentacion(row)},
               {"BotonPulsado"}},
              "boton",
              {{{"type", "BloqueadoBoton"},
                {"nivel", n},
                {"ImagenCompleto", "boton_hecho"},
                {"ImagenNormal", "boton"}},
               {{"type", "informacion"},
                {"texto2", "Interfaz/" + p + "Informacion"},
                {"txtinformacion", "LEVEL " + std::to_string(n) + ": " + Presentacion(row)}}},
              {{"type", "BloqueadoTexto"}, {"nivel", n}});
    }
    const int inicio = s * kPorPantalla + 1;
    // The selected level's description, for keys and pads.
    m.Texto(screen, p + "Informacion", "", f.En({0, -80}, {0, -10}), f.Tam({1100, 34}, {920, 80}),
            22);
    // A series bar is 95 wide when the whole series is completed.
    const float ySerie = f.En({0, -110}, {0, -90}).y;
    m.Texto(screen, p + "Serie", "SERIES", {-110, ySerie}, {120, 30}, 20);
    m.Imagen(screen, p + "BarraFondo", "barra_fondo", {-47.5f, ySerie}, {95, 10}, nullptr,
             {0, 0.5f}, true);
    m.Imagen(screen, p + "Barra", "barra", {-47.5f, ySerie}, {0, 10},
             {{"type", "CompletadoSerie"}, {"nivelInicio", inicio}, {"nivelFin", inicio + 14}},
             {0, 0.5f}, true);
    m.Texto(screen, p + "Progreso", "PROGRESS 0%", f.En({0, -150}, {0, -160}), {600, 40}, 24,
            {{"type", "progreso"}});
    const Vec2 fila3 = f.Tam({260, 64}, {280, 84});
    auto enFila = [&f](float x) { return f.En({x, -215}, {x * 310.0f / 300.0f, -280}); };
    if (s == 0) {
      m.Boton(screen, "BotonJunior", "JUNIOR", enFila(-300), fila3, {{"BotonJunior"}});
      m.Boton(screen, "BotonSenior", "SENIOR", enFila(0), fila3, {{"BotonSenior"}});
      m.Boton(screen, "BotonMaster", "MASTER", enFila(300), fila3, {{"BotonMaster"}});
    } else if (s >= 3 && s + 1 < series) {
      m.Boton(screen, p + "Mas", "MORE", enFila(300), fila3,
              {{"CambiaEstado", PantallaSerie(s + 1)}});
    }
    m.Boton(screen, p + "Atras", "BACK", f.En({0, -295}, {0, -430}), {260, 60},
            {{"CambiaEstado", s == 0  ? kInicio
                              : s < 4 ? kRookie
                                      : PantallaSerie(s - 1)}});
  }
}

void Coche(Constructor& m) {
  m.Texto(kCoche, "CocheTitulo", "CHOOSE YOUR CAR", {0, 290}, {800, 70}, 52);
  m.Imagen(kCoche, "CocheDibujo", "coche_rojo", {0, 175}, {75, 150});
  m.BotonCoche(kCoche, "CocheMenos", "<", {-200, 175}, "CocheMenos");
  m.BotonCoche(kCoche, "CocheMas", ">", {200, 175}, "CocheMas");
  const char* nombres[] = {"SPEED", "STEERING", "DRIFT", "TURBO", "DAMAGE"};
  const char* barras[] = {"Speed", "Torque", "Drift", "Nitro", "Damage"};
  for (int i = 0; i < 5; ++i) {
    const float y = 60.0f - 40.0f * static_cast<float>(i);
    m.Texto(kCoche, std::string("Etiqueta") + barras[i], nombres[i], {-200, y}, {200, 32}, 22);
    m.Imagen(kCoche, std::string("Fondo") + barras[i], "barra_fondo", {-90, y}, {180, 20}, nullptr,
             {0, 0.5f}, true);
    m.Imagen(kCoche, std::string("Barra") + barras[i], "barra", {-90, y}, {0, 20}, nullptr,
             {0, 0.5f}, true);
  }
  m.Boton(kCoche, "Empezar", "START", {0, -190}, {320, 70}, {{"BotonStartPulsado"}, {"Salida"}});
  m.Boton(kCoche, "CocheAtras", "BACK", {0, -280}, {260, 60}, {{"CambiaEstado", kRookie}});
}

void Vueltas(Constructor& m) {
  m.Texto(kVueltaCarrera, "VueltaTitulo", "RACE OVER", {0, 250}, {900, 70}, 52);
  m.Texto(kVueltaCarrera, "VueltaResultado", "", {0, 150}, m.Shape().Tam({1100, 60}, {920, 120}),
          32, {{"type", "MensajeCarrera"}});
  m.Texto(kVueltaCarrera, "VueltaProgreso", "PROGRESS 0%", {0, 60}, {600, 40}, 28,
          {{"type", "progreso"}});
  m.Boton(kVueltaCarrera, "VueltaSeguir", "CONTINUE", {0, -80}, {360, 70},
          {{"CambiaEstado", kRookie}});
  m.Boton(kVueltaCarrera, "VueltaMenu", "MAIN MENU", {0, -170}, {360, 64},
          {{"CambiaEstado", kInicio}});
}

// The two-player screen: a button per split-screen match, the battle arenas and football, the
// score and the selected button's description.
void DosJugadores(Constructor& m) {
  const std::string info = "Interfaz/DosInformacion";
  const Forma& f = m.Shape();
  m.Texto(kDosJugadores, "DosTitulo", "TWO PLAYERS", f.En({0, 290}, {0, 740}), {800, 70}, 52);
  m.Texto(kDosJugadores, "DosMarcador", "PLAYER1 0 PLAYER2 0", f.En({0, 235}, {0, 640}), {600, 36},
          24, {{"type", "multiprogreso"}});
  for (int partido = 1; partido <= kPartidos; ++partido) {
    // Six to a row wide, four upright.
    const int columnas = f.vertical ? 4 : 6;
    const int filaEntera = (partido - 1) / columnas;
    const auto columna = static_cast<float>((partido - 1) % columnas);
    const auto fila = static_cast<float>(filaEntera);
    const Vec2 en = f.En({-400.0f + 160.0f * columna, 155.0f - 95.0f * fila},
                         {-330.0f + 220.0f * columna, 520.0f - 120.0f * fila});
    const std::string numero = std::to_string(partido);
    m.BotonPartido(kDosJugadores, "Partido" + numero, numero, en, f.Tam({140, 80}, {190, 100}),
                   {{"MultiPonerNivel", partido},
                    {"CambiaEscena2", 0, EscenaDuelo(partido)},
                    {"CambiaMensaje1", 0, "MULTIPLAYER RACE " + numero},
                    {"CambiaMensaje2", 0,
                     std::to_string(kVueltasDuelo) + " laps. The first over the line wins."},
                    {"MultiBotonPulsado", kCocheDosJugadores}},
                   {{{"type", "MultiBloqueadoBoton"}, {"nivel", partido}},
                    {{"type", "multiinformacion"}, {"texto", info}, {"nivel", partido}}});
  }
  for (int arena = 1; arena <= kArenas; ++arena) {
    const std::string numero = std::to_string(arena);
    const auto a = static_cast<float>(arena - 1);
    m.Boton(kDosJugadores, "Batalla" + numero, "BATTLE " + numero,
            f.En({-400.0f + 260.0f * a, -45}, {-235.0f + 470.0f * a, 150}),
            f.Tam({240, 64}, {440, 90}),
            {{"CambiaEscena2", 0, EscenaArena(arena)},
             {"CambiaMensaje1", 0, "BATTLE " + numero},
             {"CambiaMensaje2", 0, "Wreck your rival before the time runs out."},
             {"MultiBotonPulsadoBatalla", kCocheDosJugadores}},
            "boton", {{{"type", "batallaInformacion"}, {"texto", info}}});
  }
  // Football keeps no result: the match can always be played again.
  m.Boton(kDosJugadores, "Futbol", "SOCCER", f.En({275, -45}, {0, 30}), f.Tam({560, 64}, {910, 90}),
          {{"CambiaEscena2", 0, kEscenaFutbol},
           {"CambiaMensaje1", 0, "SOCCER"},
           {"CambiaMensaje2", 0, "90 seconds. The most goals win."},
           {"MultiBotonPulsadoBatalla", kCocheDosJugadores}},
          "boton", {{{"type", "futbolInformacion"}, {"texto", info}}});
  m.Texto(kDosJugadores, "DosInformacion", "", f.En({0, -130}, {0, -110}),
          f.Tam({1100, 34}, {920, 80}), 22);
  m.Boton(kDosJugadores, "DosAtras", "BACK", f.En({0, -280}, {0, -430}), {260, 60},
          {{"CambiaEstado", kInicio}});
}

// Both players' car choosers, then the start of the chosen match.
void CochesDosJugadores(Constructor& m) {
  const Forma& f = m.Shape();
  m.Texto(kCocheDosJugadores, "CochesTitulo", "CHOOSE YOUR CARS", f.En({0, 290}, {0, 790}),
          {800, 70}, 52);
  const char* nombres[] = {"SPEED", "STEERING", "DRIFT", "TURBO"};
  const char* barras[] = {"Speed", "Torque", "Drift", "Nitro"};
  for (int jugador = 1; jugador <= 2; ++jugador) {
    const std::string j = std::to_string(jugador);
    const std::string sufijo = "Multi" + j + "P";
    // Side by side wide; one above the other upright, each block from its own height.
    const float x = f.vertical ? 0.0f : (jugador == 1 ? -320.0f : 320.0f);
    const float base = jugador == 1 ? 420.0f : -130.0f;
    auto en = [&](Vec2 ancho, Vec2 alto) { return f.En(ancho, alto + Vec2(0, base)); };
    m.Texto(kCocheDosJugadores, "Jugador" + j, "PLAYER " + j, en({x, 235}, {0, 270}), {300, 40},
            30);
    m.Imagen(kCocheDosJugadores, "Coche" + sufijo + "Dibujo", "coche_rojo", en({x, 140}, {0, 130}),
             {75, 150});
    m.BotonCoche(kCocheDosJugadores, "CocheMenos" + sufijo, "<", en({x - 150, 140}, {-260, 130}),
                 jugador == 1 ? "CocheMenosMulti1P" : "CocheMenosMulti2P");
    m.BotonCoche(kCocheDosJugadores, "CocheMas" + sufijo, ">", en({x + 150, 140}, {260, 130}),
                 jugador == 1 ? "CocheMasMulti1P" : "CocheMasMulti2P");
    for (int i = 0; i < 4; ++i) {
      const auto fi = static_cast<float>(i);
      const float y = 30.0f - 35.0f * fi;
      const float yAlto = -10.0f - 45.0f * fi;
      const std::string b = std::string(barras[i]) + sufijo;
      m.Texto(kCocheDosJugadores, "Etiqueta" + b, nombres[i], en({x - 190, y}, {-250, yAlto}),
              {140, 30}, 20);
      // A two-player bar is 22 wide per value step: 220 for a 10.
      m.Imagen(kCocheDosJugadores, "Fondo" + b, "barra_fondo", en({x - 110, y}, {-110, yAlto}),
               {220, 10}, nullptr, {0, 0.5f}, true);
      m.Imagen(kCocheDosJugadores, "Barra" + b, "barra", en({x - 110, y}, {-110, yAlto}), {0, 10},
               nullptr, {0, 0.5f}, true);
    }
  }
  m.Boton(kCocheDosJugadores, "EmpezarDos", "START", f.En({0, -190}, {0, -480}), {320, 70},
          {{"BotonStartPulsado"}, {"Salida"}});
  m.Boton(kCocheDosJugadores, "CochesAtras", "BACK", f.En({0, -280}, {0, -620}), {260, 60},
          {{"CambiaEstado", kDosJugadores}});
}

// Back from a match: its result, the score, and the way on.
void VueltaDosJugadores(Constructor& m) {
  m.Texto(kVueltaDosJugadores, "Vuelta2Titulo", "MATCH OVER", {0, 250}, {900, 70}, 52);
  m.Texto(kVueltaDosJugadores, "Vuelta2Resultado", "", {0, 150},
          m.Shape().Tam({1100, 60}, {920, 120}), 32, {{"type", "MensajeCarrera"}});
  m.Texto(kVueltaDosJugadores, "Vuelta2Marcador", "PLAYER1 0 PLAYER2 0", {0, 70}, {600, 40}, 28,
          {{"type", "multiprogreso"}});
  m.Boton(kVueltaDosJugadores, "Vuelta2Seguir", "CONTINUE", {0, -80}, {360, 70},
          {{"CambiaEstado", kDosJugadores}});
  m.Boton(kVueltaDosJugadores, "Vuelta2Menu", "MAIN MENU", {0, -170}, {360, 64},
          {{"CambiaEstado", kInicio}});
}

// The lobby (14) and the waiting rooms of a public race's creator (15), of a joining player
// (16) and of a private race's creator (18); every button runs an operation of the lobby's
// NetworkManager, and the screen changes come from the lobby as the room service answers.
void Online(Constructor& m) {
  const Forma& f = m.Shape();
  m.Texto(kOnline, "OnlineTitulo", "ONLINE", {0, 290}, {800, 70}, 52);
  m.Texto(kOnline, "TextoConnecting", "", {0, 220}, f.Tam({900, 40}, {920, 60}), 28);
  // The two ways in side by side wide, one above the other upright.
  m.Boton(kOnline, "CreaUne", "CREATE OR JOIN A RACE", f.En({-250, 140}, {0, 330}),
          f.Tam({440, 64}, {640, 84}), {}, "boton", {Red("botonPulsado")});
  m.Boton(kOnline, "CreaPrivada", "CREATE A PRIVATE RACE", f.En({250, 140}, {0, 230}),
          f.Tam({440, 64}, {640, 84}), {}, "boton", {Red("CreatePrivate")});
  m.Texto(kOnline, "TextoCodigo", "PRIVATE RACE CODE: ----", f.En({0, 60}, {0, 130}),
          f.Tam({900, 40}, {920, 60}), 28);
  // The code's digits: one row wide, two rows of five upright.
  for (int d = 0; d <= 9; ++d) {
    const auto c = static_cast<float>(d % 5);
    const int filaEntera = d / 5;
    const auto r = static_cast<float>(filaEntera);
    const Vec2 en = f.En({-360.0f + 80.0f * static_cast<float>(d), -20},
                         {-360.0f + 180.0f * c, 30.0f - 110.0f * r});
    m.Boton(kOnline, "Digito" + std::to_string(d), std::to_string(d), en,
            f.Tam({70, 60}, {150, 90}), {}, "boton_pequeno", {Red("PonerCodigo", d)});
  }
  m.Boton(kOnline, "BorraCodigo", "CLEAR", f.En({460, -20}, {0, -190}), f.Tam({140, 60}, {300, 80}),
          {}, "boton", {Red("BorrarCodigo")});
  m.Boton(kOnline, "Privada", "JOIN THE PRIVATE RACE", f.En({0, -110}, {0, -300}),
          f.Tam({440, 64}, {640, 84}), {}, "boton", {Red("JoinPrivate")});
  m.Boton(kOnline, "OnlineAtras", "BACK", f.En({0, -280}, {0, -440}), {260, 60},
          {{"CambiaEstado", kInicio}});

  // The creator's waiting rooms: the count of players, start and dissolve.
  m.Texto(kSalaPublica, "SalaPublicaTitulo", "PUBLIC RACE", {0, 290}, {800, 70}, 52);
  m.Texto(kSalaPublica, "Informe", " WAITING FOR PLAYERS (1 / 4)", {0, 150},
          m.Shape().Tam({900, 40}, {920, 60}), 30);
  // A turning star while the room waits.
  m.Imagen(kSalaPublica, "Espera", "estrella", {0, 210}, {50, 50},
           {{"type", "RotarUIImage"}, {"velocidad", 90}});
  m.TambienEn(kSalaPrivada, "Espera");
  m.TambienEn(kSalaUnido, "Espera");
  m.Texto(kSalaPrivada, "SalaPrivadaTitulo", "PRIVATE RACE", {0, 290}, {800, 70}, 52);
  m.TambienEn(kSalaPrivada, "Informe");
  m.TambienEn(kSalaPrivada, "TextoCodigo");
  for (const auto& [screen, p] :
       {std::pair{kSalaPublica, "SalaPublica"}, std::pair{kSalaPrivada, "SalaPrivada"}}) {
    const std::string n = p;
    m.Boton(screen, n + "Empezar", "START", {0, -60}, {320, 70}, {}, "boton",
            {Red("CallLoadRace")});
    m.Boton(screen, n + "Disolver", "DISSOLVE", {0, -160}, {320, 64}, {{"CambiaEstado", kOnline}},
            "boton", {Red("MasterBorraSala"), Red("ResetToMenu")});
  }

  m.Texto(kSalaUnido, "SalaUnidoTitulo", "ONLINE RACE", {0, 290}, {800, 70}, 52);
  m.Texto(kSalaUnido, "SalaUnidoAviso", "WAITING FOR THE RACE TO START", {0, 150},
          m.Shape().Tam({900, 40}, {920, 60}), 30);
  m.Boton(kSalaUnido, "SalaUnidoSalir", "LEAVE", {0, -160}, {320, 64}, {{"CambiaEstado", kOnline}},
          "boton", {Red("ResetToMenu")});
}

void Opciones(Constructor& m) {
  const Forma& f = m.Shape();
  // About the game: a panel over the options (on the canvas above, see Encima), shown by its
  // button; the whole panel is the button that hides it again.
  for (const char* pieza : {"Acerca", "AcercaTexto"}) m.Inactiva(pieza);
  m.Boton(kOpciones, "Acerca", "", f.En({0, 60}, {0, 45}), f.Tam({900, 330}, {900, 380}), {},
          "panel",
          {{{"type", "MostrarOcultarObjeto"},
            {"accion", "ocultar"},
            {"objeto", "Interfaz/Encima/Acerca"}},
           {{"type", "MostrarOcultarObjeto"},
            {"accion", "ocultar"},
            {"objeto", "Interfaz/Encima/AcercaTexto"}}});
  m.Texto(kOpciones, "AcercaTexto",
          "DERRAPE 0.1\nA top-down racing game: 60 levels in four series, two players on one "
          "screen, races online.\nBuilt on SDL2, Box2D, OpenAL, SQLite and ENet.\n\nPRESS TO "
          "CLOSE",
          f.En({0, 60}, {0, 45}), f.Tam({840, 300}, {840, 340}), 24);
  m.Texto(kOpciones, "OpcionesTitulo", "OPTIONS", {0, 290}, {800, 70}, 52);
  m.Texto(kOpciones, "OpcionSonidoTexto", "SOUND", {-90, 118}, {160, 30}, 20);
  m.Texto(kOpciones, "OpcionFullTexto", "FULL SCREEN", {90, 118}, {180, 30}, 20);
  // The two option icons switch through their SonidoBoton and sink while pressed (GUIBoton).
  const Vec2 sonido = f.P({-90, 180});
  const Vec2 full = f.P({90, 180});
  m.Boton(kOpciones, "OpcionSonido", "", {-90, 180}, {90, 90}, {}, "icono_sonido_on",
          {{{"type", "CambiaSonido"},
            {"sonidosi", "icono_sonido_on"},
            {"sonidono", "icono_sonido_off"}},
           {{"type", "SonidoBoton"}, {"accion", "CambiaSonido"}},
           {{"type", "GUIBoton"}, {"posVisible", {sonido.x, sonido.y, 0}}}});
  m.Boton(
      kOpciones, "OpcionFull", "", {90, 180}, {90, 90}, {}, "icono_pantalla_completa",
      {{{"type", "CambiaFull"}, {"full", "icono_pantalla_completa"}, {"window", "icono_ventana"}},
       {{"type", "SonidoBoton"}, {"accion", "Fullscreen"}},
       {{"type", "GUIBoton"}, {"posVisible", {full.x, full.y, 0}}}});
  m.Boton(kOpciones, "OpcionBorrar", "ERASE PROGRESS", {0, 70}, {600, 60},
          {{"CambiaEstado", kBorrar}});
  m.Boton(kOpciones, "OpcionBorrarMulti", "ERASE TWO-PLAYER RESULTS", {0, -5}, {600, 60},
          {{"CambiaEstado", kBorrarMulti}});
  const Vec2 web = f.Tam({260, 60}, {290, 80});
  m.Boton(kOpciones, "OpcionWeb", "WEB", f.En({-300, -95}, {-310, -180}), web, {{"Web"}});
  m.Boton(kOpciones, "OpcionFacebook", "FACEBOOK", f.En({0, -95}, {0, -180}), web, {{"Facebook"}});
  m.Boton(kOpciones, "OpcionTwitter", "TWITTER", f.En({300, -95}, {310, -180}), web, {{"Twitter"}});
  m.Boton(kOpciones, "OpcionControles", "CONTROLS", f.En({0, -180}, {0, -300}), web,
          {{"CambiaEstado", kControles}});
  m.Boton(kOpciones, "OpcionAcerca", "ABOUT", f.En({-300, -180}, {-310, -300}), web, {}, "boton",
          {{{"type", "MostrarOcultarObjeto"},
            {"accion", "mostrar"},
            {"objeto", "Interfaz/Encima/Acerca"}},
           {{"type", "MostrarOcultarObjeto"},
            {"accion", "mostrar"},
            {"objeto", "Interfaz/Encima/AcercaTexto"}}});
  m.Boton(kOpciones, "OpcionesAtras", "BACK", f.En({0, -280}, {0, -440}), {260, 60},
          {{"CambiaEstado", kInicio}});

  struct Pregunta {
    int screen;
    const char* p;
    const char* texto;
    std::vector<Accion> si;
    int no;
  };
  const Pregunta preguntas[] = {
      {kSalir, "Salir", "QUIT THE GAME?", {{"SalirJuego"}}, kInicio},
      {kBorrar,
       "Borrar",
       "ERASE ALL PROGRESS? ARE YOU SURE?",
       {{"Borrar"}, {"CambiaEstado", kOpciones}},
       kOpciones},
      {kBorrarMulti,
       "BorrarMulti",
       "ERASE THE TWO-PLAYER RESULTS? ARE YOU SURE?",
       {{"MultiBorrar"}, {"CambiaEstado", kOpciones}},
       kOpciones},
  };
  for (const Pregunta& q : preguntas) {
    const std::string p = q.p;
    m.Texto(q.screen, p + "Pregunta", q.texto, {0, 150}, f.Tam({1100, 60}, {920, 140}), 40);
    m.Boton(q.screen, p + "No", "NO", {-170, -20}, {260, 70}, {{"CambiaEstado", q.no}});
    m.Boton(q.screen, p + "Si", "YES", {170, -20}, {260, 70}, q.si);
  }
}

// The controls screen: each player's actions in a column, a row each with its keys and pad
// buttons (the PantallaControles on the canvas fills them in), the last message, and the way
// back.
void Controles(Constructor& m) {
  // Wide: the two players side by side. Upright: player 1 above player 2, in one column.
  const Forma& f = m.Shape();
  m.Texto(kControles, "ControlesTitulo", "CONTROLS", f.En({0, 290}, {0, 570}), {800, 70}, 52);
  const auto& acciones = AccionesControles();
  for (std::size_t i = 0; i < acciones.size(); ++i) {
    const AccionControl& a = acciones[i];
    const float x = a.jugador == 0 ? -320.0f : 320.0f;
    const float arriba =
        a.jugador == 0 ? 0.0f : -490.0f;  // Upright: where the player's block starts.
    const int enColumna = static_cast<int>(i) % 8;
    if (enColumna == 0) {
      const std::string j = std::to_string(a.jugador + 1);
      m.Texto(kControles, "ControlesJugador" + j, "PLAYER " + j, f.En({x, 232}, {0, 490 + arriba}),
              {300, 36}, 28);
      m.Texto(kControles, "ControlesAccion" + j, "ACTION",
              f.En({x - 185, 198}, {-255, 448 + arriba}), f.Tam({210, 26}, {270, 34}), 18);
      m.Texto(kControles, "ControlesTeclas" + j, "KEYS", f.En({x + 15, 198}, {10, 448 + arriba}),
              f.Tam({190, 26}, {250, 34}), 18);
      m.Texto(kControles, "ControlesPad" + j, "PAD", f.En({x + 200, 198}, {260, 448 + arriba}),
              f.Tam({180, 26}, {240, 34}), 18);
    }
    const float y = 160.0f - 44.0f * static_cast<float>(enColumna);
    const float yArriba = 400.0f + arriba - 50.0f * static_cast<float>(enColumna);
    const std::string n = std::to_string(i);
    m.Boton(kControles, "ControlFila" + n, "", f.En({x, y}, {0, yArriba}),
            f.Tam({600, 40}, {780, 46}), {});
    m.Texto(kControles, "ControlNombre" + n, a.nombre, f.En({x - 185, y}, {-255, yArriba}),
            f.Tam({210, 40}, {270, 46}), 20);
    m.Texto(kControles, "ControlTeclas" + n, "", f.En({x + 15, y}, {10, yArriba}),
            f.Tam({190, 40}, {250, 46}), 20);
    m.Texto(kControles, "ControlPad" + n, "", f.En({x + 200, y}, {260, yArriba}),
            f.Tam({180, 40}, {240, 46}), 20);
  }
  m.Texto(kControles, "ControlesMensaje", "CHOOSE AN ACTION, THEN PRESS ITS NEW KEY OR PAD BUTTON",
          f.En({0, -192}, {0, -505}), f.Tam({1240, 34}, {920, 70}), 22);
  m.Boton(kControles, "ControlesRestaurar", "RESTORE DEFAULTS", f.En({-180, -275}, {-200, -585}),
          f.Tam({360, 60}, {440, 80}), {});
  m.Boton(kControles, "ControlesAtras", "BACK", f.En({180, -275}, {230, -585}),
          f.Tam({260, 60}, {320, 80}), {{"CambiaEstado", kOpciones}});
}

// The PantallaControles of the controls screen, tied to its pieces.
Json PantallaDeControles() {
  Json filas = Json::array();
  Json teclas = Json::array();
  Json botones = Json::array();
  for (std::size_t i = 0; i < AccionesControles().size(); ++i) {
    const std::string n = std::to_string(i);
    filas.push_back("Interfaz/ControlFila" + n);
    teclas.push_back("Interfaz/ControlTeclas" + n);
    botones.push_back("Interfaz/ControlPad" + n);
  }
  return {{"type", "PantallaControles"},
          {"filas", std::move(filas)},
          {"teclas", std::move(teclas)},
          {"botones", std::move(botones)},
          {"mensaje", "Interfaz/ControlesMensaje"},
          {"restaurar", "Interfaz/ControlesRestaurar"}};
}

// Per screen, where the back key leads; -1 on the opening screen: quit.
Json Atras(int count, int series) {
  std::vector<int> atras(static_cast<std::size_t>(count), kInicio);
  atras[kInicio] = -1;
  for (int s : {kCoche, kJunior, kSenior, kMaster}) atras[static_cast<std::size_t>(s)] = kRookie;
  for (int s : {kBorrar, kBorrarMulti, kControles}) atras[static_cast<std::size_t>(s)] = kOpciones;
  for (int s : {kCocheDosJugadores, kVueltaDosJugadores})
    atras[static_cast<std::size_t>(s)] = kDosJugadores;
  for (int s = 4; s < series; ++s)
    atras[static_cast<std::size_t>(PantallaSerie(s))] = PantallaSerie(s - 1);
  return atras;
}

}  // namespace

Json MenuSceneDocument(const std::vector<LevelRow>& rows, const ComponentRegistry& registry,
                       std::vector<std::string>& missing, bool vertical,
                       const MenuSettings& ajustes) {
  Constructor m(registry, missing, Forma{vertical});
  Inicio(m);
  Series(m, rows);
  Coche(m);
  Vueltas(m);
  Opciones(m);
  Controles(m);
  DosJugadores(m);
  CochesDosJugadores(m);
  VueltaDosJugadores(m);
  Online(m);

  const int series = (static_cast<int>(rows.size()) + kPorPantalla - 1) / kPorPantalla;
  const int count = std::max(kMasNiveles, PantallaSerie(std::max(series, 4) - 1) + 1);
  m.AplicarInactivas();
  Json encima = Json::array(
      {{{"type", "UiCanvas"}, {"referenceSize", Point(m.Shape().Lienzo())}, {"order", 1}}});
  if (vertical) AddIf(encima, registry, {{"type", "scaleCanvas"}}, missing);
  // While the ABOUT panel is shown, the keys and pads are its own.
  AddIf(encima, registry,
        {{"type", "PanelEncima"},
         {"panel", "Interfaz/Encima/Acerca"},
         {"boton", "Interfaz/OpcionAcerca"}},
        missing);
  m.Encima({"Acerca", "AcercaTexto"}, std::move(encima));
  m.Hijos().push_back(
      {{"name", "Seleccion"}, {"components", Json::array({{{"type", "UiSelection"}}})}});
  // The fader's black covers the whole canvas of either shape.
  m.Hijos().push_back(
      {{"name", "Negro"},
       {"components", Json::array({{{"type", "UiImage"},
                                    {"anchor", {0, 0}},
                                    {"pivot", {0, 0}},
                                    {"size", vertical ? Json{960, 2560} : Json{1280, 720}},
                                    {"color", {0, 0, 0, 1}}}})}});

  Json camara = Json::array({{{"type", "Camera"},
                              {"orthographic", true},
                              {"size", 5},
                              {"clearColor", {0.05, 0.06, 0.09, 1}}},
                             {{"type", "Fade"}, {"fade", "Interfaz/Negro"}}});
  AddIf(camara, registry,
        {{"type", "UIManager"},
         {"EscenasObjetos", m.Pantallas(count)},
         {"urlTwitter", ajustes.urlTwitter},
         {"urlFacebook", ajustes.urlFacebook},
         {"urlWeb", ajustes.urlWeb}},
        missing);
  AddIf(camara, registry, {{"type", "VolverMenu"}, {"atras", Atras(count, series)}}, missing);
  camara.push_back({{"type", "Sound"}, {"clip", "click"}});
  camara.push_back({{"type", "Sound"}, {"clip", "click"}});

  Json interfaz =
      Json::array({{{"type", "UiCanvas"}, {"referenceSize", Point(m.Shape().Lienzo())}}});
  if (vertical) AddIf(interfaz, registry, {{"type", "scaleCanvas"}}, missing);
  AddIf(interfaz, registry,
        {{"type", "CambioCoche"},
         {"Coche", "Interfaz/CocheDibujo"},
         {"barraSpeed", "Interfaz/BarraSpeed"},
         {"barraTorque", "Interfaz/BarraTorque"},
         {"barraDrift", "Interfaz/BarraDrift"},
         {"barraNitro", "Interfaz/BarraNitro"},
         {"barraDamage", "Interfaz/BarraDamage"},
         {"CocheMulti1P", "Interfaz/CocheMulti1PDibujo"},
         {"barraSpeedMulti1P", "Interfaz/BarraSpeedMulti1P"},
         {"barraTorqueMulti1P", "Interfaz/BarraTorqueMulti1P"},
         {"barraDriftMulti1P", "Interfaz/BarraDriftMulti1P"},
         {"barraNitroMulti1P", "Interfaz/BarraNitroMulti1P"},
         {"CocheMulti2P", "Interfaz/CocheMulti2PDibujo"},
         {"barraSpeedMulti2P", "Interfaz/BarraSpeedMulti2P"},
         {"barraTorqueMulti2P", "Interfaz/BarraTorqueMulti2P"},
         {"barraDriftMulti2P", "Interfaz/BarraDriftMulti2P"},
         {"barraNitroMulti2P", "Interfaz/BarraNitroMulti2P"}},
        missing);
  AddIf(interfaz, registry, PantallaDeControles(), missing);
  Json lobby = Json::array();
  AddIf(lobby, registry,
        {{"type", "NetworkManager"},
         {"createjoin", "Interfaz/CreaUne"},
         {"create", "boton"},
         {"join", "boton_hecho"},
         {"privateOn", "boton_hecho"},
         {"privateOff", "boton"},
         {"botonPrivate", "Interfaz/Privada"},
         {"informe", "Interfaz/Informe"},
         {"TextoCodigo", "Interfaz/TextoCodigo"}},
        missing);
  Json objetos = Json::array(
      {{{"name", "Camara"},
        {"tag", "MainCamera"},
        {"position", {0, 0, -10}},
        {"components", camara}},
       {{"name", "Interfaz"}, {"components", interfaz}, {"children", std::move(m.Hijos())}},
       {{"name", "NetworkManager"}, {"components", lobby}}});
  for (Json& sprite : m.Sprites()) objetos.push_back(std::move(sprite));
  return {{"objects", std::move(objetos)}};
}

void RegisterMenuScene(World& world, const std::shared_ptr<const LevelContent>& content,
                       const std::string& servidor, int puerto) {
  // The last problem told about the settings file, so a menu entered again is quiet about it.
  auto dicho = std::make_shared<std::string>();
  world.Scenes().AddBuilder("Menu", [content, servidor, puerto, dicho](World& w) {
    std::vector<std::string> missing;
    // An upright (phone) screen gets the upright layout.
    const bool vertical = w.App().ScreenHeight() > w.App().ScreenWidth();
    const MenuSettingsParse ajustes =
        ReadMenuSettingsFile(std::filesystem::path(content->contentDir) / kMenuSettingsFile);
    if (!ajustes.Ok() && ajustes.error != *dicho) {
      w.GetLog().Write(
          LogLevel::kWarning,
          "Menu: " + ajustes.error + "; the web-page buttons keep their built-in addresses");
    }
    *dicho = ajustes.error;
    Json doc = MenuSceneDocument(content->rows, w.Types(), missing, vertical, ajustes.settings);
    // The link to the room service outlives the menu (the race uses it): the first menu makes
    // it, later ones find it.
    if (!w.Find("ServicioRed")) {
      Json servicio = Json::array();
      AddIf(servicio, w.Types(),
            {{"type", "ServicioRed"}, {"servidor", servidor}, {"puerto", puerto}}, missing);
      doc["objects"].push_back(
          {{"name", "ServicioRed"}, {"survivesLoad", true}, {"components", servicio}});
    }
    for (const std::string& what : missing)
      w.GetLog().Write(LogLevel::kWarning,
                       "Menu: " + what + " is not registered; left out of the scene");
    SceneLoader loader(w, "Menu (built from the level table)");
    loader.Build(doc);
  });
}

}  // namespace derrape
