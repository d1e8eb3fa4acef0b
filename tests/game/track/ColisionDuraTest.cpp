// Hard collisions through real contacts: the player's car hitting a wall or an AI car, the
// damage and smoke of a rammed AI car in a destruction level, and such a level won by ramming.
#include <gtest/gtest.h>

#include "../OpponentScene.h"
#include "engine/audio/Sound.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Particles.h"
#include "game/track/ColisionDura.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

OpponentSceneOptions Destruccion(int opponents = 1, const std::string& ia = "") {
  OpponentSceneOptions o;
  o.opponents = opponents;
  o.ia = ia;
  o.race.coche = R"("destruir": true, "Mensaje1": "WRECKED THEM", "Mensaje2": "Level 2",)";
  return o;
}

// Puts the player's car nose to tail against opponent k's back (just touching), moving into
// it at `speed`; the contact begins in the next physics step.
void Embestir(OpponentRig& rig, int k, float speed) {
  const Vec3 e = rig.enemigos[static_cast<std::size_t>(k)]->GetTransform().Position();
  rig.coche->GetTransform().SetRotation(Quat(1, 0, 0, 0));
  rig.coche->GetTransform().SetPosition(Vec3(e.x, e.y - 0.95f, 0));
  rig.body->SetVelocity(Vec2(0, speed));
}

}  // namespace

// The rows in order: the first applies to a stopped smoke under 80; the others are strict.
TEST(ColisionDura, SmokeFollowsTheHealthRows) {
  struct Case {
    bool enMarcha;
    float vida;
    bool cambia;
    float tamano;
    float ritmo;
  };
  for (const Case& c :
       {Case{false, 79, true, 0.05f, 1}, Case{false, 80, false, 0, 0},
        Case{false, 50, true, 0.05f, 1}, Case{true, 70, false, 0, 0}, Case{true, 60, false, 0, 0},
        Case{true, 59, true, 0.075f, 2}, Case{true, 41, true, 0.075f, 2},
        Case{true, 40, false, 0, 0}, Case{true, 39, true, 0.1f, 4}, Case{true, 20, false, 0, 0},
        Case{true, 15, true, 0.15f, 8}, Case{true, 10, false, 0, 0}, Case{true, 9, true, 0.2f, 10},
        Case{true, 0, true, 0.2f, 10}}) {
    SCOPED_TRACE(std::to_string(c.vida) + (c.enMarcha ? " running" : " stopped"));
    GameWorld g;
    Particles& humo = g.world().CreateObject("Humo").Add<Particles>();
    humo.startSize = 0.9f;
    humo.emissionRate = 99;
    humo.maxParticles = 7;
    if (c.enMarcha) humo.Play();
    ColisionDura::Humo(humo, c.vida);
    if (c.cambia) {
      EXPECT_FLOAT_EQ(humo.startSize, c.tamano);
      EXPECT_EQ(humo.emissionRate, c.ritmo);
      EXPECT_EQ(humo.maxParticles, 100);
      EXPECT_TRUE(humo.IsPlaying());
    } else {
      EXPECT_EQ(humo.startSize, 0.9f);
      EXPECT_EQ(humo.emissionRate, 99);
      EXPECT_EQ(humo.maxParticles, 7);
      EXPECT_EQ(humo.IsPlaying(), c.enMarcha);
    }
  }
}

// Faster than 4 in a destruction level the hit takes the car's damage x 5 (rating 10: 3), and
// the smoke starts once the health is under 80; at exactly 4, or in another kind of level, only
// the crash is heard.
TEST(ColisionDura, RammingAnAICarDamagesItOnlyFastEnoughInADestructionLevel) {
  struct Case {
    const char* name;
    bool destruir;
    float speed;
    float antes;
    float despues;
    bool humo;
  };
  for (const Case& c :
       {Case{"fast", true, 6, 100, 85, false}, Case{"fast, under 80", true, 6, 90, 75, true},
        Case{"exactly 4", true, 4, 90, 90, false}, Case{"race level", false, 6, 90, 90, false}}) {
    SCOPED_TRACE(c.name);
    GameWorld g;
    OpponentSceneOptions o = Destruccion(1, "\"vida\": " + std::to_string(c.antes) + ",");
    if (!c.destruir) o.race.coche.clear();
    OpponentRig rig(g, o);
    Sound& choque = *rig.coche->GetAll<Sound>()[7];
    Embestir(rig, 0, c.speed);
    g.Run(1);
    EXPECT_EQ(choque.PlayCount(), 1);
    EXPECT_EQ(rig.ia[0]->vida, c.despues);
    EXPECT_EQ(rig.ia[0]->puedechocar, c.despues == c.antes);
    EXPECT_EQ(rig.ia[0]->humo->IsPlaying(), c.humo);
    if (c.humo) {
      EXPECT_FLOAT_EQ(rig.ia[0]->humo->startSize, 0.05f);
    }
  }
}

TEST(ColisionDura, AWallCrashesThePlayerAndFailsItsDrift) {
  for (bool derrapando : {false, true}) {
    SCOPED_TRACE(derrapando);
    GameWorld g;
    OpponentRig rig(g);
    Object& muro = g.world().CreateObject("Muro");
    muro.GetTransform().SetPosition(Vec3(-20, -19.4f, 0));
    muro.Add<BoxCollider>().SetSize(Vec2(4, 0.2f));
    muro.Add<ColisionDura>();
    g.Run(1);
    rig.Place(Vec3(-20, -20, 0));
    rig.car->derrapando = derrapando;
    rig.body->SetVelocity(Vec2(0, 5));
    g.Run(3);
    EXPECT_EQ(rig.coche->GetAll<Sound>()[7]->PlayCount(), 1);
    EXPECT_EQ(rig.car->colisionDerrapando, derrapando);
  }
}

// Two opponents wrecked one after the other by real hits: each wreck sounds once however long
// it stays wrecked; the last one wins the level (its wreck and the win in one frame, the second
// finding the sound already playing).
TEST(ColisionDura, DestructionLevelIsWonByRammingEveryOpponent) {
  GameWorld g;
  OpponentRig rig(g, Destruccion(2, R"("vida": 15,)"));
  Sound& destruido = *rig.coche->GetAll<Sound>()[10];
  Embestir(rig, 0, 8);
  g.Run(3);
  EXPECT_EQ(rig.ia[0]->vida, 0);
  EXPECT_TRUE(rig.ia[0]->destruidoSonido);
  EXPECT_EQ(destruido.PlayCount(), 1);
  EXPECT_FLOAT_EQ(rig.car->sumaVidas, 15);
  g.Run(100);  // Longer than the sound: a wreck still at 0 is not announced again.
  EXPECT_EQ(destruido.PlayCount(), 1);
  EXPECT_FALSE(rig.fade->fadeOut);
  Embestir(rig, 1, 8);
  g.Run(3);
  EXPECT_EQ(rig.ia[1]->vida, 0);
  EXPECT_EQ(destruido.PlayCount(), 2);
  EXPECT_EQ(rig.car->sumaVidas, 0);
  EXPECT_TRUE(rig.fade->fadeOut);
  EXPECT_EQ(rig.fade->escenaSalida, "Inicio");
  EXPECT_EQ(rig.estado->mensaje1, "WRECKED THEM");
  EXPECT_EQ(rig.estado->mensaje2, "Level 2");
  EXPECT_EQ(rig.estado->escena2, "Menu");
  EXPECT_TRUE(rig.estado->completados[1]);
  EXPECT_FALSE(rig.estado->bloqueados[2]);
  EXPECT_EQ(rig.Stored("Nivel1"), 1);
  EXPECT_TRUE(g.Logged("Nivel completado: 2"));
}

TEST(ColisionDura, DestructionLevelWithoutOpponentsIsWonInItsFirstFrame) {
  GameWorld g;
  OpponentRig rig(g, Destruccion(0));
  EXPECT_EQ(rig.car->sumaVidas, 0);
  EXPECT_TRUE(rig.fade->fadeOut);
  EXPECT_TRUE(rig.estado->completados[1]);
}

// The win runs once: the frames after it, up to the message scene, neither complete the level
// again nor store it again.
TEST(ColisionDura, DestructionWinEndsTheRaceOnceUntilTheMessageScene) {
  GameWorld g;
  OpponentRig rig(g, Destruccion(0));
  ASSERT_TRUE(rig.fade->fadeOut);
  for (int i = 0; i < 400 && g.world().CurrentScene() != "Inicio"; ++i) g.Run(1);
  EXPECT_EQ(g.world().CurrentScene(), "Inicio");
  EXPECT_EQ(g.CountLogged("Nivel completado: 2"), 1);
}
