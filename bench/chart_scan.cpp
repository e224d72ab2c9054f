// A chart scan against a raw read of the same file: what walking the records costs over simply
// reading the bytes. The charts are generated: 300,000 records each, the Easton one 52 MB, within
// the 64 MiB the program reads.
// After the usual table it prints each scan's throughput as a share of the raw read's, from the
// CPU time of a run (the median over --benchmark_repetitions).
#include "selection/amo.h"
#include "selection/easton.h"
#include "selection/wood.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t RecordCount = 300000;

void WriteChart(const char* name, const RecordLayout& layout,
                const std::vector<std::string>& (*fields)(std::size_t)) {
    const std::size_t size = layout.RecordSize();
    std::string bytes(RecordCount * size, '\0');
    for (std::size_t i = 0; i < RecordCount; ++i)
        EncodeRecord(reinterpret_cast<unsigned char*>(bytes.data() + i * size), layout, fields(i));
    std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Keys cycle through the calculators' keys; "286"/"287" recur, so matches are handed over all along.
const std::vector<std::string>& WoodFields(std::size_t i) {
    static std::vector<std::string> fields(3);
    fields = {std::to_string(23 + i % 8) + std::to_string(i % 12), "55-60#", "11/32"};
    return fields;
}

const std::vector<std::string>& EastonFields(std::size_t i) {
    static std::vector<std::string> fields;
    fields = {ChartKey(static_cast<int>(i % 11), static_cast<int>(i % 13 % 11))};
    for (int row = 0; row < 7; ++row)
        fields.insert(fields.end(), {"2213", "XX75", std::to_string(300 + row)});
    return fields;
}

const std::vector<std::string>& AmoFields(std::size_t i) {
    static std::vector<std::string> fields;
    fields = {AmoKey(static_cast<int>(i % 11), static_cast<int>(i % 12)), std::to_string(300 + i % 200)};
    return fields;
}

// The charts live in a directory of their own, made current for the whole run.
struct ChartDirectory {
    ChartDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmar-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
        std::filesystem::current_path(path);
        WriteChart(WoodChartFileName, WoodLayout, WoodFields);
        WriteChart(EastonChartFileName, EastonLayout, EastonFields);
        WriteChart(AmoChartFileName, AmoLayout, AmoFields);
    }
    ~ChartDirectory() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void EnsureCharts() {
    static ChartDirectory directory;
}

void RawRead(benchmark::State& state, const char* name) {
    EnsureCharts();
    // The whole file in one read into memory of its own, as the chart scans read it.
    std::size_t total = 0;
    for (auto _ : state) {
        const int fd = ::open(name, O_RDONLY);
        struct stat info {};
        ::fstat(fd, &info);
        std::vector<char> buffer(static_cast<std::size_t>(info.st_size));
        std::size_t bytes = 0;
        for (ssize_t got; bytes < buffer.size() &&
                          (got = ::pread(fd, buffer.data() + bytes, buffer.size() - bytes, static_cast<off_t>(bytes))) > 0;)
            bytes += static_cast<std::size_t>(got);
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
        total += bytes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(total));
}

void BM_RawReadEaston(benchmark::State& state) {
    RawRead(state, EastonChartFileName);
}
void BM_RawReadAmo(benchmark::State& state) {
    RawRead(state, AmoChartFileName);
}
void BM_RawReadWood(benchmark::State& state) {
    RawRead(state, WoodChartFileName);
}

void BM_ScanChart(benchmark::State& state) {
    EnsureCharts();
    for (auto _ : state) {
        std::size_t handed = 0;
        benchmark::DoNotOptimize(ScanChart("287", [&](const ChartRecord&) { ++handed; }));
        benchmark::DoNotOptimize(handed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RecordCount * EastonRecordSize));
}

void BM_ScanAmo(benchmark::State& state) {
    EnsureCharts();
    for (auto _ : state) {
        std::size_t handed = 0;
        benchmark::DoNotOptimize(ScanAmo("286", [&](const std::string&) { ++handed; }));
        benchmark::DoNotOptimize(handed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RecordCount * AmoRecordSize));
}

class NoDialogs : public MessageDialogs {
public:
    void MessageDlg(const std::string&, DialogKind, int) override {}
};

// The wood lookup reads the whole chart when the key is absent: the worst case.
void BM_FindWoodShaftAbsent(benchmark::State& state) {
    EnsureCharts();
    WoodChart chart;
    NoDialogs dialogs;
    // Key "286" needs i % 8 == 5 and i % 12 == 6, which disagree on i % 4: never generated.
    const WoodSelection absent{64, 5, 2};
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.FindWoodShaft(absent, dialogs));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RecordCount * WoodRecordSize));
}

} // namespace

BENCHMARK(BM_RawReadEaston)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadAmo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanAmo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadWood)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindWoodShaftAbsent)->Unit(benchmark::kMillisecond);

namespace {

// The console table, and then for each chart its scan against its raw read.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred)
                continue;
            // With --benchmark_report_aggregates_only only the aggregates arrive: take the median.
            if (run.run_type == Run::RT_Iteration)
                cpuMilliseconds_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            else if (run.aggregate_name == "median")
                medianMilliseconds_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    void PrintRatios() {
        struct Pair {
            const char* Chart;
            const char* Scan;
            const char* Raw;
        };
        const Pair pairs[] = {
            {"Easton", "BM_ScanChart", "BM_RawReadEaston"},
            {"AMO", "BM_ScanAmo", "BM_RawReadAmo"},
            {"wood (key absent)", "BM_FindWoodShaftAbsent", "BM_RawReadWood"},
        };
        std::printf("\n%-18s %10s %10s  %s\n", "Chart", "Scan", "Raw read", "Scan throughput / raw read");
        for (const auto& pair : pairs) {
            const double scan = Median(pair.Scan);
            const double raw = Median(pair.Raw);
            if (scan > 0 && raw > 0)
                std::printf("%-18s %7.3f ms %7.3f ms  %.2fx\n", pair.Chart, scan, raw, raw / scan);
        }
    }

private:
    double Median(const std::string& name) {
        if (const auto median = medianMilliseconds_.find(name); median != medianMilliseconds_.end())
            return median->second;
        auto& times = cpuMilliseconds_[name];
        if (times.empty())
            return 0;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    std::map<std::string, std::vector<double>> cpuMilliseconds_;
    std::map<std::string, double> medianMilliseconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
