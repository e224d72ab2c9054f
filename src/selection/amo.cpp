#include "selection/amo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace {

// The first pound of the classes 1 to 11, by bow type. The published bands share some edges
// (recurve 53-58 and 58-63); the later band wins there, which these lower bounds encode.
constexpr std::array<std::array<int, AmoClassCount - 1>, 4> ClassLowerBounds{{
    {34, 42, 47, 53, 58, 64, 70, 76, 82, 87, 93},
    {33, 39, 44, 50, 55, 61, 65, 72, 77, 82, 88},
    {30, 36, 40, 45, 50, 55, 60, 65, 71, 75, 80},
    {28, 33, 37, 42, 47, 51, 56, 61, 66, 70, 75},
}};

} // namespace

int AmoClass(int bowType, int bowWeight) {
    if (bowType < 0 || bowType >= static_cast<int>(ClassLowerBounds.size()))
        throw std::out_of_range("bow type " + std::to_string(bowType) + " is out of range");
    const auto& bounds = ClassLowerBounds[static_cast<std::size_t>(bowType)];
    return static_cast<int>(std::upper_bound(bounds.begin(), bounds.end(), bowWeight) - bounds.begin());
}

std::string AmoKey(int arrowLengthIndex, int amoClass) {
    return std::to_string(std::int64_t{arrowLengthIndex} + 23) + std::to_string(amoClass);
}

namespace {

// A chart byte in UTF-8: the charts are Latin-1, the line is UTF-8 as its translated words are.
void AppendLatin1(std::string& line, std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            line.push_back(c);
        } else {
            line.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            line.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
}

} // namespace

void WriteAmoLine(std::string& line, std::string_view pattern, std::string_view minWeight) {
    // One placeholder; a pattern without it (a faulty translation) still shows the weight at its end.
    const std::size_t at = pattern.find("%1");
    line.assign(pattern.substr(0, at));
    if (at == std::string_view::npos) {
        line.push_back(' ');
        AppendLatin1(line, minWeight);
        return;
    }
    AppendLatin1(line, minWeight);
    line.append(pattern.substr(at + 2));
}

std::string AmoLine(std::string_view minWeight) {
    std::string line;
    WriteAmoLine(line, CoreTr("Amo", AmoLinePattern), minWeight);
    return line;
}

ScanAnswer ScanAmo(const std::string& key, const std::function<void(const std::string& line)>& receiver) {
    // The pattern is looked up once; each matching record's line is written into the same storage.
    const std::string pattern = CoreTr("Amo", AmoLinePattern);
    std::string line;
    return ScanChartFile(AmoChartFileName, AmoLayout, key, [&](const unsigned char* record) {
        WriteAmoLine(line, pattern, ShownView(record + KeyCapacity + 1, AmoCapacities[1]));
        receiver(line);
    });
}
