// Chart files: fixed-size records of short strings, read from the current directory or from the
// folders of datafiles/datafiles.h.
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

// The most the program and the chart tool read of a chart: far above any real chart (the largest
// holds 21 KB), so a larger file is damaged or no chart at all, refused unread.
inline constexpr std::uint64_t ChartSizeLimit = std::uint64_t{64} << 20;

// Whether the record's key field holds exactly `key`: the same length, the same bytes.
bool KeyEquals(const unsigned char* record, std::string_view key);
// Whether no length byte of the record claims more than its field holds, as in every sound chart.
bool IsSoundRecord(const unsigned char* record, const RecordLayout& layout);

// Hands the records of a chart's bytes to `visit` one by one from the first, until it answers false
// or the records end. A record with a length byte above its field's capacity, or one cut short by
// the end of the bytes, is the read error it is, InOutError(100) naming the file, met in its turn:
// the records before it have been visited.
void VisitRecords(std::span<const unsigned char> chart, const RecordLayout& layout, const std::string& fileName,
                  const std::function<bool(const unsigned char* record)>& visit);

// A chart file opened read-only and read whole.
class ChartFile {
public:
    enum class Sharing { Any, DenyWrite };

    ChartFile() = default;
    ~ChartFile();
    ChartFile(const ChartFile&) = delete;
    ChartFile& operator=(const ChartFile&) = delete;

    // Closes an earlier handle first; false, with nothing open, where ChartFileExists finds no
    // chart (no regular file of that name): one open serves both the question and the reading.
    // A name the current folder lacks is looked for in SearchFolders(); errors give the name as passed.
    // Throws InOutError when a chart is there but cannot be opened or locked.
    bool OpenIfPresent(const std::string& name, Sharing sharing = Sharing::Any);
    // The same, but a missing chart is an InOutError too.
    void Open(const std::string& name, Sharing sharing = Sharing::Any);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // The whole file from its first byte, in one read, valid until the next call. A file larger
    // than ChartSizeLimit is InOutError(100) naming it, at once and unread.
    std::span<const unsigned char> ReadAll();

private:
    int fd_ = -1;
    std::string name_; // for the errors
    std::vector<unsigned char> bytes_;
};

// Reads the chart `bareName` whole and hands every record whose key equals `key` to the receiver,
// in file order, so a receiver that keeps each ends with the last; records are checked as
// VisitRecords checks them.
ScanAnswer ScanChartFile(const std::string& bareName, const RecordLayout& layout, const std::string& key,
                         const std::function<void(const unsigned char* record)>& receiver);
