#pragma once
// What the game checks about a save file besides what SQLite checks itself: whether its first
// bytes mark it as ours, whether its size fits its pages, and the seal over its values.
#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace derrape {

// The rows of a save as they are in the file: keys and their raw integers.
using SavedRows = std::map<std::string, long long>;

// Whether `header` (the first 100 bytes of a file, or fewer) is an SQLite header carrying the
// application id `applicationId`: a file the game wrote, however damaged the rest may be.
bool HeaderIsOurs(std::span<const std::uint8_t> header, std::uint32_t applicationId);

// "" when a database file of `fileSize` bytes fits its `pageCount` pages of `pageSize`, else
// what is wrong. A write-ahead log holding frames may still change the file's length, so then
// only whole pages are asked for.
std::string SizeProblem(std::uint64_t fileSize, std::uint64_t pageSize, std::uint64_t pageCount,
                        bool logHoldsFrames);

// A digest of every row, kept beside them and written in the same transaction, so a value or a
// key changed by anything but the game (a cut file, a flipped byte, an edit) is noticed.
std::uint64_t SealOf(const SavedRows& rows);

}  // namespace derrape
