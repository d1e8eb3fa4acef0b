#pragma once
// The files a run writes when it ends (the report, the recording) and its screenshots: their
// places are made ready before the run starts, so a long run never fails at its very end.
#include <string>

#include "apps/derrape/Options.h"

namespace derrape {

// Makes the folders of every output the options name and checks that each can be written
// there. Answers "" or the first problem, naming the option and the path.
std::string PrepareRunOutputs(const Options& options);

}  // namespace derrape
