#include "game/level/MenuEscena.h"

#include <map>
#include <utility>

#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "game/SceneJson.h"
#include "game/level/ArenaEscena.h"
#include "game/level/DueloEscena.h"
#include "game/level/FutbolEscena.h"
#include "game/menu/Controles.h"

namespace derrape {

namespace {

using namespace pantalla;

constexpr float kFuera = 2400;  // Hidden pieces wait this far to the right of their place.
constexpr int kPorPantalla = 15;
const Color kBlanco{1, 1, 1, 1};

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
  Constructor(const ComponentRegistry& registry, std::vector<std::string>& missing)
      : registry_(registry), missing_(missing) {}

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

  void Imagen(int screen, const std::string& name, const char* picture, Vec2 en, Vec2 size,
              Json extra = nullptr, Vec2 pivot = {0.5f, 0.5f}) {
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
    Pieza(screen, name, Pulsador(en, size, picture, acciones, std::move(extras)), en);
    if (!label.empty())
      Texto(screen, name + "Texto", label, en, size, size.y >= 60 ? 28 : 22, std::move(extraLabel));
  }

  // A two-player match button: its label is a child of the button, where the match's result
  // marker writes it, and moves with the screen as a piece of its own.
  void BotonPartido(int screen, const std::string& name, const std::string& label, Vec2 en,
                    Vec2 size, const std::vector<Accion>& acciones, std::vector<Json> extras) {
    Json c = Pulsador(en, size, "boton", acciones, std::move(extras));
    Json etiqueta = Json::array({{{"type", "UiText"},
                                  {"text", label},
                                  {"fontSize", 30},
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
    Json c = Json::array({{{"type", "UiImage"},
                           {"picture", "boton_pequeno"},
                           {"position", Point(en + Vec2(kFuera, 0))},
                           {"size", {80, 80}}},
                          {{"type", "Button"},
                           {"interactable", false},
                           {"selectedColor", {1, 0.78, 0.2, 1}},
                           {"highlightedColor", {1, 0.9, 0.6, 1}}}});
    AddIf(c, registry_, {{"type", "BotonCoche"}, {"cambio", "Interfaz"}, {"accion", accion}},
          missing_);
    Pieza(screen, name, std::move(c), en);
    Texto(screen, name + "Texto", label, en, {80, 60}, 40);
  }

  Json Pantallas(int count) const {
    Json out = Json::array();
    for (int i = 0; i < count; ++i) {
      auto it = pantallas_.find(i);
      out.push_back(it == pantallas_.end() ? Json::array() : Json(it->second));
    }
    return out;
  }

  // Shows an existing piece on one more screen (a text two screens share).
  void TambienEn(int screen, const std::string& name) {
    pantallas_[screen].push_back("Interfaz/" + name);
  }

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
    return c;
  }

  const ComponentRegistry& registry_;
  std::vector<std::string>& missing_;
  Json hijos_ = Json::array();
  std::map<int, std::vector<std::string>> pantallas_;
};

const char* NombreSerie(int s) {
  static constexpr const char* kNombres[] = {"ROOKIE", "JUNIOR", "SENIOR", "MASTER"};
  return s < 4 ? kNombres[s] : "MASTER";
}

// The screen of the level series `s` (15 levels each, from 0).
int PantallaSerie(int s) {
  static constexpr int kSeries[] = {kRookie, kJunior, kSenior, kMaster};
  return s < 4 ? kSeries[s] : kMasNiveles + (s - 4);
}

// The text under "LEVEL n" in the message scene before the race.
std::string Presentacion(const LevelRow& row) {
  const std::string vueltas =
      std::to_string(row.TotalVueltas) + (row.TotalVueltas == 1 ? " lap. " : " laps. ");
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
}

void Series(Constructor& m, const std::vector<LevelRow>& rows) {
  const int niveles = static_cast<int>(rows.size());
  const int series = (niveles + kPorPantalla - 1) / kPorPantalla;
  for (int s = 0; s < std::max(series, 4); ++s) {
    const int screen = PantallaSerie(s);
    const std::string p = "S" + std::to_string(s) + "_";
    const std::string titulo = std::string(NombreSerie(s)) + " SERIES";
    m.Texto(screen, p + "Titulo", s < 4 ? titulo : titulo + " " + std::to_string(s - 2), {0, 290},
            {800, 70}, 52);
    for (int k = 0; k < kPorPantalla; ++k) {
      const int idx = s * kPorPantalla + k;
      if (idx >= niveles) break;
      const LevelRow& row = rows[static_cast<std::size_t>(idx)];
      const int n = row.nivel;
      const int columna = k % 5;
      const int fila = k / 5;
      const Vec2 en{-440.0f + 220.0f * static_cast<float>(columna),
                    175.0f - 100.0f * static_cast<float>(fila)};
      m.Boton(screen, "Nivel" + std::to_string(n), std::to_string(n), en, {190, 80},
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
    m.Texto(screen, p + "Informacion", "", {0, -80}, {1100, 34}, 22);
    // A series bar is 95 wide when the whole series is completed.
    m.Texto(screen, p + "Serie", "SERIES", {-110, -110}, {120, 30}, 20);
    m.Imagen(screen, p + "BarraFondo", "barra_fondo", {-47.5f, -110}, {95, 10}, nullptr, {0, 0.5f});
    m.Imagen(screen, p + "Barra", "barra", {-47.5f, -110}, {0, 10},
             {{"type", "CompletadoSerie"}, {"nivelInicio", inicio}, {"nivelFin", inicio + 14}},
             {0, 0.5f});
    m.Texto(screen, p + "Progreso", "PROGRESS 0%", {0, -150}, {600, 40}, 24,
            {{"type", "progreso"}});
    if (s == 0) {
      m.Boton(screen, "BotonJunior", "JUNIOR", {-300, -215}, {260, 64}, {{"BotonJunior"}});
      m.Boton(screen, "BotonSenior", "SENIOR", {0, -215}, {260, 64}, {{"BotonSenior"}});
      m.Boton(screen, "BotonMaster", "MASTER", {300, -215}, {260, 64}, {{"BotonMaster"}});
    } else if (s >= 3 && s + 1 < series) {
      m.Boton(screen, p + "Mas", "MORE", {300, -215}, {260, 64},
              {{"CambiaEstado", PantallaSerie(s + 1)}});
    }
    m.Boton(screen, p + "Atras", "BACK", {0, -295}, {260, 60},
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
             {0, 0.5f});
    m.Imagen(kCoche, std::string("Barra") + barras[i], "barra", {-90, y}, {0, 20}, nullptr,
             {0, 0.5f});
  }
  m.Boton(kCoche, "Empezar", "START", {0, -190}, {320, 70}, {{"BotonStartPulsado"}, {"Salida"}});
  m.Boton(kCoche, "CocheAtras", "BACK", {0, -280}, {260, 60}, {{"CambiaEstado", kRookie}});
}

void Vueltas(Constructor& m) {
  m.Texto(kVueltaCarrera, "VueltaTitulo", "RACE OVER", {0, 250}, {900, 70}, 52);
  m.Texto(kVueltaCarrera, "VueltaResultado", "", {0, 150}, {1100, 60}, 32,
          {{"type", "MensajeCarrera"}});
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
  m.Texto(kDosJugadores, "DosTitulo", "TWO PLAYERS", {0, 290}, {800, 70}, 52);
  m.Texto(kDosJugadores, "DosMarcador", "PLAYER1 0 PLAYER2 0", {0, 235}, {600, 36}, 24,
          {{"type", "multiprogreso"}});
  for (int partido = 1; partido <= kPartidos; ++partido) {
    const int columna = (partido - 1) % 6;
    const int fila = (partido - 1) / 6;
    const Vec2 en{-400.0f + 160.0f * static_cast<float>(columna),
                  155.0f - 95.0f * static_cast<float>(fila)};
    const std::string numero = std::to_string(partido);
    m.BotonPartido(kDosJugadores, "Partido" + numero, numero, en, {140, 80},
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
    m.Boton(kDosJugadores, "Batalla" + numero, "BATTLE " + numero,
            {-400.0f + 260.0f * static_cast<float>(arena - 1), -45}, {240, 64},
            {{"CambiaEscena2", 0, EscenaArena(arena)},
             {"CambiaMensaje1", 0, "BATTLE " + numero},
             {"CambiaMensaje2", 0, "Wreck your rival before the time runs out."},
             {"MultiBotonPulsadoBatalla", kCocheDosJugadores}},
            "boton", {{{"type", "batallaInformacion"}, {"texto", info}}});
  }
  // Football keeps no result: the match can always be played again.
  m.Boton(kDosJugadores, "Futbol", "SOCCER", {275, -45}, {560, 64},
          {{"CambiaEscena2", 0, kEscenaFutbol},
           {"CambiaMensaje1", 0, "SOCCER"},
           {"CambiaMensaje2", 0, "90 seconds. The most goals win."},
           {"MultiBotonPulsadoBatalla", kCocheDosJugadores}},
          "boton", {{{"type", "futbolInformacion"}, {"texto", info}}});
  m.Texto(kDosJugadores, "DosInformacion", "", {0, -130}, {1100, 34}, 22);
  m.Boton(kDosJugadores, "DosAtras", "BACK", {0, -280}, {260, 60}, {{"CambiaEstado", kInicio}});
}

// Both players' car choosers, then the start of the chosen match.
void CochesDosJugadores(Constructor& m) {
  m.Texto(kCocheDosJugadores, "CochesTitulo", "CHOOSE YOUR CARS", {0, 290}, {800, 70}, 52);
  const char* nombres[] = {"SPEED", "STEERING", "DRIFT", "TURBO"};
  const char* barras[] = {"Speed", "Torque", "Drift", "Nitro"};
  for (int jugador = 1; jugador <= 2; ++jugador) {
    const std::string j = std::to_string(jugador);
    const std::string sufijo = "Multi" + j + "P";
    const float x = jugador == 1 ? -320.0f : 320.0f;
    m.Texto(kCocheDosJugadores, "Jugador" + j, "PLAYER " + j, {x, 235}, {300, 40}, 30);
    m.Imagen(kCocheDosJugadores, "Coche" + sufijo + "Dibujo", "coche_rojo", {x, 140}, {75, 150});
    m.BotonCoche(kCocheDosJugadores, "CocheMenos" + sufijo, "<", {x - 150, 140},
                 jugador == 1 ? "CocheMenosMulti1P" : "CocheMenosMulti2P");
    m.BotonCoche(kCocheDosJugadores, "CocheMas" + sufijo, ">", {x + 150, 140},
                 jugador == 1 ? "CocheMasMulti1P" : "CocheMasMulti2P");
    for (int i = 0; i < 4; ++i) {
      const float y = 30.0f - 35.0f * static_cast<float>(i);
      const std::string b = std::string(barras[i]) + sufijo;
      m.Texto(kCocheDosJugadores, "Etiqueta" + b, nombres[i], {x - 190, y}, {140, 30}, 20);
      // A two-player bar is 22 wide per value step: 220 for a 10.
      m.Imagen(kCocheDosJugadores, "Fondo" + b, "barra_fondo", {x - 110, y}, {220, 10}, nullptr,
               {0, 0.5f});
      m.Imagen(kCocheDosJugadores, "Barra" + b, "barra", {x - 110, y}, {0, 10}, nullptr, {0, 0.5f});
    }
  }
  m.Boton(kCocheDosJugadores, "EmpezarDos", "START", {0, -190}, {320, 70},
          {{"BotonStartPulsado"}, {"Salida"}});
  m.Boton(kCocheDosJugadores, "CochesAtras", "BACK", {0, -280}, {260, 60},
          {{"CambiaEstado", kDosJugadores}});
}

// Back from a match: its result, the score, and the way on.
void VueltaDosJugadores(Constructor& m) {
  m.Texto(kVueltaDosJugadores, "Vuelta2Titulo", "MATCH OVER", {0, 250}, {900, 70}, 52);
  m.Texto(kVueltaDosJugadores, "Vuelta2Resultado", "", {0, 150}, {1100, 60}, 32,
          {{"type", "MensajeCarrera"}});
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
  m.Texto(kOnline, "OnlineTitulo", "ONLINE", {0, 290}, {800, 70}, 52);
  m.Texto(kOnline, "TextoConnecting", "", {0, 220}, {900, 40}, 28);
  m.Boton(kOnline, "CreaUne", "CREATE OR JOIN A RACE", {-250, 140}, {440, 64}, {}, "boton",
          {Red("botonPulsado")});
  m.Boton(kOnline, "CreaPrivada", "CREATE A PRIVATE RACE", {250, 140}, {440, 64}, {}, "boton",
          {Red("CreatePrivate")});
  m.Texto(kOnline, "TextoCodigo", "PRIVATE RACE CODE: ----", {0, 60}, {900, 40}, 28);
  for (int d = 0; d <= 9; ++d) {
    const Vec2 en{-360.0f + 80.0f * static_cast<float>(d), -20};
    m.Boton(kOnline, "Digito" + std::to_string(d), std::to_string(d), en, {70, 60}, {},
            "boton_pequeno", {Red("PonerCodigo", d)});
  }
  m.Boton(kOnline, "BorraCodigo", "CLEAR", {460, -20}, {140, 60}, {}, "boton",
          {Red("BorrarCodigo")});
  m.Boton(kOnline, "Privada", "JOIN THE PRIVATE RACE", {0, -110}, {440, 64}, {}, "boton",
          {Red("JoinPrivate")});
  m.Boton(kOnline, "OnlineAtras", "BACK", {0, -280}, {260, 60}, {{"CambiaEstado", kInicio}});

  // The creator's waiting rooms: the count of players, start and dissolve.
  m.Texto(kSalaPublica, "SalaPublicaTitulo", "PUBLIC RACE", {0, 290}, {800, 70}, 52);
  m.Texto(kSalaPublica, "Informe", " WAITING FOR PLAYERS (1 / 4)", {0, 150}, {900, 40}, 30);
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
  m.Texto(kSalaUnido, "SalaUnidoAviso", "WAITING FOR THE RACE TO START", {0, 150}, {900, 40}, 30);
  m.Boton(kSalaUnido, "SalaUnidoSalir", "LEAVE", {0, -160}, {320, 64}, {{"CambiaEstado", kOnline}},
          "boton", {Red("ResetToMenu")});
}

void Opciones(Constructor& m) {
  m.Texto(kOpciones, "OpcionesTitulo", "OPTIONS", {0, 290}, {800, 70}, 52);
  m.Texto(kOpciones, "OpcionSonidoTexto", "SOUND", {-90, 118}, {160, 30}, 20);
  m.Texto(kOpciones, "OpcionFullTexto", "FULL SCREEN", {90, 118}, {180, 30}, 20);
  m.Boton(kOpciones, "OpcionSonido", "", {-90, 180}, {90, 90}, {{"Sonido"}}, "icono_sonido_on",
          {{{"type", "CambiaSonido"},
            {"sonidosi", "icono_sonido_on"},
            {"sonidono", "icono_sonido_off"}}});
  m.Boton(
      kOpciones, "OpcionFull", "", {90, 180}, {90, 90}, {{"Fullscreen"}}, "icono_pantalla_completa",
      {{{"type", "CambiaFull"}, {"full", "icono_pantalla_completa"}, {"window", "icono_ventana"}}});
  m.Boton(kOpciones, "OpcionBorrar", "ERASE PROGRESS", {0, 70}, {600, 60},
          {{"CambiaEstado", kBorrar}});
  m.Boton(kOpciones, "OpcionBorrarMulti", "ERASE TWO-PLAYER RESULTS", {0, -5}, {600, 60},
          {{"CambiaEstado", kBorrarMulti}});
  m.Boton(kOpciones, "OpcionWeb", "WEB", {-300, -95}, {260, 60}, {{"Web"}});
  m.Boton(kOpciones, "OpcionFacebook", "FACEBOOK", {0, -95}, {260, 60}, {{"Facebook"}});
  m.Boton(kOpciones, "OpcionTwitter", "TWITTER", {300, -95}, {260, 60}, {{"Twitter"}});
  m.Boton(kOpciones, "OpcionControles", "CONTROLS", {0, -175}, {600, 60},
          {{"CambiaEstado", kControles}});
  m.Boton(kOpciones, "OpcionesAtras", "BACK", {0, -280}, {260, 60}, {{"CambiaEstado", kInicio}});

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
    m.Texto(q.screen, p + "Pregunta", q.texto, {0, 150}, {1100, 60}, 40);
    m.Boton(q.screen, p + "No", "NO", {-170, -20}, {260, 70}, {{"CambiaEstado", q.no}});
    m.Boton(q.screen, p + "Si", "YES", {170, -20}, {260, 70}, q.si);
  }
}

// The controls screen: each player's actions in a column, a row each with its keys and pad
// buttons (the PantallaControles on the canvas fills them in), the last message, and the way
// back.
void Controles(Constructor& m) {
  m.Texto(kControles, "ControlesTitulo", "CONTROLS", {0, 290}, {800, 70}, 52);
  const auto& acciones = AccionesControles();
  for (std::size_t i = 0; i < acciones.size(); ++i) {
    const AccionControl& a = acciones[i];
    const float x = a.jugador == 0 ? -320.0f : 320.0f;
    const int enColumna = static_cast<int>(i) % 8;
    if (enColumna == 0) {
      const std::string j = std::to_string(a.jugador + 1);
      m.Texto(kControles, "ControlesJugador" + j, "PLAYER " + j, {x, 232}, {300, 36}, 28);
      m.Texto(kControles, "ControlesAccion" + j, "ACTION", {x - 185, 198}, {210, 26}, 18);
      m.Texto(kControles, "ControlesTeclas" + j, "KEYS", {x + 15, 198}, {190, 26}, 18);
      m.Texto(kControles, "ControlesPad" + j, "PAD", {x + 200, 198}, {180, 26}, 18);
    }
    const float y = 160.0f - 44.0f * static_cast<float>(enColumna);
    const std::string n = std::to_string(i);
    m.Boton(kControles, "ControlFila" + n, "", {x, y}, {600, 40}, {});
    m.Texto(kControles, "ControlNombre" + n, a.nombre, {x - 185, y}, {210, 40}, 20);
    m.Texto(kControles, "ControlTeclas" + n, "", {x + 15, y}, {190, 40}, 20);
    m.Texto(kControles, "ControlPad" + n, "", {x + 200, y}, {180, 40}, 20);
  }
  m.Texto(kControles, "ControlesMensaje", "CHOOSE AN ACTION, THEN PRESS ITS NEW KEY OR PAD BUTTON",
          {0, -192}, {1240, 34}, 22);
  m.Boton(kControles, "ControlesRestaurar", "RESTORE DEFAULTS", {-180, -275}, {360, 60}, {});
  m.Boton(kControles, "ControlesAtras", "BACK", {180, -275}, {260, 60},
          {{"CambiaEstado", kOpciones}});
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
                       std::vector<std::string>& missing) {
  Constructor m(registry, missing);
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
  m.Hijos().push_back(
      {{"name", "Seleccion"}, {"components", Json::array({{{"type", "UiSelection"}}})}});
  m.Hijos().push_back({{"name", "Negro"},
                       {"components", Json::array({{{"type", "UiImage"},
                                                    {"anchor", {0, 0}},
                                                    {"pivot", {0, 0}},
                                                    {"size", {1280, 720}},
                                                    {"color", {0, 0, 0, 1}}}})}});

  Json camara = Json::array({{{"type", "Camera"},
                              {"orthographic", true},
                              {"size", 5},
                              {"clearColor", {0.05, 0.06, 0.09, 1}}},
                             {{"type", "Fade"}, {"fade", "Interfaz/Negro"}}});
  AddIf(camara, registry, {{"type", "UIManager"}, {"EscenasObjetos", m.Pantallas(count)}}, missing);
  AddIf(camara, registry, {{"type", "VolverMenu"}, {"atras", Atras(count, series)}}, missing);
  camara.push_back({{"type", "Sound"}, {"clip", "click"}});
  camara.push_back({{"type", "Sound"}, {"clip", "click"}});

  Json interfaz = Json::array({{{"type", "UiCanvas"}, {"referenceSize", {1280, 720}}}});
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
  return {{"objects", Json::array({{{"name", "Camara"},
                                    {"tag", "MainCamera"},
                                    {"position", {0, 0, -10}},
                                    {"components", camara}},
                                   {{"name", "Interfaz"},
                                    {"components", interfaz},
                                    {"children", std::move(m.Hijos())}},
                                   {{"name", "NetworkManager"}, {"components", lobby}}})}};
}

void RegisterMenuScene(World& world, const std::shared_ptr<const LevelContent>& content,
                       const std::string& servidor, int puerto) {
  world.Scenes().AddBuilder("Menu", [content, servidor, puerto](World& w) {
    std::vector<std::string> missing;
    Json doc = MenuSceneDocument(content->rows, w.Types(), missing);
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
