#include "net/server/TickStats.h"

#include <algorithm>

namespace derrape::net {

void TickStats::Add(std::uint32_t micros) {
  ++buckets_[std::min<std::size_t>(micros / kBucketMicros, kBuckets - 1)];
  ++count_;
  total_ += micros;
  max_ = std::max(max_, micros);
  if (micros > periodMicros_) ++overruns_;
}

std::uint32_t TickStats::Percentile(double fraction) const {
  if (count_ == 0) return 0;
  const auto wanted = static_cast<std::size_t>(fraction * static_cast<double>(count_));
  std::size_t seen = 0;
  for (std::size_t i = 0; i < kBuckets; ++i) {
    seen += buckets_[i];
    // With four ticks and 0.5, wanted is 2, so the third tick's bucket gives the bound.
    if (seen > wanted) return static_cast<std::uint32_t>((i + 1) * kBucketMicros);
  }
  return static_cast<std::uint32_t>(kBuckets * kBucketMicros);
}

}  // namespace derrape::net
