// The wood calculator: bow weight, arrow length and bow type give a key into QUILLMAR.DA1.
#pragma once

#include "selection/chartfile.h"
#include "selection/dialogs.h"
#include "selection/translate.h"

#include <array>
#include <cstdint>
#include <string>

struct WoodSelection {
    std::int32_t BowWeight = 64;
    std::int32_t ArrowLengthIndex = 5;
    std::int32_t BowTypeIndex = 2;
    bool operator==(const WoodSelection&) const = default;
};

inline constexpr std::array<const char*, 8> WoodArrowLengthTexts{"23", "24", "25", "26",
                                                                 "27", "28", "29", "30"};
// Marked in the context "Wood"; the window translates them.
inline constexpr std::array<const char*, 3> WoodBowTypeTexts{
    //: A bow type in a list 237 pixels wide.
    QM_TR_NOOP("Wood", "Longbow without Sight Window"),
    //: A bow type in a list 237 pixels wide.
    QM_TR_NOOP("Wood", "Longbow with Sight Window"),
    //: A bow type in a list 237 pixels wide.
    QM_TR_NOOP("Wood", "Recurve")};

// The bounds of the wood window's bow-weight scroll bar, in pounds.
inline constexpr int WoodBowWeightMinimum = 40;
inline constexpr int WoodBowWeightMaximum = 99;

// Groups 0 to 11: 5-lb bands from 40 lb, the last one taking every heavier bow.
inline constexpr int WoodGroupCount = 12;

inline constexpr const char* WoodChartFileName = "QUILLMAR.DA1";

struct WoodRecord {
    std::string Key, Spine, Shaft;
};

enum class WoodAnswerKind { Found, NotAvailable, FileMissing };

struct WoodAnswer {
    WoodAnswerKind Kind;
    std::string Text; // empty for Found
};

// Throws std::out_of_range for a bow type index outside 0-2.
int WoodGroup(int bowWeight, int bowTypeIndex);
// Throws std::out_of_range for indexes outside their lists.
std::string WoodKey(const WoodSelection& selection);
// The message texts, in the archer's language (CoreTr).
std::string WoodNotAvailableText(const WoodSelection& selection);
// The box for a missing chart names the file looked for: "File QUILLMAR.DA1 not Found!".
std::string WoodFileMissingText(const std::string& fileName);
// The record as the window shows it.
WoodRecord DecodeWoodRecord(const unsigned char* record);

// Owns the wood chart file, kept open between lookups and re-opened by each, and the current record.
class WoodChart {
public:
    void SetFileName(std::string bareName) { fileName_ = std::move(bareName); }
    const std::string& FileName() const { return fileName_; }
    // Shows NotAvailable and FileMissing before returning; may throw InOutError.
    WoodAnswer FindWoodShaft(const WoodSelection& selection, MessageDialogs& dialogs);
    const WoodRecord& CurrentWoodRecord() const { return current_; }
    bool IsOpen() const { return file_.IsOpen(); }

private:
    std::string fileName_ = WoodChartFileName;
    ChartFile file_;
    WoodRecord current_;
};
