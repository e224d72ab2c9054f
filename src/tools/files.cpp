/*
 * Reads and writes the chart tool's files through POSIX calls. ReadInputFile opens a path without
 * blocking and checks with fstat on that same descriptor that it is a regular file no larger than
 * the limit. It then reads in 64 KiB pieces until end of file, asking for at most one byte past
 * the limit so that a file still growing is caught. WriteWholeFile writes the bytes to the
 * target's name plus ".part" and renames that over the target, removing the part file if writing
 * or renaming fails. SameFile compares device and inode numbers.
 */
#include "tools/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor closed when it goes out of scope.
class OpenFile {
public:
    // Owns the descriptor from construction on; a negative value, as a failed open returns, is
    // held but never closed.
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    // Copies are refused because two owners would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

// Whole mebibytes print as such, anything else in bytes: 8388608 (8 << 20) gives "8 MiB", 1000
// gives "1000 bytes".
std::string MebibytesText(std::size_t bytes) {
    return bytes % (std::size_t{1} << 20) == 0 ? std::to_string(bytes >> 20) + " MiB"
                                               : std::to_string(bytes) + " bytes";
}

} // namespace

// A stat failure on either name gives false, so a missing file is never the same as another.
bool SameFile(const std::string& first, const std::string& second) {
    struct stat a;
    struct stat b;
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    // The part file sits in the target's own directory, so the rename never has to cross file
    // systems.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw OutputError("cannot write " + temporary + ": " + std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the check makes a failed final flush show in the stream's state too.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            throw OutputError("cannot write " + temporary);
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // errno is saved first because the remove that follows may overwrite it.
        const int err = errno;
        std::remove(temporary.c_str());
        throw OutputError("cannot write: " + std::string(std::strerror(err)));
    }
}

std::string ReadInputFile(const std::string& path, std::size_t limit) {
    // Opened without waiting: a FIFO with no writer would otherwise hold the open forever.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        throw ChartToolError("cannot open " + path + ": " + std::strerror(errno));
    // fstat on the open descriptor checks the very file that will be read, not a name that could
    // be replaced between the check and the read.
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        throw ChartToolError("cannot read " + path + ": " + std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        throw ChartToolError("is a directory, not a file");
    if (!S_ISREG(status.st_mode))
        throw ChartToolError("is not a regular file (a pipe, a device or a socket): not read");
    const auto tooLarge = [limit] {
        return ChartToolError("larger than " + MebibytesText(limit) + ", far above any chart: not read");
    };
    // The size test refuses a large file before any byte is read; the read loop repeats it for a
    // file that grows afterwards.
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        throw tooLarge();
    std::string bytes;
    // Reserving the size fstat reported usually lets the whole file arrive without the string
    // growing again.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    // One byte beyond the limit tells a file that grew past it from one that ends there.
    char buffer[65536];
    for (;;) {
        // With a limit of 10 and 10 bytes already read, room is 1: a file that ends there reads 0
        // and is returned, while one more byte makes the size 11 and the file is refused.
        const std::size_t room = std::min(sizeof buffer, limit + 1 - bytes.size());
        const ssize_t got = ::read(file.Get(), buffer, room);
        // A read cut short by a signal is simply retried.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ChartToolError("cannot read " + path + ": " + std::strerror(errno));
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > limit)
            throw tooLarge();
    }
}

