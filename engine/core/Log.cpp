#include "engine/core/Log.h"

#include <cstdio>

namespace derrape {

namespace {

constexpr std::array<std::string_view, kLogLevels> kNames{"debug", "info", "warning", "error"};

}  // namespace

std::string_view LogLevelName(LogLevel level) { return kNames[static_cast<std::size_t>(level)]; }

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<LogLevel>(i);
  }
  return std::nullopt;
}

std::string LogEntry::Line() const {
  if (repeats <= 1) return text;
  return text + " x " + std::to_string(repeats);
}

void Log::Keep(LogLevel level, std::string_view line) {
  LogEntry* last = Last();
  if (last && last->level == level && last->text == line) {
    // The car says "Acelerar" every step: a repeat only counts, it stores nothing.
    ++last->repeats;
    lastEchoed_ = false;
    return;
  }
  if (echo_ && !lastEchoed_ && last) Echo(*last, true);
  lastEchoed_ = true;

  LogEntry* entry = nullptr;
  if (IsSerious(level)) {
    if (serious_.size() >= kSeriousKept) {
      ++seriousDropped_;
      lastIn_ = Where::kNone;
      if (echo_)
        std::fprintf(stderr, "%s: %.*s\n", LogLevelName(level).data(),
                     static_cast<int>(line.size()), line.data());
      return;
    }
    entry = &serious_.emplace_back();
    lastIn_ = Where::kSerious;
    lastAt_ = serious_.size() - 1;
  } else if (recent_.size() < kRecentKept) {
    entry = &recent_.emplace_back();
    lastIn_ = Where::kRecent;
    lastAt_ = recent_.size() - 1;
  } else {
    // The ring is full: the oldest entry makes room, and its text's buffer is reused.
    entry = &recent_[recentHead_];
    dropped_ += entry->repeats;
    lastIn_ = Where::kRecent;
    lastAt_ = recentHead_;
    recentHead_ = (recentHead_ + 1) % kRecentKept;
  }
  entry->level = level;
  entry->text.assign(line);
  entry->repeats = 1;
  entry->order = nextOrder_++;
  if (echo_) Echo(*entry, false);
}

LogEntry* Log::Last() {
  switch (lastIn_) {
    case Where::kSerious:
      return &serious_[lastAt_];
    case Where::kRecent:
      return &recent_[lastAt_];
    case Where::kNone:
      break;
  }
  return nullptr;
}

void Log::FlushEcho() {
  if (echo_ && !lastEchoed_) {
    if (const LogEntry* last = Last()) Echo(*last, true);
  }
  lastEchoed_ = true;
}

void Log::Echo(const LogEntry& entry, bool withCount) const {
  const std::string line = withCount ? entry.Line() : entry.text;
  std::fprintf(stderr, "%s: %s\n", LogLevelName(entry.level).data(), line.c_str());
}

// The pointers lead into the log's own vectors, so a later Write or Clear can invalidate them.
std::vector<const LogEntry*> Log::Entries() const {
  std::vector<const LogEntry*> out;
  out.reserve(serious_.size() + recent_.size());
  std::size_t s = 0;
  std::size_t r = 0;
  const std::size_t ring = recent_.size();
  auto recentAt = [&](std::size_t i) -> const LogEntry& {
    // recentHead_ stays 0 until the ring is full, so i counts from the oldest entry either way.
    return recent_[(recentHead_ + i) % ring];
  };
  while (s < serious_.size() || r < ring) {
    // Both stores ascend by order, so the smaller front goes next; testing r == ring first keeps
    // recentAt from dividing by zero on an empty ring.
    if (r == ring || (s < serious_.size() && serious_[s].order < recentAt(r).order)) {
      out.push_back(&serious_[s++]);
    } else {
      out.push_back(&recentAt(r++));
    }
  }
  return out;
}

std::vector<std::string> Log::Lines() const {
  std::vector<std::string> out;
  for (const LogEntry* e : Entries()) out.push_back(e->Line());
  return out;
}

}  // namespace derrape
