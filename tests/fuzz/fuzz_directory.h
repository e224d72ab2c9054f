// Helpers of the fuzzers: a private directory for the chart files of the file-path target, and
// the promise check.
#pragma once

#include "tools/chartcsv.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

// Made current once; in memory (/dev/shm) where there is one, so each run's chart costs no disk.
// Removed with its charts when the fuzzer ends normally; kept after a crash.
inline void EnterFuzzDirectory() {
    static std::string directory;
    if (!directory.empty())
        return;
    struct stat info {};
    directory = ::stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && ::access("/dev/shm", W_OK) == 0
                    ? "/dev/shm/quillmar-fuzz-XXXXXX"
                    : "/tmp/quillmar-fuzz-XXXXXX";
    if (::mkdtemp(directory.data()) == nullptr || ::chdir(directory.c_str()) != 0)
        std::abort();
    std::atexit([] {
        for (const char* name : {"QUILLMAR.DA1", "QUILLMAR.DA2", "QUILLMAR.DA3"})
            ::unlink((directory + "/" + name).c_str());
        ::rmdir(directory.c_str());
    });
}

// The chart's bytes in place of the file's: each file is opened once and rewritten from its start,
// then cut to the new size, so a run costs no open of its own.
inline void WriteChart(const char* name, const unsigned char* data, std::size_t size) {
    static std::map<std::string, int> files;
    auto [file, added] = files.emplace(name, -1);
    if (added)
        file->second = ::open(name, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int fd = file->second;
    if (fd < 0)
        std::abort();
    for (std::size_t done = 0; done < size;) {
        const ssize_t wrote = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (wrote <= 0)
            std::abort();
        done += static_cast<std::size_t>(wrote);
    }
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0)
        std::abort();
}

// Stops the run with a crash libFuzzer records, when a promise of the code is broken.
inline void Require(bool promise) {
    if (!promise)
        std::abort();
}

// The key a record holds, as its length byte and the bytes behind it say.
inline std::string_view KeyOf(const unsigned char* record) {
    return {reinterpret_cast<const char*>(record + 1), record[0]};
}

// Whether no length byte of the record claims more than its field holds.
inline bool SoundRecord(const unsigned char* record, const RecordLayout& layout) {
    for (std::size_t capacity : layout.Capacities) {
        if (record[0] > capacity)
            return false;
        record += capacity + 1;
    }
    return true;
}

// The records a lookup meets, from the first, each whole and sound, up to the first that is cut
// short or damaged, where it must stop with the read error.
struct ChartWalk {
    std::vector<const unsigned char*> Records;
    bool Damaged = false;
};

inline ChartWalk WalkChart(const unsigned char* data, std::size_t size, const RecordLayout& layout) {
    ChartWalk walk;
    const std::size_t recordSize = layout.RecordSize();
    for (std::size_t at = 0; at < size; at += recordSize) {
        if (size - at < recordSize || !SoundRecord(data + at, layout)) {
            walk.Damaged = true;
            break;
        }
        walk.Records.push_back(data + at);
    }
    return walk;
}

// No shown text carries the NUL bytes of a field's padding.
inline bool Shown(const std::string& text, std::size_t capacity) {
    return text.size() <= capacity && text.find('\0') == std::string::npos;
}

// The chart tool reads chart bytes whole: it refuses them exactly when a record is cut short or a
// length byte claims more than its field holds, and otherwise gives every field byte for byte.
inline void RequireToolReading(const unsigned char* data, std::size_t size, const ChartKind& kind) {
    const RecordLayout& layout = kind.Layout;
    const std::size_t recordSize = layout.RecordSize();
    const bool sound = !WalkChart(data, size, layout).Damaged;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto records = ReadChart(bytes, kind);
        Require(sound && records.size() == size / recordSize);
        for (std::size_t r = 0; r < records.size(); ++r) {
            const unsigned char* field = data + r * recordSize;
            Require(records[r].size() == layout.Capacities.size());
            for (std::size_t f = 0; f < records[r].size(); ++f) {
                Require(records[r][f] ==
                        std::string_view(reinterpret_cast<const char*>(field + 1), field[0]));
                field += layout.Capacities[f] + 1;
            }
        }
    } catch (const ChartToolError&) {
        Require(!sound);
    }
}
