#pragma once
// Writing a file so that a reader only ever sees the old text or the new, never half of one:
// the text goes to a scratch file beside it, is flushed to the disk, and replaces the file in
// one rename. A write that fails anywhere leaves the old file as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace derrape {

// Writes `text` to `path`, making its folder when missing. False, with `error` naming the file
// and the step that failed, when it could not; the scratch file is removed then.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         std::string& error);

// The same through a scratch file of the caller's choosing (one of its own per writer, when
// several processes may write the same file at once).
bool WriteFileAtomically(const std::filesystem::path& path, const std::filesystem::path& scratch,
                         std::string_view text, std::string& error);

// The scratch file a write of `path` goes through before it is renamed.
std::filesystem::path AtomicScratchPath(const std::filesystem::path& path);

}  // namespace derrape
