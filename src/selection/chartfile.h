// Chart files: fixed-size records of short strings, read from the current directory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The run time's input/output error, carrying its error number.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int code);
    int Code() const { return code_; }

private:
    int code_;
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

std::vector<std::string> DecodeRecord(const unsigned char* record, const RecordLayout& layout);
// Fields beyond those given are written empty; throws std::length_error for a field too long.
void EncodeRecord(unsigned char* record, const RecordLayout& layout, const std::vector<std::string>& fields);

// A chart file opened read-only for fixed-size records. Reads go through a buffer, so a
// scan record by record costs one system call per buffer, not per record.
class RecordFile {
public:
    enum class Sharing { Any, DenyWrite };

    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Closes an earlier handle first; throws InOutError when the file cannot be opened.
    void Open(const std::string& name, std::size_t recordSize, Sharing sharing = Sharing::Any);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // Position at or beyond the file's size.
    bool Eof() const;
    // The next whole record, valid until the next call; InOutError(100) when the file ends inside it.
    const unsigned char* Read();
    // Back to the first record.
    void Rewind();
    std::uint64_t Position() const { return position_; }
    std::uint64_t Size() const { return size_; }

private:
    int fd_ = -1;
    std::size_t recordSize_ = 0;
    std::uint64_t position_ = 0;
    std::uint64_t size_ = 0;
    std::vector<unsigned char> buffer_;
    std::size_t bufferBegin_ = 0;
    std::size_t bufferEnd_ = 0;
};

// Reads the whole chart and hands every record whose key equals `key` to the receiver, in file order.
ScanAnswer ScanRecords(const std::string& bareName, std::size_t recordSize, const std::string& key,
                       const std::function<void(const unsigned char* record)>& receiver);
