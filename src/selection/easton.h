// The Easton calculator: effective weight, chart column and key, and the scan of QUILLMAR.DA2.
#pragma once

#include "selection/chartfile.h"
#include "selection/translate.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct EastonSelection {
    std::int32_t BowType = 0;
    std::int32_t BowWeight = 64;
    std::int32_t ArrowLengthIndex = 5;
    std::int32_t BroadheadClass = 2;
    std::int32_t FastFlightItem = 0;
    std::int32_t ReleaseItem = 0;
    std::int32_t OverdrawItem = 0;
    std::int32_t OverdrawAmount = 0;
    std::int32_t ShortBowItem = 0;
};

// The texts of the Easton window's lists, marked for translation in the context "Easton" (the window
// translates them); the arrow lengths and overdraw amounts are numbers and stay as they are.
inline constexpr std::array<const char*, 4> EastonBowTypeTexts{
    //: A bow type in a list 153 pixels wide.
    QM_TR_NOOP("Easton", "Recurve or Longbow"),
    //: A bow type in a list 153 pixels wide.
    QM_TR_NOOP("Easton", "Compound Round Wheel"),
    //: A bow type in a list 153 pixels wide.
    QM_TR_NOOP("Easton", "Compound Soft Cam"),
    //: A bow type in a list 153 pixels wide.
    QM_TR_NOOP("Easton", "Compound Hard Cam")};
inline constexpr std::array<const char*, 11> EastonArrowLengthTexts{"23", "24", "25", "26", "27", "28",
                                                                    "29", "30", "31", "32", "33"};
inline constexpr std::array<const char*, 4> BroadheadTexts{
    //: A broadhead weight band in grains, in a list 121 pixels wide; the blanks line the numbers up.
    QM_TR_NOOP("Easton", "65   to 85 grs."),
    //: A broadhead weight band in grains, in a list 121 pixels wide; the blanks line the numbers up.
    QM_TR_NOOP("Easton", "90   to 110 grs."),
    //: A broadhead weight band in grains, in a list 121 pixels wide.
    QM_TR_NOOP("Easton", "115 to 135 grs."),
    //: A broadhead weight band in grains, in a list 121 pixels wide.
    QM_TR_NOOP("Easton", "140 to 160 grs.")};
//: An answer in a small yes/no group.
inline constexpr const char* YesText = QM_TR_NOOP("Easton", "Yes");
//: An answer in a small yes/no group.
inline constexpr const char* NoText = QM_TR_NOOP("Easton", "No");
inline constexpr std::array<const char*, 2> FastFlightTexts{YesText, NoText};
inline constexpr std::array<const char*, 2> ReleaseTexts{NoText, YesText};
inline constexpr std::array<const char*, 2> OverdrawTexts{NoText, YesText};
inline constexpr std::array<const char*, 2> ShortBowTexts{NoText, YesText};
inline constexpr std::array<const char*, 5> OverdrawAmountTexts{"1", "2", "3", "4", "5"};

inline constexpr const char* EastonChartFileName = "QUILLMAR.DA2";
// Chart columns 0 to 10, and up to seven shaft rows in each record.
inline constexpr int EastonColumnCount = 11;
inline constexpr int EastonRowCount = 7;

// What the Easton window says when the chart has no record for the key, or is missing.
// Marked in the context "Easton"; the window translates them.
//: The caption of a message box.
inline constexpr const char* EastonNotFoundCaption = QM_TR_NOOP("Easton", "Sorry");
inline constexpr const char* EastonNotFoundText = QM_TR_NOOP("Easton", "Datas not existing for this values");
//: The caption of a message box; *.DA2 is the chart's file name and stays.
inline constexpr const char* EastonFileMissingCaption = QM_TR_NOOP("Easton", "File *.DA2 not found");
inline constexpr const char* ReinstallText = QM_TR_NOOP("Easton", "Please, reinstall Quillmar");

struct ChartRow {
    std::string Shaft, Model, Weight;
};

struct ChartRecord {
    std::string Key;
    std::array<ChartRow, EastonRowCount> Rows;
};

// The bow weights a bow type may be set to: each broadhead class lowers both ends by 3 lb, as the
// broadhead correction raises them again, so every class reaches the same corrected weights.
struct BowWeightBounds {
    int Minimum;
    int Maximum;
    bool operator==(const BowWeightBounds&) const = default;
};
// Throws std::out_of_range for a bow type or broadhead class outside its list.
BowWeightBounds BowWeightRange(int bowType, int broadheadClass);

// Throws std::out_of_range for a broadhead class, bow type or overdraw amount outside its list.
int EffectiveWeight(const EastonSelection& selection);
int ChartColumn(const EastonSelection& selection, int effectiveWeight);
std::string ChartKey(int arrowLengthIndex, int column);
ChartRecord DecodeChartRecord(const unsigned char* record);
// File "QUILLMAR.DA2"; may throw InOutError.
ScanAnswer ScanChart(const std::string& key, const std::function<void(const ChartRecord&)>& receiver);
