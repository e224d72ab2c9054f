#include "selection/chartfile.h"

#include "selection/datafiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <memory>
#include <stdexcept>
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

// Large enough that a scan reads a small chart in one call and a big one in few: at 128 KiB a
// scan of a large chart spends measurably less on system calls than at 64 KiB. The fuzzers' build
// makes it small, so that their small charts cross refills too.
#ifndef QUILLMAR_RECORD_BUFFER_BYTES
#define QUILLMAR_RECORD_BUFFER_BYTES (128 * 1024)
#endif
constexpr std::size_t BufferBytes = QUILLMAR_RECORD_BUFFER_BYTES;

} // namespace

InOutError::InOutError(int code, const std::string& fileName)
    : std::runtime_error(fileName.empty() ? InOutText(code) : InOutText(code) + " (" + fileName + ")"),
      code_(code), fileName_(fileName) {}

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

std::string_view ShownView(const unsigned char* field, std::size_t capacity) {
    const std::size_t length = std::min<std::size_t>(field[0], capacity);
    const void* nul = std::memchr(field + 1, 0, length);
    const std::size_t shown =
        nul ? static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - (field + 1)) : length;
    return {reinterpret_cast<const char*>(field + 1), shown};
}

std::string ShownText(const unsigned char* field, std::size_t capacity) {
    return std::string(ShownView(field, capacity));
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

std::vector<std::string> ShownFields(const unsigned char* record, const RecordLayout& layout) {
    std::vector<std::string> fields;
    fields.reserve(layout.Capacities.size());
    for (std::size_t capacity : layout.Capacities) {
        fields.push_back(ShownText(record, capacity));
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

KeyMatcher::KeyMatcher(std::string_view key) {
    static_assert(KeyCapacity < ReachBytes, "the key field must lie within the bytes a match reads");
    unsigned char mask[ReachBytes] = {};
    unsigned char bytes[ReachBytes] = {};
    // No key field reads longer than the capacity: such a key never matches.
    never_ = key.size() > KeyCapacity;
    if (!never_) {
        cutLength_ = key.size() == KeyCapacity;
        if (!cutLength_) {
            mask[0] = 0xFF;
            bytes[0] = static_cast<unsigned char>(key.size());
        }
        std::memset(mask + 1, 0xFF, key.size());
        std::memcpy(bytes + 1, key.data(), key.size());
        // The window ends at the key's last character: a longer key leaves out its first bytes.
        windowOffset_ = key.size() > 3 ? key.size() - 3 : 0;
        std::memcpy(&windowMask_, mask + windowOffset_, sizeof windowMask_);
        std::memcpy(&windowBytes_, bytes + windowOffset_, sizeof windowBytes_);
    }
    std::memcpy(&mask_, mask, sizeof mask_);
    std::memcpy(&bytes_, bytes, sizeof bytes_);
}

namespace {

#if defined(__SSE2__)
// Whether any of eight records from `record` passes the key's window: their windows are gathered
// four to a vector and compared together, about twice as fast as one record at a time.
[[gnu::always_inline]] inline bool AnyOfEightPassesWindow(const unsigned char* record, std::size_t recordSize,
                                                          __m128i mask, __m128i bytes) {
    const auto window = [record, recordSize](std::size_t n) {
        std::int32_t word;
        std::memcpy(&word, record + n * recordSize, sizeof word);
        return _mm_cvtsi32_si128(word);
    };
    const __m128i low = _mm_unpacklo_epi64(_mm_unpacklo_epi32(window(0), window(1)),
                                           _mm_unpacklo_epi32(window(2), window(3)));
    const __m128i high = _mm_unpacklo_epi64(_mm_unpacklo_epi32(window(4), window(5)),
                                            _mm_unpacklo_epi32(window(6), window(7)));
    const __m128i equal = _mm_or_si128(_mm_cmpeq_epi32(_mm_and_si128(low, mask), bytes),
                                       _mm_cmpeq_epi32(_mm_and_si128(high, mask), bytes));
    return _mm_movemask_epi8(equal) != 0;
}
#endif

// Hands each matching record to `receive`, in order, until it answers false; returns how many
// were handed. Records are taken in groups with one branch a group: almost every record fails the
// window, so the branch is rarely taken; a group that passes is checked record by record.
template <typename Receive>
std::size_t Scan(std::span<const unsigned char> records, std::size_t recordSize, const KeyMatcher& key,
                 Receive&& receive) {
    if (recordSize < KeyMatcher::ReachBytes)
        throw std::invalid_argument("records of " + std::to_string(recordSize) +
                                    " bytes are too short to scan");
    if (key.Never())
        return 0;
    const KeyMatcher local = key; // a copy the compiler keeps in registers
    const std::size_t count = records.size() / recordSize;
    const unsigned char* record = records.data();
    const unsigned char* const end = record + count * recordSize;
    std::size_t handed = 0;
    // False once the receiver has had enough.
    const auto handOver = [&](const unsigned char* from, const unsigned char* to) {
        for (const unsigned char* r = from; r < to; r += recordSize)
            if (local.Matches(r)) {
                ++handed;
                if (!receive(r))
                    return false;
            }
        return true;
    };
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<std::int32_t>(local.WindowMask()));
    const __m128i bytes = _mm_set1_epi32(static_cast<std::int32_t>(local.WindowBytes()));
    for (; i + 8 <= count; i += 8, record += 8 * recordSize)
        if (AnyOfEightPassesWindow(record + local.WindowOffset(), recordSize, mask, bytes) &&
            !handOver(record, record + 8 * recordSize))
            return handed;
#endif
    for (; i + 4 <= count; i += 4, record += 4 * recordSize) {
        const bool p0 = local.PassesWindow(record);
        const bool p1 = local.PassesWindow(record + recordSize);
        const bool p2 = local.PassesWindow(record + 2 * recordSize);
        const bool p3 = local.PassesWindow(record + 3 * recordSize);
        const bool passes = (p0 | p1) | (p2 | p3);
        if (passes && !handOver(record, record + 4 * recordSize))
            return handed;
    }
    handOver(record, end);
    return handed;
}

} // namespace

const unsigned char* FindRecord(std::span<const unsigned char> records, std::size_t recordSize,
                                const KeyMatcher& key) {
    const unsigned char* found = nullptr;
    Scan(records, recordSize, key, [&found](const unsigned char* record) {
        found = record;
        return false;
    });
    return found;
}

std::size_t ScanRecordBytes(std::span<const unsigned char> records, std::size_t recordSize,
                            const KeyMatcher& key,
                            const std::function<void(const unsigned char* record)>& receiver) {
    return Scan(records, recordSize, key, [&receiver](const unsigned char* record) {
        receiver(record);
        return true;
    });
}

RecordFile::~RecordFile() {
    Close();
}

void RecordFile::Open(const std::string& name, std::size_t recordSize, Sharing sharing) {
    if (OpenIfPresent(name, recordSize, sharing))
        return;
    // No chart of that name: the run time's number for what open() says of it, or access denied
    // for what opens but is no regular file.
    const int fd =
        ::open(FindDataFile(name, ChartFolders()).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw InOutError(IoCodeFromErrno(errno), name);
    ::close(fd);
    throw InOutError(IoAccessDenied, name);
}

bool RecordFile::OpenIfPresent(const std::string& name, std::size_t recordSize, Sharing sharing) {
    Close();
    // The current folder's chart, or else the archer's own or the shipped one; errors name the chart
    // by its bare name wherever it was found.
    const std::string path = FindDataFile(name, ChartFolders());
    // Not blocking: a pipe or a device of that name is no chart and must not hold the lookup up.
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        // Missing as ChartFileExists judges it; any other failure to open is an error.
        if (path.empty() || err == ENOENT || err == ENOTDIR || !ChartFileExists(path))
            return false;
        throw InOutError(IoCodeFromErrno(err), name);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // Linux has no share modes: a shared advisory lock lets other readers in and keeps out
    // writers that ask for an exclusive lock.
    if (sharing == Sharing::DenyWrite && ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        throw InOutError(err == EWOULDBLOCK ? IoSharingViolation : IoCodeFromErrno(err), name);
    }
    fd_ = fd;
    name_ = name;
    recordSize_ = recordSize;
    size_ = static_cast<std::uint64_t>(info.st_size);
    position_ = 0;
    // Allocated once and never cleared: only bytes read from the file are ever looked at, and a
    // key match reads at most KeyMatcher::ReachBytes from a record's start, within the slack.
    const std::size_t wanted = std::max(BufferBytes, recordSize);
    if (bufferSize_ < wanted) {
        buffer_ = std::make_unique_for_overwrite<unsigned char[]>(wanted + KeyMatcher::ReachBytes);
        bufferSize_ = wanted;
    }
    bufferBegin_ = bufferEnd_ = 0;
    return true;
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
        throw InOutError(103, name_); // file not open
    return position_ >= size_;
}

void RecordFile::Fill() {
    if (fd_ < 0)
        throw InOutError(103, name_); // file not open
    if (bufferEnd_ - bufferBegin_ >= recordSize_)
        return;
    // Keep the part of a record already read and fill the rest of the buffer.
    std::memmove(buffer_.get(), buffer_.get() + bufferBegin_, bufferEnd_ - bufferBegin_);
    bufferEnd_ -= bufferBegin_;
    bufferBegin_ = 0;
    while (bufferEnd_ < recordSize_) {
        const ssize_t got = ::read(fd_, buffer_.get() + bufferEnd_, bufferSize_ - bufferEnd_);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw InOutError(IoReadBeyondEnd, name_);
        bufferEnd_ += static_cast<std::size_t>(got);
    }
}

const unsigned char* RecordFile::Read() {
    Fill();
    const unsigned char* record = buffer_.get() + bufferBegin_;
    bufferBegin_ += recordSize_;
    position_ += recordSize_;
    return record;
}

std::span<const unsigned char> RecordFile::ReadRecords() {
    Fill();
    // No records past the size the file had when opened, as a record-by-record read would stop there.
    const std::uint64_t left = position_ < size_ ? (size_ - position_ + recordSize_ - 1) / recordSize_ : 1;
    const std::size_t count =
        static_cast<std::size_t>(std::min<std::uint64_t>((bufferEnd_ - bufferBegin_) / recordSize_, left));
    const std::span<const unsigned char> records(buffer_.get() + bufferBegin_, count * recordSize_);
    bufferBegin_ += records.size();
    position_ += records.size();
    return records;
}

void RecordFile::Rewind() {
    if (fd_ < 0)
        throw InOutError(103, name_);
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        throw InOutError(IoAccessDenied, name_);
    position_ = 0;
    bufferBegin_ = bufferEnd_ = 0;
}

ScanAnswer ScanRecords(RecordFile& file, const std::string& bareName, std::size_t recordSize,
                       const std::string& key,
                       const std::function<void(const unsigned char* record)>& receiver) {
    if (!file.OpenIfPresent(bareName, recordSize))
        return ScanAnswer::FileMissing;
    struct Closer {
        RecordFile& File;
        ~Closer() { File.Close(); }
    } closer{file};
    const KeyMatcher matcher(key);
    std::size_t handed = 0;
    while (!file.Eof())
        handed += ScanRecordBytes(file.ReadRecords(), recordSize, matcher, receiver);
    return handed > 0 ? ScanAnswer::Found : ScanAnswer::NotFound;
}
