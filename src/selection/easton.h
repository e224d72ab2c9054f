// The Easton calculator: effective weight, chart column and key, and the scan of QUILLMAR.DA2.
#pragma once

#include "selection/chartfile.h"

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

inline constexpr std::array<const char*, 4> EastonBowTypeTexts{"Recurve or Longbow", "Compound Round Wheel",
                                                               "Compound Soft Cam", "Compound Hard Cam"};
inline constexpr std::array<const char*, 11> EastonArrowLengthTexts{"23", "24", "25", "26", "27", "28",
                                                                    "29", "30", "31", "32", "33"};
inline constexpr std::array<const char*, 4> BroadheadTexts{"65   to 85 grs.", "90   to 110 grs.",
                                                           "115 to 135 grs.", "140 to 160 grs."};
inline constexpr std::array<const char*, 2> FastFlightTexts{"Yes", "No"};
inline constexpr std::array<const char*, 2> ReleaseTexts{"No", "Yes"};
inline constexpr std::array<const char*, 2> OverdrawTexts{"No", "Yes"};
inline constexpr std::array<const char*, 2> ShortBowTexts{"No", "Yes"};
inline constexpr std::array<const char*, 5> OverdrawAmountTexts{"1", "2", "3", "4", "5"};

inline constexpr const char* EastonChartFileName = "QUILLMAR.DA2";
// Chart columns 0 to 10, and up to seven shaft rows in each record.
inline constexpr int EastonColumnCount = 11;
inline constexpr int EastonRowCount = 7;

// What the Easton window says when the chart has no record for the key, or is missing.
inline constexpr const char* EastonNotFoundCaption = "Sorry";
inline constexpr const char* EastonNotFoundText = "Datas not existing for this values";
inline constexpr const char* EastonFileMissingCaption = "File *.DA2 not found";
inline constexpr const char* ReinstallText = "Please, reinstall Quillmar";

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
