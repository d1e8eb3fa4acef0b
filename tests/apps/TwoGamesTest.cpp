// Two real game processes on one machine with nothing else started: the first hosts the room
// service on 127.0.0.1, the second finds it there; one creates a race, the other joins it
// (public from the list, private by its typed code), the creator starts it and both load the
// same race scene. Then the first game quits and the second is told its link is gone. The
// games run headless, paced to the clock (--realtime), driven by scripted taps on the menu's
// buttons; a free port of their own keeps parallel runs apart.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Fields.h"
#include "tests/apps/AppArgs.h"
#include "tests/support/ScratchDir.h"

extern char** environ;

using namespace derrape;

namespace {

using Clock = std::chrono::steady_clock;

// A UDP port nobody holds now on 127.0.0.1.
int FreeUdpPort() {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0) {
    port = ntohs(a.sin_port);
  }
  close(fd);
  return port;
}

// A tap of the 1280 x 720 screen at the canvas point (x, y) from its centre, y up.
struct Tap {
  int frame;
  int x, y;
};

std::string Script(const std::vector<Tap>& taps) {
  Json events = Json::array();
  for (const Tap& t : taps) {
    const int sx = 640 + t.x, sy = 360 - t.y;
    events.push_back({{"frame", t.frame}, {"touch", 0}, {"phase", "began"}, {"x", sx}, {"y", sy}});
    events.push_back(
        {{"frame", t.frame + 1}, {"touch", 0}, {"phase", "ended"}, {"x", sx}, {"y", sy}});
  }
  return events.dump();
}

// Where the menu's buttons stand (canvas points), and when the menu takes taps: the title
// moves on at the first tap and the menu is up from frame 131.
constexpr Tap kTitulo{10, 0, 0};
constexpr int kOnlineFrame = 200;
constexpr int kLobbyFrame = 320;
Tap Online(int frame = kOnlineFrame) { return {frame, 0, -40}; }
Tap CreaUne(int frame = kLobbyFrame) { return {frame, -250, 140}; }
Tap CreaPrivada(int frame = kLobbyFrame) { return {frame, 250, 140}; }
Tap Digito(int frame, int d) { return {frame, -360 + 80 * d, -20}; }
Tap BorraCodigo(int frame) { return {frame, 460, -20}; }
Tap Privada(int frame) { return {frame, 0, -110}; }
Tap Empezar(int frame) { return {frame, 0, -60}; }  // the creator's START, public or private

// One derrape process, its stderr in a file the test reads while it runs.
class Game {
 public:
  Game(const testutil::ScratchDir& dir, const std::string& name, int port, int frames,
       const std::string& script)
      : err_(dir.File(name + ".err")), report_(dir.File(name + ".json")) {
    std::ofstream(dir.File(name + "-input.json")) << script;
    std::vector<std::string> args = {DERRAPE_GAME_BIN,
                                     "--headless",
                                     "--realtime",
                                     "--store",
                                     "memory",
                                     "--room-port",
                                     std::to_string(port),
                                     "--frames",
                                     std::to_string(frames),
                                     "--input",
                                     dir.File(name + "-input.json"),
                                     "--report",
                                     report_,
                                     "--trace",
                                     dir.File(name + "-trace.jsonl"),
                                     "--trace-every",
                                     "30",
                                     "--watch",
                                     "Interfaz/Jugadores",
                                     "--log-level",
                                     "debug"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, DERRAPE_GAME_BIN, &actions, nullptr, argv.data(), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    trace_ = dir.File(name + "-trace.jsonl");
  }
  ~Game() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  bool Started() const { return pid_ > 0; }
  // The first stderr line holding `text`, once the game has written it (nothing after `wait`).
  std::optional<std::string> WaitForLine(const std::string& text, std::chrono::seconds wait) {
    const auto until = Clock::now() + wait;
    do {
      std::ifstream in(err_);
      for (std::string line; std::getline(in, line);) {
        if (line.find(text) != std::string::npos) return line;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < until);
    return std::nullopt;
  }
  // The exit code once the game has ended by itself (-1: still running after `wait`, killed).
  int Finish(std::chrono::seconds wait) {
    const auto until = Clock::now() + wait;
    while (pid_ > 0) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (Clock::now() >= until) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  Json Report() const { return derrape::testing::ReadJson(report_); }
  // Every text the player list showed, in the order traced.
  std::vector<std::string> ListsShown() const {
    std::vector<std::string> texts;
    std::ifstream in(trace_);
    for (std::string line; std::getline(in, line);) {
      const Json j = Json::parse(line, nullptr, false);
      const Json* w = j.is_object() && j.contains("watch") ? &j["watch"] : nullptr;
      if (!w || !w->contains("Interfaz/Jugadores")) continue;
      const Json& o = (*w)["Interfaz/Jugadores"];
      if (!o.contains("components")) continue;
      for (const Json& c : o["components"]) {
        if (c.value("type", "") == "UiText") texts.push_back(c["fields"].value("text", ""));
      }
    }
    return texts;
  }
  std::string Stderr() const {
    std::ifstream in(err_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  pid_t pid_ = -1;
  std::string err_, report_, trace_;
};

bool Logged(const Json& report, const std::string& text) {
  for (const Json& line : report["log"]) {
    if (line.is_string() && line.get<std::string>().find(text) != std::string::npos) return true;
  }
  for (const Json& line : report["logWarnings"]) {
    if (line.is_string() && line.get<std::string>().find(text) != std::string::npos) return true;
  }
  return false;
}

std::string RaceOf(const Json& report) {
  for (const Json& s : report["scenesLoaded"]) {
    const auto name = s.get<std::string>();
    if (name.rfind("PistaOnline", 0) == 0) return name;
  }
  return "";
}

// The creator presses START every half second: alone it only writes the places, so the race
// starts at the first press after the other player is in.
std::vector<Tap> CreatorTaps(Tap create) {
  std::vector<Tap> taps = {kTitulo, Online(), create};
  for (int f = kLobbyFrame + 120; f < 1500; f += 30) taps.push_back(Empezar(f));
  return taps;
}

constexpr int kCreatorFrames = 1260;  // 21 s: time for the other to come in, start, then quit
constexpr int kJoinerFrames = 1200;
constexpr auto kLongest = std::chrono::seconds(120);

// What both games must show: one race, the same for both, the second game's own list with both
// players, the first game hosting and the second not, and the second told the service went
// away after the first quit.
void CheckRaceAndDeparture(Game& creator, Game& joiner, const testutil::ScratchDir& dir) {
  ASSERT_EQ(creator.Finish(kLongest), 0) << creator.Stderr();
  ASSERT_EQ(joiner.Finish(kLongest), 0) << joiner.Stderr();
  const Json a = creator.Report(), b = joiner.Report();
  const std::string race = RaceOf(a);
  EXPECT_FALSE(race.empty()) << a["scenesLoaded"].dump() << "\n" << dir.Path();
  EXPECT_EQ(RaceOf(b), race) << b["scenesLoaded"].dump();
  EXPECT_EQ(b["scene"], race);
  EXPECT_TRUE(Logged(a, "Room service hosted on 127.0.0.1:"));
  EXPECT_FALSE(Logged(b, "Room service hosted")) << "the second game hosted a service of its own";
  // The joining game waited in the joiner's room once: a wrong code took it nowhere.
  int waits = 0;
  for (const Json& line : b["log"]) waits += line == "Menu screen 16" ? 1 : 0;
  EXPECT_EQ(waits, 1);

  const auto lists = joiner.ListsShown();
  bool both = false;
  for (const std::string& t : lists) {
    both = both || (t.find("START 1  (MASTER)\n") != std::string::npos &&
                    t.find("START 2") != std::string::npos);
  }
  EXPECT_TRUE(both) << "the joining game never listed both players";
  ASSERT_FALSE(lists.empty());
  EXPECT_EQ(lists.back(), "NOT IN A ROOM\nThe connection to the server was lost");
  EXPECT_TRUE(Logged(b, "Room service: The connection to the server was lost"));
}

TEST(TwoGames, APublicRaceHostedByTheFirstGameIsJoinedStartedAndOutlivedByTheSecond) {
  testutil::ScratchDir dir("derrape-two-games");
  const int port = FreeUdpPort();
  ASSERT_NE(port, 0);
  Game creator(dir, "creator", port, kCreatorFrames, Script(CreatorTaps(CreaUne())));
  ASSERT_TRUE(creator.Started());
  // The second game starts once the first has made its race, as a second player would.
  ASSERT_TRUE(creator.WaitForLine("Room creada", std::chrono::seconds(60))) << creator.Stderr();
  Game joiner(dir, "joiner", port, kJoinerFrames, Script({kTitulo, Online(), CreaUne()}));
  ASSERT_TRUE(joiner.Started());
  CheckRaceAndDeparture(creator, joiner, dir);
  if (HasFailure()) dir.Keep();
}

TEST(TwoGames, APrivateRaceIsJoinedByItsCodeAfterAWrongOne) {
  testutil::ScratchDir dir("derrape-two-games");
  const int port = FreeUdpPort();
  ASSERT_NE(port, 0);
  Game creator(dir, "creator", port, kCreatorFrames, Script(CreatorTaps(CreaPrivada())));
  ASSERT_TRUE(creator.Started());
  const auto line = creator.WaitForLine("Carrera privada ", std::chrono::seconds(60));
  ASSERT_TRUE(line) << creator.Stderr();
  const std::string code = line->substr(line->find("Carrera privada ") + 16, 4);
  ASSERT_EQ(code.size(), 4u) << *line;
  // A wrong code first (the next code up, or down at the top): the lobby stays, nothing is
  // said; then CLEAR and the right code.
  const int right = std::stoi(code);
  const std::string wrong = std::to_string(right == 9998 ? right - 1 : right + 1);
  std::vector<Tap> taps = {kTitulo, Online()};
  int f = kLobbyFrame;
  for (char d : wrong) taps.push_back(Digito(f += 10, d - '0'));
  taps.push_back(Privada(f += 20));
  taps.push_back(BorraCodigo(f += 60));
  for (char d : code) taps.push_back(Digito(f += 10, d - '0'));
  taps.push_back(Privada(f += 20));
  Game joiner(dir, "joiner", port, kJoinerFrames, Script(taps));
  ASSERT_TRUE(joiner.Started());
  CheckRaceAndDeparture(creator, joiner, dir);
  if (HasFailure()) dir.Keep();
}

}  // namespace
