#pragma once
// The persistent key-value store: integers under string keys.
#include <map>
#include <string>
#include <utility>

namespace derrape {

class Store {
 public:
  virtual ~Store() = default;
  // The value under `key`, or 0 when the key was never written.
  virtual int Get(const std::string& key) = 0;
  virtual void Set(const std::string& key, int value) = 0;
  // Deletes every key.
  virtual void DeleteAll() = 0;
  // Every key and value, in key order (for reports and tests).
  virtual std::map<std::string, int> All() = 0;
  // Where the data lives, for messages ("memory" or a file path).
  virtual std::string Where() const = 0;
  // The latest write that did not reach lasting storage; empty when every write did.
  virtual std::string LastError() const { return {}; }

  // The writes between BeginBatch and the matching EndBatch reach lasting storage together or
  // not at all, as one change, when the outermost batch ends (see StoreBatch). Reads see them
  // at once.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}

  // What the player should be told about this store (a file moved aside, progress that will
  // not be saved); empty when all is well.
  const std::string& Notice() const { return notice_; }
  void SetNotice(std::string notice) { notice_ = std::move(notice); }

 private:
  std::string notice_;
};

}  // namespace derrape
