/*
 * Wraps POSIX calls to append a line whole, to read a file in pieces from its start or its tail,
 * and to remove a file. Descriptor closes each opened descriptor when its scope ends. why()
 * formats the path with the current errno, so it must run right after the failing call.
 */
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "regular_file.h"

namespace velmora::storage {
namespace {

// Closes a descriptor at the end of a scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string why(const std::string& path) { return path + ": " + std::strerror(errno); }

// Writes all of `bytes` at the end, retrying when interrupted; false on any shortfall.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes is taken as a full disk, so why() has an error to name.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads from the descriptor's position, at most `limit` bytes, piece by piece;
// with `fromALineStart`, what comes before the first line end is dropped.
bool readFrom(int fd, std::size_t limit, bool fromALineStart,
              const std::function<void(std::string_view)>& piece) {
    // A 1 MiB buffer; each read also stops at the limit, so total never exceeds it.
    std::vector<char> buffer(1 << 20);
    std::size_t total = 0;
    while (total < limit) {
        const ssize_t n = ::read(fd, buffer.data(), std::min(buffer.size(), limit - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
        std::string_view got(buffer.data(), static_cast<std::size_t>(n));
        if (fromALineStart) {
            const std::size_t end = got.find('\n');
            // Pieces with no line end are dropped whole, yet they still count toward the limit.
            if (end == std::string_view::npos) continue;
            got.remove_prefix(end + 1);
            fromALineStart = false;
        }
        if (!got.empty()) piece(got);
    }
    return true;
}

}  // namespace

bool appendWhole(const std::string& path, std::string_view bytes, std::string& error) {
    const Descriptor file{::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644)};
    if (file.fd < 0) {
        error = why(path);
        return false;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        error = why(path);
        return false;
    }
    std::string line;
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        char last = '\n';
        // A file not ending in '\n' gets '\r\n' first. If the last byte cannot be read, last stays
        // '\n' and nothing is added.
        if (::pread(file.fd, &last, 1, info.st_size - 1) == 1 && last != '\n') line = "\r\n";
    }
    line.append(bytes);
    // A failing fsync is treated like a short write, so the line is cut back too.
    if (!writeAll(file.fd, line) || ::fsync(file.fd) != 0) {
        error = why(path);
        // Whole or not at all: what got through of this line is taken back.
        if (S_ISREG(info.st_mode) && ::ftruncate(file.fd, info.st_size) != 0)
            error += " (and it could not be cut back)";
        return false;
    }
    return true;
}

bool readPieces(const std::string& path, std::size_t limit,
                const std::function<void(std::string_view)>& piece, bool* missing) {
    const Descriptor file{openRegularFile(path.c_str())};
    // The missing flag reflects errno from the open, and it is set only when the open failed.
    if (missing) *missing = file.fd < 0 && errno == ENOENT;
    if (file.fd < 0) return false;
    return readFrom(file.fd, limit, false, piece);
}

bool readLastLines(const std::string& path, std::size_t limit,
                   const std::function<void(std::string_view)>& piece) {
    const Descriptor file{openRegularFile(path.c_str())};
    if (file.fd < 0) return false;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return false;
    const auto size = static_cast<std::size_t>(info.st_size);
    // A file no larger than the limit is read from its start, with no line dropped.
    if (size <= limit) return readFrom(file.fd, limit, false, piece);
    // One byte before the part read tells whether it starts a line.
    const auto start = static_cast<off_t>(size - limit - 1);
    if (::lseek(file.fd, start, SEEK_SET) != start) return false;
    return readFrom(file.fd, limit + 1, true, piece);
}

std::string readHead(const std::string& path, std::size_t limit, bool* missing) {
    // A failure midway clears what was read, so a partial head is never returned.
    std::string out;
    if (!readPieces(
            path, limit, [&out](std::string_view p) { out.append(p); }, missing))
        out.clear();
    return out;
}

bool removeFile(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = why(path);
    return false;
}

}  // namespace velmora::storage
