#pragma once
// Choosing and opening the store the game keeps its progress in.
#include <memory>
#include <string>
#include <vector>

#include "engine/store/Store.h"

namespace derrape {

// The default progress files in the order tried: $XDG_DATA_HOME/derrape/progress.db, then
// $HOME/.local/share/derrape/progress.db. Unset, empty or relative variables give none.
std::vector<std::string> DefaultStorePaths();

// Opens the store named by `where`: "memory", a file path (parent folders are created), or empty
// for the default file. Never fails: a damaged or foreign file is moved aside and a fresh one
// started; when no file can be used the answer is a memory store. `message` tells the player
// what happened, and stays empty when there is nothing to tell.
std::unique_ptr<Store> OpenStore(const std::string& where, std::string& message);

}  // namespace derrape
