#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace derrape::net {

// How long the server's ticks took: a histogram in 10-microsecond buckets (the last one holds
// everything from 100 ms up), a count of ticks longer than the tick period, and the total.
class TickStats {
 public:
  explicit TickStats(std::uint32_t periodMicros) : periodMicros_(periodMicros) {}

  void Add(std::uint32_t micros);
  // The smallest bucket bound below which `fraction` of the ticks fall, in microseconds.
  std::uint32_t Percentile(double fraction) const;
  std::size_t Count() const { return count_; }
  std::size_t Overruns() const { return overruns_; }
  std::uint64_t TotalMicros() const { return total_; }
  std::uint32_t MaxMicros() const { return max_; }

  static constexpr std::uint32_t kBucketMicros = 10;
  static constexpr std::size_t kBuckets = 10000;

 private:
  std::uint32_t periodMicros_;
  std::array<std::uint32_t, kBuckets> buckets_{};
  std::size_t count_ = 0;
  std::size_t overruns_ = 0;
  std::uint64_t total_ = 0;
  std::uint32_t max_ = 0;
};

}  // namespace derrape::net
