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

// The line is the prefix, the minimum weight and " grs", cut at 63 characters as the window's
// string holds them; the prefix and the weight are cut at 59 first.
constexpr std::size_t PrefixLength = std::min<std::size_t>(std::string_view(AmoLinePrefix).size(), 59);

// Behind the prefix already in `line`, the rest of the line for a weight.
void FinishAmoLine(std::string& line, std::string_view minWeight) {
    line.resize(PrefixLength);
    line.append(minWeight.substr(0, 59 - PrefixLength));
    line.append(std::string_view(" grs").substr(0, 63 - line.size()));
}

} // namespace

void WriteAmoLine(std::string& line, std::string_view minWeight) {
    line.reserve(63);
    line.assign(AmoLinePrefix, PrefixLength);
    FinishAmoLine(line, minWeight);
}

std::string AmoLine(const std::string& minWeight) {
    std::string line;
    WriteAmoLine(line, minWeight);
    return line;
}

ScanAnswer ScanAmo(const std::string& key, const std::function<void(const std::string& line)>& receiver) {
    // The prefix is written once; each matching record writes only what follows it.
    std::string line;
    WriteAmoLine(line, {});
    return ScanChartFile(AmoChartFileName, AmoLayout, key, [&](const unsigned char* record) {
        FinishAmoLine(line, ShownView(record + KeyCapacity + 1, AmoCapacities[1]));
        receiver(line);
    });
}
