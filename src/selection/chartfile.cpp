/*
 * Finds, opens, reads and walks chart files made of fixed-size records of short strings. ChartFile
 * looks a chart up with FindDataFile over SearchFolders(), opens it without blocking, checks that
 * it is a regular file and optionally takes a shared lock; ReadAll then copies the whole file into
 * the object's own buffer. VisitRecords steps through such a buffer one record size at a time and
 * checks each record before handing it on, and ScanChartFile joins the two to pass on the records
 * whose key matches. Every failure becomes an InOutError carrying a run-time error number, mapped
 * from errno where the system reports one.
 */
#include "selection/chartfile.h"

#include "datafiles/datafiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only IoFileNotFound has its own text; every other number shows as the generic text with the
// number, e.g. 100 gives "Erreur E/S 100".
std::string InOutText(int code) {
    if (code == IoFileNotFound)
        return "Fichier introuvable";
    return "Erreur E/S " + std::to_string(code);
}

} // namespace

// The file name is added in brackets only when one is given, so an empty name leaves the bare
// text.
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
    // Any errno not listed above, EACCES or EISDIR for instance, lands here.
    default:
        // Directories, permissions and whatever else refuses the open: access denied.
        return IoAccessDenied;
    }
}

bool ChartFileExists(const std::string& bareName) {
    struct stat info {};
    // An empty name is refused before stat is called; stat follows links, so a link to a regular
    // file counts as one.
    return !bareName.empty() && ::stat(bareName.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ReadShortString(const unsigned char* field, std::size_t capacity) {
    // A damaged length byte is clamped: a length of 9 in a 7-byte field reads 7 bytes.
    const std::size_t length = std::min<std::size_t>(field[0], capacity);
    return std::string(reinterpret_cast<const char*>(field + 1), length);
}

std::string_view ShownView(const unsigned char* field, std::size_t capacity) {
    const std::size_t length = std::min<std::size_t>(field[0], capacity);
    // The NUL search stays within the clamped length, so it never reads past the field.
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
    // The capacity check comes first, so an oversized text throws and leaves the field untouched.
    field[0] = static_cast<unsigned char>(text.size());
    // All capacity bytes are cleared before copying, so the padding is always zero and encoding
    // the same fields gives the same bytes.
    std::memset(field + 1, 0, capacity);
    std::memcpy(field + 1, text.data(), text.size());
}

std::size_t RecordLayout::RecordSize() const {
    std::size_t size = 0;
    // Each field takes its capacity plus its length byte: WoodCapacities {5, 7, 5} gives 6 + 8 + 6
    // = 20, which is WoodRecordSize.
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
        // A layout with more fields than `fields` holds gets empty strings for the rest.
        WriteShortString(record, capacity, index < fields.size() ? std::string_view(fields[index]) : "");
        record += capacity + 1;
        ++index;
    }
}

bool KeyEquals(const unsigned char* record, std::string_view key) {
    // The length check comes first, and a key longer than KeyCapacity never matches, so memcmp
    // reads only within the key field.
    return record[0] == key.size() && key.size() <= KeyCapacity && std::memcmp(record + 1, key.data(), key.size()) == 0;
}

bool IsSoundRecord(const unsigned char* record, const RecordLayout& layout) {
    for (std::size_t capacity : layout.Capacities) {
        if (record[0] > capacity)
            return false;
        record += capacity + 1;
    }
    return true;
}

void VisitRecords(std::span<const unsigned char> chart, const RecordLayout& layout, const std::string& fileName,
                  const std::function<bool(const unsigned char* record)>& visit) {
    const std::size_t recordSize = layout.RecordSize();
    for (std::size_t at = 0; at < chart.size(); at += recordSize) {
        // A trailing piece shorter than a record counts as damage too; an empty chart visits
        // nothing.
        if (chart.size() - at < recordSize || !IsSoundRecord(chart.data() + at, layout))
            throw InOutError(IoReadBeyondEnd, fileName);
        if (!visit(chart.data() + at))
            return;
    }
}

ChartFile::~ChartFile() {
    Close();
}

void ChartFile::Open(const std::string& name, Sharing sharing) {
    if (OpenIfPresent(name, sharing))
        return;
    // No chart of that name: the run time's number for what open() says of it, or access denied
    // for what opens but is no regular file.
    const int fd =
        ::open(FindDataFile(name, SearchFolders()).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw InOutError(IoCodeFromErrno(errno), name);
    ::close(fd);
    // The name opens, yet OpenIfPresent refused it, so it is something other than a regular file.
    throw InOutError(IoAccessDenied, name);
}

bool ChartFile::OpenIfPresent(const std::string& name, Sharing sharing) {
    // Closing first means a false answer or a throw always leaves nothing open.
    Close();
    // The current folder's chart, or else the archer's own or the shipped one; errors name the chart
    // by its bare name wherever it was found.
    const std::string path = FindDataFile(name, SearchFolders());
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
    // fstat judges the file actually opened, not whatever the name points at now.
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
    // name_ is set only on success, so the errors of ReadAll name the chart that is open.
    fd_ = fd;
    name_ = name;
    return true;
}

void ChartFile::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::span<const unsigned char> ChartFile::ReadAll() {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0)
        throw InOutError(103, name_); // file not open
    // The size is checked before resizing, so an oversized file allocates nothing.
    if (static_cast<std::uint64_t>(info.st_size) > ChartSizeLimit)
        throw InOutError(IoReadBeyondEnd, name_);
    // The size the file has now, from its first byte; one that changes while it is read gives what
    // the read got.
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        throw InOutError(IoAccessDenied, name_);
    // Reusing bytes_ invalidates the span an earlier ReadAll returned.
    bytes_.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < bytes_.size()) {
        const ssize_t read = ::read(fd_, bytes_.data() + got, bytes_.size() - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw InOutError(IoReadBeyondEnd, name_);
        // A file that shrank while being read ends the loop early; the span then covers only the
        // `got` bytes.
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    return {bytes_.data(), got};
}

ScanAnswer ScanChartFile(const std::string& bareName, const RecordLayout& layout, const std::string& key,
                         const std::function<void(const unsigned char* record)>& receiver) {
    ChartFile file;
    if (!file.OpenIfPresent(bareName))
        return ScanAnswer::FileMissing;
    bool found = false;
    // The visitor always answers true, so every record is checked, and a damaged record after a
    // match still throws once the receiver has already had the earlier ones.
    VisitRecords(file.ReadAll(), layout, bareName, [&](const unsigned char* record) {
        if (KeyEquals(record, key)) {
            found = true;
            receiver(record);
        }
        return true;
    });
    return found ? ScanAnswer::Found : ScanAnswer::NotFound;
}
