#pragma once
// --trace FILE: the watched objects' state every K frames, one JSON object a line, so the frame
// where something passes can be read off one run instead of running once per frame.
#include <fstream>
#include <string>
#include <vector>

namespace derrape {

class World;

class Trace {
 public:
  // Opens `path` for writing, before the run starts: "" or what is wrong (a missing folder is
  // named, not made). `every` is K, at least 1.
  std::string Open(const std::string& path, int every);
  bool Active() const { return out_.is_open(); }

  // After frame `frame` has run (1 for the first): writes its line when it is a K-th frame.
  // "" or the problem.
  std::string Frame(World& world, const std::vector<std::string>& watch, int frame);

 private:
  std::ofstream out_;
  std::string path_;
  int every_ = 1;
};

}  // namespace derrape
