// The AMO minimum arrow weight: class from bow type and weight, and the scan of QUILLMAR.DA3.
#pragma once

#include "selection/chartfile.h"

#include <functional>
#include <string>
#include <string_view>

inline constexpr const char* AmoChartFileName = "QUILLMAR.DA3";
// The caption of the Easton window's message for a missing AMO chart (its text: ReinstallText).
inline constexpr const char* AmoFileMissingCaption = "File *.DA3 not found";
// AMO weight classes 0 to 11.
inline constexpr int AmoClassCount = 12;
inline constexpr const char* AmoLinePrefix = "AMO Minimum Arrow Weight (Include all components) : ";

// Throws std::out_of_range for a bow type outside 0-3.
int AmoClass(int bowType, int bowWeight);
std::string AmoKey(int arrowLengthIndex, int amoClass);
// The two cuts: prefix and weight at 59 characters, then with " grs" at 63.
std::string AmoLine(const std::string& minWeight);
// The same line written into `line`, whose storage is reused: once it has held a line, writing
// another allocates nothing. The scan writes each matching record's line so.
void WriteAmoLine(std::string& line, std::string_view minWeight);
// File "QUILLMAR.DA3"; may throw InOutError.
ScanAnswer ScanAmo(const std::string& key, const std::function<void(const std::string& line)>& receiver);
