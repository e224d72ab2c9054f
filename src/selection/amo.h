// The AMO minimum arrow weight: class from bow type and weight, and the scan of QUILLMAR.DA3.
#pragma once

#include "selection/chartfile.h"
#include "selection/translate.h"

#include <functional>
#include <string>
#include <string_view>

inline constexpr const char* AmoChartFileName = "QUILLMAR.DA3";
// The caption of the Easton window's message for a missing AMO chart (its text: ReinstallText).
//: The caption of a message box; *.DA3 is the chart's file name and stays.
inline constexpr const char* AmoFileMissingCaption = QM_TR_NOOP("Amo", "File *.DA3 not found");
// AMO weight classes 0 to 11.
inline constexpr int AmoClassCount = 12;
//: The line under the Easton chart window's table and on the Easton card: %1 is the minimum arrow
//: weight in grains (grs). The window gives it 413 pixels in its font.
inline constexpr const char* AmoLinePattern =
    QM_TR_NOOP("Amo", "AMO Minimum Arrow Weight (Include all components) : %1 grs");

// Throws std::out_of_range for a bow type outside 0-3.
int AmoClass(int bowType, int bowWeight);
std::string AmoKey(int arrowLengthIndex, int amoClass);
// The line for a minimum weight, in the archer's language and in UTF-8 (the chart's bytes are
// Latin-1): laid out by what it holds, the weight always whole.
std::string AmoLine(std::string_view minWeight);
// The same line by `pattern` (AmoLinePattern in the archer's language) written into `line`, whose
// storage is reused: once it has held a line as long, writing another allocates nothing. The scan
// writes each matching record's line so.
void WriteAmoLine(std::string& line, std::string_view pattern, std::string_view minWeight);
// File "QUILLMAR.DA3"; may throw InOutError.
ScanAnswer ScanAmo(const std::string& key, const std::function<void(const std::string& line)>& receiver);
