/*
 * Drives the wood-selection window through its own controls and checks what it shows, what it
 * keeps in WoodSelection, which message boxes it raises and what it prints. Every test opens the
 * window from Form1 after the working-window fixture's setup, and a test that tries several cases
 * calls Restart before each one. Charts are written to WoodChartFileName before Compute (BtDo) is
 * pressed, so each lookup reads the file that test just left. Boxes are read back from Boxes() and
 * printed text from a ScopedRecordingPrinter. Most tests check one rule: the result panel, its
 * edits and an enabled Print appear only beside the choices that found them.
 */
#include "working_fixture.h"

#include "recorders.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/printer.h"
#include "selection/wood.h"
#include "windows/bois.h"
#include "windows/main.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <functional>

namespace {

class WoodWindow : public WorkingWindowTest {
protected:
    // Opens the window the way the main window's Wood button does, then waits until it is exposed
    // so that later clicks, key presses and focus checks reach a shown window; if it never shows,
    // the assertion ends the test here.
    void SetUp() override {
        WorkingWindowTest::SetUp();
        Form1->WoodClick();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FrWood));
    }

    // The windows made afresh, within a test that tries several cases.
    void Restart() {
        // Unlike SetUp, this does not wait for exposure; the cases that follow only press buttons
        // and read values.
        WorkingWindowTest::SetUp();
        Form1->WoodClick();
    }

    // Of the two records, only the second ("55-60#", "11/32") is the answer for the start choices,
    // as ComputeShowsTheAnswerAndOnlyAnAnswerMayBePrinted shows. `tail` passes to WriteChart
    // unchanged.
    static void WriteWoodChart(std::size_t tail = 0) {
        WriteChart(WoodChartFileName, WoodLayout, {{"2310", "80-85#", "23/64"}, {"286", "55-60#", "11/32"}},
                   tail);
    }

    // The point of a scroll bar part, for a click there.
    static QPoint PartOf(QScrollBar* bar, QStyle::SubControl part) {
        // The option copies the bar's present range, steps and thumb position, so the style places
        // each part where it is now. The step lambdas call this at click time because the page
        // areas move with the thumb.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    }
};

// The window shows what its creation left in it.
TEST_F(WoodWindow, FirstShowingHasTheStartValues) {
    // These values are read before any user input, so they come only from the window's creation
    // and its first showing.
    EXPECT_EQ(FrWood->LabBWChoice->Caption(), "64 Lbs");
    EXPECT_EQ(FrWood->LabBW->Caption(), "64 Lbs");
    EXPECT_EQ(FrWood->BowWeight->value(), 64);
    EXPECT_EQ(FrWood->ArrowLength->ItemIndex(), 5);
    EXPECT_EQ(FrWood->LabAL->Caption(), "28  Inches");
    EXPECT_EQ(FrWood->BowType->ItemIndex(), 2);
    EXPECT_EQ(FrWood->LabBT->Caption(), "Recurve");
    EXPECT_EQ(FrWood->WoodSelection.BowWeight, 64);
    EXPECT_EQ(FrWood->WoodSelection.ArrowLengthIndex, 5);
    EXPECT_EQ(FrWood->WoodSelection.BowTypeIndex, 2);
    EXPECT_FALSE(FrWood->PResult->isVisible());
    EXPECT_FALSE(FrWood->Imprim->isEnabled());
    EXPECT_TRUE(FrWood->shaft->text().isEmpty());
    EXPECT_TRUE(FrWood->Spine->text().isEmpty());
    EXPECT_EQ(FrWood->Chart().FileName(), "QUILLMAR.DA1");

    // BtDo has the focus first. Tab runs BtDo, (Imprim disabled and the result edits hidden are passed over),
    // Sortie, the choices, BHelp.
    FrWood->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FrWood));
    // The first check needs the window active; BtDo must hold the focus already, before the test
    // gives it the focus itself.
    EXPECT_EQ(QApplication::focusWidget(), FrWood->BtDo);
    FrWood->BtDo->setFocus();
    QStringList order{FrWood->focusWidget()->objectName()};
    // Five Tabs from BtDo yield six names in all, ending at BHelp.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"BtDo", "Sortie", "BowWeight", "ArrowLength", "BowType", "BHelp"}));
}

// From the start weight of 64, a page step moves 10 and an arrow moves 1: 64 → 74 → 75 → 74 → 64.
// End and Home reach 99 and 40, and further steps at either end leave the weight where it is.
TEST_F(WoodWindow, ScrollBarStepsAndEndsEchoTheWeight) {
    QScrollBar* bar = FrWood->BowWeight;
    struct Step {
        const char* what;
        std::function<void()> act;
        int weight;
    };
    // The steps run in this order, and each expected weight depends on the step before it.
    const std::vector<Step> steps{
        {"track right of the thumb",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddPage)); }, 74},
        {"right arrow",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddLine)); }, 75},
        {"left arrow",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarSubLine)); }, 74},
        {"track left of the thumb",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarSubPage)); }, 64},
        {"to the right end", [&] { QTest::keyClick(bar, Qt::Key_End); }, 99},
        {"right arrow at the end",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddLine)); }, 99},
        {"track at the right end", [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }, 99},
        {"to the left end", [&] { QTest::keyClick(bar, Qt::Key_Home); }, 40},
        {"left arrow at the end",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarSubLine)); }, 40},
    };
    // The weight and both captions must agree after every step, so no way of moving the bar may
    // skip an echo.
    for (const Step& step : steps) {
        step.act();
        const QString text = QString::number(step.weight) + " Lbs";
        EXPECT_EQ(FrWood->WoodSelection.BowWeight, step.weight) << step.what;
        EXPECT_EQ(FrWood->LabBWChoice->Caption(), text) << step.what;
        EXPECT_EQ(FrWood->LabBW->Caption(), text) << step.what;
    }
}

TEST_F(WoodWindow, ListsAnswerTheUserNotTheProgram) {
    // Index 0 shows 23 inches, while the start index 5 shows 28.
    ClickItem(FrWood->ArrowLength, 0);
    EXPECT_EQ(FrWood->WoodSelection.ArrowLengthIndex, 0);
    EXPECT_EQ(FrWood->LabAL->Caption(), "23  Inches");
    FrWood->BowType->setFocus();
    // With the focus on the list, Up moves the bow type from the start index 2 to 1, just as a
    // click would.
    QTest::keyClick(FrWood->BowType, Qt::Key_Up);
    EXPECT_EQ(FrWood->WoodSelection.BowTypeIndex, 1);
    EXPECT_EQ(FrWood->LabBT->Caption(), "Longbow with Sight Window");
    ClickItem(FrWood->BowType, 0);
    EXPECT_EQ(FrWood->LabBT->Caption(), "Longbow without Sight Window");

    // A choice set by the program runs no handler: the selection and its echo stay.
    FrWood->ArrowLength->SetItemIndex(7);
    FrWood->BowType->SetItemIndex(2);
    // Both lists now show other items, yet the selection and the arrow-length echo still hold the
    // values chosen by the user.
    EXPECT_EQ(FrWood->WoodSelection.ArrowLengthIndex, 0);
    EXPECT_EQ(FrWood->LabAL->Caption(), "23  Inches");
    EXPECT_EQ(FrWood->WoodSelection.BowTypeIndex, 0);
}

TEST_F(WoodWindow, ComputeShowsTheAnswerAndOnlyAnAnswerMayBePrinted) {
    WriteWoodChart();
    // With the two-record chart, the start choices find the second record and raise no box.
    Press(FrWood->BtDo);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(FrWood->PResult->isVisible());
    EXPECT_EQ(FrWood->shaft->text(), "11/32");
    EXPECT_EQ(FrWood->Spine->text(), "55-60#");
    EXPECT_TRUE(FrWood->Imprim->isEnabled());

    // A new choice takes the answer away: the echo never stands beside an answer for other choices.
    QTest::keyClick(FrWood->BowWeight, Qt::Key_Home);
    EXPECT_EQ(FrWood->LabBW->Caption(), "40 Lbs");
    EXPECT_FALSE(FrWood->PResult->isVisible());
    EXPECT_TRUE(FrWood->shaft->text().isEmpty());
    EXPECT_TRUE(FrWood->Spine->text().isEmpty());
    EXPECT_FALSE(FrWood->Imprim->isEnabled());

    // No record for 40 lb: the warning, and still no answer.
    Press(FrWood->BtDo);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].call, RecordingMessageSink::Call::MessageDlg);
    EXPECT_EQ(Boxes()[0].kind, TMsgDlgType::mtWarning);
    EXPECT_EQ(Boxes()[0].text, "Sorry, not available for 40 Lbs Weight Bow and 28'' Arrow Length");
    EXPECT_FALSE(FrWood->PResult->isVisible());
    EXPECT_FALSE(FrWood->Imprim->isEnabled());

    // Back to 64 lb and Compute: the answer again; Close hides it and disables Print; reopening keeps
    // the choices.
    QTest::keyClick(FrWood->BowWeight, Qt::Key_PageDown);
    QTest::keyClick(FrWood->BowWeight, Qt::Key_PageDown);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(FrWood->BowWeight, Qt::Key_Right);
    ASSERT_EQ(FrWood->WoodSelection.BowWeight, 64);
    EXPECT_FALSE(FrWood->PResult->isVisible()); // the same choices again are not a Compute
    Press(FrWood->BtDo);
    EXPECT_TRUE(FrWood->PResult->isVisible());
    // Sortie hides the wood window and brings back Form1. Opening it again shows the kept choices
    // without the answer.
    Press(FrWood->Sortie);
    EXPECT_FALSE(FrWood->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    Form1->WoodClick();
    EXPECT_FALSE(FrWood->PResult->isVisible());
    EXPECT_FALSE(FrWood->Imprim->isEnabled());
    EXPECT_EQ(FrWood->LabBW->Caption(), "64 Lbs");
    EXPECT_EQ(FrWood->WoodSelection.BowWeight, 64);
}

// A lookup that finds no answer leaves Print as it was: disabled here, so nothing but an answer prints.
TEST_F(WoodWindow, ComputeWithoutAnAnswerLeavesPrintAsItWas) {
    // Chart prepares the file after any earlier one has been removed. Call separates the dialog
    // boxes (warnings and errors) from the boxes raised by a failed read (ShowException).
    struct Case {
        const char* What;
        std::function<void()> Chart;
        RecordingMessageSink::Call Call;
        QString Caption;
        QString Text;
    };
    const std::vector<Case> cases{
        {.What = "no record",
         .Chart =
             [] {
                 // One record, and not the one for 64 lb and 28 inches.
                 WriteChart(WoodChartFileName, WoodLayout, {{"2310", "80-85#", "23/64"}});
             },
         .Call = RecordingMessageSink::Call::MessageDlg,
         .Caption = "Avertissement",
         .Text = "Sorry, not available for 64 Lbs Weight Bow and 28'' Arrow Length"},
        {.What = "no chart file",
         .Chart = [] {},
         .Call = RecordingMessageSink::Call::MessageDlg,
         .Caption = "Erreur",
         .Text = "File QUILLMAR.DA1 not Found!"},
        {.What = "partial last record",
         .Chart =
             [] {
                 WriteWoodChart(0);
                 // Cut to 27 bytes, the file ends partway through its last record.
                 std::filesystem::resize_file(WoodChartFileName, 27);
             },
         .Call = RecordingMessageSink::Call::ShowException,
         .Caption = "QUILLMAR32",
         .Text = "Erreur E/S 100 (QUILLMAR.DA1)."},
        {.What = "0xFF bytes",
         .Chart = [] { WriteDamagedChart(WoodChartFileName, false); },
         .Call = RecordingMessageSink::Call::ShowException,
         .Caption = "QUILLMAR32",
         .Text = "Erreur E/S 100 (QUILLMAR.DA1)."},
        {.What = "a file over the bound",
         .Chart = [] { WriteDamagedChart(WoodChartFileName, true); },
         .Call = RecordingMessageSink::Call::ShowException,
         .Caption = "QUILLMAR32",
         .Text = "Erreur E/S 100 (QUILLMAR.DA1)."},
        {.What = "empty chart",
         .Chart = [] { WriteChart(WoodChartFileName, WoodLayout, {}); },
         .Call = RecordingMessageSink::Call::MessageDlg,
         .Caption = "Avertissement",
         .Text = "Sorry, not available for 64 Lbs Weight Bow and 28'' Arrow Length"},
    };
    // Each case gets fresh windows and a removed chart, so "no chart file" sees none. Boxes are
    // cleared after setup, so only the box from this Compute is counted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Restart();
        std::filesystem::remove(WoodChartFileName);
        c.Chart();
        Boxes().clear();
        Press(FrWood->BtDo);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].call, c.Call);
        EXPECT_EQ(Boxes()[0].caption, c.Caption);
        EXPECT_EQ(Boxes()[0].text, c.Text);
        EXPECT_FALSE(FrWood->Imprim->isEnabled());
        EXPECT_FALSE(FrWood->PResult->isVisible());
    }
}

TEST_F(WoodWindow, TitleBarCloseDoesWhatCloseDoes) {
    WriteWoodChart();
    Press(FrWood->BtDo);
    ASSERT_TRUE(FrWood->Imprim->isEnabled());
    // Closing from the title bar must hide the answer and disable Print, just as Sortie does.
    FrWood->close();
    EXPECT_FALSE(FrWood->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(FrWood->PResult->isVisible());
    EXPECT_FALSE(FrWood->Imprim->isEnabled());
}

TEST_F(WoodWindow, KeyboardAloneComputes) {
    WriteWoodChart();
    FrWood->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FrWood));
    FrWood->BowWeight->setFocus();
    // Right then Left counts as a change and returns the weight to 64, so the start chart still
    // finds its answer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), FrWood->ArrowLength);
    // Alt+O, sent to the window, must reach Compute: PResult becoming visible and the spine filled
    // in show that it did.
    QTest::keyClick(FrWood, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(FrWood->PResult->isVisible());
    EXPECT_EQ(FrWood->Spine->text(), "55-60#");
}

// Print writes the report of the answer shown, then waits for the next answer; a refused job leaves
// Print enabled for another try.
TEST_F(WoodWindow, PrintReportsTheAnswerOnce) {
    WriteWoodChart();
    Press(FrWood->BtDo);
    ScopedRecordingPrinter printer;

    // The refused job is reported through ShowException, and Print stays enabled for another try.
    printer->RefuseAt = TRecordingPrinter::Refuse::BeginDoc;
    Press(FrWood->Imprim);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].call, RecordingMessageSink::Call::ShowException);
    EXPECT_TRUE(FrWood->Imprim->isEnabled());

    // Once the job goes through, exactly one document ends, Print is disabled and its caption goes
    // back to "&Print".
    printer->RefuseAt = TRecordingPrinter::Refuse::Nothing;
    Press(FrWood->Imprim);
    const QStringList texts = PrintedTexts(*printer);
    EXPECT_TRUE(texts.contains("Your Bow Weight: 64"));
    EXPECT_TRUE(texts.contains("Your Arrow Length: 28"));
    EXPECT_TRUE(texts.contains("Your Bow Type: Recurve"));
    EXPECT_TRUE(texts.contains(" Your Spine calculated:   55-60#"));
    EXPECT_TRUE(texts.contains(" Your Shaft calculated:   11/32"));
    EXPECT_EQ(printer->Ended, 1);
    EXPECT_FALSE(FrWood->Imprim->isEnabled());
    EXPECT_EQ(FrWood->Imprim->text(), "&Print");
}

// What is on screen and what Print prints are the same pair at every moment. Whatever happens after a
// Compute that found an answer (a choice changed, a lookup that finds nothing, the chart gone or
// damaged, the window closed), the answer goes from the panel and Print goes with it; the next Compute
// that finds an answer shows and prints that answer beside its own choices.
TEST_F(WoodWindow, AnAnswerIsShownAndPrintedOnlyBesideItsChoices) {
    struct Case {
        const char* What;
        std::function<void()> Then; // after a Compute at 29 inches that found 296
        QStringList Boxes;          // captions in turn
    };
    const std::vector<Case> cases{
        {.What = "bow weight moved", .Then = [] { FrWood->BowWeight->setValue(80); }, .Boxes = {}},
        {.What = "arrow length chosen anew", .Then = [] { ClickItem(FrWood->ArrowLength, 0); }, .Boxes = {}},
        {.What = "bow type chosen anew", .Then = [] { ClickItem(FrWood->BowType, 0); }, .Boxes = {}},
        {.What = "not available",
         .Then =
             [] {
                 ClickItem(FrWood->ArrowLength, 5);
                 Press(FrWood->BtDo);
             },
         .Boxes = {"Avertissement"}},
        {.What = "chart gone",
         .Then =
             [] {
                 std::filesystem::remove(WoodChartFileName);
                 Press(FrWood->BtDo);
             },
         .Boxes = {"Erreur"}},
        {.What = "chart damaged",
         .Then =
             [] {
                 // Cut inside its first record: the read fails before any record is whole.
                 std::filesystem::resize_file(WoodChartFileName, 15);
                 Press(FrWood->BtDo);
             },
         .Boxes = {"QUILLMAR32"}},
        {.What = "window closed and reopened",
         .Then =
             [] {
                 Press(FrWood->Sortie);
                 Form1->WoodClick();
             },
         .Boxes = {}},
        {.What = "title bar close and reopened",
         .Then =
             [] {
                 FrWood->close();
                 Form1->WoodClick();
             },
         .Boxes = {}},
    };
    // Only the first record answers 64 lb at 29 inches (ArrowLength index 6, as the printed "Your
    // Arrow Length: 29" shows). At 28 inches nothing matches, and the last record belongs to other
    // choices.
    const std::vector<std::vector<std::string>> chart{
        {"296", "70-75#", "5/16"}, {"2810", "95-100#", "23/64"}, {"2310", "110-115", "23/64"}};
    // Each case starts from fresh windows and a newly written chart. It must find the 29-inch
    // answer before c.Then acts, so every case removes an answer that was really shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Restart();
        Boxes().clear();
        // No record for 28 inches at 64 lb; the last record of the file is another answer.
        WriteChart(WoodChartFileName, WoodLayout, chart);
        ClickItem(FrWood->ArrowLength, 6);
        Press(FrWood->BtDo);
        ASSERT_TRUE(Boxes().empty());
        ASSERT_TRUE(FrWood->PResult->isVisible());
        c.Then();
        // Captions are gathered in the order the boxes came, to compare with the case's list.
        QStringList captions;
        for (const auto& box : Boxes())
            captions << box.caption;
        EXPECT_EQ(captions, c.Boxes);

        // Nothing on screen, nothing to print.
        EXPECT_FALSE(FrWood->PResult->isVisible());
        EXPECT_TRUE(FrWood->shaft->text().isEmpty());
        EXPECT_TRUE(FrWood->Spine->text().isEmpty());
        EXPECT_FALSE(FrWood->Imprim->isEnabled());
        {
            // This printer lives only inside the block, so it is gone before the second one is
            // made. Begun staying 0 shows that pressing the disabled Print started no job.
            ScopedRecordingPrinter printer;
            Press(FrWood->Imprim);
            EXPECT_EQ(printer->Begun, 0);
        }

        // The next answer found is shown and printed beside its own choices.
        WriteChart(WoodChartFileName, WoodLayout, chart);
        // All three choices are set again, because a case may have changed any of them.
        FrWood->BowWeight->setValue(64);
        ClickItem(FrWood->ArrowLength, 6);
        ClickItem(FrWood->BowType, 2);
        Press(FrWood->BtDo);
        EXPECT_TRUE(FrWood->PResult->isVisible());
        EXPECT_EQ(FrWood->Spine->text(), "70-75#");
        EXPECT_EQ(FrWood->shaft->text(), "5/16");
        ASSERT_TRUE(FrWood->Imprim->isEnabled());
        ScopedRecordingPrinter printer;
        Press(FrWood->Imprim);
        const QStringList texts = PrintedTexts(*printer);
        // The first three printed texts are skipped. The rest must be exactly these five, in
        // order, naming the choices that found this answer.
        EXPECT_EQ(texts.mid(3),
                  (QStringList{"Your Bow Weight: 64", "Your Arrow Length: 29", "Your Bow Type: Recurve",
                               " Your Spine calculated:   70-75#", " Your Shaft calculated:   5/16"}));
    }
}

} // namespace
