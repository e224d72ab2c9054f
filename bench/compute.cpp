// A Compute from the click to the answer shown, beside a raw read of the same chart file: what the
// windows add to the chart scan. Easton: click to chart window shown with its AMO line; wood: click to
// result panel shown. On the shipped charts, and on generated charts of several hundred thousand records.
#include "platform/application.h"
#include "platform/messages.h"
#include "platform/panel.h"
#include "selection/amo.h"
#include "selection/easton.h"
#include "selection/wood.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/bois.h"
#include "windows/main.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Each generated chart holds this many records, and only the last one carries the key the start
// choices ask for.
constexpr std::size_t GeneratedRecords = 300000;

// mkdtemp replaces the six X's in place with a unique name and creates the directory; without it
// no chart can be written, so failure aborts.
std::filesystem::path MakeDirectory(const char* kind) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("quillmar-bench-") + kind + "-XXXXXX"))
            .string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort();
    return pattern;
}

// Builds the whole file in memory, one record of layout.RecordSize() bytes encoded at offset i *
// size, and writes it in one call; the temporary stream closes at the end of that statement.
void WriteChart(const std::filesystem::path& file, const RecordLayout& layout, std::size_t count,
                const std::function<std::vector<std::string>(std::size_t)>& fields) {
    const std::size_t size = layout.RecordSize();
    std::string bytes(count * size, '\0');
    for (std::size_t i = 0; i < count; ++i)
        EncodeRecord(reinterpret_cast<unsigned char*>(bytes.data() + i * size), layout, fields(i));
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The shipped charts, and generated ones whose keys for the start choices (wood 286, Easton 287, AMO
// 286) come only at the end, so every Compute reads the whole file.
struct Charts {
    // Members are initialised in declaration order, shipped then generated, so both directories
    // exist before any chart is copied into them or written.
    Charts() : shipped(MakeDirectory("shipped")), generated(MakeDirectory("generated")) {
        for (const char* chart : {WoodChartFileName, EastonChartFileName, AmoChartFileName})
            std::filesystem::copy_file(std::filesystem::path(QUILLMAR_CHART_DIR) / chart, shipped / chart);
        // True only for i == 299999, the final record.
        const auto last = [](std::size_t i) { return i + 1 == GeneratedRecords; };
        WriteChart(generated / WoodChartFileName, WoodLayout, GeneratedRecords, [&](std::size_t i) {
            // Every other wood record is keyed "2310", so a search for 286 walks the file to its
            // end.
            return std::vector<std::string>{last(i) ? "286" : "2310", "55-60#", "11/32"};
        });
        WriteChart(generated / EastonChartFileName, EastonLayout, GeneratedRecords, [&](std::size_t i) {
            std::vector<std::string> fields{last(i) ? "287" : ChartKey(static_cast<int>(i % 11), 10)};
            for (int row = 0; row < 7; ++row)
                fields.insert(fields.end(), {"2213", "XX75", std::to_string(300 + row)});
            return fields;
        });
        WriteChart(generated / AmoChartFileName, AmoLayout, GeneratedRecords, [&](std::size_t i) {
            return std::vector<std::string>{last(i) ? "286" : AmoKey(static_cast<int>(i % 11), 11), "310"};
        });
    }
    // UseCharts left the process inside one of these directories, so it moves out before removing
    // them.
    ~Charts() {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(shipped);
        std::filesystem::remove_all(generated);
    }
    std::filesystem::path shipped, generated;
};

// Set by main before any benchmark runs; UseCharts dereferences it unchecked.
Charts* charts = nullptr;

// The chart file names are relative, so the current directory decides which set the Computes and
// the raw reads open.
void UseCharts(bool generated) {
    std::filesystem::current_path(generated ? charts->generated : charts->shipped);
}

void EastonCompute(benchmark::State& state, bool generated) {
    UseCharts(generated);
    // Records message boxes instead of showing them; any box recorded during a click fails the
    // run.
    ScopedMessageRecorder boxes;
    Easton->Show();
    for (auto _ : state) {
        // Hiding the result is left out of the timing; it makes the visibility check below prove
        // that this click showed the window.
        state.PauseTiming();
        Result->Hide();
        state.ResumeTiming();
        Easton->Compute->click();
        if (!Result->isVisible() || !boxes->Records.empty()) {
            state.SkipWithError("the chart window was not shown");
            break;
        }
    }
    // The bytes of both files the Easton Compute reads, sized in the current directory chosen
    // above.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(EastonChartFileName) +
                                                      std::filesystem::file_size(AmoChartFileName)));
}

void WoodCompute(benchmark::State& state, bool generated) {
    UseCharts(generated);
    ScopedMessageRecorder boxes;
    FrWood->Show();
    for (auto _ : state) {
        state.PauseTiming();
        // Same pattern as the Easton run: hidden untimed, so each timed click must show the panel
        // again.
        FrWood->PResult->hide();
        state.ResumeTiming();
        FrWood->BtDo->click();
        if (!FrWood->PResult->isVisible() || !boxes->Records.empty()) {
            state.SkipWithError("the wood answer was not shown");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(WoodChartFileName)));
}

// The bytes of the same charts read in large blocks, with nothing done to them.
void RawRead(benchmark::State& state, bool generated, std::vector<const char*> files) {
    UseCharts(generated);
    // One 64 KiB buffer, reused for every file and pass.
    std::vector<char> buffer(64 * 1024);
    std::size_t total = 0;
    for (auto _ : state) {
        // Reset each pass, so after the loop total holds one pass's bytes, which are then
        // multiplied by the iteration count.
        total = 0;
        for (const char* name : files) {
            const int fd = ::open(name, O_RDONLY);
            // Reads until read returns 0 at end of file or -1 on error.
            for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
                total += static_cast<std::size_t>(got);
            ::close(fd);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(total));
}

// The same files whose sizes each Compute counts as processed, so the two throughputs compare.
const std::vector<const char*> EastonFiles{EastonChartFileName, AmoChartFileName};
const std::vector<const char*> WoodFiles{WoodChartFileName};

// Shipped charts are small and run in microseconds; generated ones read 300,000 records and are
// reported in milliseconds.
BENCHMARK_CAPTURE(EastonCompute, shipped, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RawRead, easton_shipped, false, EastonFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EastonCompute, generated, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawRead, easton_generated, true, EastonFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WoodCompute, shipped, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RawRead, wood_shipped, false, WoodFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WoodCompute, generated, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawRead, wood_generated, true, WoodFiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The windows need no display to be measured.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before any window is shown or clicked by the benchmarks.
    TApplication application(argc, argv);
    InitialiseApplication(application);
    // Lives on main's stack, so its destructor removes both directories on either return.
    Charts generatedCharts;
    charts = &generatedCharts;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
