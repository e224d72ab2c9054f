/*
 * Builds the Easton chart window: a panel echoing the choices, 21 labels laid out as seven rows of
 * shaft, model and weight, a hidden key label, the AMO line and the Return, Print and Help
 * buttons. Everything shown comes from answer_: ShowEcho, ShowRecord, ClearChart and SetAmoLine
 * write into it, then repaint the labels and the spoken summary from it, and printing reads it
 * rather than the labels. An answer is handed over in order: ShowEcho first, which empties any
 * earlier chart, then each record found, then the AMO line.
 */
#include "windows/ResEast.h"

#include "controls/Bmscroll.h"
#include "controls/Label3d.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "windows/alu.h"
#include "windows/common.h"

#include <algorithm>
#include <utility>

// The single instance, reached as Result by this file's handlers and by the Easton window, which
// hands the answer over through it.
TFormOnFirstUse<TResult> Result;

namespace {

const QColor Blue(0x00, 0x00, 0xFF);

TLabel3D* RaisedLabel(QWidget* parent, const QString& name, int left, int top, const QFont& font) {
    auto* label = new TLabel3D(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->SetFontColor(Blue);
    label->SetLabelStyle(lsRaised);
    label->SetAsButton(false);
    label->SetOffset(1);
    label->move(left, top);
    // The object name doubles as the design caption: LTypeBow reads "LTypeBow" until ShowEcho sets
    // it, and the constructor copies such captions into answer_.
    label->SetCaption(name);
    return label;
}

} // namespace

TResult::TResult(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Result"));
    setWindowTitle(QStringLiteral("Display Easton® Chart"));
    // A dialog frame: fixed size, a close box and no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(resources::LoadIcon(resources::Picture::Icon));
    setFont(WindowFont());
    SetFaceColour(this, syscolor::BtnFace);

    // The controls must exist before the tab order and the connections, which use the pointers
    // CreateControls fills.
    CreateControls();
    SetTabOrder();
    ConnectHandlers();
    SetClientSize(433, 398);

    // Until an answer is handed over, the labels hold their design captions, and so does the answer.
    answer_.Choices = {.BowWeight = 0,
                       .BowType = LTypeBow->Caption(),
                       .ArrowLength = LArrowLen->Caption(),
                       .BroadHeadWeight = LBHWeight->Caption(),
                       .FastFlight = LFastFlight->Caption(),
                       .Release = LRelease->Caption(),
                       .OverDraw = LOverDraw->Caption(),
                       .OverDrawAmount = LOVDn->Caption(),
                       .Over = LOver->Caption()};
    answer_.Code = Code->Caption();
    // Label 3 * row + k is column k of a row: row 2 reads indices 6, 7 and 8, that is Shaft3,
    // Model3 and Weight3. The loop relies on answer_.Rows having no more than seven rows, one per
    // three labels.
    const std::array<TLabel*, 21> chart = ChartLabels();
    for (std::size_t row = 0; row < answer_.Rows.size(); ++row)
        answer_.Rows[row] = {chart[3 * row]->Caption(), chart[3 * row + 1]->Caption(),
                             chart[3 * row + 2]->Caption()};
    answer_.Amo = LAmo->Caption();
}

TResult::~TResult() = default;

void TResult::CreateControls() {
    const QFont arialBold = ToolkitFont(QStringLiteral("Arial"), 12, true);
    const QFont echoFont = ToolkitFont(QStringLiteral("MS Sans Serif"), 11);

    Code = RaisedLabel(this, QStringLiteral("Code"), 232, 276, arialBold);
    // The key the record was found under is kept in answer_ and written to this label by
    // ShowChart, but never shown.
    Code->setVisible(false);
    LAmo = RaisedLabel(this, QStringLiteral("LAmo"), 20, 128, arialBold);

    Panel1 = new TPanel(this, QStringLiteral("Panel1"), 12, 148, 205, 237);
    Panel1->SetBevelOuter(TPanelBevel::bvRaised);
    Panel1->SetBevelInner(TPanelBevel::bvLowered);
    Panel1->SetBevelWidth(3);
    Label3D1 = RaisedLabel(Panel1, QStringLiteral("Label3D1"), 20, 16, arialBold);
    Label3D1->SetCaption(QStringLiteral("Shaft"));
    Label3D2 = RaisedLabel(Panel1, QStringLiteral("Label3D2"), 80, 16, arialBold);
    Label3D2->SetCaption(QStringLiteral("Model"));
    Label3D3 = RaisedLabel(Panel1, QStringLiteral("Label3D3"), 140, 16, arialBold);
    Label3D3->SetCaption(QStringLiteral("Weight"));
    // Pointers to the member fields in the same record order as ChartLabels, so one loop can fill
    // them; the two lists must stay in step or rows would be painted into the wrong labels.
    std::array<TLabel**, 21> rows{&Shaft1,  &Model1,  &Weight1, &Shaft2,  &Model2,  &Weight2, &Shaft3,
                                  &Model3,  &Weight3, &Shaft4,  &Model4,  &Weight4, &Shaft5,  &Model5,
                                  &Weight5, &Shaft6,  &Model6,  &Weight6, &Shaft7,  &Model7,  &Weight7};
    const char* columns[] = {"Shaft", "Model", "Weight"};
    for (int i = 0; i < 21; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        // Index 7 gives row 2, column 1: the label "Model3" at x 20 + 60 = 80, y 40 + 56 = 96; the
        // last, index 20, is "Weight7" at x 140, y 208, within the panel's 237 pixels. Each
        // label's caption starts as its name.
        const QString name = QString::fromLatin1(columns[column]) + QString::number(row + 1);
        *rows[i] = new TLabel(Panel1, name, 20 + 60 * column, 40 + 28 * row, name);
    }

    // A screen reader hears the chart as a table of the rows that hold a shaft.
    QList<QList<QWidget*>> table;
    for (int row = 0; row < 7; ++row)
        table.push_back({*rows[3 * row], *rows[3 * row + 1], *rows[3 * row + 2]});
    Panel1->SetTable({Label3D1, Label3D2, Label3D3}, table, QStringLiteral("grains"));
    Panel1->setAccessibleName(QStringLiteral("Shafts"));

    Return = new TBitBtn(this, QStringLiteral("Return"), 344, 308, 73, 73, QStringLiteral("&Return"));
    Return->SetHint(QStringLiteral("Return to previous"));
    Return->SetLayout(TButtonLayout::blGlyphTop);
    Return->SetGlyph(resources::Picture::GlyphDoor);

    Panel2 = new TPanel(this, QStringLiteral("Panel2"), 8, 4, 409, 117);
    Panel2->SetBevelWidth(3);
    Label24 = new TLabel(Panel2, QStringLiteral("Label24"), 16, 12, QStringLiteral("Your Bow Type:"));
    LTypeBow = RaisedLabel(Panel2, QStringLiteral("LTypeBow"), 96, 11, echoFont);
    Label22 = new TLabel(Panel2, QStringLiteral("Label22"), 236, 12, QStringLiteral("Your Bow Weight:"));
    LBowWeight = RaisedLabel(Panel2, QStringLiteral("LBowWeight"), 324, 11, echoFont);
    Label23 = new TLabel(Panel2, QStringLiteral("Label23"), 16, 32, QStringLiteral("Your Arrow Length:"));
    LArrowLen = RaisedLabel(Panel2, QStringLiteral("LArrowLen"), 112, 32, echoFont);
    Label25 = new TLabel(Panel2, QStringLiteral("Label25"), 236, 32,
                         QStringLiteral("Do you use FastFlight String?"));
    LFastFlight = RaisedLabel(Panel2, QStringLiteral("LFastFlight"), 380, 32, echoFont);
    // Short design captions replace the names of these echo labels; like the others, they seed
    // answer_.Choices until the first ShowEcho.
    LFastFlight->SetCaption(QStringLiteral("LFF"));
    Label26 = new TLabel(Panel2, QStringLiteral("Label26"), 236, 52, QStringLiteral("Do you use Release?"));
    LRelease = RaisedLabel(Panel2, QStringLiteral("LRelease"), 344, 52, echoFont);
    LRelease->SetCaption(QStringLiteral("LRel"));
    Label27 = new TLabel(Panel2, QStringLiteral("Label27"), 16, 52, QStringLiteral("Your BroadHead Weight:"));
    LBHWeight = RaisedLabel(Panel2, QStringLiteral("LBHWeight"), 140, 52, echoFont);
    Label28 = new TLabel(Panel2, QStringLiteral("Label28"), 16, 72, QStringLiteral("Do you use Overdraw?"));
    LOverDraw = RaisedLabel(Panel2, QStringLiteral("LOverDraw"), 132, 72, echoFont);
    LOverDraw->SetCaption(QStringLiteral("LOV"));
    // LOVDn sits right after the overdraw answer and shows the overdraw amount, which the Easton
    // window's ChoiceTexts leaves empty unless overdraw item 1 is chosen.
    LOVDn = RaisedLabel(Panel2, QStringLiteral("LOVDn"), 160, 72, echoFont);
    LOVDn->SetCaption(QStringLiteral("LO"));
    Label29 = new TLabel(Panel2, QStringLiteral("Label29"), 16, 92,
                         QStringLiteral("Is your Bow Length less than 43\" and drawn over 28\"?"));
    LOver = RaisedLabel(Panel2, QStringLiteral("LOver"), 284, 92, echoFont);

    for (const auto& [fixed, echo] :
         {std::pair{Label24, LTypeBow}, std::pair{Label22, LBowWeight}, std::pair{Label23, LArrowLen},
          std::pair{Label25, LFastFlight}, std::pair{Label26, LRelease}, std::pair{Label27, LBHWeight},
          std::pair{Label28, LOverDraw}, std::pair{Label29, LOver}})
        FitBefore(fixed, echo->x());

    Panel2->setAccessibleName(QStringLiteral("Computed for"));
    // The AMO line sums up the chart: it is read after it.
    ReadAfter(LAmo, Panel1);

    Panel3 = new TPanel(this, QStringLiteral("Panel3"), 260, 152, 157, 109);
    Panel3->SetBevelOuter(TPanelBevel::bvRaised);
    Panel3->SetBevelInner(TPanelBevel::bvRaised);
    Panel3->SetBevelWidth(3);

    // The banner lies inside Panel3's bevels: 8 pixels in on the left, top and right (260 + 8 =
    // 268, 417 - 409 = 8) and 12 at the bottom (261 - 249).
    BMScroll1 = PlaceBanner(this, QRect(268, 160, 141, 89));

    BPrint = new TBitBtn(this, QStringLiteral("BPrint"), 244, 308, 73, 73, PrintCaption());
    BPrint->SetHint(QStringLiteral("Print your results"));
    BPrint->SetLayout(TButtonLayout::blGlyphTop);
    BPrint->SetGlyph(resources::Picture::GlyphPrint);

    BitBtn1 = new TBitBtn(this, QStringLiteral("BitBtn1"), 292, 272, 75, 25, QStringLiteral("&Help"));
    BitBtn1->SetKind(TBitBtnKind::bkHelp);
}

void TResult::SetTabOrder() {
    // The chain runs Return, Print, Help; ShowEcho puts the focus at its head.
    setTabOrder(Return, BPrint);
    setTabOrder(BPrint, BitBtn1);
}

void TResult::ConnectHandlers() {
    connect(Return, &TBitBtn::Click, this, &TResult::ReturnClick);
    connect(BPrint, &TBitBtn::Click, this, &TResult::BPrintClick);
    connect(BitBtn1, &TBitBtn::Click, this, &TResult::BitBtn1Click);
}

std::array<TLabel*, 21> TResult::ChartLabels() const {
    return {Shaft1,  Model1, Weight1, Shaft2,  Model2, Weight2, Shaft3,  Model3, Weight3, Shaft4, Model4,
            Weight4, Shaft5, Model5,  Weight5, Shaft6, Model6,  Weight6, Shaft7, Model7,  Weight7};
}

void TResult::ShowEcho(const EastonChoiceTexts& choices) {
    // The choices go into answer_ first, so printing and speech use them; the bow weight and arrow
    // length are formatted by WeightText and InchText, and the other texts are shown as given.
    answer_.Choices = choices;
    LTypeBow->SetCaption(choices.BowType);
    LBowWeight->SetCaption(WeightText(choices.BowWeight));
    LArrowLen->SetCaption(InchText(choices.ArrowLength));
    LBHWeight->SetCaption(choices.BroadHeadWeight);
    LFastFlight->SetCaption(choices.FastFlight);
    LRelease->SetCaption(choices.Release);
    LOverDraw->SetCaption(choices.OverDraw);
    LOVDn->SetCaption(choices.OverDrawAmount);
    LOver->SetCaption(choices.Over);
    // Emptying the chart repaints it, which also disables Print and clears the spoken answer until
    // a record arrives.
    ClearChart();
    // A new answer is read from the start: the focus is on Return, with Print a Tab away.
    Return->setFocus();
}

void TResult::ShowRecord(const ChartRecord& record) {
    // The key and the rows come from the record, each field passed through ChartText; a later
    // record's fields overwrite the earlier one's before the repaint.
    answer_.Code = ChartText(record.Key);
    for (std::size_t row = 0; row < record.Rows.size(); ++row)
        answer_.Rows[row] = {ChartText(record.Rows[row].Shaft), ChartText(record.Rows[row].Model),
                             ChartText(record.Rows[row].Weight)};
    ShowChart();
}

void TResult::ClearChart() {
    answer_.Code.clear();
    // Value-initialised rows hold empty texts, so HasRows turns false and the repaint disables
    // Print.
    answer_.Rows = {};
    answer_.Amo.clear();
    ShowChart();
}

void TResult::SetAmoLine(const QString& line) {
    answer_.Amo = line;
    // Only the AMO label is repainted: the chart and Print's state are left alone, but the spoken
    // summary is rebuilt to end with the new line.
    LAmo->SetCaption(line);
    TellChart();
}

void TResult::ShowChart() {
    Code->SetCaption(answer_.Code);
    const std::array<TLabel*, 21> chart = ChartLabels();
    for (std::size_t row = 0; row < answer_.Rows.size(); ++row) {
        chart[3 * row]->SetCaption(answer_.Rows[row].Shaft);
        chart[3 * row + 1]->SetCaption(answer_.Rows[row].Model);
        chart[3 * row + 2]->SetCaption(answer_.Rows[row].Weight);
        // A star after the model ("Eagle*") marks a weight the chart's makers computed: no published
        // figure stands behind it. The hint says so under the pointer, and to a screen reader.
        chart[3 * row + 1]->SetHint(
            answer_.Rows[row].Model.endsWith(u'*') ? QString::fromLatin1(ComputedWeightHint) : QString());
    }
    LAmo->SetCaption(answer_.Amo);
    // Print follows the rows alone; an AMO line without a shaft leaves it disabled.
    BPrint->setEnabled(HasRows());
    TellChart();
}

void TResult::TellChart() {
    // A row counts as shown when any of its three texts is set, the same test HasRows makes; the
    // two must agree, or Print and speech would differ about an empty chart.
    const auto shown = [](const EastonChartRow& row) {
        return !row.Shaft.isEmpty() || !row.Model.isEmpty() || !row.Weight.isEmpty();
    };
    const auto first = std::find_if(answer_.Rows.begin(), answer_.Rows.end(), shown);
    if (first == answer_.Rows.end()) {
        TellAnswer(Return, QString());
        return;
    }
    const QString shaft = QStringLiteral("%1 %2, %3 grains.").arg(first->Shaft, first->Model, first->Weight);
    // Rows are counted wherever they lie, and the first shown need not be row 0. With two rows,
    // say A/B/300 and C/D/350, the text reads "2 shafts, the first A B, 300 grains." followed by a
    // space and the AMO line if one is set; with no row shown the announcement is empty, AMO line
    // or not.
    const auto found = std::count_if(answer_.Rows.begin(), answer_.Rows.end(), shown);
    QString told = found == 1 ? QStringLiteral("1 shaft: ") + shaft
                              : QStringLiteral("%1 shafts, the first ").arg(found) + shaft;
    if (!answer_.Amo.isEmpty())
        told += u' ' + answer_.Amo;
    TellAnswer(Return, told);
}

bool TResult::HasRows() const {
    return std::any_of(answer_.Rows.begin(), answer_.Rows.end(), [](const EastonChartRow& row) {
        return !row.Shaft.isEmpty() || !row.Model.isEmpty() || !row.Weight.isEmpty();
    });
}

void TResult::ReturnClick() {
    // answer_ is untouched, so showing this window again brings back the same answer.
    Result->Hide();
    Easton->Show();
}

// The page prints the answer shown: the chart beside the choices it was computed for. A chart with no
// shaft has no card: Print is disabled then, and a press that gets here anyway prints nothing.
void TResult::BPrintClick() {
    if (!HasRows())
        return;
    PrintReport(BPrint, EastonReportLines(answer_));
}

void TResult::BitBtn1Click() {
    // The same help context the Easton window gives its own Help button.
    Application->HelpContext(HelpEastonArrows);
}
