// Chart files: fixed-size records of short strings, read from the current directory or from the
// folders of selection/datafiles.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The run time's input/output error, carrying its error number and the file it met, whose name
// follows the run time's text ("Erreur E/S 100 (QUILLMAR.DA3)"): three charts look alike to the archer.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int code, const std::string& fileName = {});
    int Code() const { return code_; }
    const std::string& FileName() const { return fileName_; }

private:
    int code_;
    std::string fileName_;
};

// Error numbers of the run time that the chart reading raises.
inline constexpr int IoFileNotFound = 2;
inline constexpr int IoPathNotFound = 3;
inline constexpr int IoTooManyOpenFiles = 4;
inline constexpr int IoAccessDenied = 5;
inline constexpr int IoSharingViolation = 32;
inline constexpr int IoReadBeyondEnd = 100;

// The run time's number for an errno value met while opening a file.
int IoCodeFromErrno(int err);

// A regular file of that name in the current directory; a directory does not count.
bool ChartFileExists(const std::string& bareName);

enum class ScanAnswer { Found, NotFound, FileMissing };

// Short string: one length byte, then `capacity` character bytes. A length byte above the
// capacity is damaged data: the text is cut at the capacity, never read past the field.
std::string ReadShortString(const unsigned char* field, std::size_t capacity);
// The text a window shows or a report prints from a short string: as read above, ending at its
// first NUL byte, so the zero padding behind a damaged length byte never shows.
std::string ShownText(const unsigned char* field, std::size_t capacity);
// The same, viewing the field's bytes in place.
std::string_view ShownView(const unsigned char* field, std::size_t capacity);
// Writes text, its length byte and zeros behind it; throws std::length_error when it does not fit.
void WriteShortString(unsigned char* field, std::size_t capacity, std::string_view text);

// The record layouts shared by the three charts and the chart tool: short strings back to back.
struct RecordLayout {
    std::span<const std::size_t> Capacities;
    std::size_t RecordSize() const;
};

inline constexpr std::size_t KeyCapacity = 5;
inline constexpr std::array<std::size_t, 3> WoodCapacities{5, 7, 5};
inline constexpr std::array<std::size_t, 22> EastonCapacities{5, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                                                              7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
inline constexpr std::array<std::size_t, 2> AmoCapacities{5, 7};
inline constexpr std::size_t WoodRecordSize = 20;
inline constexpr std::size_t EastonRecordSize = 174;
inline constexpr std::size_t AmoRecordSize = 14;
inline constexpr RecordLayout WoodLayout{WoodCapacities};
inline constexpr RecordLayout EastonLayout{EastonCapacities};
inline constexpr RecordLayout AmoLayout{AmoCapacities};

// Every field byte for byte (the chart tool's view); ShownFields gives each as ShownText.
std::vector<std::string> DecodeRecord(const unsigned char* record, const RecordLayout& layout);
std::vector<std::string> ShownFields(const unsigned char* record, const RecordLayout& layout);
// Fields beyond those given are written empty; throws std::length_error for a field too long.
void EncodeRecord(unsigned char* record, const RecordLayout& layout, const std::vector<std::string>& fields);

// A key compared with each record's key where the record lies, with no string built per record:
// equal when the key field, read as ReadShortString reads it, has the same length and bytes.
class KeyMatcher {
public:
    // The bytes a match looks at; every chart record is longer.
    static constexpr std::size_t ReachBytes = sizeof(std::uint64_t);

    explicit KeyMatcher(std::string_view key);
    // `record` must have ReachBytes readable bytes.
    bool Matches(const unsigned char* record) const {
        const bool equal = (Word(record) & mask_) == bytes_;
        // A key that fills the field also matches a damaged length byte above the capacity,
        // which ReadShortString cuts to it.
        return cutLength_ ? equal && record[0] >= KeyCapacity : equal && !never_;
    }
    bool Never() const { return never_; }

    // Four bytes of the key field, a window every matching record passes; a scan looks at the
    // window first and at the whole field only for a record that passes it. For a key of up to
    // three characters the window is the whole field, length byte included.
    std::size_t WindowOffset() const { return windowOffset_; }
    std::uint32_t WindowMask() const { return windowMask_; }
    std::uint32_t WindowBytes() const { return windowBytes_; }
    bool PassesWindow(const unsigned char* record) const {
        std::uint32_t word;
        std::memcpy(&word, record + windowOffset_, sizeof word);
        return (word & windowMask_) == windowBytes_;
    }

private:
    static std::uint64_t Word(const unsigned char* record) {
        std::uint64_t word;
        std::memcpy(&word, record, sizeof word);
        return word;
    }

    std::uint64_t mask_ = 0;  // the bytes compared
    std::uint64_t bytes_ = 0; // what they must hold
    std::size_t windowOffset_ = 0;
    std::uint32_t windowMask_ = 0;
    std::uint32_t windowBytes_ = 0;
    bool cutLength_ = false;
    bool never_ = false;
};

// The first of the whole records in `records` whose key matches; null when none does.
const unsigned char* FindRecord(std::span<const unsigned char> records, std::size_t recordSize,
                                const KeyMatcher& key);
// Hands every whole record in `records` whose key matches to the receiver, in order; returns how many.
std::size_t ScanRecordBytes(std::span<const unsigned char> records, std::size_t recordSize,
                            const KeyMatcher& key,
                            const std::function<void(const unsigned char* record)>& receiver);

// A chart file opened read-only for fixed-size records. Reads go through a buffer, so a
// scan costs one system call per buffer, not per record. The buffer is allocated at the first
// open and kept, unfilled, for every later one.
class RecordFile {
public:
    enum class Sharing { Any, DenyWrite };

    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Closes an earlier handle first; false, with nothing open, where ChartFileExists finds no
    // chart (no regular file of that name): one open serves both the question and the reading.
    // A name the current folder lacks is looked for in ChartFolders(); errors give the name as passed.
    // Throws InOutError when a chart is there but cannot be opened or locked.
    bool OpenIfPresent(const std::string& name, std::size_t recordSize, Sharing sharing = Sharing::Any);
    // The same, but a missing chart is an InOutError too.
    void Open(const std::string& name, std::size_t recordSize, Sharing sharing = Sharing::Any);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // Position at or beyond the file's size.
    bool Eof() const;
    // The next whole record, valid until the next call; InOutError(100) when the file ends inside it.
    const unsigned char* Read();
    // The next whole records, at least one, as many as the buffer holds; valid until the next call.
    // InOutError(100) when the file ends inside the first of them.
    std::span<const unsigned char> ReadRecords();
    // Back to the first record.
    void Rewind();
    std::uint64_t Position() const { return position_; }
    std::uint64_t Size() const { return size_; }

private:
    // Fills the buffer until it holds a whole record.
    void Fill();

    int fd_ = -1;
    std::string name_; // for the errors
    std::size_t recordSize_ = 0;
    std::uint64_t position_ = 0;
    std::uint64_t size_ = 0;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t bufferSize_ = 0;
    std::size_t bufferBegin_ = 0;
    std::size_t bufferEnd_ = 0;
};

// Reads the whole chart through `file` and hands every record whose key equals `key` to the
// receiver, in file order; the file is closed again afterwards, its buffer kept.
ScanAnswer ScanRecords(RecordFile& file, const std::string& bareName, std::size_t recordSize,
                       const std::string& key,
                       const std::function<void(const unsigned char* record)>& receiver);
