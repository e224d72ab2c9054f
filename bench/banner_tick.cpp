// What a banner tick costs: the strip it paints against a full repaint of the banner, and what
// two banners scrolling on their own timers cost a program that otherwise idles. Run as it is, it
// measures at device pixel ratio 1 and then runs itself again at 2 (QT_SCALE_FACTOR=2), where the
// banner shows the 2x drawing; set QT_SCALE_FACTOR yourself to measure one scale only.
#include "controls/Bmscroll.h"
#include "platform/form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

class CountingBanner : public TBMScroll {
public:
    using TBMScroll::TBMScroll;
    long rows = 0;

protected:
    void Paint(QPainter& canvas) override {
        rows += canvas.clipBoundingRect().toRect().height();
        TBMScroll::Paint(canvas);
    }
};

// A form as the program has it: a 141 x 300 banner with its border, shown.
struct Placed {
    explicit Placed(int step) {
        form.resize(200, 320);
        banner = new CountingBanner(&form);
        banner->setGeometry(10, 10, 141, 300);
        banner->SetBitmap(resources::Picture::Banner);
        banner->AutoScroll = false;
        banner->ScrollStep = step;
        form.Show();
        QApplication::processEvents();
    }
    TForm form;
    CountingBanner* banner;
};

// Rows counted in the banner's own (logical) pixels; at ratio 2 each is two rows of the screen.
void Count(benchmark::State& state, const Placed& placed) {
    const double perTick = static_cast<double>(placed.banner->rows) / static_cast<double>(state.iterations());
    state.counters["rows_painted_per_tick"] = perTick;
    state.counters["share_of_banner"] = perTick / placed.banner->height();
    state.counters["device_pixel_ratio"] = placed.banner->devicePixelRatioF();
}

void BM_BannerTick(benchmark::State& state) {
    Placed placed(static_cast<int>(state.range(0)));
    placed.banner->rows = 0;
    for (auto _ : state)
        placed.banner->WMTimer(TBMScroll::ScrollTimer);
    Count(state, placed);
}
BENCHMARK(BM_BannerTick)->Arg(1)->Arg(3);

void BM_BannerFullRepaint(benchmark::State& state) {
    Placed placed(1);
    placed.banner->rows = 0;
    for (auto _ : state) {
        placed.banner->ScrollPos = (placed.banner->ScrollPos + 1) % 350;
        placed.banner->Repaint();
    }
    Count(state, placed);
}
BENCHMARK(BM_BannerFullRepaint);

// Two banners on their real 50 ms timers for two seconds: the process's processor time against
// the time that passed.
void BM_TwoBannersScrollingWhileIdle(benchmark::State& state) {
    Placed first(1);
    Placed second(1);
    for (auto _ : state) {
        first.banner->SetScrollIt(true);
        second.banner->SetScrollIt(true);
        const long rowsBefore = first.banner->rows + second.banner->rows;
        QElapsedTimer wall;
        const std::clock_t cpuStart = std::clock();
        wall.start();
        QEventLoop idle;
        QTimer::singleShot(2000, &idle, &QEventLoop::quit);
        idle.exec();
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        state.counters["cpu_percent"] = 100.0 * cpuMs / static_cast<double>(wall.elapsed());
        state.counters["ticks_painted"] =
            static_cast<double>(first.banner->rows + second.banner->rows - rowsBefore);
        first.banner->SetScrollIt(false);
        second.banner->SetScrollIt(false);
    }
}
BENCHMARK(BM_TwoBannersScrollingWhileIdle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool bothScales = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
    int status = 0;
    {
        QApplication app(argc, argv);
        const QStringList arguments = app.arguments().mid(1);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (bothScales) {
            std::fflush(stdout);
            std::printf("\nAt device pixel ratio 2 (QT_SCALE_FACTOR=2):\n");
            std::fflush(stdout);
            qputenv("QT_SCALE_FACTOR", "2");
            status = QProcess::execute(QCoreApplication::applicationFilePath(), arguments);
        }
    }
    return status == 0 ? 0 : 1;
}
