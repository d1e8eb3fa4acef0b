// What every car shares in a race: the lap count over the racing line, and the track reaching
// a car through its Corredor whatever drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RaceScene.h"
#include "engine/physics/BoxCollider.h"
#include "game/race/ContadorVueltas.h"
#include "game/race/Corredor.h"

using namespace derrape;
using namespace derrape::testing;

TEST(ContadorVueltas, WaypointsCountInOrderAndTheLastOneEndsTheLap) {
  struct Caso {
    const char* what;
    std::vector<int> pasados;  // Waypoints entered, in order.
    std::size_t puntos;        // Waypoints on the line.
    int siguiente;             // Expected afterwards.
    int contador;
    int vueltas;
  };
  const Caso casos[] = {
      {"in order", {0, 1, 2}, 4, 3, 3, 0},
      {"a whole lap", {0, 1, 2, 3}, 4, 0, 5, 1},
      {"two laps", {0, 1, 2, 3, 0, 1, 2, 3}, 4, 0, 10, 2},
      {"out of order counts nothing", {1, 2, 3}, 4, 0, 0, 0},
      {"again the same one counts once", {0, 0, 0}, 4, 1, 1, 0},
      {"skipping one stops the count there", {0, 2, 3}, 4, 1, 1, 0},
      {"a line of one", {0, 0}, 1, 0, 4, 2},
      {"no line, no laps", {0, 1, 0}, 0, 2, 2, 0},
  };
  for (const Caso& c : casos) {
    int siguiente = 0, contador = 0, vueltas = 0;
    for (int wp : c.pasados) vueltas += PasarWaypoint(wp, siguiente, contador, c.puntos) ? 1 : 0;
    EXPECT_EQ(siguiente, c.siguiente) << c.what;
    EXPECT_EQ(contador, c.contador) << c.what;
    EXPECT_EQ(vueltas, c.vueltas) << c.what;
  }
}

namespace {

// A car the track has never heard of: it only listens.
class CocheDePrueba : public Corredor {
 public:
  void SiguienteWaypoint(int wp) override { vistos.push_back(wp); }
  void CambiaLayer(std::string_view capa) override { capas.emplace_back(capa); }
  void Salto() override { ++saltos; }
  void Frena(int porcentaje) override { freno = porcentaje; }
  void QuitaFreno() override { freno = 0; }
  int WaypointsPasados() const override { return static_cast<int>(vistos.size()); }
  float Velocidad() const override { return 0; }

  std::vector<int> vistos;
  std::vector<std::string> capas;
  int saltos = 0;
  int freno = -1;
};

}  // namespace

TEST(Corredor, AWaypointServesAnyRacerOnAnEnemigoTaggedCar) {
  GameWorld g;
  RaceRig rig(g);
  WayPoint* wp = g.world().Find("Camino/WP2")->Get<WayPoint>();
  wp->cambioOrder = true;
  wp->layer = "Puente";
  wp->salto = true;
  wp->freno = 40;
  Object& otro = g.world().CreateObject("Otro");
  otro.SetTag("Enemigo");
  otro.GetTransform().SetPosition(Vec3(40, 40, 0));
  otro.Add<Body>();
  otro.Add<BoxCollider>();
  CocheDePrueba& coche = otro.Add<CocheDePrueba>();
  g.Run(1);
  otro.GetTransform().SetPosition(wp->GetTransform().Position());
  g.Run(2);
  EXPECT_EQ(coche.vistos, std::vector<int>{2});
  EXPECT_EQ(coche.capas, std::vector<std::string>{"Puente"});
  EXPECT_EQ(coche.saltos, 1);
  EXPECT_EQ(coche.freno, 40);
  otro.GetTransform().SetPosition(Vec3(40, 40, 0));
  g.Run(2);
  EXPECT_EQ(coche.freno, 0);  // Leaving the braking zone lifts the limit.
}
