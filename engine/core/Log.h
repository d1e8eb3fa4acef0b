#pragma once
// The game's log: lines with a level, kept for the run report and echoed to stderr when asked.
//
// A line written again right after itself is not stored again: the entry counts its repeats and
// reads "Acelerar x 1402". Warnings and errors are kept from the first on, up to kSeriousKept
// entries (the first problems are the ones that explain the rest; later ones are counted as
// dropped). Debug and info lines live in a ring of the last kRecentKept entries, so a long race
// keeps its end; what falls out of the ring is counted. Lines below the chosen level are
// neither kept nor echoed, only counted.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace derrape {

enum class LogLevel : std::uint8_t { kDebug, kInfo, kWarning, kError };

inline constexpr std::size_t kLogLevels = 4;

// "debug", "info", "warning", "error".
std::string_view LogLevelName(LogLevel level);
std::optional<LogLevel> ParseLogLevel(std::string_view name);

// One kept entry: a line and how many times in a row it was written.
struct LogEntry {
  LogLevel level = LogLevel::kInfo;
  std::string text;
  std::uint64_t repeats = 1;
  std::uint64_t order = 0;  // When it was first written, to merge the two lists in order.

  // "text", or "text x N" for a repeated line.
  std::string Line() const;
};

class Log {
 public:
  static constexpr std::size_t kRecentKept = 2000;
  static constexpr std::size_t kSeriousKept = 1000;

  // A plain line is information: something that happened, neither chatter nor a problem.
  void Write(std::string_view line) { Write(LogLevel::kInfo, line); }
  // A line below the level is only counted, here, before anything is looked at: the car writes
  // its debug lines every step whatever the level.
  void Write(LogLevel level, std::string_view line) {
    ++written_[Index(level)];
    if (level >= level_) Keep(level, line);
  }

  // Every kept line in the order written (repeats collapsed), warnings and errors included.
  std::vector<std::string> Lines() const;
  // The kept entries in the order written.
  std::vector<const LogEntry*> Entries() const;
  // The kept warnings and errors, in order.
  const std::vector<LogEntry>& Serious() const { return serious_; }

  // What is kept and echoed: lines at this level and above (debug, everything, by default).
  void SetLevel(LogLevel level) { level_ = level; }
  LogLevel Level() const { return level_; }
  void SetEcho(bool echo) { echo_ = echo; }
  // Echoes the count of a repeat still running (the end of a run).
  void FlushEcho();

  // Lines written at each level, repeats and lines below the level included.
  std::uint64_t Written(LogLevel level) const { return written_[Index(level)]; }
  // Debug and info lines that fell out of the ring, repeats included.
  std::uint64_t Dropped() const { return dropped_; }
  // Warnings and errors past kSeriousKept, repeats included.
  std::uint64_t SeriousDropped() const { return seriousDropped_; }

  // Forgets every line and count, keeping the level and the echo, for a world that serves
  // another run.
  void Clear() {
    const LogLevel level = level_;
    const bool echo = echo_;
    *this = Log();
    level_ = level;
    echo_ = echo;
  }

 private:
  static std::size_t Index(LogLevel level) { return static_cast<std::size_t>(level); }
  static bool IsSerious(LogLevel level) { return level >= LogLevel::kWarning; }
  LogEntry* Last();
  void Keep(LogLevel level, std::string_view line);
  void Echo(const LogEntry& entry, bool withCount) const;

  std::vector<LogEntry> serious_;
  std::vector<LogEntry> recent_;  // A ring once full: the oldest entry is at recentHead_.
  std::size_t recentHead_ = 0;
  // The entry the last kept line went to; a repeat of it only counts.
  enum class Where : std::uint8_t { kNone, kSerious, kRecent } lastIn_ = Where::kNone;
  std::size_t lastAt_ = 0;
  bool lastEchoed_ = true;  // Its repeats have been echoed (or there were none).
  std::uint64_t nextOrder_ = 0;
  std::array<std::uint64_t, kLogLevels> written_{};
  std::uint64_t dropped_ = 0;
  std::uint64_t seriousDropped_ = 0;
  LogLevel level_ = LogLevel::kDebug;
  bool echo_ = false;
};

}  // namespace derrape
