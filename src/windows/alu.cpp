/*
 * Builds the Easton choice window and computes an Easton answer from it. Each choosing control has
 * a handler that writes its choice into the shared EastonSelection and echoes its text in Panel4;
 * the bow type and broadhead handlers also reset the bow weight scroll bar's bounds from those two
 * choices. FormCreate installs the hand pointer and runs ResetChoices, which sets every control
 * and calls its handler so the selection and the echo agree with what is shown. Compute turns the
 * selection into a chart key, hands the echoed choices and each matching record to the Result
 * window, shows it, then adds the AMO line through Amo.
 */
#include "windows/alu.h"

#include "controls/Label3d.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "platform/scrollbar.h"
#include "selection/amo.h"
#include "windows/ResEast.h"
#include "windows/common.h"
#include "windows/main.h"

#include <QCloseEvent>
#include <QRadioButton>
#include <QScrollBar>

// The single instance; the chart window's Return shows it again.
TFormOnFirstUse<TEaston> Easton;

namespace {

// The cursor slot FormCreate registers the hand pointer under and then gives to each choosing
// control; both uses read this one constant.
constexpr int HandCursor = 5;

TPanel* ChoicePanel(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* panel = new TPanel(parent, name, left, top, width, height);
    panel->SetBevelWidth(2);
    return panel;
}

TLabel* Heading(QWidget* parent, const QString& name, int left, int top, const QString& caption) {
    auto* label = new TLabel(parent, name, left, top, caption);
    label->setFont(ToolkitFont(QStringLiteral("MS Sans Serif"), 11, true));
    label->SetFontColor(Qt::black);
    return label;
}

} // namespace

TEaston::TEaston(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Easton"));
    setWindowTitle(QStringLiteral("Arrows Easton® - QUILLMAR 2.0  "));
    setWindowIcon(resources::LoadIcon(resources::Picture::Target));
    setFont(WindowFont());
    SetFaceColour(this, syscolor::BtnFace);

    CreateControls();
    SetTabOrder();
    ConnectHandlers();

    SetOuterSize(561, 482);
    // A sizeable border: the window may grow, but never below its designed size, so every control
    // stays in reach.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

TEaston::~TEaston() = default;

void TEaston::CreateControls() {
    Image1 = new TImage(this, QStringLiteral("Image1"), 228, 124, 33, 33, resources::Picture::Target);
    // Image2 lies exactly over Image1 and, created later, above it: while it shows it takes the
    // clicks, and a click on it hides it again.
    Image2 = new TImage(this, QStringLiteral("Image2"), 228, 124, 33, 33, resources::Picture::Portrait);
    Image2->hide();

    Panel1 = ChoicePanel(this, QStringLiteral("Panel1"), 8, 8, 181, 101);
    Panel1->SetHint(QStringLiteral("Click on one item"));
    Label1 = Heading(Panel1, QStringLiteral("Label1"), 12, 8, QStringLiteral("Choice your Bow Type:"));
    LBBowtype = new TListBox(Panel1, QStringLiteral("LBBowtype"), 12, 28, 153, 61, Texts(EastonBowTypeTexts, "Easton"));

    Panel2 = ChoicePanel(this, QStringLiteral("Panel2"), 204, 8, 309, 65);
    Label2 = Heading(Panel2, QStringLiteral("Label2"), 16, 8, QStringLiteral("Choice your Bow Weight:"));
    // Starts empty; SBBowWeightChange writes the weight here in the larger font as well as into
    // Panel4.
    LabBWDisplay = Heading(Panel2, QStringLiteral("LabBWDisplay"), 164, 4, QString());
    LabBWDisplay->setFont(ToolkitFont(QStringLiteral("MS Sans Serif"), 16, true));
    SBBowWeight = new TScrollBar(Qt::Horizontal, Panel2);
    SBBowWeight->setObjectName(QStringLiteral("SBBowWeight"));
    SBBowWeight->setGeometry(12, 28, 281, 23);
    // The design bounds and position; the creation puts the real ones in place.
    SBBowWeight->setRange(29, 88);
    SBBowWeight->setValue(31);
    SBBowWeight->setPageStep(5);
    SBBowWeight->setSingleStep(1);
    SBBowWeight->setFocusPolicy(Qt::StrongFocus);

    pAL = ChoicePanel(this, QStringLiteral("pAL"), 8, 120, 169, 85);
    pAL->SetHint(QStringLiteral("Click on one item"));
    Label4 = Heading(pAL, QStringLiteral("Label4"), 8, 8, QStringLiteral("Choice your Arrow Length:"));
    LBArrowlen =
        new TListBox(pAL, QStringLiteral("LBArrowlen"), 52, 28, 49, 45, Texts(EastonArrowLengthTexts));
    // Its hints are off: the panel's hint does not show over it.
    LBArrowlen->installEventFilter(this);
    // The viewport covers the list's items, so a pointer over them raises the tooltip event there
    // rather than on the list; both are filtered.
    LBArrowlen->viewport()->installEventFilter(this);

    Panel3 = ChoicePanel(this, QStringLiteral("Panel3"), 308, 84, 205, 105);
    Panel3->SetHint(QStringLiteral("Click on one item"));
    Label5 =
        Heading(Panel3, QStringLiteral("Label5"), 16, 8, QStringLiteral("Choice your Broadhead Weight:"));
    LBBroad = new TListBox(Panel3, QStringLiteral("LBBroad"), 44, 28, 121, 61, Texts(BroadheadTexts, "Easton"));

    RGRelease = new TRadioGroup(this, QStringLiteral("RGRelease"), 8, 268, 157, 49,
                                QStringLiteral("Do you use a Release?"), Texts(ReleaseTexts, "Easton"));
    RGRelease->SetColumns(2);
    RGRelease->SetItemIndex(0);
    // Wide enough for its question to end short of the frame in Liberation Sans.
    RGFastFlight = new TRadioGroup(this, QStringLiteral("RGFastFlight"), 8, 216, 161, 41,
                                   QStringLiteral("Do you use FastFlight String?"), Texts(FastFlightTexts, "Easton"));
    RGFastFlight->SetColumns(2);
    RGFastFlight->SetItemIndex(0);

    Panel4 = new TPanel(this, QStringLiteral("Panel4"), 180, 248, 265, 197);
    Panel4->SetBevelInner(TPanelBevel::bvLowered);
    Panel4->SetBevelWidth(4);
    Panel4->SetBorderWidth(2);
    Panel4->SetBorderStyle(TPanelBorderStyle::bsSingle);
    const char* captions[] = {"Bow Type:",    "Bow Weight:", "Arrow Length:", "Broadhead Weight:",
                              "Fast Flight:", "Release:",    "Overdraw:"};
    TLabel** captionLabels[] = {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &LOverdraw};
    TLabel** echoLabels[] = {&LabBT, &LabBW, &LabAL, &LabBHW, &LabFF, &LabRL, &LabOVD};
    const char* echoNames[] = {"LabBT", "LabBW", "LabAL", "LabBHW", "LabFF", "LabRL", "LabOVD"};
    for (int i = 0; i < 7; ++i) {
        const int top = 20 + 22 * i;
        // Rows 0 to 5 are named Label9 to Label14 and row 6 LOverdraw; each row is 22 pixels below
        // the last, from y 20, so the overdraw row sits at y 152.
        const QString name = i < 6 ? QStringLiteral("Label%1").arg(9 + i) : QStringLiteral("LOverdraw");
        // The captions end at x = 111 whatever their width in the font in use.
        TLabel* caption = new TLabel(Panel4, name, 0, top, QString());
        caption->SetAlignment(taRightJustify);
        // A width of 112 from x 0 ends the box at x 111, and the height is the one the label was
        // created with; the row's echo label starts at x 128.
        caption->setGeometry(0, top, 112, caption->height());
        caption->SetCaption(QString::fromLatin1(captions[i]));
        *captionLabels[i] = caption;
        *echoLabels[i] = new TLabel(Panel4, QString::fromLatin1(echoNames[i]), 128, top, QString());
    }

    Panel4->setAccessibleName(QStringLiteral("Your choices"));

    Compute = new TBitBtn(this, QStringLiteral("Compute"), 472, 260, 61, 61, QStringLiteral("C&ompute"));
    Compute->SetHint(QStringLiteral("Compute your shaft"));
    Compute->SetLayout(TButtonLayout::blGlyphTop);
    Compute->SetGlyph(resources::Picture::GlyphCompute);

    BtClose = new TBitBtn(this, QStringLiteral("BtClose"), 464, 404, 77, 37, QStringLiteral("&Close"));
    BtClose->SetHint(QStringLiteral("Return to the main page"));
    BtClose->SetGlyph(resources::Picture::GlyphDoor);
    BtClose->SetCancel(true);

    RGOverdraw = new TRadioGroup(this, QStringLiteral("RGOverdraw"), 8, 328, 157, 41,
                                 QStringLiteral("Do you use Overdraw Bow?"), Texts(OverdrawTexts, "Easton"));
    RGOverdraw->SetColumns(2);
    RGOverdraw->SetItemIndex(0);

    Panel5 = ChoicePanel(this, QStringLiteral("Panel5"), 8, 380, 157, 61);
    Label8 =
        new TLabel(Panel5, QStringLiteral("Label8"), 4, 4, QStringLiteral("Choice your Overdraw Amount:"));
    LBOverdraw =
        new TListBox(Panel5, QStringLiteral("LBOverdraw"), 52, 20, 37, 32, Texts(OverdrawAmountTexts));
    // The heading is fitted to the panel's width less one bevel, 157 - 2 = 155.
    FitBefore(Label8, Panel5->width() - Panel5->BevelWidth());
    LBOverdraw->SetHint(QStringLiteral("Click on one number!"));
    // Greyed until the overdraw question is answered with item 1; RGOverdrawClick keeps this in
    // step.
    LBOverdraw->setEnabled(false);

    // Wide enough for its question to end short of the frame; its right edge on the broadhead panel's.
    RGOver = new TRadioGroup(this, QStringLiteral("RGOver"), 232, 200, 281, 41,
                             QStringLiteral("Is your Bow Length less than 43\" and drawn over 28\"?"),
                             Texts(ShortBowTexts, "Easton"));
    RGOver->SetColumns(2);
    RGOver->SetItemIndex(0);
    // Greyed until a bow type from index 1 up is chosen; LBBowtypeClick keeps this in step.
    RGOver->setEnabled(false);

    // A screen reader names each choice after its heading, and each group after what it holds.
    Label1->SetFocusControl(LBBowtype);
    Label2->SetFocusControl(SBBowWeight);
    Label4->SetFocusControl(LBArrowlen);
    Label5->SetFocusControl(LBBroad);
    Label8->SetFocusControl(LBOverdraw);
    Panel1->setAccessibleName(QStringLiteral("Bow type"));
    Panel2->setAccessibleName(QStringLiteral("Bow weight"));
    pAL->setAccessibleName(QStringLiteral("Arrow length"));
    Panel3->setAccessibleName(QStringLiteral("Broadhead weight"));
    Panel5->setAccessibleName(QStringLiteral("Overdraw amount"));

    BAide = new TBitBtn(this, QStringLiteral("BAide"), 472, 340, 61, 25, QStringLiteral("&Help"));
    BAide->SetKind(TBitBtnKind::bkHelp);
    BAide->HelpContext = HelpEastonArrows;
}

void TEaston::SetTabOrder() {
    // Tab order: the panels' lists, the radio groups and the buttons as the window orders them.
    QWidget* order[] = {LBBowtype,
                        SBBowWeight,
                        LBArrowlen,
                        LBBroad,
                        RGRelease->Button(0),
                        RGRelease->Button(1),
                        RGFastFlight->Button(0),
                        RGFastFlight->Button(1),
                        Compute,
                        BtClose,
                        RGOverdraw->Button(0),
                        RGOverdraw->Button(1),
                        LBOverdraw,
                        RGOver->Button(0),
                        RGOver->Button(1),
                        BAide};
    // Each widget is chained to the one before it: sixteen entries give fifteen calls. Each radio
    // button is an entry of its own, and Compute and Close come before the overdraw controls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The help-kind button BAide, with its help context, answers its click itself.
void TEaston::ConnectHandlers() {
    connect(Image1, &TImage::Click, this, &TEaston::Image1Click);
    connect(Image1, &TImage::DblClick, this, &TEaston::Image1DblClick);
    connect(Image2, &TImage::Click, this, &TEaston::Image2Click);
    connect(LBBowtype, &TListBox::Click, this, &TEaston::LBBowtypeClick);
    connect(SBBowWeight, &QScrollBar::valueChanged, this, &TEaston::SBBowWeightChange);
    connect(LBArrowlen, &TListBox::Click, this, &TEaston::LBArrowlenClick);
    connect(LBBroad, &TListBox::Click, this, &TEaston::LBBroadClick);
    connect(RGRelease, &TRadioGroup::Click, this, &TEaston::RGReleaseClick);
    connect(RGFastFlight, &TRadioGroup::Click, this, &TEaston::RGFastFlightClick);
    connect(Compute, &TBitBtn::Click, this, &TEaston::ComputeClick);
    connect(BtClose, &TBitBtn::Click, this, &TEaston::BtCloseClick);
    connect(RGOverdraw, &TRadioGroup::Click, this, &TEaston::RGOverdrawClick);
    connect(LBOverdraw, &TListBox::Click, this, &TEaston::LBOverdrawClick);
    connect(RGOver, &TRadioGroup::Click, this, &TEaston::RGOverClick);
}

void TEaston::FormCreate() {
    // The hand pointer is registered before any control is given its slot.
    Screen().SetCursor(HandCursor, LoadCursorResource(QStringLiteral("HandPtr")));
    for (QWidget* control : {static_cast<QWidget*>(SBBowWeight), static_cast<QWidget*>(LBBowtype),
                             static_cast<QWidget*>(LBArrowlen), static_cast<QWidget*>(LBBroad),
                             static_cast<QWidget*>(LBOverdraw)})
        SetControlCursor(control, HandCursor);
    ResetChoices();
}

void TEaston::ResetChoices() {
    // Each control is set and its handler then called directly, so EastonSelection and the echo
    // labels follow even where setting a control raises no click. For the scroll bar, setValue may
    // already have run SBBowWeightChange through valueChanged, and the second call only writes the
    // same values again.
    LBBowtype->SetItemIndex(0);
    LBBowtypeClick();
    // The weight is set after the bow type has set the bounds, and the broadhead choice below sets
    // them again; if 64 lay outside the new bounds, it would be moved and announced.
    SBBowWeight->setValue(64);
    SBBowWeightChange();
    LBArrowlen->SetItemIndex(5);
    LBArrowlenClick();
    LBBroad->SetItemIndex(2);
    LBBroadClick();
    RGFastFlight->SetItemIndex(0);
    RGFastFlightClick();
    RGRelease->SetItemIndex(0);
    RGReleaseClick();
    LBOverdraw->setEnabled(false);
    RGOverdraw->SetItemIndex(0);
    RGOverdrawClick();
    RGOver->SetItemIndex(0);
    RGOverClick();
}

// The maximum first, then the minimum: every maximum lies above every minimum. A position outside
// the new bounds moves to the nearest one and the change is reported as any other.
void TEaston::SetBowWeightBounds() {
    // The bounds depend only on bow type and broadhead class, and the handlers of those two
    // choices are the ones that call this.
    const BowWeightBounds bounds = BowWeightRange(EastonSelection.BowType, EastonSelection.BroadheadClass);
    const int before = SBBowWeight->value();
    SBBowWeight->setMaximum(bounds.Maximum);
    // Qt clamps the position into the new range and emits valueChanged, so SBBowWeightChange
    // records the moved weight. Say the bounds go from 35-94 to 29-88 with the position at 90: it
    // becomes 88, and the move is announced.
    SBBowWeight->setMinimum(bounds.Minimum);
    // The focus is on the list chosen from, so a reader hears of the weight's move only when told.
    if (SBBowWeight->value() != before)
        Announce(this, QStringLiteral("Bow weight moved to %1").arg(WeightText(SBBowWeight->value())));
}

void TEaston::LBBowtypeClick() {
    EastonSelection.BowType = LBBowtype->ItemIndex();
    LabBT->SetCaption(ItemText(LBBowtype, EastonSelection.BowType));
    SetBowWeightBounds();
    RGOver->setEnabled(EastonSelection.BowType >= 1);
}

void TEaston::SBBowWeightChange() {
    // The only handler of the scroll bar: the weight goes into the selection, into the large
    // display above the bar and into the echo in Panel4.
    EastonSelection.BowWeight = SBBowWeight->value();
    const QString text = WeightText(EastonSelection.BowWeight);
    LabBWDisplay->SetCaption(text);
    LabBW->SetCaption(text);
}

void TEaston::LBArrowlenClick() {
    EastonSelection.ArrowLengthIndex = LBArrowlen->ItemIndex();
    // The selection keeps the list index; the echo shows the item's text formatted as inches.
    LabAL->SetCaption(InchText(ItemText(LBArrowlen, EastonSelection.ArrowLengthIndex)));
}

void TEaston::LBBroadClick() {
    EastonSelection.BroadheadClass = LBBroad->ItemIndex();
    LabBHW->SetCaption(ItemText(LBBroad, EastonSelection.BroadheadClass));
    SetBowWeightBounds();
}

void TEaston::RGFastFlightClick() {
    EastonSelection.FastFlightItem = RGFastFlight->ItemIndex();
    LabFF->SetCaption(ItemText(RGFastFlight, EastonSelection.FastFlightItem));
}

void TEaston::RGReleaseClick() {
    EastonSelection.ReleaseItem = RGRelease->ItemIndex();
    LabRL->SetCaption(ItemText(RGRelease, EastonSelection.ReleaseItem));
}

void TEaston::RGOverdrawClick() {
    EastonSelection.OverdrawItem = RGOverdraw->ItemIndex();
    LabOVD->SetCaption(ItemText(RGOverdraw, EastonSelection.OverdrawItem));
    // Only item 1 enables the amount list; an amount already chosen stays in the selection while
    // the list is greyed.
    LBOverdraw->setEnabled(EastonSelection.OverdrawItem == 1);
}

void TEaston::LBOverdrawClick() {
    EastonSelection.OverdrawAmount = LBOverdraw->ItemIndex();
    // LabOVD is shared with RGOverdrawClick: picking an amount replaces the yes/no text with the
    // inches, and answering the overdraw question again puts its text back.
    LabOVD->SetCaption(InchText(ItemText(LBOverdraw, EastonSelection.OverdrawAmount)));
}

void TEaston::RGOverClick() {
    // Recorded only: Panel4 has no row to echo the short-bow answer.
    EastonSelection.ShortBowItem = RGOver->ItemIndex();
}

void TEaston::Image1Click() {
    ResetChoices();
}

void TEaston::Image1DblClick() {
    ToggleImage2();
}

void TEaston::Image2Click() {
    ToggleImage2();
}

void TEaston::ToggleImage2() {
    Image2->setVisible(!Image2->isVisible());
}

EastonChoiceTexts TEaston::ChoiceTexts() const {
    // Every text is looked up from the controls by the indexes stored in the selection, not by the
    // controls' current marks; the two agree as long as every change goes through its handler.
    const ::EastonSelection& choices = EastonSelection;
    // The overdraw amount is passed only when overdraw item 1 is chosen; otherwise it is empty,
    // and the chart window's amount label is blank.
    return {.BowWeight = choices.BowWeight,
            .BowType = ItemText(LBBowtype, choices.BowType),
            .ArrowLength = ItemText(LBArrowlen, choices.ArrowLengthIndex),
            .BroadHeadWeight = ItemText(LBBroad, choices.BroadheadClass),
            .FastFlight = ItemText(RGFastFlight, choices.FastFlightItem),
            .Release = ItemText(RGRelease, choices.ReleaseItem),
            .OverDraw = ItemText(RGOverdraw, choices.OverdrawItem),
            .OverDrawAmount = choices.OverdrawItem == 1
                                  ? InchText(ItemText(LBOverdraw, choices.OverdrawAmount))
                                  : QString(),
            .Over = ItemText(RGOver, choices.ShortBowItem)};
}

void TEaston::ShowChartRecord(const ChartRecord& record) {
    // Passed to ScanChart as the callback for each record that matches the key.
    Result->ShowRecord(record);
}

void TEaston::ComputeClick() {
    // The chart key is made from the arrow length index and a column chosen from the selection and
    // its effective weight, and it is kept in ChartKeyText.
    const int weight = EffectiveWeight(EastonSelection);
    const int column = ChartColumn(EastonSelection, weight);
    ChartKeyText = ChartKey(EastonSelection.ArrowLengthIndex, column);

    // A new answer: the chart window echoes these choices, and nothing of an earlier answer stays
    // beside them, whatever the charts hold and whichever read fails.
    Result->ShowEcho(ChoiceTexts());
    // Declared before the try so the checks below can read it; when the scan throws, the handler
    // rethrows and this value is never read.
    ScanAnswer answer = ScanAnswer::NotFound;
    try {
        answer = ScanChart(ChartKeyText, [this](const ChartRecord& record) { ShowChartRecord(record); });
    } catch (const InOutError&) {
        // A chart that could not be read to its end gives no answer, not the records read before.
        Result->ClearChart();
        // The window is not shown: the error leaves this handler for its caller, and the chart
        // holds only the echo.
        throw;
    }

    // A missing chart file reports its box and still shows the window, with the echo and an empty
    // chart, then goes on to the AMO line; no record for the key reports its box and shows
    // nothing.
    if (answer == ScanAnswer::FileMissing) {
        Application->MessageBox(TranslateText("Easton", ReinstallText),
                                TranslateText("Easton", EastonFileMissingCaption), MB_OK + MB_ICONSTOP);
    } else if (answer == ScanAnswer::NotFound) {
        Application->MessageBox(TranslateText("Easton", EastonNotFoundText),
                                TranslateText("Easton", EastonNotFoundCaption), MB_OK + MB_ICONINFORMATION);
        return;
    }
    // Shown before the AMO line is looked for, so any AMO box comes up over the answer.
    Result->Show();
    try {
        Amo();
    } catch (const InOutError& error) {
        // No AMO line from a chart that could not be read to its end. The error is reported here,
        // not after the handler, so that the chart window, which holds the answer, comes to the
        // front again once the archer has answered the box.
        Result->SetAmoLine(QString());
        Application->ShowException(QString::fromUtf8(error.what()));
    }
    // Whatever box came on the way, the answer ends in front of the archer.
    Result->Show();
}

// The line of the last matching record stays; without the chart or a record the line stays as the
// echo of these choices left it: empty, never an earlier one.
void TEaston::Amo() {
    // The AMO class comes from the bow type and the weight on the scroll bar, not from the
    // effective weight used for the chart key.
    const int amoClass = AmoClass(EastonSelection.BowType, EastonSelection.BowWeight);
    AmoKeyText = AmoKey(EastonSelection.ArrowLengthIndex, amoClass);

    const ScanAnswer answer =
        ScanAmo(AmoKeyText, [](const std::string& line) { Result->SetAmoLine(QString::fromUtf8(line)); });
    // Only a missing file gives a box; when no line matches, the AMO line stays empty and no
    // message is shown.
    if (answer == ScanAnswer::FileMissing)
        Application->MessageBox(TranslateText("Easton", ReinstallText),
                                TranslateText("Amo", AmoFileMissingCaption), MB_OK + MB_ICONSTOP);
}

void TEaston::BtCloseClick() {
    // The portrait is hidden and the target shown, so the window opens next time as designed; the
    // main window then comes back before this one closes.
    Image2->hide();
    Image1->show();
    Form1->Show();
    Close();
}

void TEaston::closeEvent(QCloseEvent* event) {
    // A close from the window frame is refused and takes the Close button's path instead, so the
    // main window is shown again.
    event->ignore();
    BtCloseClick();
}

bool TEaston::eventFilter(QObject* watched, QEvent* event) {
    // Returning true drops the tooltip event for the arrow length list and its viewport; every
    // other event goes on to TForm's filter.
    if (event->type() == QEvent::ToolTip && (watched == LBArrowlen || watched == LBArrowlen->viewport()))
        return true;
    return TForm::eventFilter(watched, event);
}
