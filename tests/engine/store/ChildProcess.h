#pragma once
// Runs a piece of a test in a forked process, as a second run of the game would.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace derrape::testutil {

// The child's exit code, or -1 when it died from a signal. The child leaves with _exit once the
// body returns; a body that must leave its store open (as a killed game would) calls _exit.
inline int RunInChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  if (pid < 0) return -2;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace derrape::testutil
