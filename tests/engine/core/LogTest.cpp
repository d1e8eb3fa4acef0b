// The log: repeats collapsed into one counted line, the level filter, the ring that keeps the end
// of a long run, and the warnings kept from the first on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace derrape;

using Lines = std::vector<std::string>;

TEST(Log, ARepeatedLineIsKeptOnceWithItsCount) {
  Log log;
  for (int i = 0; i < 1402; ++i) log.Write(LogLevel::kDebug, "Acelerar");
  EXPECT_EQ(log.Lines(), (Lines{"Acelerar x 1402"}));

  // Only a repeat right after itself collapses; the same text at another level is another line.
  Log mixed;
  mixed.Write(LogLevel::kDebug, "Acelerar");
  mixed.Write(LogLevel::kDebug, "Acelerar");
  mixed.Write(LogLevel::kDebug, "Frenando");
  mixed.Write(LogLevel::kDebug, "Acelerar");
  mixed.Write("Acelerar");
  mixed.Write("Acelerar");
  EXPECT_EQ(mixed.Lines(), (Lines{"Acelerar x 2", "Frenando", "Acelerar", "Acelerar x 2"}));
  EXPECT_EQ(mixed.Written(LogLevel::kDebug), 4u);
  EXPECT_EQ(mixed.Written(LogLevel::kInfo), 2u);
}

TEST(Log, APlainWriteIsInformation) {
  Log log;
  log.Write("Nivel completado: 3");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0]->level, LogLevel::kInfo);
  EXPECT_TRUE(log.Serious().empty());
}

TEST(Log, TheLevelKeepsThatLevelAndAboveAndCountsEverything) {
  struct Case {
    LogLevel level;
    Lines kept;
  };
  const Case cases[] = {
      {LogLevel::kDebug, {"Acelerar", "Nivel completado: 1", "no Body", "scene broken"}},
      {LogLevel::kInfo, {"Nivel completado: 1", "no Body", "scene broken"}},
      {LogLevel::kWarning, {"no Body", "scene broken"}},
      {LogLevel::kError, {"scene broken"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(LogLevelName(c.level)));
    Log log;
    log.SetLevel(c.level);
    log.Write(LogLevel::kDebug, "Acelerar");
    log.Write("Nivel completado: 1");
    log.Write(LogLevel::kWarning, "no Body");
    log.Write(LogLevel::kError, "scene broken");
    EXPECT_EQ(log.Lines(), c.kept);
    for (LogLevel l : {LogLevel::kDebug, LogLevel::kInfo, LogLevel::kWarning, LogLevel::kError})
      EXPECT_EQ(log.Written(l), 1u);
    EXPECT_EQ(log.Dropped(), 0u);
  }
}

TEST(Log, LevelNamesReadBackAndUnknownOnesAreRefused) {
  for (LogLevel l : {LogLevel::kDebug, LogLevel::kInfo, LogLevel::kWarning, LogLevel::kError})
    EXPECT_EQ(ParseLogLevel(LogLevelName(l)), l);
  EXPECT_EQ(LogLevelName(LogLevel::kWarning), "warning");
  for (const char* bad : {"", "Warning", "verbose", "warn"})
    EXPECT_FALSE(ParseLogLevel(bad)) << bad;
}

TEST(Log, TheRingKeepsTheEndAndEveryWarningStaysInOrder) {
  Log log;
  log.Write(LogLevel::kWarning, "first warning");
  for (int i = 0; i < 5; ++i) log.Write("old repeated");  // One entry worth 5 lines.
  const std::size_t extra = 10;
  for (std::size_t i = 0; i < Log::kRecentKept + extra; ++i) {
    log.Write(LogLevel::kDebug, "step " + std::to_string(i));
    if (i == Log::kRecentKept) log.Write(LogLevel::kError, "late error");
  }
  const Lines lines = log.Lines();
  ASSERT_EQ(lines.size(), Log::kRecentKept + 2);
  EXPECT_EQ(lines.front(), "first warning");
  // The repeated entry and the first steps fell out of the ring; the ring holds the last ones.
  EXPECT_EQ(log.Dropped(), 5u + extra);
  EXPECT_EQ(lines[1], "step " + std::to_string(extra));
  EXPECT_EQ(lines.back(), "step " + std::to_string(Log::kRecentKept + extra - 1));
  // The late error sits where it was written, between the steps around it.
  const auto at = std::find(lines.begin(), lines.end(), "late error");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at - 1), "step " + std::to_string(Log::kRecentKept));
  EXPECT_EQ(*(at + 1), "step " + std::to_string(Log::kRecentKept + 1));
  ASSERT_EQ(log.Serious().size(), 2u);
  EXPECT_EQ(log.SeriousDropped(), 0u);
}

TEST(Log, WarningsPastTheirBoundAreCountedAndTheFirstOnesKept) {
  Log log;
  for (std::size_t i = 0; i < Log::kSeriousKept + 3; ++i)
    log.Write(LogLevel::kWarning, "warning " + std::to_string(i));
  ASSERT_EQ(log.Serious().size(), Log::kSeriousKept);
  EXPECT_EQ(log.Serious().front().text, "warning 0");
  EXPECT_EQ(log.Serious().back().text, "warning " + std::to_string(Log::kSeriousKept - 1));
  EXPECT_EQ(log.SeriousDropped(), 3u);
  // Repeats of a warning still collapse while there is room for it.
  Log repeats;
  for (std::size_t i = 0; i < Log::kSeriousKept + 3; ++i) repeats.Write(LogLevel::kWarning, "same");
  EXPECT_EQ(repeats.Lines(), (Lines{"same x " + std::to_string(Log::kSeriousKept + 3)}));
  EXPECT_EQ(repeats.SeriousDropped(), 0u);
}

TEST(Log, EchoSaysALineOnceAndItsRepeatsWhenTheyEnd) {
  Log log;
  log.SetEcho(true);
  log.SetLevel(LogLevel::kInfo);
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) log.Write(LogLevel::kDebug, "Acelerar");  // Below the level.
  for (int i = 0; i < 3; ++i) log.Write("Nivel completado: 2");
  log.Write(LogLevel::kWarning, "no Body");
  log.Write(LogLevel::kWarning, "no Body");
  log.FlushEcho();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "info: Nivel completado: 2\n"
            "info: Nivel completado: 2 x 3\n"
            "warning: no Body\n"
            "warning: no Body x 2\n");
}
