// The scrolling banner: its ticks, states, sound calls, close hook and painting.
#include "controls/Bmscroll.h"
#include "platform/form.h"
#include "platform/sound.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Call = RecordingSoundService::Call;
// The sound recorder logs a stop request as a call with no file name and SND_SYNC, so tests
// compare against this value.
const Call Stop{"", SND_SYNC};

// Every row of the picture has its own colour, so a row on screen names the picture row it shows.
QRgb RowColour(int row) {
    // The low eight bits of the row go into red and the higher bits into green, so every row below
    // 32768 gets a distinct colour.
    return qRgb(row & 0xff, 0x80 | (row >> 8), 0x33);
}

// Each picture row is filled with its own colour, so a pixel read back from the screen tells which
// picture row is shown there; 139 columns is the default width.
QImage Picture(int height, int width = 139) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, RowColour(y));
    return picture;
}

// A banner whose Paint notes the rows it was asked to draw.
class PaintCountingBanner : public TBMScroll {
public:
    using TBMScroll::TBMScroll;
    // Holds the height of each paint's clip rectangle, one entry per Paint call, so a test can see
    // how many rows each tick redrew.
    std::vector<int> paintedRows;

protected:
    void Paint(QPainter& canvas) override {
        // The clip is read before the base Paint runs, so the recorded value is the area asked
        // for, not whatever the base class draws.
        paintedRows.push_back(canvas.clipBoundingRect().toRect().height());
        TBMScroll::Paint(canvas);
    }
};

// A banner as a window description leaves it: stored properties set while being read, then Loaded.
template <class Banner = TBMScroll>
Banner* Placed(QWidget* owner, const QImage& picture, bool scrollIt = true) {
    // The default type lets tests place a PaintCountingBanner the same way; the banner is owned by
    // the owner widget, so tests never delete it unless they mean to.
    auto* banner = new Banner(owner);
    // csReading stays set while the picture and ScrollIt are assigned, and is cleared only before
    // Loaded, as it is when a window description is read.
    banner->ComponentState.Include(csReading);
    banner->SetBitmap(picture);
    banner->SetScrollIt(scrollIt);
    banner->ComponentState.Exclude(csReading);
    banner->Loaded();
    return banner;
}

// Each call stands for one firing of the scroll timer, so tests step the banner without waiting
// for real time.
void Ticks(TBMScroll& banner, int count) {
    for (int i = 0; i < count; ++i)
        banner.WMTimer(TBMScroll::ScrollTimer);
}

// Running needs both ScrollIt and a live timer; Waiting is ScrollIt with no timer; Stopped has
// neither. Tests never name the fourth combination.
bool Running(const TBMScroll& banner) {
    return banner.ScrollIt() && banner.TimerRunning(TBMScroll::ScrollTimer);
}
bool Waiting(const TBMScroll& banner) {
    return banner.ScrollIt() && !banner.TimerRunning(TBMScroll::ScrollTimer);
}
bool Stopped(const TBMScroll& banner) {
    return !banner.ScrollIt() && !banner.TimerRunning(TBMScroll::ScrollTimer);
}

class BannerTest : public testing::Test {
protected:
    // The recorder is declared before calls, so the reference is bound only after the recorder
    // exists.
    ScopedSoundRecorder sound;
    std::vector<Call>& calls = sound->calls;
};

TEST_F(BannerTest, StartsWithItsDefaultsAndNoWindow) {
    // A banner with no parent and no window yet, to check the state the constructor alone sets up.
    TBMScroll banner(nullptr);
    EXPECT_TRUE(banner.AutoScroll);
    EXPECT_EQ(banner.BorderStyle(), bsSingle);
    EXPECT_FALSE(banner.ClickScroll);
    EXPECT_EQ(banner.LoopsLeft, 0);
    EXPECT_FALSE(banner.SavedOnClose);
    EXPECT_FALSE(banner.ScrollIt());
    EXPECT_EQ(banner.ScrollLoops, 0);
    EXPECT_EQ(banner.ScrollStep, 1);
    EXPECT_EQ(banner.ScrollTime(), 50);
    EXPECT_TRUE(banner.SoundFile().isEmpty());
    EXPECT_TRUE(banner.SoundLoop);
    EXPECT_EQ(banner.ScrollPos, 0);
    EXPECT_TRUE(banner.Bitmap().isNull());
    // The default size is 80 by 80 at the origin, and no window handle exists until the banner is
    // shown.
    EXPECT_EQ(banner.geometry(), QRect(0, 0, 80, 80));
    EXPECT_TRUE(banner.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(banner.HandleAllocated());
    EXPECT_TRUE(calls.empty());
}

struct TickCase {
    const char* name;
    int height;
    int step;
    int loops;
    // (tick number, ScrollPos after it, LoopsLeft after it, still scrolling)
    std::vector<std::tuple<int, int, int, bool>> checks;
};

// The cases trace the position modulo the picture height and count a pass each time the position
// wraps.
TEST_F(BannerTest, TicksMoveTheRowAndCountPasses) {
    // For example, with step 3 and height 350, tick 116 reaches 348 and tick 117 would reach 351,
    // which wraps to 1. With one loop that wrap ends the run at 0; endless, it goes on at 1, then
    // 4. The most negative step leaves 152 after one tick, since INT_MIN modulo 350 is -198. A
    // step of -1 counts its first move from 0 to 349 as a pass, but arriving at 0 does not; only
    // the next step below 0 does.
    const std::vector<TickCase> cases = {
        {.name = "one row a tick, two passes",
         .height = 350,
         .step = 1,
         .loops = 2,
         .checks = {{1, 1, 2, true},
                    {349, 349, 2, true},
                    {350, 0, 1, true},
                    {699, 349, 1, true},
                    {700, 0, 0, false}}},
        {.name = "three rows a tick",
         .height = 350,
         .step = 3,
         .loops = 1,
         .checks = {{116, 348, 1, true}, {117, 0, 0, false}}},
        {.name = "three rows, endless",
         .height = 350,
         .step = 3,
         .loops = 0,
         .checks = {{116, 348, 0, true}, {117, 1, 0, true}, {118, 4, 0, true}}},
        {.name = "step beyond the picture: every tick a pass",
         .height = 350,
         .step = 400,
         .loops = 3,
         .checks = {{1, 50, 2, true}, {2, 100, 1, true}, {3, 0, 0, false}}},
        {.name = "step of the picture's height",
         .height = 350,
         .step = 350,
         .loops = 2,
         .checks = {{1, 0, 1, true}, {2, 0, 0, false}}},
        {.name = "endless run never ends",
         .height = 350,
         .step = 1,
         .loops = 0,
         .checks = {{1000, 300, 0, true}}},
        {.name = "negative loops are endless",
         .height = 350,
         .step = 1,
         .loops = -4,
         .checks = {{1000, 300, -4, true}}},
        {.name = "step below zero moves down, a wrap is a pass",
         .height = 350,
         .step = -1,
         .loops = 2,
         .checks = {{1, 349, 1, true}, {349, 1, 1, true}, {350, 0, 1, true}, {351, 0, 0, false}}},
        {.name = "step of zero stands still",
         .height = 350,
         .step = 0,
         .loops = 2,
         .checks = {{10, 0, 2, true}}},
        {.name = "the most negative step",
         .height = 350,
         .step = std::numeric_limits<int>::min(),
         .loops = 0,
         .checks = {{1, 152, 0, true}, {2, 304, 0, true}}},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBMScroll banner(nullptr);
        banner.SetBitmap(Picture(c.height, 8));
        banner.ScrollStep = c.step;
        banner.ScrollLoops = c.loops;
        banner.SetScrollIt(true);
        // The completion handler checks that ScrollIt is already false when it is called, and that
        // it is called exactly once for a run that ends.
        int completed = 0;
        banner.OnScrollComplete = [&](QObject* sender) {
            EXPECT_EQ(sender, &banner);
            EXPECT_FALSE(banner.ScrollIt());
            ++completed;
        };
        int done = 0;
        for (const auto& [tick, pos, loopsLeft, scrolling] : c.checks) {
            // Only the difference is ticked, because the checks are in ascending order of tick
            // number.
            Ticks(banner, tick - done);
            done = tick;
            EXPECT_EQ(banner.ScrollPos, pos) << "tick " << tick;
            EXPECT_EQ(banner.LoopsLeft, loopsLeft) << "tick " << tick;
            EXPECT_EQ(Running(banner), scrolling) << "tick " << tick;
        }
        // Whether the run ended is read from the last check alone; every case lists its end last.
        const bool ended = !std::get<3>(c.checks.back());
        EXPECT_EQ(completed, ended ? 1 : 0);
        if (ended) {
            EXPECT_TRUE(Stopped(banner));
        }
    }
}

// With no picture there is no height to wrap against, so the position stays at 0, no pass is
// counted and the timer keeps running.
TEST_F(BannerTest, EmptyPictureTicksDoNothing) {
    TBMScroll banner(nullptr);
    banner.ScrollLoops = 1;
    banner.SetScrollIt(true);
    Ticks(banner, 5);
    EXPECT_EQ(banner.ScrollPos, 0);
    EXPECT_TRUE(Running(banner));
}

// The run starts endless, so LoopsLeft is 0; once ScrollLoops is raised to 3, the very next tick
// ends the run at the top instead of starting a count of three.
TEST_F(BannerTest, LoopsRaisedDuringAnEndlessRunEndItAtTheNextTick) {
    TBMScroll banner(nullptr);
    banner.SetBitmap(Picture(350, 8));
    banner.SetScrollIt(true);
    Ticks(banner, 20);
    banner.ScrollLoops = 3;
    int completed = 0;
    banner.OnScrollComplete = [&](QObject*) { ++completed; };
    Ticks(banner, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Stopped(banner));
    EXPECT_EQ(banner.ScrollPos, 0);
}

// A stop keeps the position at 340. A restart sets LoopsLeft again from ScrollLoops but keeps the
// position, so 10 more ticks reach the wrap at 350 and end the one pass.
TEST_F(BannerTest, RestartsAtRunTimeFromWhereItStopped) {
    TBMScroll banner(nullptr);
    banner.SetBitmap(Picture(350, 8));
    banner.ScrollLoops = 1;
    banner.SetScrollIt(true);
    Ticks(banner, 340);
    banner.SetScrollIt(false);
    EXPECT_EQ(banner.ScrollPos, 340);
    banner.SetScrollIt(true);
    EXPECT_EQ(banner.LoopsLeft, 1);
    // The first pass after the restart is short: it ends at the wrap.
    Ticks(banner, 10);
    EXPECT_TRUE(Stopped(banner));
}

// With a 10-row picture and two loops, 20 ticks end a run. The handler restarts it once, which
// sets LoopsLeft back to 2 and leaves the timer running; the second end is not restarted.
TEST_F(BannerTest, CompletionHandlerMayStartANewRun) {
    TBMScroll banner(nullptr);
    banner.SetBitmap(Picture(10, 8));
    banner.ScrollLoops = 2;
    banner.SetScrollIt(true);
    int completed = 0;
    banner.OnScrollComplete = [&](QObject*) {
        if (++completed == 1)
            banner.SetScrollIt(true);
    };
    Ticks(banner, 20);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Running(banner));
    EXPECT_EQ(banner.LoopsLeft, 2);
    Ticks(banner, 20);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(Stopped(banner));
}

// Intervals from 10 to 5000 inclusive are taken; anything outside, such as 9, 5001 or -1, is
// refused and the earlier 50 stays, both in ScrollTime and in the running timer.
TEST_F(BannerTest, ScrollTimeTakesTenToFiveThousand) {
    const std::vector<std::pair<int, int>> cases = {{9, 50},    {10, 10}, {5000, 5000},
                                                    {5001, 50}, {-1, 50}, {50, 50}};
    for (const auto& [asked, kept] : cases) {
        TBMScroll banner(nullptr);
        banner.SetBitmap(Picture(350, 8));
        banner.ScrollLoops = 5;
        banner.SetScrollIt(true);
        // Seven ticks first, so the check can show that a change of interval neither rewinds the
        // position nor resets the count.
        Ticks(banner, 7);
        banner.SetScrollTime(asked);
        EXPECT_EQ(banner.ScrollTime(), kept) << asked;
        EXPECT_EQ(banner.TimerInterval(TBMScroll::ScrollTimer), kept) << asked;
        // A new interval keeps the place and the count.
        EXPECT_TRUE(Running(banner));
        EXPECT_EQ(banner.ScrollPos, 7);
        EXPECT_EQ(banner.LoopsLeft, 5);
    }
}

// Each of the three ways ends with ScrollIt set but no timer; the form is never shown until all
// three are set up.
TEST_F(BannerTest, WaitingIsReachedInEachOfItsThreeWays) {
    TForm form;
    form.resize(200, 200);

    // 1. Read from a window description before the window exists.
    TBMScroll* read = Placed(&form, Picture(350, 8));
    // Read from a description before any window exists, the banner only keeps ScrollIt; the run
    // has to wait for a window.
    EXPECT_TRUE(Waiting(*read));
    EXPECT_FALSE(read->HandleAllocated());

    // 2. The window destroyed other than by the form's close: the timer goes, ScrollIt stays.
    TBMScroll* destroyed = Placed(&form, Picture(350, 8), false);
    // AutoScroll is off so that showing the form later does not start this banner on its own.
    destroyed->AutoScroll = false;
    destroyed->SetSoundFile("tune.wav");
    destroyed->SetScrollIt(true);
    ASSERT_TRUE(Running(*destroyed));
    calls.clear();
    // Destroying the window kills the timer and stops the sound, the only sound call, while
    // ScrollIt stays set.
    destroyed->DestroyHandle();
    EXPECT_TRUE(Waiting(*destroyed));
    EXPECT_EQ(calls, std::vector<Call>{Stop});

    // 3. A stop before the window exists, with AutoScroll on: the window's creation starts a run
    //    that the stop then halts, leaving ScrollIt set.
    TBMScroll* early = Placed(&form, Picture(350, 8));
    // The stop makes the window, which with AutoScroll starts a run, and the stop then halts it,
    // so the window exists but no timer runs.
    early->SetScrollIt(false);
    EXPECT_TRUE(early->HandleAllocated());
    EXPECT_TRUE(Waiting(*early));

    // Showing the form creates the windows still missing: AutoScroll runs them from the top;
    // without AutoScroll the banner keeps waiting.
    destroyed->ScrollPos = 5;
    // Showing the form creates the windows still missing. The destroyed banner goes back to the
    // top even though it does not run, since its position 5 is reset to 0.
    form.Show();
    EXPECT_TRUE(Running(*read));
    EXPECT_TRUE(Waiting(*destroyed));
    EXPECT_EQ(destroyed->ScrollPos, 0);
    EXPECT_TRUE(Waiting(*early));

    // A new interval starts the waiting timer alone: no sound, no new count.
    destroyed->ScrollLoops = 4;
    destroyed->LoopsLeft = 1;
    calls.clear();
    destroyed->SetScrollTime(100);
    EXPECT_TRUE(Running(*destroyed));
    EXPECT_EQ(destroyed->LoopsLeft, 1);
    EXPECT_TRUE(calls.empty());
}

// Recreating the window, here through a change of border style, starts a new run from the top when
// AutoScroll is on, even after an explicit stop.
TEST_F(BannerTest, NewWindowStartsARunFromTheTopWhateverScrollItHeld) {
    TBMScroll banner(nullptr);
    banner.SetBitmap(Picture(350, 8));
    banner.show();
    ASSERT_TRUE(Running(banner));
    Ticks(banner, 30);
    banner.SetScrollIt(false);
    ASSERT_TRUE(Stopped(banner));
    EXPECT_EQ(banner.WindowStyle() & WS_BORDER, WS_BORDER);

    // bsNone clears WS_BORDER in the window style, and the new window runs again from 0 rather
    // than from 30.
    banner.SetBorderStyle(bsNone);
    EXPECT_TRUE(Running(banner));
    EXPECT_EQ(banner.ScrollPos, 0);
    EXPECT_EQ(banner.WindowStyle() & WS_BORDER, 0u);

    // With AutoScroll off, the same recreation leaves the banner stopped.
    banner.AutoScroll = false;
    banner.SetScrollIt(false);
    banner.SetBorderStyle(bsSingle);
    EXPECT_TRUE(Stopped(banner));
}

// A new picture stops the run but keeps the old position, 3, even though the new picture is
// shorter than the one scrolled.
TEST_F(BannerTest, AssigningAPictureStopsTheBanner) {
    TBMScroll banner(nullptr);
    banner.SetBitmap(Picture(350, 8));
    banner.show();
    ASSERT_TRUE(Running(banner));
    Ticks(banner, 3);
    banner.SetBitmap(Picture(20, 8));
    EXPECT_TRUE(Stopped(banner));
    EXPECT_EQ(banner.Bitmap().height(), 20);
    EXPECT_EQ(banner.ScrollPos, 3);
}

// OnClick fires on every click, but a click starts or stops the run only while ClickScroll is set.
TEST_F(BannerTest, ClickTogglesOnlyWithClickScroll) {
    TBMScroll banner(nullptr);
    banner.SetBitmap(Picture(350, 8));
    banner.AutoScroll = false;
    banner.resize(80, 80);
    banner.show();
    int clicks = 0;
    banner.OnClick = [&](QObject*) { ++clicks; };

    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Stopped(banner));

    banner.ClickScroll = true;
    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(Running(banner));
    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(Stopped(banner));
}

// The sound is started only with a run. A stop request comes before each new play, and the flags
// depend on SoundLoop.
TEST_F(BannerTest, SoundCallsCarryTheirFlags) {
    TBMScroll banner(nullptr);
    banner.SetBitmap(Picture(350, 8));
    banner.ScrollLoops = 1;
    banner.AutoScroll = false;

    // Set while stopped: nothing plays until the next start.
    banner.SetSoundFile("fanfare.wav");
    EXPECT_TRUE(calls.empty());
    banner.SetScrollIt(true);
    EXPECT_EQ(calls, (std::vector<Call>{{"fanfare.wav", SND_ASYNC | SND_NODEFAULT | SND_LOOP}}));
    // The three flags together come to 11; the plain number is checked too.
    EXPECT_EQ(calls.back().flags, 11u);

    calls.clear();
    banner.SetScrollIt(false);
    // With SoundLoop off, the restart's stop comes first, then the play with flags 3 instead of
    // 11.
    banner.SoundLoop = false;
    banner.SetScrollIt(true);
    EXPECT_EQ(calls, (std::vector<Call>{Stop, {"fanfare.wav", 3}}));

    // A new file while running: the old one stops, the new one plays.
    calls.clear();
    banner.SetSoundFile("march.wav");
    EXPECT_EQ(calls, (std::vector<Call>{Stop, {"march.wav", 3}}));
    // An empty name while running only stops.
    calls.clear();
    banner.SetSoundFile("");
    EXPECT_EQ(calls, std::vector<Call>{Stop});

    // The end of a counted run stops the sound.
    banner.SetSoundFile("march.wav");
    calls.clear();
    // One loop of a 350-row picture ends after 350 ticks, and the end of the run sends a single
    // stop.
    Ticks(banner, 350);
    EXPECT_EQ(calls, std::vector<Call>{Stop});
}

// A name of 304 characters reaches the sound service unshortened.
TEST_F(BannerTest, ALongSoundFileNameGoesWhole) {
    TBMScroll banner(nullptr);
    banner.AutoScroll = false;
    // The name is built from the letter n repeated 300 times, so any cut would show in the
    // comparison.
    const QString name = QString(300, u'n') + ".wav";
    banner.SetSoundFile(name);
    banner.SetScrollIt(true);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, name.toStdString());
}

TEST_F(BannerTest, DesignModeRulesTheRun) {
    PaintCountingBanner banner(nullptr);
    // csDesigning is set before anything else, so every setter and the first show already see
    // design mode.
    banner.ComponentState.Include(csDesigning);
    banner.SetBorderStyle(bsNone);
    banner.SetBitmap(Picture(10, 80));
    banner.ScrollLoops = 1;
    banner.SetSoundFile("tune.wav");
    banner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&banner));
    ASSERT_TRUE(Running(banner));
    // No sound in design mode, passes not counted, every tick paints the whole banner.
    EXPECT_TRUE(calls.empty());
    banner.paintedRows.clear();
    // 25 ticks cross the 10-row picture twice, yet LoopsLeft stays 1 and the run goes on, because
    // passes are not counted in design mode.
    Ticks(banner, 25);
    EXPECT_TRUE(Running(banner));
    EXPECT_EQ(banner.LoopsLeft, 1);
    // Each tick paints the whole 80-row banner, rather than only the strip uncovered as it does at
    // run time.
    EXPECT_EQ(banner.paintedRows, std::vector<int>(25, 80));
    // A stop goes back to the top.
    banner.SetScrollIt(false);
    // In design mode a stop goes back to the top, unlike at run time, where the position is kept.
    EXPECT_EQ(banner.ScrollPos, 0);
    for (const Call& call : calls)
        EXPECT_EQ(call, Stop);
}

// At run time a tick repaints only the rows it uncovers, so the clip height equals the step, 1 or
// 3.
TEST_F(BannerTest, ATickPaintsOnlyTheUncoveredStrip) {
    for (int step : {1, 3}) {
        PaintCountingBanner banner(nullptr);
        banner.SetBitmap(Picture(350, 80));
        banner.ScrollStep = step;
        banner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&banner));
        // Pending paints from the first show are flushed before the record is cleared, so only the
        // ticks' own paints are counted.
        QApplication::processEvents();
        banner.paintedRows.clear();
        Ticks(banner, 10);
        EXPECT_EQ(banner.paintedRows, std::vector<int>(10, step)) << "step " << step;
    }
}

// Placing a banner on a form hooks the form's close. Each banner keeps the earlier handler in
// SavedOnClose and calls it, so the form's own handler still runs once per close.
TEST_F(BannerTest, CloseHooksChainAndStopEveryBanner) {
    TForm form;
    form.resize(300, 200);
    int formHandler = 0;
    form.OnClose = [&](QObject* sender, TCloseAction& action) {
        EXPECT_EQ(sender, &form);
        ++formHandler;
        // Even when the close is refused, the banners stop and lose their windows, and the form
        // stays visible.
        action = TCloseAction::caNone; // the form stays open
    };
    TBMScroll* first = Placed(&form, Picture(350, 8));
    TBMScroll* second = Placed(&form, Picture(350, 8));
    second->move(100, 0);
    second->SetSoundFile("tune.wav");
    // The first banner hooked the form, so it saved a handler, the form's own one.
    EXPECT_TRUE(first->SavedOnClose);
    form.Show();
    ASSERT_TRUE(Running(*first) && Running(*second));
    Ticks(*first, 12);

    calls.clear();
    // The second banner has a sound file, so the close sends sound calls, and each of them is a
    // stop.
    form.Close();
    EXPECT_EQ(formHandler, 1);
    EXPECT_TRUE(form.isVisible());
    for (TBMScroll* banner : {first, second}) {
        EXPECT_TRUE(Stopped(*banner));
        EXPECT_FALSE(banner->HandleAllocated());
    }
    EXPECT_FALSE(calls.empty());
    for (const Call& call : calls)
        EXPECT_EQ(call, Stop);

    // Shown again after a real close: new windows, runs from the top.
    form.OnClose = first->SavedOnClose = {};
    form.OnClose = [&](QObject*, TCloseAction&) { ++formHandler; };
    first->Loaded();
    second->Loaded();
    form.Close();
    // This handler leaves the close action alone, so the form really hides.
    EXPECT_FALSE(form.isVisible());
    form.Show();
    EXPECT_TRUE(Running(*first) && Running(*second));
    EXPECT_EQ(first->ScrollPos, 0);

    // A banner destroyed while its form lives on leaves the chain whole.
    delete second;
    // With the second banner deleted, the form's handler still runs, making the third call, and
    // the first banner is still stopped by the close.
    form.Close();
    EXPECT_EQ(formHandler, 3);
    EXPECT_TRUE(Stopped(*first));
    form.Show();
    // After both banners are deleted, a close still reaches the form's handler, the fourth call.
    delete first;
    form.Close();
    EXPECT_EQ(formHandler, 4);
}

// Hiding the form keeps the windows, so the timer goes on. A tick while hidden still moves the
// banner, which is at 10 after showing again.
TEST_F(BannerTest, HidingTheFormKeepsTheBannerRunning) {
    TForm form;
    TBMScroll* banner = Placed(&form, Picture(350, 8));
    form.Show();
    Ticks(*banner, 9);
    form.Hide();
    EXPECT_TRUE(Running(*banner));
    Ticks(*banner, 1);
    form.Show();
    EXPECT_TRUE(Running(*banner));
    EXPECT_EQ(banner->ScrollPos, 10);
}

// The hook is made only when the owner is a TForm; a plain widget leaves SavedOnClose empty.
TEST_F(BannerTest, OwnerThatIsNoFormIsNotHooked) {
    QWidget plain;
    TBMScroll* banner = Placed(&plain, Picture(350, 8));
    EXPECT_FALSE(banner->SavedOnClose);
}

// What the banner shows, read back from the window's pixels.
QImage OnScreen(QWidget& widget) {
    // The banner's offset in its top-level window picks the rectangle to grab from the screen, so
    // this reads what was actually drawn, not a fresh render.
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.screen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Rows [top, top + count) of `shown`, from column `left`, against picture rows from `row` on, wrapped.
void ExpectRows(const QImage& shown, int top, int count, int left, int width, int row, int height) {
    // Every seventh column is sampled in each row; the expected colour comes from the picture row
    // at (row + y) modulo the height.
    for (int y = 0; y < count; ++y) {
        const QRgb want = RowColour((row + y) % height);
        for (int x = left; x < left + width; x += 7)
            ASSERT_EQ(shown.pixel(x, top + y), want) << "row " << y << " column " << x;
    }
}

// Each case checks the position and the pixels: with step 3, 117 ticks give 351, which wraps to 1;
// with step -2, 3 ticks give -6, which is 344; with step 7, 150 ticks give 1050, which is 0.
TEST_F(BannerTest, ShowsThePictureRowsFromItsPositionWrapped) {
    struct Case {
        int step;
        int ticks;
        int expectedPos;
    };
    const std::vector<Case> cases = {{1, 5, 5}, {3, 117, 1}, {1, 300, 300}, {-2, 3, 344}, {7, 150, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", ticks " << c.ticks);
        TForm form;
        form.resize(200, 150);
        TBMScroll* banner = Placed(&form, Picture(350));
        // Without a border, the 139-wide banner's pixels line up one to one with the 139-wide
        // picture from column 0.
        banner->SetBorderStyle(bsNone);
        banner->setGeometry(10, 10, 139, 100);
        banner->ScrollStep = c.step;
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Initial paints are flushed before ticking, so the screen holds the state the ticks left
        // behind.
        QApplication::processEvents();
        Ticks(*banner, c.ticks);
        ASSERT_EQ(banner->ScrollPos, c.expectedPos);
        // The pixels moved tick by tick and the full paint agree.
        ExpectRows(OnScreen(*banner), 0, 100, 0, 139, c.expectedPos, 350);
        // grab renders the widget anew, so it must agree with the screen, which was built up strip
        // by strip.
        ExpectRows(banner->grab().toImage().convertToFormat(QImage::Format_RGB32), 0, 100, 0, 139,
                   c.expectedPos, 350);
    }
}

// The default bsSingle border is one black pixel on every edge of the 100 by 60 banner, and the
// picture fills the 98 by 58 inside it.
TEST_F(BannerTest, BorderIsOneBlackLineAroundThePicture) {
    TForm form;
    form.resize(200, 150);
    TBMScroll* banner = Placed(&form, Picture(350));
    banner->setGeometry(10, 10, 100, 60);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    Ticks(*banner, 4);
    const QImage shown = OnScreen(*banner);
    for (int x = 0; x < 100; ++x) {
        ASSERT_EQ(shown.pixel(x, 0), qRgb(0, 0, 0));
        ASSERT_EQ(shown.pixel(x, 59), qRgb(0, 0, 0));
    }
    for (int y = 0; y < 60; ++y) {
        ASSERT_EQ(shown.pixel(0, y), qRgb(0, 0, 0));
        ASSERT_EQ(shown.pixel(99, y), qRgb(0, 0, 0));
    }
    // The inside starts at pixel (1, 1) and shows picture rows from position 4, after four one-row
    // ticks.
    ExpectRows(shown, 1, 58, 1, 98, 4, 350);
}

// With no picture set, the banner is filled edge to edge with its own colour, from corner (0, 0)
// to corner (79, 79) of the default size.
TEST_F(BannerTest, EmptyPictureShowsTheBannerColour) {
    TBMScroll banner(nullptr);
    banner.SetBorderStyle(bsNone);
    banner.SetColor(QColor(10, 200, 30));
    banner.show();
    const QImage shown = banner.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(10, 200, 30));
    EXPECT_EQ(shown.pixel(79, 79), qRgb(10, 200, 30));
}

} // namespace
