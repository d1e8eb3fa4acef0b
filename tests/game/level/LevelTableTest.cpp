// The level table: the shipped 60 rows and the messages for bad rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "game/level/LevelTable.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;

namespace {

// `fields` follows a comma, so it must hold at least one field, and callers supply "kind" there.
// The scene is fixed to "Pista1", which suits only the first row of a table.
std::string Row(const std::string& fields) {
  return R"({"scene": "Pista1", "series": "Rookie", "track": "ovalo", "TotalVueltas": 1,
            "Mensaje1": "A", "Mensaje2": "B", )" +
         fields + "}";
}

// Only LevelError is turned into text; an exception of another type leaves this helper and fails
// the calling test.
std::string ErrorOf(const std::string& rows) {
  try {
    ParseLevelTable(Json::parse(R"({"levels": [)" + rows + "]}"), "levels.json");
  } catch (const LevelError& e) {
    return e.what();
  }
  return "";
}

TEST(LevelTable, ShippedTableHasTheCareerInOrder) {
  const auto rows = ReadLevelTable(std::string(DERRAPE_CONTENT_DIR) + "/levels.json");
  ASSERT_GE(rows.size(), 60u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].scene, "Pista" + std::to_string(i + 1));
    EXPECT_EQ(rows[i].nivel, static_cast<int>(i + 1));
  }
  EXPECT_EQ(rows[14].series, "Rookie");
  EXPECT_EQ(rows[15].series, "Junior");
  EXPECT_EQ(rows[59].series, "Master");
}

// The speeds are tuned per level to the track, so levels on different tracks do not compare;
// on one track the Master series fields more cars and a faster front car than the Rookie one.
TEST(LevelTable, ShippedTableFieldsHarderOpponentsInTheMasterSeriesThanInTheRookieOne) {
  struct Field {
    std::size_t cars = 0;
    float fastest = 0;
  };
  std::map<std::string, std::map<std::string, Field>> toughest;  // track -> series -> field
  for (const LevelRow& row : ReadLevelTable(std::string(DERRAPE_CONTENT_DIR) + "/levels.json")) {
    Field& f = toughest[row.track][row.series];
    f.cars = std::max(f.cars, row.opponents.size());
    for (const Opponent& o : row.opponents) f.fastest = std::max(f.fastest, o.speed);
  }
  int compared = 0;
  for (const auto& [track, bySeries] : toughest) {
    if (!bySeries.contains("Rookie") || !bySeries.contains("Master")) continue;
    SCOPED_TRACE(track);
    ++compared;
    EXPECT_GT(bySeries.at("Master").cars, bySeries.at("Rookie").cars);
    EXPECT_GT(bySeries.at("Master").fastest, bySeries.at("Rookie").fastest);
  }
  EXPECT_GE(compared, 4);  // Most of the Rookie series' tracks come back in the Master one.
}

TEST(LevelTable, KindsSetTheCarFlags) {
  struct Case {
    const char* kind;
    bool haciaAtras, destruir, derrapar;
  };
  for (const Case& c : {Case{"race", false, false, false}, Case{"timed", true, false, false},
                        Case{"destruction", true, true, false}, Case{"drift", true, false, true}}) {
    SCOPED_TRACE(c.kind);
    // A race must not carry "tiempoAtras" and the other kinds must, so it is added for those
    // alone. The opponent is there for the destruction row, which is refused without one; the
    // other kinds accept it too.
    const std::string extra = std::string(R"("kind": ")") + c.kind + "\"" +
                              (std::string(c.kind) == "race" ? "" : R"(, "tiempoAtras": 6000)") +
                              R"(, "opponents": [{"slot": 1, "speed": 7}])";
    const auto rows = ParseLevelTable(Json::parse(R"({"levels": [)" + Row(extra) + "]}"), "x");
    EXPECT_EQ(rows[0].HaciaAtras(), c.haciaAtras);
    EXPECT_EQ(rows[0].destruir(), c.destruir);
    EXPECT_EQ(rows[0].derrapar(), c.derrapar);
  }
}

TEST(LevelTable, BadRowsNameTheRowAndTheField) {
  struct Case {
    std::string rows;
    const char* message;
  };
  // Positions in the messages count from 0, but "row 2" counts from 1, so the second row is
  // levels[1]. A repeated slot is blamed on the later opponent, while too many opponents are
  // blamed on the list. The last row lacks several fields and "series" is the one reported.
  const Case cases[] = {
      {Row(R"("kind": "destruction", "tiempoAtras": 100)"),
       "levels[0].opponents: a destruction level needs at least one opponent"},
      {Row(R"("kind": "carrera")"), "levels[0].kind: must be"},
      {Row(R"("kind": "race", "color": 1)"), "levels[0].color: unknown field"},
      {Row(R"("kind": "timed")"), "levels[0].tiempoAtras: missing"},
      {Row(R"("kind": "race", "tiempoAtras": 100)"), "levels[0].tiempoAtras: only a timed"},
      {Row(R"("kind": "race", "opponents": [{"slot": 0, "speed": 5}])"),
       "levels[0].opponents[0].slot"},
      {Row(R"("kind": "race", "opponents": [{"slot": 1, "speed": 5}, {"slot": 1, "speed": 6}])"),
       "levels[0].opponents[1].slot: slot taken"},
      {Row(R"("kind": "race", "opponents": [{"slot": 1, "speed": 5}, {"slot": 2, "speed": 5},
           {"slot": 3, "speed": 5}, {"slot": 4, "speed": 5}, {"slot": 5, "speed": 5}])"),
       "levels[0].opponents: at most 4 opponents"},
      {Row(R"("kind": "race")") + ", " + Row(R"("kind": "race")"),
       "levels[1].scene: row 2 must be \"Pista2\""},
      {R"({"scene": "Pista1"})", "levels[0].series: missing"},
  };
  for (const Case& c : cases) {
    // The search is for part of the text, so a case may give just the start of a message, but the
    // file name has to stand directly before the field's path.
    const std::string error = ErrorOf(c.rows);
    EXPECT_NE(error.find(std::string("levels.json: ") + c.message), std::string::npos) << error;
  }
}

}  // namespace

TEST(LevelTable, AFileThatIsNotJsonIsRefusedNamingIt) {
  // A number too large to hold is refused like broken syntax, not thrown past the reader.
  const testutil::ScratchDir dir("derrape-levels");
  // The first text is cut off inside the array; the second is well formed, but 1E400 is beyond the
  // largest double, about 1.8E308.
  for (const char* text : {"{\"levels\": [", "{\"levels\": 1E400}"}) {
    const std::string file = dir.File("levels-bad.json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. Opening it also truncates what the previous text left.
    std::ofstream(file) << text;
    try {
      // A normal return is the failure here, so the line after it is reached only if the bad file
      // was accepted.
      ReadLevelTable(file);
      ADD_FAILURE() << text << " was accepted";
    } catch (const LevelError& e) {
      EXPECT_NE(std::string(e.what()).find(file + ": not valid JSON"), std::string::npos)
          << e.what();
    }
  }
}
