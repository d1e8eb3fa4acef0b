#pragma once
// A small race scene for the driving tests: the game state, the main camera with the banner,
// a canvas with the turbo bar and the banner's text and bar, and one car from the real car
// template, at the origin with its nose up (+y), in open space. The game state has no car
// tables unless a test gives them (the car then keeps the template's driving values), and the
// race counts as started once the rig is built unless a test says otherwise.
#include <string>

#include "GameWorld.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/car/Car2DController.h"
#include "game/car/TablasCoche.h"
#include "game/hud/MostrarMensaje.h"
#include "game/state/EstadoJuego.h"

namespace derrape::testing {

struct CarSceneOptions {
  std::string estado = R"("sonido": true)";  // EstadoJuego fields.
  bool iniciada = true;      // The set-up clears carreraIniciada; the rig sets it back to this.
  std::string coche;         // Extra keys of the car object ("overrides", "position", ...).
  bool banner = true;        // MostrarMensaje on the main camera.
  std::string extraObjects;  // More objects, each followed by a comma.
  std::string layers = R"(["Puente"])";
};

// EstadoJuego fields that give cars 0 to `coches` - 1 the rating `r` in all five car tables.
inline std::string RatingsFields(int r, int coches = 1) {
  std::string lista;
  for (int i = 0; i < coches; ++i) lista += (i ? ", " : "") + std::to_string(r);
  std::string out;
  for (const char* tabla : {"arraySpeed", "arrayGiro", "arrayDrift", "arrayNitro", "arrayDamage"})
    out += std::string(out.empty() ? "" : ", ") + "\"" + tabla + "\": [" + lista + "]";
  return out;
}

// EstadoJuego fields that give car 0 these five ratings; the car's set-up turns them into its
// driving values through the car tables, as for a player who picked that car.
inline std::string RatingsFields(const RatingsCoche& r) {
  auto tabla = [](const char* name, int rating) {
    return "\"" + std::string(name) + "\": [" + std::to_string(rating) + "]";
  };
  return tabla("arraySpeed", r.speed) + ", " + tabla("arrayGiro", r.giro) + ", " +
         tabla("arrayDrift", r.drift) + ", " + tabla("arrayNitro", r.nitro) + ", " +
         tabla("arrayDamage", r.damage);
}

// A car set up as a player who picked it gets it: the game state gives car 0 these ratings and
// the car's own set-up applies the car tables (with the single-player car's offsets).
inline CarSceneOptions PlayerCar(const RatingsCoche& r) {
  CarSceneOptions o;
  o.estado = R"("sonido": true, )" + RatingsFields(r);
  return o;
}

inline RatingsCoche AllRated(int r) { return {r, r, r, r, r}; }

// Whether the car's set-up found its ratings; without them it says it keeps the driving values
// of its scene, and a test meant for a player's car would measure the template's instead.
inline bool SetUpFromRatings(GameWorld& g) { return !g.Logged("keeps the driving values"); }

inline std::string CarSceneJson(const CarSceneOptions& o) {
  const std::string banner = o.banner
                                 ? R"(, {"type": "MostrarMensaje", "Mensaje": "Interfaz/Mensaje",
                       "BarraMensaje": "Interfaz/BarraMensaje"})"
                                 : "";
  return R"({"layers": )" + o.layers + R"(, "objects": [)" + o.extraObjects + R"(
    {"name": "EstadoJuego", "components": [{"type": "EstadoJuego",
      "materiales": ["blanco", "llama_rojo", "llama_azul"], )" +
         o.estado + R"(}]},
    {"name": "Camara", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "size": 4})" +
         banner + R"(]},
    {"name": "Interfaz", "components": [{"type": "UiCanvas"}], "children": [
      {"name": "BarraTurbo", "components": [{"type": "UiImage", "picture": "barra"}]},
      {"name": "Mensaje", "components": [{"type": "UiText"},
        {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 200, 0]}]},
      {"name": "BarraMensaje", "components": [{"type": "UiImage", "picture": "barra"},
        {"type": "UIMover", "posNoVisible": [0, 1000, 0], "posVisible": [0, 160, 0]}]}]},
    {"name": "Coche", "template": "Coche")" +
         (o.coche.empty() ? std::string() : ", " + o.coche) + R"(}
  ]})";
}

// The pieces a driving test looks at, found once the scene is built.
struct CarRig {
  explicit CarRig(GameWorld& g, const CarSceneOptions& options = {}) : g(g) {
    g.Build(CarSceneJson(options));
    coche = g.world().Find("Coche");
    car = coche->Get<Car2DController>();
    car->barraTurbo = g.world().Find("Interfaz/BarraTurbo")->Get<UiImage>();
    body = coche->Get<Body>();
    estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
    texto = g.world().Find("Interfaz/Mensaje")->Get<UiText>();
    g.Run(1, 0.0f);  // Starts everything without a step.
    estado->carreraIniciada = options.iniciada;
  }

  // With the nitro rating 10 (charge 25 a second, 0.5 a step), charges the turbo standing
  // still (no thrust) to 99.5, so that the next step brings it to exactly 100.
  void ChargeTurboToJustUnder100() {
    const float top = car->VelocidadMaxima;
    car->VelocidadMaxima = 0;
    g.Run(149);
    car->VelocidadMaxima = top;
    body->SetVelocity(Vec2(0, 0));
    body->SetAngularVelocity(0);
  }

  // A registered field, as the run report shows it (private state included).
  Json Field(const std::string& name) const {
    const FieldInfo* f = car->Type()->FindField(name);
    EXPECT_NE(f, nullptr) << name;
    return f ? f->dump(*car) : Json();
  }
  Trail& trail() const { return *coche->Get<Trail>(); }
  Vec2 Up() const { return Vec2(coche->GetTransform().Up()); }
  Vec2 Right() const { return Vec2(coche->GetTransform().Right()); }
  float Forward() const { return glm::dot(body->Velocity(), Up()); }
  float Sideways() const { return glm::dot(body->Velocity(), Right()); }

  GameWorld& g;
  Object* coche = nullptr;
  Car2DController* car = nullptr;
  Body* body = nullptr;
  EstadoJuego* estado = nullptr;
  UiText* texto = nullptr;
};

}  // namespace derrape::testing
