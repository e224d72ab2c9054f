// What a banner tick costs: the strip it paints against a full repaint of the banner, and what
// two banners scrolling on their own timers cost a program that otherwise idles.
#include "controls/Bmscroll.h"
#include "platform/form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

namespace {

QImage Picture() {
    QImage picture(139, 350, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(y & 0xff, (x * 2) & 0xff, 0x40));
    // The program's picture has 16 colours.
    return picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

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
        banner->SetBitmap(Picture());
        banner->AutoScroll = false;
        banner->ScrollStep = step;
        form.Show();
        QApplication::processEvents();
    }
    TForm form;
    CountingBanner* banner;
};

void BM_BannerTick(benchmark::State& state) {
    Placed placed(static_cast<int>(state.range(0)));
    placed.banner->rows = 0;
    for (auto _ : state)
        placed.banner->WMTimer(TBMScroll::ScrollTimer);
    state.counters["rows_painted_per_tick"] = benchmark::Counter(static_cast<double>(placed.banner->rows) /
                                                                 static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BannerTick)->Arg(1)->Arg(3);

void BM_BannerFullRepaint(benchmark::State& state) {
    Placed placed(1);
    placed.banner->rows = 0;
    for (auto _ : state) {
        placed.banner->ScrollPos = (placed.banner->ScrollPos + 1) % 350;
        placed.banner->Repaint();
    }
    state.counters["rows_painted_per_tick"] = benchmark::Counter(static_cast<double>(placed.banner->rows) /
                                                                 static_cast<double>(state.iterations()));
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
