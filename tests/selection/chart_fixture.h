// Chart fixtures: a fresh temporary directory made current for each test, and chart bytes
// composed by hand so the tests do not lean on the encoder they check.
#pragma once

#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// One short string: length byte, text, zero bytes up to the capacity. A length byte may be
// given to forge damaged data.
inline std::string Field(std::string_view text, std::size_t capacity, int lengthByte = -1) {
    std::string bytes(1 + capacity, '\0');
    bytes[0] = static_cast<char>(lengthByte >= 0 ? lengthByte : static_cast<int>(text.size()));
    bytes.replace(1, std::min(text.size(), capacity), text.substr(0, capacity));
    return bytes;
}

inline std::string WoodBytes(std::string_view key, std::string_view spine, std::string_view shaft) {
    return Field(key, 5) + Field(spine, 7) + Field(shaft, 5);
}

// An Easton record whose rows hold "S<tag><n>", "M<tag><n>", "W<tag><n>" for rows 1-7.
inline std::string EastonBytes(std::string_view key, std::string_view tag) {
    std::string bytes = Field(key, 5);
    for (int row = 1; row <= 7; ++row)
        for (const char* kind : {"S", "M", "W"})
            bytes += Field(std::string(kind) + std::string(tag) + std::to_string(row), 7);
    return bytes;
}

inline std::string AmoBytes(std::string_view key, std::string_view minWeight) {
    return Field(key, 5) + Field(minWeight, 7);
}

// Each test in a fresh temporary current folder of its own.
class ChartDirectoryTest : public ::testing::Test {
protected:
    static void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << name;
    }

    static bool RunningAsRoot() { return ::geteuid() == 0; }

private:
    TemporaryCurrentDirectory directory_;
};
