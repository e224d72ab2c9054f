// The files the chart tool reads and writes.
#pragma once

#include "tools/csv.h"

#include <cstddef>
#include <string>

// The most that build, dump and check read of a file: the most the program reads of a chart.
inline constexpr std::size_t MaxInputBytes = ChartSizeLimit;

// The whole of a regular file of at most `limit` bytes, read once. A directory, a pipe, a device
// or a socket is refused without being read: a pipe may wait for a writer and a device may never
// end. A larger file, or one that grows past the limit while it is read, is refused too.
std::string ReadInputFile(const std::string& path, std::size_t limit = MaxInputBytes);

// A failure to write the output, named by the output file.
class OutputError : public ChartToolError {
public:
    using ChartToolError::ChartToolError;
};

// Written beside the target and renamed over it, so a failed build leaves no half chart.
void WriteWholeFile(const std::string& path, const std::string& bytes);
// The same file under two names (a hard link, a symbolic link, "./x" and "x"): same device and inode.
bool SameFile(const std::string& first, const std::string& second);
