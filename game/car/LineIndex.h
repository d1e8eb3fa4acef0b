#pragma once
// The place in a closed line of `n` points (n > 0) that index `i` comes round to: 0..n-1 for
// any i, as ((i % n) + n) % n gives it. The autopilot asks a few dozen times a frame, nearly
// always within one lap of the line either side, where a compare and an add do without the
// two divisions.

namespace derrape {

inline int WrapIndex(int i, int n) {
  if (i >= 0) {
    if (i < n) return i;
    if (i - n < n) return i - n;
  } else if (i >= -n) {
    return i + n;
  }
  return ((i % n) + n) % n;
}

}  // namespace derrape
