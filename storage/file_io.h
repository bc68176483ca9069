// The few file operations the user's files need, on POSIX calls, so that the
// engine's side (the statistics record) needs no toolkit.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velmora::storage {

// Appends `bytes` with one write, whole or not at all: a short write (a full
// disk) is cut back to the old end. Synced before it returns. When the file does
// not end with a line end, one goes first, so the new line stays a line of its own.
// On failure returns false and tells why in `error`.
bool appendWhole(const std::string& path, std::string_view bytes, std::string& error);

// Reads a file piece by piece, at most `limit` bytes. Only a regular file is
// read (a named pipe or a device never holds the caller). False when it cannot
// be opened or is no regular file (`missing` tells whether it does not exist),
// or reading fails midway.
bool readPieces(const std::string& path, std::size_t limit,
                const std::function<void(std::string_view)>& piece, bool* missing = nullptr);

// The lines in the last `limit` bytes of a regular file, piece by piece: the
// whole file when it is no longer, otherwise from the first line that starts
// within them. False as for readPieces.
bool readLastLines(const std::string& path, std::size_t limit,
                   const std::function<void(std::string_view)>& piece);

// The first `limit` bytes of a file; empty when it cannot be read.
std::string readHead(const std::string& path, std::size_t limit, bool* missing = nullptr);

// Removes a file; a file that is not there is no failure.
bool removeFile(const std::string& path, std::string& error);

}  // namespace velmora::storage
