// The get/set/delete rules every store keeps, run against each kind of store.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;

namespace {

struct MemoryKind {
  std::unique_ptr<Store> Make() { return std::make_unique<MemoryStore>(); }
};

// The scratch directory is a member and not a local of Make, so it lasts as long as the fixture
// and is still there while a test uses the database inside it.
struct SqliteKind {
  testutil::ScratchDir dir;
  std::unique_ptr<Store> Make() {
    SqliteOpenResult opened = SqliteStore::Open(dir.File("progress.db"));
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile in a
    // function that returns a pointer.
    EXPECT_EQ(opened.problem, StoreFileProblem::kNone) << opened.reason;
    return std::move(opened.store);
  }
};

template <typename Kind>
class StoreRules : public ::testing::Test {
 protected:
  Kind kind_;
  // Members are built in the order declared and destroyed in reverse, so kind_ must stay above
  // store_: Make needs it ready, and the store goes before the directory that holds its file.
  std::unique_ptr<Store> store_ = kind_.Make();
};

using Kinds = ::testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(StoreRules, Kinds);

// Keys a player never types but the game or a hand-edited file may produce.
std::vector<std::string> OddKeys() {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte. As a plain literal "a\0b" would end there and become a
  // second "a", leaving nine distinct keys instead of ten.
  return {"",
          "it's",
          "\"quoted\"",
          "'; DROP TABLE entries; --",
          "?1",
          "%_*",
          "ñandú 🏁 赛车",
          "a\0b"s,
          "a",
          std::string(5000, 'k')};
}

TYPED_TEST(StoreRules, MissingKeyReadsZero) {
  EXPECT_EQ(this->store_->Get("nunca"), 0);
  EXPECT_TRUE(this->store_->All().empty());
}

TYPED_TEST(StoreRules, SetValueIsReadBackAndOverwritten) {
  for (int value : {1, -1, 0, INT_MAX, INT_MIN, 42}) {
    this->store_->Set("nivel", value);
    EXPECT_EQ(this->store_->Get("nivel"), value);
  }
  EXPECT_EQ(this->store_->All(), (std::map<std::string, int>{{"nivel", 42}}));
  EXPECT_EQ(this->store_->LastError(), "");
}

TYPED_TEST(StoreRules, DeleteAllForgetsEveryKeyAndTheStoreGoesOn) {
  this->store_->Set("a", 1);
  this->store_->Set("b", 2);
  this->store_->DeleteAll();
  EXPECT_EQ(this->store_->Get("a"), 0);
  EXPECT_TRUE(this->store_->All().empty());
  this->store_->Set("b", 3);
  EXPECT_EQ(this->store_->All(), (std::map<std::string, int>{{"b", 3}}));
}

TYPED_TEST(StoreRules, AllListsKeysInOrder) {
  this->store_->Set("zeta", 3);
  this->store_->Set("alfa", 1);
  this->store_->Set("mu", 2);
  std::vector<std::pair<std::string, int>> listed;
  for (const auto& entry : this->store_->All()) listed.push_back(entry);
  EXPECT_EQ(listed,
            (std::vector<std::pair<std::string, int>>{{"alfa", 1}, {"mu", 2}, {"zeta", 3}}));
}

TYPED_TEST(StoreRules, KeysAreTakenLiterally) {
  const std::vector<std::string> keys = OddKeys();
  // Values start at 1 because 0 is what a missing key reads. All keys are written before the first
  // is read, so a mix-up shows: if "a\0b" were cut to "a", its 8 would be replaced by 9.
  for (std::size_t i = 0; i < keys.size(); ++i) this->store_->Set(keys[i], static_cast<int>(i) + 1);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(this->store_->Get(keys[i]), static_cast<int>(i) + 1) << "key #" << i;
  }
  EXPECT_EQ(this->store_->All().size(), keys.size());
}

}  // namespace
