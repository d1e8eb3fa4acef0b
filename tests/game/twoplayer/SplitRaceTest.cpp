// The split-screen race through the real loop: two cars from their templates, each on its own
// input names, racing for the match result in the game state.
#include <gtest/gtest.h>

#include <cmath>

#include "DueloScene.h"
#include "engine/input/Input.h"
#include "game/car/Autopilot.h"
#include "game/twoplayer/CamaraJugador.h"

using namespace derrape;
using namespace derrape::testing;

// Both cars are checked against the same countdown, then against separate inputs. The rig already
// runs one frame with no elapsed time, so the references are resolved before any button is held.
TEST(SplitRace, TheCountdownOnPlayer1ReleasesBothCarsAndEachReadsOnlyItsOwnKeys) {
  GameWorld g;
  DueloRig rig(g);
  rig.g.input().SetVirtualButton("Accelerate", true);
  g.Run(30);
  EXPECT_EQ(rig.Text("Cuenta").text, "3");
  EXPECT_FLOAT_EQ(rig.c1->Get<Body>()->Velocity().y, 0);  // Held until "GO!".
  rig.Start();
  g.Run(20);
  EXPECT_GT(glm::length(rig.c1->Get<Body>()->Velocity()), 1);
  // Player 2 brakes on its own names: only its car slows down.
  rig.g.input().SetVirtualButton("Accelerate", false);
  // The brake name is fed both as an axis and as a button, so the input arrives whichever way the
  // car reads it.
  rig.g.input().SetVirtualAxis("Brake/Reverse P2", 1);
  rig.g.input().SetVirtualButton("Brake/Reverse P2", true);
  // Both speeds are sampled in the same frame, so each car is later compared with itself. From 3,
  // for example, player 2 must fall below 2 while player 1 must stay above 2.7.
  const float v1 = rig.c1->Get<Body>()->Velocity().y;
  const float v2 = rig.c2->Get<Body>()->Velocity().y;
  ASSERT_GT(v2, 1);
  g.Run(15);
  EXPECT_LT(rig.c2->Get<Body>()->Velocity().y, v2 - 1);
  EXPECT_GT(rig.c1->Get<Body>()->Velocity().y, 0.9f * v1);  // Drag alone.
}

// The outcome must depend only on which car reports its last waypoint first. The second car to
// finish in that frame must leave the stored winner, the texts and the fade as they are.
TEST(SplitRace, TheFirstCarHomeWinsTheMatchAndTheOtherCannotOverwriteIt) {
  struct Caso {
    const char* what;
    bool p2Primero;  // Which car's last waypoint runs first in the frame both cross.
    int ganador;
    const char* mensaje2;
  };
  const Caso casos[] = {{"player 1 first", false, 1, "PLAYER 1 WINS!"},
                        {"player 2 first", true, 2, "PLAYER 2 WINS!"}};
  for (const Caso& c : casos) {
    GameWorld g;
    DueloOptions o;
    // With a single lap, waypoint 3, the last of the loop's four, ends the race for either car.
    o.p1 = R"("TotalVueltas": 1,)";
    o.p2 = R"("TotalVueltas": 1,)";
    DueloRig rig(g, o);
    rig.Start();
    // Waypoints 0 to 2 go through the real triggers. The last one is called directly below,
    // because Pass runs two frames and would put the two finishes in different ones.
    for (int wp = 0; wp < 3; ++wp) {
      rig.Pass(*rig.c1, wp);
      rig.Pass(*rig.c2, wp);
    }
    // Both cars finish in the same frame, called in the chosen order.
    Car2DControllerP1& p1 = *rig.p1;
    Car2DControllerP2& p2 = *rig.p2;
    if (c.p2Primero) {
      p2.SiguienteWaypoint(3);
      p1.SiguienteWaypoint(3);
    } else {
      p1.SiguienteWaypoint(3);
      p2.SiguienteWaypoint(3);
    }
    // The scene is match 2 and the list counts from zero, so the winner lands in entry 1: {0, 1,
    // 0} when player 1 is first and {0, 2, 0} when player 2 is.
    EXPECT_EQ(rig.estado->DosPlayers, (std::vector<int>{0, c.ganador, 0})) << c.what;
    EXPECT_EQ(rig.estado->mensaje1, "RACE FINISHED!") << c.what;
    EXPECT_EQ(rig.estado->mensaje2, c.mensaje2) << c.what;
    EXPECT_EQ(rig.estado->escena2, "Menu") << c.what;
    EXPECT_EQ(rig.estado->estadoInicial, 11) << c.what;
    EXPECT_TRUE(rig.fade->fadeOut) << c.what;
    EXPECT_EQ(rig.fade->escenaSalida, "Fin2Players") << c.what;
    // The store holds the winner too, under a key ending in the entry's zero-based index.
    EXPECT_EQ(g.world().GetStore().Get("DosPlayers1"), c.ganador) << c.what;
  }
}

// The match number counts from 1 and the list has three entries, so 0 would mean index -1 and 4
// would mean index 3. Both must be logged and skipped without holding up the way to the next
// scene.
TEST(SplitRace, AMatchNumberOutsideTheListStoresNothingAndStillEnds) {
  for (int multiNivel : {0, 4}) {
    GameWorld g;
    DueloOptions o;
    o.p2 = R"("TotalVueltas": 1,)";
    DueloRig rig(g, o);
    // Changed once the scene is built but before the finish, which is when the number is used to
    // pick the entry.
    rig.estado->multiNivel = multiNivel;
    rig.Start();
    rig.Lap(*rig.c2);
    EXPECT_EQ(rig.estado->DosPlayers, (std::vector<int>{0, 0, 0})) << multiNivel;
    EXPECT_EQ(g.CountLogged("names no entry of DosPlayers"), 1) << multiNivel;
    EXPECT_EQ(rig.fade->escenaSalida, "Fin2Players") << multiNivel;
  }
}

// Races here last three laps. Finishing the first shows "LAP 2/3" with no announcement; finishing
// the second starts the last lap and brings up the banner for that player only.
TEST(SplitRace, EachPlayersLastLapIsAnnouncedOnItsOwn) {
  GameWorld g;
  DueloRig rig(g);
  rig.Start();
  rig.Lap(*rig.c2);
  EXPECT_EQ(rig.Text("Vueltas2").text, "LAP 2/3");
  EXPECT_EQ(rig.Text("Vueltas1").text, "LAP 1/3");
  EXPECT_NE(rig.Banner(), "LAST LAP PLAYER 2!");
  rig.Lap(*rig.c2);
  EXPECT_EQ(rig.Banner(), "LAST LAP PLAYER 2!");
  // Vueltas counts finished laps from 0, while the text shows the lap being driven, one more: 0
  // goes with "LAP 1/3".
  EXPECT_EQ(rig.p1->Vueltas, 0);
  g.Run(200);  // The banner goes.
  rig.Lap(*rig.c1);
  rig.Lap(*rig.c1);
  EXPECT_EQ(rig.Banner(), "LAST LAP PLAYER 1!");
}

// The first two rows put the trailing car nearer a waypoint, so distance alone would give the
// wrong order. With equal counts both await (10, 10): from (5, 10) it is 5 away and from (8, 10)
// only 2, so player 2 leads. In the tie, (7, 10) and (10, 7) are both 3 away.
TEST(SplitRace, PositionsFollowWaypointsThenDistanceAndATieLeavesPlayer1First) {
  struct Caso {
    const char* what;
    int pasados2;  // Waypoints player 2 passes (player 1 passes one).
    Vec3 en1;      // Where the cars stand then.
    Vec3 en2;
    const char* pos1;
  };
  // Player 1 awaits WP1 at (10, 10).
  const Caso casos[] = {
      {"more waypoints ahead", 2, Vec3(10, 9, 0), Vec3(-5, -5, 0), "2nd"},
      {"fewer waypoints behind", 0, Vec3(-5, -5, 0), Vec3(10, 9, 0), "1st"},
      {"same count, other nearer", 1, Vec3(5, 10, 0), Vec3(8, 10, 0), "2nd"},
      {"same count, this nearer", 1, Vec3(8, 10, 0), Vec3(5, 10, 0), "1st"},
      {"same count, same distance", 1, Vec3(7, 10, 0), Vec3(10, 7, 0), "1st"},
  };
  for (const Caso& c : casos) {
    // A fresh world per row starts the waypoint counts at zero again.
    GameWorld g;
    DueloRig rig(g);
    rig.Start();
    rig.Pass(*rig.c1, 0);
    for (int wp = 0; wp < c.pasados2; ++wp) rig.Pass(*rig.c2, wp);
    rig.Place(*rig.c1, c.en1);
    rig.Place(*rig.c2, c.en2);
    // Kinematic bodies ignore forces, and Place has set the velocities to zero, so the distances
    // hold still while the order is worked out.
    rig.c1->Get<Body>()->SetKinematic(true);
    rig.c2->Get<Body>()->SetKinematic(true);
    g.Run(2);  // The texts show the place of the frame before.
    EXPECT_EQ(rig.Text("Pos1").text, c.pos1) << c.what;
    EXPECT_EQ(rig.Text("Pos2").text, std::string(c.pos1) == "1st" ? "2nd" : "1st") << c.what;
    // The game state keeps player 1's place as a number, so it must agree with the first text.
    EXPECT_EQ(rig.estado->posicion, std::string(c.pos1) == "1st" ? 1 : 2) << c.what;
  }
}

// Start is not called, so the single frame falls inside the countdown.
TEST(SplitRace, BeforeGoPlayer1KeepsItsSlideWhilePlayer2LosesIt) {
  GameWorld g;
  DueloRig rig(g);
  // Both cars face up the screen and slide sideways.
  rig.c1->Get<Body>()->SetVelocity(Vec2(3, 0));
  rig.c2->Get<Body>()->SetVelocity(Vec2(3, 0));
  g.Run(1);
  EXPECT_FALSE(rig.estado->carreraIniciada);
  EXPECT_GT(rig.c1->Get<Body>()->Velocity().x, 2.8f);  // Only the drag.
  EXPECT_LT(rig.c2->Get<Body>()->Velocity().x, 3 * 0.9999f + 1e-4f);
  // Both cars began at 3, so this comparison is what tells them apart; the bound above is 2.9998,
  // barely under the starting speed.
  EXPECT_LT(rig.c2->Get<Body>()->Velocity().x, rig.c1->Get<Body>()->Velocity().x);
}

// The same steering input is held in both frames and only the direction of travel changes.
TEST(SplitRace, SteeringIsMirroredWhileRollingBackwards) {
  GameWorld g;
  DueloRig rig(g);
  rig.Start();
  Body& b = *rig.c2->Get<Body>();
  rig.g.input().SetVirtualAxis("Horizontal P2", 1);
  rig.Place(*rig.c2, kParqueP2);
  b.SetVelocity(Vec2(0, 2));  // Forward, along the nose.
  g.Run(1);
  const float adelante = b.AngularVelocity();
  b.SetVelocity(Vec2(0, -2));  // Backwards.
  // The turn gained while going forward would otherwise carry over into the second measurement.
  b.SetAngularVelocity(0);
  g.Run(1);
  const float atras = b.AngularVelocity();
  EXPECT_NE(adelante, 0);
  EXPECT_LT(adelante * atras, 0);  // Opposite turns.
}

// Both cars get the same speed, so any difference after the pause comes from how each controller
// treats it.
TEST(SplitRace, PauseFreezesPlayer1AndLetsPlayer2Coast) {
  GameWorld g;
  DueloRig rig(g);
  rig.Start();
  rig.c1->Get<Body>()->SetVelocity(Vec2(0, 4));
  rig.c2->Get<Body>()->SetVelocity(Vec2(0, 4));
  rig.p1->PonerPause();
  ASSERT_TRUE(rig.estado->pause);
  const Vec3 en1 = rig.c1->GetTransform().Position();
  const Vec3 en2 = rig.c2->GetTransform().Position();
  g.Run(20);
  EXPECT_EQ(rig.c1->GetTransform().Position(), en1);
  const float v2 = glm::length(rig.c2->Get<Body>()->Velocity());
  EXPECT_GT(glm::length(rig.c2->GetTransform().Position() - en2), 0.5f);
  EXPECT_LT(v2, 4);  // Slowed by drag alone.
  EXPECT_GT(v2, 2);
  rig.p1->QuitarPause();
  // No frame runs between leaving the pause and this check, so QuitarPause itself must have given
  // the car its speed of 4 back.
  EXPECT_NEAR(rig.c1->Get<Body>()->Velocity().y, 4, 1e-4f);
}

// The scene asks for other options on purpose, so the values read after the build show that the
// match start replaced them. Distance 2 gives a view size of 6 and distance 0 gives 4, while the
// cameras were authored with 7.
TEST(SplitRace, AMatchStartsTopDownAndFarAndTheKeysCycleEachPlayersOwnOptions) {
  GameWorld g;
  DueloOptions o;
  o.estado = R"("camaraTipoP1": 2, "distanciaCamaraP1": 0, "camaraTipoP2": 1,)";
  DueloRig rig(g, o);
  Camera& cam1 = *g.world().Find("Camara1")->Get<Camera>();
  Camera& cam2 = *g.world().Find("Camara2")->Get<Camera>();
  EXPECT_EQ(rig.estado->camaraTipoP1, 0);
  EXPECT_EQ(rig.estado->distanciaCamaraP1, 2);
  EXPECT_FLOAT_EQ(cam1.size, 6);
  EXPECT_FLOAT_EQ(cam2.size, 6);
  rig.g.input().PressKey("Z");
  rig.g.input().SetVirtualButton("Camera Zoom", true);
  g.Run(1);
  rig.g.input().SetVirtualButton("Camera Zoom", false);
  g.Run(1);
  // The cycle wraps: after 2 comes 0.
  EXPECT_EQ(rig.estado->distanciaCamaraP1, 0);
  EXPECT_FLOAT_EQ(cam1.size, 4);
  EXPECT_FLOAT_EQ(cam2.size, 6);  // Player 2's view is its own.
  rig.g.input().SetVirtualButton("Camera P2", true);
  g.Run(1);
  // Player 2 was authored with type 1. Reading 1 after one step means the match had put it back to
  // 0, since the cycle goes from 1 to 2.
  EXPECT_EQ(rig.estado->camaraTipoP2, 1);
  EXPECT_FALSE(cam2.orthographic);
  EXPECT_TRUE(cam1.orthographic);
}

// Known options go 0, 1, 2 and back to 0. A plain (n + 1) % 3 would turn 3 into 1 and -1 into 0,
// which the last two rows rule out.
TEST(CamaraJugador, TheOptionCycleLeavesUnknownValuesAlone) {
  const int casos[][2] = {{0, 1}, {1, 2}, {2, 0}, {3, 3}, {-1, -1}};
  for (const auto& c : casos) EXPECT_EQ(CamaraJugador::Siguiente(c[0]), c[1]) << c[0];
}

TEST(SplitRace, ASuccessfulDriftShowsItsPointsRoundedHalfToEven) {
  GameWorld g;
  DueloOptions o;
  o.p2 = R"("derrapar": true,)";
  DueloRig rig(g, o);
  rig.Start();
  Body& b = *rig.c2->Get<Body>();
  rig.Place(*rig.c2, kParqueP2);
  // Sideways at 3.25: the award is 6.5, shown rounded to the even 6, added whole.
  b.SetVelocity(Vec2(3.25f, 0));
  g.Run(60);
  // Rounding half up would print 7 here. Only the text is rounded; the total below keeps the
  // fraction.
  EXPECT_EQ(rig.Banner(), "DRIFT! 6 POINTS");
  EXPECT_FLOAT_EQ(rig.p2->puntosDrift, 6.5f);
}

// Covers the whole chain from the finish through the result scene to the menu, with the result
// carried across both scene changes.
TEST(SplitRace, AScriptedMatchRunsThroughFin2PlayersBackToTheMenu) {
  GameWorld g;
  DueloOptions o;
  o.p1 = R"("TotalVueltas": 2,)";
  o.p2 = R"("TotalVueltas": 2,)";
  o.escenasReales = true;
  DueloRig rig(g, o);
  rig.Start();
  // Player 1 leads a lap, then player 2 takes both.
  rig.Lap(*rig.c1);
  rig.Lap(*rig.c2);
  rig.Lap(*rig.c2);
  // The wait is bounded, so a scene change that does not come fails the assertion below and does
  // not hang the test.
  for (int i = 0; i < 200 && g.world().CurrentScene() != "Fin2Players"; ++i) g.Run(1);
  ASSERT_EQ(g.world().CurrentScene(), "Fin2Players");
  g.Run(2);
  EXPECT_EQ(g.world().Find("Interfaz/Fin")->Get<UiText>()->text, "RACE FINISHED!");
  EXPECT_EQ(g.world().Find("Interfaz/Posicion")->Get<UiText>()->text, "PLAYER 2 WINS!");
  for (int i = 0; i < 400 && g.world().CurrentScene() != "Menu"; ++i) g.Run(1);
  EXPECT_EQ(g.world().CurrentScene(), "Menu");
  // The rig's pointers were taken in the race scene, so the state is looked up again by name in
  // the menu.
  const EstadoJuego* estado = g.world().Find("EstadoJuego")->Get<EstadoJuego>();
  EXPECT_EQ(estado->DosPlayers, (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(estado->estadoInicial, 11);
}

TEST(SplitRace, EachPlayersAutopilotDrivesOnlyItsOwnNames) {
  GameWorld g;
  DueloRig rig(g);
  rig.Start();
  // The cars stand on the first waypoints' line, so their autopilots throttle away.
  rig.Place(*rig.c2, rig.Waypoint(0) + Vec3(0, -3, 0));
  Autopilot dos(AutopilotTuning{}, 2);
  dos.Drive(g.world());
  g.Run(1);
  EXPECT_FLOAT_EQ(g.input().Axis("Accelerate P2"), -1);
  EXPECT_FLOAT_EQ(g.input().Axis("Accelerate"), 0);
  EXPECT_FLOAT_EQ(g.input().Axis("Horizontal"), 0);
}

TEST(SplitRace, AnAutopilotThatFindsNoCarOfItsPlayerSendsNothing) {
  GameWorld g;
  g.Build(R"({"objects": [{"name": "Vacio"}]})");
  g.input().StartRecording();
  Autopilot uno(AutopilotTuning{}, 1);
  for (int i = 0; i < 5; ++i) {
    uno.Drive(g.world());
    g.Run(1);
  }
  EXPECT_TRUE(g.input().Recorded().empty());
  // The single-player car's autopilot lets go of every control at once, as it always has.
  Autopilot solo;
  solo.Drive(g.world());
  g.Run(1);
  EXPECT_FALSE(g.input().Recorded().empty());
}
