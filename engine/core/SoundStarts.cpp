/*
 * Records sound starts in a fixed-size ring: Add appends until it is full and then overwrites the
 * oldest entry, and InOrder unrolls it from head_.
 */
#include "engine/core/SoundStarts.h"

#include "engine/core/Object.h"

namespace derrape {

namespace {

// The object's path written into `out`, reusing its buffer.
void AppendPath(const Object& o, std::string& out) {
  if (const Object* parent = o.Parent()) {
    AppendPath(*parent, out);
    out += '/';
  }
  out += o.Name();
}

}  // namespace

void SoundStarts::Add(std::uint64_t frame, double gameTime, const Object& source,
                      const std::string& clip) {
  ++total_;
  SoundStart* entry = nullptr;
  if (ring_.size() < kKept) {
    entry = &ring_.emplace_back();
  } else {
    // Start 257 lands in slot 0 and moves head_ to 1, now the oldest.
    entry = &ring_[head_];
    head_ = (head_ + 1) % kKept;
  }
  entry->frame = frame;
  entry->gameTime = gameTime;
  entry->path.clear();
  AppendPath(source, entry->path);
  entry->clip.assign(clip);
}

std::vector<const SoundStart*> SoundStarts::InOrder() const {
  std::vector<const SoundStart*> out;
  out.reserve(ring_.size());
  // Until the ring is full head_ is 0. The pointers hold only until the next Add.
  for (std::size_t i = 0; i < ring_.size(); ++i) out.push_back(&ring_[(head_ + i) % ring_.size()]);
  return out;
}

}  // namespace derrape
