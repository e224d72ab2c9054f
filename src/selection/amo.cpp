#include "selection/amo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

// The first pound of the classes 1 to 11, by bow type. The published bands share some edges
// (recurve 53-58 and 58-63); the later band wins there, which these lower bounds encode.
constexpr std::array<std::array<int, 11>, 4> ClassLowerBounds{{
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

std::string AmoLine(const std::string& minWeight) {
    std::string line = (AmoLinePrefix + minWeight).substr(0, 59);
    return (line + " grs").substr(0, 63);
}

ScanAnswer ScanAmo(const std::string& key, const std::function<void(const std::string& line)>& receiver) {
    return ScanRecords(AmoChartFileName, AmoRecordSize, key, [&](const unsigned char* record) {
        receiver(AmoLine(ReadShortString(record + KeyCapacity + 1, AmoCapacities[1])));
    });
}
