// Feeds arbitrary bytes to the game as its save file, held in memory as SQLite would read it from
// disk: opening must never crash, a refusal must say why, and a store it opens must keep what it
// is given. The checks are the ones a file on disk gets (SqliteStore::OpenImage); what becomes
// of a refused file on disk (moved aside or left alone) is the tests' part.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBatch.h"

// SQLite set up for one thread and many short connections: no locks, no memory statistics, no
// lookaside buffer that each connection would allocate and clear on opening, and pages cached in
// one buffer made once instead of one allocation each. The game keeps SQLite's defaults; these
// only change how fast the same code runs here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  constexpr int kPageSlot = 4096 + 512;  // A page of the usual size and SQLite's own header.
  constexpr int kPages = 256;
  static std::vector<std::uint8_t> pages(static_cast<std::size_t>(kPageSlot) * kPages);
  sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
  sqlite3_config(SQLITE_CONFIG_PAGECACHE, pages.data(), kPageSlot, kPages);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  derrape::SqliteOpenResult opened =
      derrape::SqliteStore::OpenImage(std::span<const std::uint8_t>(data, size));
  if (!opened.store) {
    if (opened.problem == derrape::StoreFileProblem::kNone || opened.reason.empty()) std::abort();
    return 0;
  }
  derrape::Store& store = *opened.store;
  store.Get("Nivel0");
  {
    const derrape::StoreBatch save(store);
    store.Set("Nivel0", 7);
    store.Set("DosPlayers0", 2);
  }
  if (store.Get("Nivel0") != 7 || store.Get("DosPlayers0") != 2) std::abort();
  store.DeleteAll();
  if (!store.All().empty()) std::abort();
  return 0;
}
