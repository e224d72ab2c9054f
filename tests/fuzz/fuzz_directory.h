// The fuzzers write each input as a chart file into a private directory made current once.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline void EnterFuzzDirectory() {
    static const bool entered = [] {
        char pattern[] = "/tmp/quillmar-fuzz-XXXXXX";
        if (::mkdtemp(pattern) == nullptr || ::chdir(pattern) != 0)
            std::abort();
        return true;
    }();
    (void)entered;
}

inline void WriteChart(const char* name, const unsigned char* data, std::size_t size) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
}

// Stops the run with a crash libFuzzer records, when a promise of the code is broken.
inline void Require(bool promise) {
    if (!promise)
        std::abort();
}
