#include "selection/chartfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string InOutText(int code) {
    if (code == IoFileNotFound)
        return "Fichier introuvable";
    return "Erreur E/S " + std::to_string(code);
}

// Large enough that a scan reads a small chart in one call, a big one in few.
constexpr std::size_t BufferBytes = 64 * 1024;

} // namespace

InOutError::InOutError(int code) : std::runtime_error(InOutText(code)), code_(code) {}

int IoCodeFromErrno(int err) {
    switch (err) {
    case ENOENT:
        return IoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return IoPathNotFound;
    case EMFILE:
    case ENFILE:
        return IoTooManyOpenFiles;
    case EWOULDBLOCK:
        return IoSharingViolation;
    default:
        // Directories, permissions and whatever else refuses the open: access denied.
        return IoAccessDenied;
    }
}

bool ChartFileExists(const std::string& bareName) {
    struct stat info {};
    return !bareName.empty() && ::stat(bareName.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ReadShortString(const unsigned char* field, std::size_t capacity) {
    const std::size_t length = std::min<std::size_t>(field[0], capacity);
    return std::string(reinterpret_cast<const char*>(field + 1), length);
}

void WriteShortString(unsigned char* field, std::size_t capacity, std::string_view text) {
    if (text.size() > capacity)
        throw std::length_error("text of " + std::to_string(text.size()) + " characters exceeds capacity " +
                                std::to_string(capacity));
    field[0] = static_cast<unsigned char>(text.size());
    std::memset(field + 1, 0, capacity);
    std::memcpy(field + 1, text.data(), text.size());
}

std::size_t RecordLayout::RecordSize() const {
    std::size_t size = 0;
    for (std::size_t capacity : Capacities)
        size += capacity + 1;
    return size;
}

std::vector<std::string> DecodeRecord(const unsigned char* record, const RecordLayout& layout) {
    std::vector<std::string> fields;
    fields.reserve(layout.Capacities.size());
    for (std::size_t capacity : layout.Capacities) {
        fields.push_back(ReadShortString(record, capacity));
        record += capacity + 1;
    }
    return fields;
}

void EncodeRecord(unsigned char* record, const RecordLayout& layout, const std::vector<std::string>& fields) {
    std::size_t index = 0;
    for (std::size_t capacity : layout.Capacities) {
        WriteShortString(record, capacity, index < fields.size() ? std::string_view(fields[index]) : "");
        record += capacity + 1;
        ++index;
    }
}

RecordFile::~RecordFile() {
    Close();
}

void RecordFile::Open(const std::string& name, std::size_t recordSize, Sharing sharing) {
    Close();
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw InOutError(IoCodeFromErrno(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw InOutError(IoAccessDenied);
    }
    // Linux has no share modes: a shared advisory lock lets other readers in and keeps out
    // writers that ask for an exclusive lock.
    if (sharing == Sharing::DenyWrite && ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        throw InOutError(err == EWOULDBLOCK ? IoSharingViolation : IoCodeFromErrno(err));
    }
    fd_ = fd;
    recordSize_ = recordSize;
    size_ = static_cast<std::uint64_t>(info.st_size);
    position_ = 0;
    buffer_.resize(std::max(BufferBytes, recordSize));
    bufferBegin_ = bufferEnd_ = 0;
}

void RecordFile::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    position_ = size_ = 0;
    bufferBegin_ = bufferEnd_ = 0;
}

bool RecordFile::Eof() const {
    if (fd_ < 0)
        throw InOutError(103); // file not open
    return position_ >= size_;
}

const unsigned char* RecordFile::Read() {
    if (fd_ < 0)
        throw InOutError(103);
    if (bufferEnd_ - bufferBegin_ < recordSize_) {
        // Keep the part of a record already read and fill the rest of the buffer.
        std::memmove(buffer_.data(), buffer_.data() + bufferBegin_, bufferEnd_ - bufferBegin_);
        bufferEnd_ -= bufferBegin_;
        bufferBegin_ = 0;
        while (bufferEnd_ < recordSize_) {
            const ssize_t got = ::read(fd_, buffer_.data() + bufferEnd_, buffer_.size() - bufferEnd_);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw InOutError(IoReadBeyondEnd);
            if (got == 0)
                throw InOutError(IoReadBeyondEnd);
            bufferEnd_ += static_cast<std::size_t>(got);
        }
    }
    const unsigned char* record = buffer_.data() + bufferBegin_;
    bufferBegin_ += recordSize_;
    position_ += recordSize_;
    return record;
}

void RecordFile::Rewind() {
    if (fd_ < 0)
        throw InOutError(103);
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        throw InOutError(IoAccessDenied);
    position_ = 0;
    bufferBegin_ = bufferEnd_ = 0;
}

ScanAnswer ScanRecords(const std::string& bareName, std::size_t recordSize, const std::string& key,
                       const std::function<void(const unsigned char* record)>& receiver) {
    if (!ChartFileExists(bareName))
        return ScanAnswer::FileMissing;
    RecordFile file;
    file.Open(bareName, recordSize);
    bool matched = false;
    while (!file.Eof()) {
        const unsigned char* record = file.Read();
        if (ReadShortString(record, KeyCapacity) == key) {
            matched = true;
            receiver(record);
        }
    }
    return matched ? ScanAnswer::Found : ScanAnswer::NotFound;
}
