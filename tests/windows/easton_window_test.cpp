#include "working_fixture.h"

#include "controls/Label3d.h"
#include "recorders.h"
#include "platform/cursors.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/printer.h"
#include "selection/amo.h"
#include "selection/easton.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/main.h"

#include <QAccessible>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <functional>
#include <map>

namespace {

QString AmoText(const char* minWeight) {
    return QStringLiteral("AMO Minimum Arrow Weight (Include all components) : ") + minWeight + " grs";
}

// An Easton record whose 21 texts are "<tag>S1", "<tag>M1", "<tag>W1", ... "<tag>W7".
std::vector<std::string> EastonRecord(const std::string& key, const std::string& tag) {
    std::vector<std::string> fields{key};
    for (int row = 1; row <= 7; ++row)
        for (const char* kind : {"S", "M", "W"})
            fields.push_back(tag + kind + std::to_string(row));
    return fields;
}

class EastonWindow : public WorkingWindowTest {
protected:
    void SetUp() override {
        WorkingWindowTest::SetUp();
        Form1->BtEastonClick();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Easton));
    }

    // The windows made afresh, within a test that tries several cases.
    void Restart() {
        WorkingWindowTest::SetUp();
        Form1->BtEastonClick();
    }

    static QStringList ChartTexts() {
        QStringList texts{Result->Code->Caption()};
        for (TLabel* label : Result->ChartLabels())
            texts << label->Caption();
        return texts;
    }

    static QStringList RecordTexts(const std::string& key, const std::string& tag) {
        QStringList texts;
        for (const std::string& field : EastonRecord(key, tag))
            texts << QString::fromStdString(field);
        return texts;
    }

    static QStringList EmptyChart() { return QStringList(22, QString()); }

    static QStringList Echo() {
        return {Result->LTypeBow->Caption(),  Result->LBowWeight->Caption(),  Result->LArrowLen->Caption(),
                Result->LBHWeight->Caption(), Result->LFastFlight->Caption(), Result->LRelease->Caption(),
                Result->LOverDraw->Caption(), Result->LOVDn->Caption(),       Result->LOver->Caption()};
    }

    static QStringList Summary() {
        return {Easton->LabBT->Caption(),  Easton->LabBW->Caption(), Easton->LabAL->Caption(),
                Easton->LabBHW->Caption(), Easton->LabFF->Caption(), Easton->LabRL->Caption(),
                Easton->LabOVD->Caption()};
    }

    // The default choices' keys: chart 287, AMO 286.
    static void WriteCharts() {
        WriteChart(EastonChartFileName, EastonLayout,
                   {EastonRecord("287", "A"), EastonRecord("2310", "X"), EastonRecord("287", "B")});
        WriteChart(AmoChartFileName, AmoLayout, {{"286", "300"}, {"2310", "999"}, {"286", "310"}});
    }
};

// Both windows show what their creation left in them.
TEST_F(EastonWindow, FirstShowingHasTheStartValuesAndTheChartItsDesignCaptions) {
    EXPECT_EQ(Summary(),
              (QStringList{"Recurve or Longbow", "64 Lbs", "28\"", "115 to 135 grs.", "Yes", "No", "No"}));
    EXPECT_EQ(Easton->LabBWDisplay->Caption(), "64 Lbs");
    EXPECT_EQ(Easton->SBBowWeight->minimum(), 29);
    EXPECT_EQ(Easton->SBBowWeight->maximum(), 88);
    EXPECT_EQ(Easton->SBBowWeight->value(), 64);
    EXPECT_EQ(Easton->LBBowtype->ItemIndex(), 0);
    EXPECT_EQ(Easton->LBArrowlen->ItemIndex(), 5);
    EXPECT_EQ(Easton->LBBroad->ItemIndex(), 2);
    EXPECT_EQ(Easton->RGFastFlight->ItemIndex(), 0);
    EXPECT_EQ(Easton->RGRelease->ItemIndex(), 0);
    EXPECT_EQ(Easton->RGOverdraw->ItemIndex(), 0);
    EXPECT_EQ(Easton->RGOver->ItemIndex(), 0);
    EXPECT_FALSE(Easton->RGOver->isEnabled());
    EXPECT_FALSE(Easton->LBOverdraw->isEnabled());
    EXPECT_EQ(Easton->LBOverdraw->ItemIndex(), -1);
    EXPECT_TRUE(Easton->Image1->isVisible());
    EXPECT_FALSE(Easton->Image2->isVisible());
    const EastonSelection start;
    const EastonSelection& now = Easton->EastonSelection;
    EXPECT_EQ(std::tie(now.BowType, now.BowWeight, now.ArrowLengthIndex, now.BroadheadClass,
                       now.FastFlightItem, now.ReleaseItem, now.OverdrawItem, now.OverdrawAmount,
                       now.ShortBowItem),
              std::tie(start.BowType, start.BowWeight, start.ArrowLengthIndex, start.BroadheadClass,
                       start.FastFlightItem, start.ReleaseItem, start.OverdrawItem, start.OverdrawAmount,
                       start.ShortBowItem));

    // The hand, pointing with its index finger, over the five choice controls.
    EXPECT_EQ(Screen().Cursor(5).hotSpot(), QPoint(2, 1));
    for (QWidget* control : std::initializer_list<QWidget*>{
             Easton->SBBowWeight, Easton->LBBowtype, Easton->LBArrowlen, Easton->LBBroad, Easton->LBOverdraw})
        EXPECT_EQ(ControlCursor(control), 5) << control->objectName().toStdString();

    QStringList design{"Code"};
    for (int row = 1; row <= 7; ++row)
        design << QString("Shaft%1").arg(row) << QString("Model%1").arg(row) << QString("Weight%1").arg(row);
    EXPECT_EQ(ChartTexts(), design);
    EXPECT_EQ(Echo(), (QStringList{"LTypeBow", "LBowWeight", "LArrowLen", "LBHWeight", "LFF", "LRel", "LOV",
                                   "LO", "LOver"}));
    EXPECT_EQ(Result->LAmo->Caption(), "LAmo");
    EXPECT_FALSE(Result->Code->isVisibleTo(Result));
}

// Changing the bow type or the broadhead sets new bounds; a weight outside them moves to the nearest
// one and both weight labels follow.
TEST_F(EastonWindow, BowWeightBoundsFollowBowTypeAndBroadhead) {
    struct Case {
        const char* What;
        int BowType, Broadhead, Weight; // set in this order, by the user
        int ClickBowType;               // then this bow type is clicked
        int Minimum, Maximum, Result;
    };
    const std::vector<Case> cases{
        {.What = "recurve with the heaviest heads to a round wheel: up to its minimum",
         .BowType = 0,
         .Broadhead = 3,
         .Weight = 30,
         .ClickBowType = 1,
         .Minimum = 41,
         .Maximum = 103,
         .Result = 41},
        {.What = "heaviest round wheel to a recurve: down to its maximum",
         .BowType = 1,
         .Broadhead = 0,
         .Weight = 112,
         .ClickBowType = 0,
         .Minimum = 35,
         .Maximum = 94,
         .Result = 94},
        {.What = "soft cam to hard cam within the bounds: unchanged",
         .BowType = 2,
         .Broadhead = 1,
         .Weight = 70,
         .ClickBowType = 3,
         .Minimum = 37,
         .Maximum = 97,
         .Result = 70},
        {.What = "hard cam to soft cam: up to its minimum",
         .BowType = 3,
         .Broadhead = 2,
         .Weight = 34,
         .ClickBowType = 2,
         .Minimum = 39,
         .Maximum = 100,
         .Result = 39},
        {.What = "recurve at its top to a hard cam: unchanged",
         .BowType = 0,
         .Broadhead = 0,
         .Weight = 94,
         .ClickBowType = 3,
         .Minimum = 40,
         .Maximum = 100,
         .Result = 94},
        {.What = "round wheel to a recurve with the heaviest heads: down to its maximum",
         .BowType = 1,
         .Broadhead = 3,
         .Weight = 103,
         .ClickBowType = 0,
         .Minimum = 26,
         .Maximum = 85,
         .Result = 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Restart();
        ClickItem(Easton->LBBowtype, c.BowType);
        ClickItem(Easton->LBBroad, c.Broadhead);
        Easton->SBBowWeight->setValue(c.Weight);
        ASSERT_EQ(Easton->EastonSelection.BowWeight, c.Weight);
        ClickItem(Easton->LBBowtype, c.ClickBowType);
        const QString text = QString::number(c.Result) + " Lbs";
        EXPECT_EQ(Easton->SBBowWeight->minimum(), c.Minimum);
        EXPECT_EQ(Easton->SBBowWeight->maximum(), c.Maximum);
        EXPECT_EQ(Easton->EastonSelection.BowWeight, c.Result);
        EXPECT_EQ(Easton->LabBW->Caption(), text);
        EXPECT_EQ(Easton->LabBWDisplay->Caption(), text);
    }

    // The broadhead moves the bounds as well, and keeps the short-bow group as it was.
    Restart();
    ClickItem(Easton->LBBowtype, 1);
    ASSERT_TRUE(Easton->RGOver->isEnabled());
    Easton->SBBowWeight->setValue(50);
    ClickItem(Easton->LBBroad, 0);
    EXPECT_EQ(Easton->EastonSelection.BowWeight, 50);
    EXPECT_TRUE(Easton->RGOver->isEnabled());
    ClickItem(Easton->LBBroad, 2);
    EXPECT_EQ(Easton->SBBowWeight->minimum(), 44);
    EXPECT_EQ(Easton->EastonSelection.BowWeight, 50);
    ClickItem(Easton->LBBowtype, 0);
    EXPECT_FALSE(Easton->RGOver->isEnabled());
    EXPECT_EQ(Easton->SBBowWeight->pageStep(), 5);
}

TEST_F(EastonWindow, OverdrawAndAmountEchoes) {
    ClickRadio(Easton->RGOverdraw, 1);
    EXPECT_EQ(Easton->LabOVD->Caption(), "Yes");
    EXPECT_TRUE(Easton->LBOverdraw->isEnabled());
    ClickItem(Easton->LBOverdraw, 2);
    EXPECT_EQ(Easton->LabOVD->Caption(), "3\"");
    EXPECT_EQ(Easton->EastonSelection.OverdrawAmount, 2);
    ClickRadio(Easton->RGOverdraw, 0);
    EXPECT_EQ(Easton->LabOVD->Caption(), "No");
    EXPECT_FALSE(Easton->LBOverdraw->isEnabled());
    EXPECT_EQ(Easton->LBOverdraw->ItemIndex(), 2);
    ClickRadio(Easton->RGOverdraw, 1);
    EXPECT_EQ(Easton->LabOVD->Caption(), "Yes");
    EXPECT_EQ(Easton->EastonSelection.OverdrawAmount, 2);

    // The other groups echo their items; the short-bow group echoes nothing.
    ClickRadio(Easton->RGFastFlight, 1);
    ClickRadio(Easton->RGRelease, 1);
    ClickItem(Easton->LBArrowlen, 10);
    ClickItem(Easton->LBBowtype, 3);
    ClickRadio(Easton->RGOver, 1);
    EXPECT_EQ(Summary(),
              (QStringList{"Compound Hard Cam", "64 Lbs", "33\"", "115 to 135 grs.", "No", "Yes", "Yes"}));
    EXPECT_EQ(Easton->EastonSelection.ShortBowItem, 1);
    EXPECT_EQ(Easton->EastonSelection.FastFlightItem, 1);
    EXPECT_EQ(Easton->EastonSelection.ReleaseItem, 1);
}

TEST_F(EastonWindow, Image1ResetsAllButTheAmountAndItsDoubleClickShowsThePortrait) {
    ClickItem(Easton->LBBowtype, 2);
    ClickItem(Easton->LBBroad, 0);
    ClickItem(Easton->LBArrowlen, 1);
    ClickRadio(Easton->RGOverdraw, 1);
    ClickItem(Easton->LBOverdraw, 3);
    ClickRadio(Easton->RGOver, 1);
    ClickRadio(Easton->RGFastFlight, 1);

    QTest::mouseClick(Easton->Image1, Qt::LeftButton);
    EXPECT_EQ(Summary(),
              (QStringList{"Recurve or Longbow", "64 Lbs", "28\"", "115 to 135 grs.", "Yes", "No", "No"}));
    EXPECT_EQ(Easton->EastonSelection.OverdrawAmount, 3);
    EXPECT_EQ(Easton->LBOverdraw->ItemIndex(), 3);
    EXPECT_EQ(Easton->EastonSelection.ShortBowItem, 0);
    EXPECT_FALSE(Easton->LBOverdraw->isEnabled());
    EXPECT_FALSE(Easton->RGOver->isEnabled());
    EXPECT_FALSE(Easton->Image2->isVisible());

    // A double click is a click, then the portrait; a click on the portrait hides it.
    ClickItem(Easton->LBArrowlen, 0);
    DoubleClick(Easton->Image1);
    EXPECT_EQ(Easton->LabAL->Caption(), "28\"");
    EXPECT_TRUE(Easton->Image2->isVisible());
    QTest::mouseClick(Easton->Image2, Qt::LeftButton);
    EXPECT_FALSE(Easton->Image2->isVisible());

    // Close with the portrait shown hides it; the choices stay for the next visit.
    DoubleClick(Easton->Image1);
    ClickItem(Easton->LBArrowlen, 8);
    Easton->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Easton));
    QTest::keyClick(Easton, Qt::Key_Escape);
    EXPECT_FALSE(Easton->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    Form1->BtEastonClick();
    EXPECT_FALSE(Easton->Image2->isVisible());
    EXPECT_TRUE(Easton->Image1->isVisible());
    EXPECT_EQ(Easton->LabAL->Caption(), "31\"");
    EXPECT_EQ(Easton->LBArrowlen->ItemIndex(), 8);
}

TEST_F(EastonWindow, ComputeEchoesTheChoicesAndShowsTheLastMatchingRecords) {
    WriteCharts();
    Press(Easton->Compute);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Easton->ChartKeyText, "287");
    EXPECT_EQ(Easton->AmoKeyText, "286");
    EXPECT_TRUE(Result->isVisible());
    EXPECT_EQ(Echo(), (QStringList{"Recurve or Longbow", "64 Lbs", "28\"", "115 to 135 grs.", "Yes", "No",
                                   "No", "", "No"}));
    EXPECT_EQ(ChartTexts(), RecordTexts("287", "B"));
    EXPECT_EQ(Result->LAmo->Caption(), AmoText("310"));

    // Echo of an overdraw on a recurve: shown though it does not change the weight; an amount never
    // clicked is the first one.
    struct Case {
        int amountClicked; // -1: none
        QString overdraw;
    };
    for (const Case& c : std::vector<Case>{{-1, "1\""}, {4, "5\""}}) {
        Restart();
        ClickRadio(Easton->RGOverdraw, 1);
        if (c.amountClicked >= 0)
            ClickItem(Easton->LBOverdraw, c.amountClicked);
        Press(Easton->Compute);
        EXPECT_EQ(Result->LOverDraw->Caption(), "Yes");
        EXPECT_EQ(Result->LOVDn->Caption(), c.overdraw);
        EXPECT_EQ(Easton->ChartKeyText, "287");
    }
}

// The boxes in turn, with whether the chart window was shown when each came up. Answering a box gives
// the activation back to the window that asked, as a window manager does: the Easton window.
class ShownRecorder : public RecordingMessageSink {
public:
    std::vector<bool> ChartShown;
    int MessageBox(const QString& text, const QString& caption, int flags) override {
        Answered();
        return RecordingMessageSink::MessageBox(text, caption, flags);
    }
    void ShowException(const QString& text, const QString& caption) override {
        Answered();
        RecordingMessageSink::ShowException(text, caption);
    }

private:
    void Answered() {
        ChartShown.push_back(Result->isVisible());
        Easton->raise();
        Easton->activateWindow();
        QApplication::setActiveWindow(Easton);
    }
};

// An answer is shown and printed only beside the choices it was computed for: whatever follows a
// Compute that found everything (a changed choice, no record, a missing or damaged chart), the chart
// window never shows or prints rows or an AMO line of an earlier Compute beside newer choices, a
// chart with no rows has nothing to print, and a Compute that shows the chart window leaves it in
// front whatever boxes came on the way.
TEST_F(EastonWindow, AnAnswerIsShownAndPrintedOnlyBesideItsChoices) {
    struct Case {
        const char* What;
        std::function<void()> Then; // after the first Compute, with the chart window left open
        bool ComputeAgain;
        std::vector<QString> Boxes; // captions in turn
        std::vector<bool> ChartShown;
        QString ArrowLength; // the echo
        bool Rows;           // the found record's rows, or an empty chart
        QString Amo;
        bool InFront; // the chart window active at the end
    };
    const std::vector<Case> cases{
        {.What = "choices changed after Compute",
         .Then =
             [] {
                 ClickItem(Easton->LBArrowlen, 0);
                 ClickItem(Easton->LBBowtype, 2);
                 ClickRadio(Easton->RGRelease, 1);
             },
         .ComputeAgain = false,
         .Boxes = {},
         .ChartShown = {},
         .ArrowLength = "28\"",
         .Rows = true,
         .Amo = AmoText("310"),
         .InFront = false},
        {.What = "found again",
         .Then = [] {},
         .ComputeAgain = true,
         .Boxes = {},
         .ChartShown = {},
         .ArrowLength = "28\"",
         .Rows = true,
         .Amo = AmoText("310"),
         .InFront = true},
        {.What = "no record",
         .Then = [] { ClickItem(Easton->LBArrowlen, 0); },
         .ComputeAgain = true,
         .Boxes = {"Sorry"},
         .ChartShown = {true},
         .ArrowLength = "23\"",
         .Rows = false,
         .Amo = "",
         .InFront = false},
        {.What = "no QUILLMAR.DA2",
         .Then = [] { std::filesystem::remove(EastonChartFileName); },
         .ComputeAgain = true,
         .Boxes = {"File *.DA2 not found"},
         .ChartShown = {true},
         .ArrowLength = "28\"",
         .Rows = false,
         .Amo = AmoText("310"),
         .InFront = true},
        {.What = "no QUILLMAR.DA3",
         .Then = [] { std::filesystem::remove(AmoChartFileName); },
         .ComputeAgain = true,
         .Boxes = {"File *.DA3 not found"},
         .ChartShown = {true},
         .ArrowLength = "28\"",
         .Rows = true,
         .Amo = "",
         .InFront = true},
        {.What = "neither chart",
         .Then =
             [] {
                 std::filesystem::remove(EastonChartFileName);
                 std::filesystem::remove(AmoChartFileName);
             },
         .ComputeAgain = true,
         .Boxes = {"File *.DA2 not found", "File *.DA3 not found"},
         .ChartShown = {true, true},
         .ArrowLength = "28\"",
         .Rows = false,
         .Amo = "",
         .InFront = true},
        {.What = "a damaged QUILLMAR.DA2 without the record",
         .Then =
             [] {
                 WriteChart(EastonChartFileName, EastonLayout, {EastonRecord("2310", "X")}, 100);
                 ClickItem(Easton->LBArrowlen, 1);
             },
         .ComputeAgain = true,
         .Boxes = {"QUILLMAR32"},
         .ChartShown = {true},
         .ArrowLength = "24\"",
         .Rows = false,
         .Amo = "",
         .InFront = false},
        {.What = "a damaged QUILLMAR.DA2 after the record",
         .Then = [] { WriteChart(EastonChartFileName, EastonLayout, {EastonRecord("287", "C")}, 100); },
         .ComputeAgain = true,
         .Boxes = {"QUILLMAR32"},
         .ChartShown = {true},
         .ArrowLength = "28\"",
         .Rows = false,
         .Amo = "",
         .InFront = false},
        {.What = "a damaged QUILLMAR.DA3 after a match",
         .Then =
             [] {
                 WriteChart(AmoChartFileName, AmoLayout, {{"286", "320"}}, 5);
             },
         .ComputeAgain = true,
         .Boxes = {"QUILLMAR32"},
         .ChartShown = {true},
         .ArrowLength = "28\"",
         .Rows = true,
         .Amo = "",
         .InFront = true},
        {.What = "chart window minimised",
         .Then = [] { Result->showMinimized(); },
         .ComputeAgain = true,
         .Boxes = {},
         .ChartShown = {},
         .ArrowLength = "28\"",
         .Rows = true,
         .Amo = AmoText("310"),
         .InFront = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Restart();
        WriteCharts();
        Press(Easton->Compute);
        ASSERT_EQ(ChartTexts(), RecordTexts("287", "B"));
        ASSERT_TRUE(Result->isVisible());
        c.Then();

        ScopedOverride<ShownRecorder> recorder;
        if (c.ComputeAgain) {
            Easton->activateWindow();
            QApplication::setActiveWindow(Easton);
            Press(Easton->Compute);
        }
        std::vector<QString> captions;
        for (const auto& box : recorder->Records)
            captions.push_back(box.caption);
        EXPECT_EQ(captions, c.Boxes);
        EXPECT_EQ(recorder->ChartShown, c.ChartShown);

        // On screen.
        EXPECT_TRUE(Result->isVisible());
        EXPECT_EQ(Result->LArrowLen->Caption(), c.ArrowLength);
        EXPECT_EQ(ChartTexts(), c.Rows ? RecordTexts("287", "B") : EmptyChart());
        EXPECT_EQ(Result->LAmo->Caption(), c.Amo);
        if (c.InFront) {
            EXPECT_FALSE(Result->isMinimized());
            EXPECT_TRUE(QTest::qWaitForWindowActive(Result));
        }

        // On paper: the same answer beside the same choices, or no card at all.
        ScopedRecordingPrinter printer;
        EXPECT_EQ(Result->BPrint->isEnabled(), c.Rows);
        Press(Result->BPrint);
        if (!c.Rows) {
            EXPECT_EQ(printer->Begun, 0);
            continue;
        }
        std::map<int, QString> printed; // by slot * 10 + column (0 at the margin, 1-3 the chart's)
        const int lineHeight = printer->Height / 50;
        for (const auto& text : printer->Texts)
            printed[(text.Y - 1) / lineHeight * 10 + (text.X - 10) / 300] = text.Text;
        EXPECT_EQ(printed[50], "Your Arrow Length: " + c.ArrowLength.chopped(1));
        EXPECT_EQ(printed[60], "Your Bow Type: Recurve or Longbow");
        EXPECT_EQ(printed[90], "You use a Release: No");
        QStringList rows;
        for (int row = 0; row < 7; ++row)
            for (int column = 1; column <= 3; ++column)
                rows << printed[(16 + row) * 10 + column];
        EXPECT_EQ(rows, ChartTexts().mid(1));
        EXPECT_EQ(printed[230], c.Amo);
    }
}

// A recurve's release aid moves its chart column: two cards of different shafts differ in the
// release line, and every other line stays in its slot.
TEST_F(EastonWindow, TheCardNamesTheReleaseThatShapedItsAnswer) {
    // 64 lb recurve, 28": column 7 without a release, 6 with one.
    WriteChart(EastonChartFileName, EastonLayout, {EastonRecord("287", "N"), EastonRecord("286", "R")});
    WriteChart(AmoChartFileName, AmoLayout, {{"286", "310"}});
    std::vector<std::map<int, QString>> cards;
    for (int release : {0, 1}) {
        ClickRadio(Easton->RGRelease, release);
        Press(Easton->Compute);
        ScopedRecordingPrinter printer;
        Press(Result->BPrint);
        std::map<int, QString> card; // by slot * 10 + column
        const int lineHeight = printer->Height / 50;
        for (const auto& text : printer->Texts) {
            EXPECT_EQ(text.Font.Name, "Times New Roman");
            EXPECT_EQ(text.Font.Size, 14);
            card[(text.Y - 1) / lineHeight * 10 + (text.X - 10) / 300] = text.Text;
        }
        cards.push_back(card);
    }
    ASSERT_TRUE(Boxes().empty());
    EXPECT_EQ(cards[0][90], "You use a Release: No");
    EXPECT_EQ(cards[1][90], "You use a Release: Yes");
    EXPECT_EQ(cards[0][161], "NS1");
    EXPECT_EQ(cards[1][161], "RS1");
    std::vector<int> slots0, slots1;
    for (const auto& [slot, text] : cards[0])
        slots0.push_back(slot);
    for (const auto& [slot, text] : cards[1])
        slots1.push_back(slot);
    EXPECT_EQ(slots0, slots1);
    for (int slot : {40, 50, 60, 80, 100, 110, 120, 140, 230})
        EXPECT_EQ(cards[0][slot], cards[1][slot]) << slot;
}

TEST_F(EastonWindow, BoxTextsAndIcons) {
    Press(Easton->Compute);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "Please, reinstall Quillmar");
    EXPECT_EQ(Boxes()[0].flags, MB_OK + MB_ICONSTOP);
    EXPECT_EQ(Boxes()[1].text, "Please, reinstall Quillmar");
    EXPECT_EQ(Boxes()[1].flags, MB_OK + MB_ICONSTOP);
    Boxes().clear();
    WriteChart(EastonChartFileName, EastonLayout, {});
    Press(Easton->Compute);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Datas not existing for this values");
    EXPECT_EQ(Boxes()[0].caption, "Sorry");
    EXPECT_EQ(Boxes()[0].flags, MB_OK + MB_ICONINFORMATION);
}

// A partial last record ends the compute in the general error report, which names the chart; a
// chart not read to its end gives no rows or AMO line, not those of the records read before it.
TEST_F(EastonWindow, PartialLastRecordReachesTheErrorReport) {
    WriteCharts();
    Press(Easton->Compute);
    Result->Hide();

    // A matching record, then a fragment: the chart window is not shown, no AMO step.
    WriteChart(EastonChartFileName, EastonLayout, {EastonRecord("287", "C")}, 100);
    ClickRadio(Easton->RGOverdraw, 1); // a recurve's overdraw leaves the key 287
    Press(Easton->Compute);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].call, RecordingMessageSink::Call::ShowException);
    EXPECT_EQ(Boxes()[0].text, "Erreur E/S 100 (QUILLMAR.DA2).");
    EXPECT_EQ(Boxes()[0].caption, "QUILLMAR32");
    EXPECT_EQ(Result->LOverDraw->Caption(), "Yes");
    EXPECT_EQ(ChartTexts(), EmptyChart());
    EXPECT_FALSE(Result->isVisible());
    EXPECT_EQ(Result->LAmo->Caption(), "");
    EXPECT_FALSE(Result->BPrint->isEnabled());

    // In the AMO chart: after the chart window is shown; the line of a match before the fragment goes.
    Boxes().clear();
    WriteCharts();
    WriteChart(AmoChartFileName, AmoLayout, {{"286", "320"}}, 5);
    Press(Easton->Compute);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].call, RecordingMessageSink::Call::ShowException);
    EXPECT_EQ(Boxes()[0].text, "Erreur E/S 100 (QUILLMAR.DA3).");
    EXPECT_TRUE(Result->isVisible());
    EXPECT_EQ(ChartTexts(), RecordTexts("287", "B"));
    EXPECT_EQ(Result->LAmo->Caption(), "");
    EXPECT_TRUE(Result->BPrint->isEnabled());
}

// A chart of 0xFF bytes or one over the bound is reported by name as a cut one is: no rows, no AMO line.
TEST_F(EastonWindow, AChartOfFFBytesOrOverTheBoundReachesTheErrorReport) {
    for (const std::string name : {EastonChartFileName, AmoChartFileName})
        for (bool oversized : {false, true}) {
            SCOPED_TRACE(name + (oversized ? ", over the bound" : ", 0xFF bytes"));
            WriteCharts();
            WriteDamagedChart(name, oversized);
            Boxes().clear();
            Press(Easton->Compute);
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].call, RecordingMessageSink::Call::ShowException);
            EXPECT_EQ(Boxes()[0].text, QString::fromStdString("Erreur E/S 100 (" + name + ")."));
            EXPECT_EQ(ChartTexts() == EmptyChart(), name == EastonChartFileName);
            EXPECT_EQ(Result->LAmo->Caption(), "");
        }
}

TEST_F(EastonWindow, ReturnHidesTheChartAndBringsTheEastonWindowForward) {
    WriteCharts();
    Press(Easton->Compute);
    ASSERT_TRUE(Result->isVisible());
    Press(Result->Return);
    EXPECT_FALSE(Result->isVisible());
    EXPECT_TRUE(Easton->isVisible());
    // The labels keep their texts across hiding and showing.
    EXPECT_EQ(ChartTexts(), RecordTexts("287", "B"));
    Press(Easton->Compute);
    EXPECT_TRUE(Result->isVisible());
}

TEST_F(EastonWindow, HelpButtonsAskForTheEastonTopic) {
    const QScopedValueRollback file(Application->HelpFile, QStringLiteral("OTHER.HLP"));
    Press(Easton->BAide);
    Press(Result->BitBtn1);
    Press(Easton->BAide);
    ASSERT_EQ(help_->Requests.size(), 3u);
    // Every help button uses the help file in force: the program names it once.
    for (const auto& request : help_->Requests)
        EXPECT_EQ(request.file, "OTHER.HLP");
    for (const auto& request : help_->Requests) {
        EXPECT_EQ(request.command, HELP_CONTEXT);
        EXPECT_EQ(request.data, 2);
    }
}

TEST_F(EastonWindow, KeyboardAloneComputes) {
    WriteCharts();
    Easton->Show();
    QApplication::setActiveWindow(Easton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Easton));
    Easton->LBBowtype->setFocus();
    QTest::keyClick(Easton->LBBowtype, Qt::Key_Down);
    EXPECT_EQ(Easton->LabBT->Caption(), "Compound Round Wheel");
    QTest::keyClick(Easton->LBBowtype, Qt::Key_Up);
    EXPECT_EQ(Easton->LabBT->Caption(), "Recurve or Longbow");
    Easton->RGOverdraw->Button(0)->setFocus();
    QTest::keyClick(Easton->RGOverdraw->Button(0), Qt::Key_Right);
    EXPECT_EQ(Easton->LabOVD->Caption(), "Yes");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(Easton->LabOVD->Caption(), "No");
    QTest::keyClick(Easton, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(Result->isVisible());
    EXPECT_EQ(ChartTexts(), RecordTexts("287", "B"));
}

// The report prints the choices the chart was computed for, not those changed since.
TEST_F(EastonWindow, PrintReportsTheComputedChoicesBesideTheChart) {
    WriteCharts();
    Press(Easton->Compute);
    ClickItem(Easton->LBArrowlen, 0);
    ClickItem(Easton->LBBowtype, 2);
    ScopedRecordingPrinter printer;
    Press(Result->BPrint);
    const QStringList texts = PrintedTexts(*printer);
    EXPECT_TRUE(texts.contains("Your Bow Weight: 64"));
    EXPECT_TRUE(texts.contains("Your Arrow Length: 28"));
    EXPECT_TRUE(texts.contains("Your Bow Type: Recurve or Longbow"));
    EXPECT_TRUE(texts.contains("BS1"));
    EXPECT_TRUE(texts.contains(AmoText("310")));
    EXPECT_EQ(printer->Ended, 1);
    EXPECT_EQ(Result->BPrint->text(), "&Print");
    EXPECT_TRUE(Result->BPrint->isEnabled());
}

// A star after a model marks a computed weight: the window shows it as the chart has it, says what it
// means under the pointer and to a screen reader (the cell's description), and prints it on the card;
// a row without the star says nothing more, also after a Compute that follows a starred answer.
TEST_F(EastonWindow, AComputedWeightIsMarkedOnScreenToAReaderAndOnTheCard) {
    WriteChart(EastonChartFileName, EastonLayout,
               {{"287", "2213", "XX75", "274", "2213", "Eagle*", "260", "2214", "XX75*", "289"},
                {"286", "2213", "XX75", "274", "2213", "XX78", "274"}});
    WriteChart(AmoChartFileName, AmoLayout, {{"286", "300"}});
    Press(Easton->Compute);
    const auto description = [](QWidget* cell) {
        return QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Description);
    };
    const QString hint = QString::fromLatin1(ComputedWeightHint);
    EXPECT_EQ(Result->Model2->Caption(), "Eagle*");
    EXPECT_EQ(Result->Model3->Caption(), "XX75*");
    for (TLabel* marked : {Result->Model2, Result->Model3}) {
        EXPECT_EQ(marked->toolTip(), hint);
        EXPECT_EQ(description(marked), hint);
    }
    EXPECT_TRUE(Result->Model1->toolTip().isEmpty());
    EXPECT_TRUE(description(Result->Model1).isEmpty());
    {
        ScopedRecordingPrinter printer;
        Press(Result->BPrint);
        const QStringList texts = PrintedTexts(*printer);
        EXPECT_TRUE(texts.contains("Eagle*"));
        EXPECT_TRUE(texts.contains("XX75*"));
    }
    // Column 6: the same rows without a star.
    ClickRadio(Easton->RGFastFlight, 1);
    Press(Easton->Compute);
    EXPECT_EQ(Result->Model2->Caption(), "XX78");
    for (TLabel* cell : {Result->Model2, Result->Model3})
        EXPECT_TRUE(cell->toolTip().isEmpty());
}

} // namespace
