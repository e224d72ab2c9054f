/*
 * The wood arrows window builds its controls, wires them to handlers and keeps WoodSelection in
 * step with the bow weight scroll bar and the two lists; each handler echoes its choice in the
 * summary panel, then drops any kept answer found for other choices. Compute clears the old
 * answer, asks chart_ for a shaft, and only when one is found stores the choices with a copy of
 * the chart record in computed_, fills the navy panel and enables Print. Print reads only
 * computed_, so the page matches what is shown. Close and the title bar's close both clear the
 * answer and go back to the main window.
 */
#include "windows/bois.h"

#include "controls/Bmscroll.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/focusring.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/maker.h"
#include "platform/panel.h"
#include "platform/scrollbar.h"
#include "reports/report.h"
#include "windows/common.h"
#include "windows/main.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

TFormOnFirstUse<TFrWood> FrWood;

namespace {

// A read-only field shows no caret: a dotted ring shows that it has the focus.
class AnswerField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The base paint runs first so the ring lies over the field's background and text; it is drawn
    // only while the field has the focus.
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            DrawFocusRing(painter, rect());
        }
    }
};

// A read-only answer field of the navy result panel: no border, white bold text.
QLineEdit* ResultEdit(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    // The field gets `parent` as its Qt parent, which deletes it along with itself.
    auto* edit = new AnswerField(parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, height);
    // Read-only: the answer can be selected and read but not typed over.
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFont(ToolkitFont(QStringLiteral("MS Sans Serif"), 11, true));
    edit->setTextMargins(0, 0, 0, 0);
    // The answer stands on the line of its caption beside it, not centred lower in the field.
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Base is the field's own background, so setting it to navy makes the field blend into the
    // result panel; Text turns the answer white on it.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, syscolor::Navy);
    palette.setColor(QPalette::Text, Qt::white);
    edit->setPalette(palette);
    return edit;
}

} // namespace

// SetTabOrder and ConnectHandlers use the pointers that CreateControls fills, so these three calls
// must stay in this order.
TFrWood::TFrWood(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("FrWood"));
    setWindowTitle(QStringLiteral("Wood Arrows - QUILLMAR 2.0"));
    setWindowIcon(resources::LoadIcon(resources::Picture::Icon));
    setFont(WindowFont());
    SetFaceColour(this, syscolor::AppWorkSpace);

    CreateControls();
    SetTabOrder();
    ConnectHandlers();
    SetOuterSize(552, 416);
}

TFrWood::~TFrWood() = default;

void TFrWood::CreateControls() {
    const QFont bold = ToolkitFont(QStringLiteral("MS Sans Serif"), 11, true);

    Panel3 = new TPanel(this, QStringLiteral("Panel3"), 8, 12, 333, 57);
    Panel3->SetBevelWidth(2);
    Label3 = new TLabel(Panel3, QStringLiteral("Label3"), 28, 8, QStringLiteral("Choice your Bow Weight:"));
    LabBWChoice = new TLabel(Panel3, QStringLiteral("LabBWChoice"), 152, 8, QString());
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    LabBWChoice->setFont(boldItalic);
    LabBWChoice->SetFontColor(Qt::black);
    // A few pixels of air between the caption and the weight beside it.
    FitBefore(Label3, LabBWChoice->x() - 4);
    BowWeight = new TScrollBar(Qt::Horizontal, Panel3);
    BowWeight->setObjectName(QStringLiteral("BowWeight"));
    BowWeight->setGeometry(28, 28, 289, 15);
    BowWeight->setRange(WoodBowWeightMinimum, WoodBowWeightMaximum);
    // This runs before ConnectHandlers, so no handler sees it; FormCreate sets the value again and
    // fills the echoes.
    BowWeight->setValue(64);
    // An arrow click moves the weight one pound; a click in the trough moves it ten.
    BowWeight->setPageStep(10);
    BowWeight->setSingleStep(1);
    BowWeight->setFocusPolicy(Qt::StrongFocus);

    Panel4 = new TPanel(this, QStringLiteral("Panel4"), 8, 80, 153, 145);
    Panel4->SetBevelWidth(2);
    Label4 =
        new TLabel(Panel4, QStringLiteral("Label4"), 16, 12, QStringLiteral("Choice your Arrow Length:"));
    ArrowLength =
        new TListBox(Panel4, QStringLiteral("ArrowLength"), 16, 40, 45, 85, Texts(WoodArrowLengthTexts));
    // The list keeps its items sorted, so FormCreate's index 5 and every ItemText read count
    // positions in that sorted order.
    ArrowLength->SetSorted(true);
    ArrowLength->SetItemHeight(16);

    Panel5 = new TPanel(this, QStringLiteral("Panel5"), 192, 84, 253, 85);
    Panel5->SetBevelWidth(2);
    Label8 = new TLabel(Panel5, QStringLiteral("Label8"), 16, 8, QStringLiteral("Choice your Bow type:"));
    // The bow type list lies on the window, over its panel.
    BowType = new TListBox(this, QStringLiteral("BowType"), 200, 112, 237, 49, Texts(WoodBowTypeTexts, "Wood"));
    BowType->SetItemHeight(13);

    Panel6 = new TPanel(this, QStringLiteral("Panel6"), 192, 184, 341, 121);
    Panel6->SetBevelOuter(TPanelBevel::bvRaised);
    Panel6->SetBevelInner(TPanelBevel::bvLowered);
    Panel6->SetBevelWidth(2);
    Panel6->SetBorderStyle(TPanelBorderStyle::bsSingle);
    Label5 = new TLabel(Panel6, QStringLiteral("Label5"), 8, 12, QStringLiteral("Yours Choices:"));
    Label5->setFont(bold);
    Label5->SetFontColor(Qt::black);
    Label6 = new TLabel(Panel6, QStringLiteral("Label6"), 20, 36, QStringLiteral("Bow Weight:"));
    Label7 = new TLabel(Panel6, QStringLiteral("Label7"), 15, 60, QStringLiteral("Arrow Length:"));
    Label9 = new TLabel(Panel6, QStringLiteral("Label9"), 30, 84, QStringLiteral("Bow Type:"));
    LabBW = new TLabel(Panel6, QStringLiteral("LabBW"), 92, 36, QString());
    LabAL = new TLabel(Panel6, QStringLiteral("LabAL"), 92, 60, QString());
    LabBT = new TLabel(Panel6, QStringLiteral("LabBT"), 92, 84, QString());
    BHelp = new TBitBtn(Panel6, QStringLiteral("BHelp"), 252, 80, 75, 25, QStringLiteral("&Help"));
    BHelp->HelpContext = HelpWoodArrows;
    BHelp->SetGlyph(resources::Picture::GlyphHelpKind);

    BtDo = new TBitBtn(this, QStringLiteral("BtDo"), 460, 196, 57, 61, QStringLiteral("C&ompute"));
    BtDo->SetHint(QStringLiteral("Compute your shaft"));
    BtDo->SetLayout(TButtonLayout::blGlyphTop);
    BtDo->SetGlyph(resources::Picture::GlyphCompute);

    PResult = new TPanel(this, QStringLiteral("PResult"), 184, 312, 253, 61);
    PResult->SetColor(syscolor::Navy);
    PResult->SetBevelOuter(TPanelBevel::bvRaised);
    PResult->SetBevelInner(TPanelBevel::bvLowered);
    PResult->SetBevelWidth(3);
    // Hidden until a lookup finds an answer: ShowWoodRecord shows it and ClearResult hides it
    // again.
    PResult->hide();
    Label1 = new TLabel(PResult, QStringLiteral("Label1"), 16, 24, QStringLiteral("SHAFT:"));
    Label1->SetFontColor(Qt::yellow);
    shaft = ResultEdit(PResult, QStringLiteral("shaft"), 60, 24, 33, 21);
    Label2 = new TLabel(PResult, QStringLiteral("Label2"), 156, 24, QStringLiteral("SPINE:"));
    Label2->SetFontColor(Qt::yellow);
    Spine = ResultEdit(PResult, QStringLiteral("Spine"), 196, 24, 49, 21);

    // A screen reader names each choice and answer after the label that stands for it, and each
    // group after what it holds.
    Label3->SetFocusControl(BowWeight);
    Label4->SetFocusControl(ArrowLength);
    Label8->SetFocusControl(BowType);
    Label1->SetFocusControl(shaft);
    Label2->SetFocusControl(Spine);
    Panel3->setAccessibleName(QStringLiteral("Bow weight"));
    Panel4->setAccessibleName(QStringLiteral("Arrow length"));
    Panel5->setAccessibleName(QStringLiteral("Bow type"));
    Panel6->setAccessibleName(QStringLiteral("Your choices"));
    PResult->setAccessibleName(QStringLiteral("Answer"));
    // The answer is spoken as it appears, at Compute, with no other key: the focus stays on Compute,
    // Print a Tab away.
    AnnounceWhenShown(PResult);

    Imprim = new TBitBtn(this, QStringLiteral("Imprim"), 464, 312, 65, 57, PrintCaption());
    Imprim->SetHint(QStringLiteral("Print the result"));
    Imprim->SetLayout(TButtonLayout::blGlyphTop);
    Imprim->SetGlyph(resources::Picture::GlyphPrint);
    // Print stays disabled until a Compute finds an answer.
    Imprim->setEnabled(false);

    Sortie = new TBitBtn(this, QStringLiteral("Sortie"), 464, 100, 61, 57, QStringLiteral("&Close"));
    Sortie->SetHint(QStringLiteral("Return to previous"));
    Sortie->SetLayout(TButtonLayout::blGlyphTop);
    Sortie->SetGlyph(resources::Picture::GlyphDoor);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(480, 36, 33, 33);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resources::SetLabelPicture(Image1, resources::Picture::WoodIcon);
    Image1->setToolTip(QStringLiteral("QUILLMAR 2.0 ") + QString::fromUtf8(maker::Notice));

    Panel2 = new TPanel(this, QStringLiteral("Panel2"), 8, 244, 161, 133);
    Panel2->SetBevelWidth(5);

    // The banner sits inside Panel2's frame: 20,256 is 12 pixels in from the panel's corner at
    // 8,244.
    BMScroll1 = PlaceBanner(this, QRect(20, 256, 142, 109), QString::fromUtf8(maker::Brochure));
}

void TFrWood::SetTabOrder() {

    // The chain runs Compute, Print, Close, the two read-only answers, then the three choices and
    // Help; the answers are in it so a keyboard user can reach and read them.
    setTabOrder(BtDo, Imprim);
    setTabOrder(Imprim, Sortie);
    setTabOrder(Sortie, shaft);
    setTabOrder(shaft, Spine);
    setTabOrder(Spine, BowWeight);
    setTabOrder(BowWeight, ArrowLength);
    setTabOrder(ArrowLength, BowType);
    setTabOrder(BowType, BHelp);
    // The first control in the tab order has the focus when the window first shows.
    BtDo->setFocus();
}

void TFrWood::ConnectHandlers() {
    // valueChanged fires for each value the bar passes through, dragging included, so every step
    // updates the echo and may clear an answer.
    connect(BowWeight, &QScrollBar::valueChanged, this, &TFrWood::BowWeightChange);
    connect(ArrowLength, &TListBox::Click, this, &TFrWood::ArrowLengthClick);
    connect(BowType, &TListBox::Click, this, &TFrWood::BowTypeClick);
    connect(BtDo, &TBitBtn::Click, this, &TFrWood::BtDoClick);
    connect(Imprim, &TBitBtn::Click, this, &TFrWood::ImprimClick);
    connect(Sortie, &TBitBtn::Click, this, &TFrWood::SortieClick);
    connect(BHelp, &TBitBtn::Click, this, &TFrWood::BHelpClick);
}

// ClearResult first, so no answer survives from an earlier showing, and the chart file is named
// before any lookup can run.
void TFrWood::FormCreate() {
    ClearResult();
    chart_.SetFileName(WoodChartFileName);
    // Each control is set and then its handler is called directly. That fills WoodSelection and
    // the echoes whether or not setting the control emits a signal; setValue(64) emits nothing
    // here, since the value is already 64.
    BowWeight->setValue(64);
    BowWeightChange();
    ArrowLength->SetItemIndex(5);
    ArrowLengthClick();
    BowType->SetItemIndex(2);
    BowTypeClick();
}

void TFrWood::BowWeightChange() {
    WoodSelection.BowWeight = BowWeight->value();
    const QString text = WeightText(WoodSelection.BowWeight);
    LabBWChoice->SetCaption(text);
    LabBW->SetCaption(text);
    ChoiceChanged();
}

void TFrWood::ArrowLengthClick() {
    WoodSelection.ArrowLengthIndex = ArrowLength->ItemIndex();
    // With no item selected the index is -1 and ItemText gives an empty text, so the echo shows
    // only the unit.
    LabAL->SetCaption(ItemText(ArrowLength, WoodSelection.ArrowLengthIndex) + QStringLiteral("  Inches"));
    ChoiceChanged();
}

void TFrWood::BowTypeClick() {
    WoodSelection.BowTypeIndex = BowType->ItemIndex();
    LabBT->SetCaption(ItemText(BowType, WoodSelection.BowTypeIndex));
    ChoiceChanged();
}

// The whole selection is compared. Picking the value that is already kept, such as clicking the
// same item again, keeps the answer; only a real difference clears it, and with no answer kept
// there is nothing to do.
void TFrWood::ChoiceChanged() {
    if (computed_ && computed_->Choices != WoodSelection)
        ClearResult();
}

void TFrWood::BtDoClick() {
    // The earlier answer goes first, so that a lookup that finds nothing (or fails to read the chart)
    // leaves nothing on screen or on paper beside the choices it was asked for.
    ClearResult();
    QtMessageDialogs dialogs;
    const WoodAnswer answer = chart_.FindWoodShaft(WoodSelection, dialogs);
    // Any kind other than Found leaves the window as ClearResult left it: no answer kept, the
    // panel hidden, Print disabled.
    if (answer.Kind == WoodAnswerKind::Found) {
        // WoodComputed holds the record by value, so a later lookup that overwrites the chart's
        // record buffer leaves this kept answer as it is.
        computed_ = WoodComputed{WoodSelection, CurrentWoodRecord()};
        ShowWoodRecord();
        Imprim->setEnabled(true);
    }
}

// The page prints the answer kept, beside the choices it was found for.
void TFrWood::ImprimClick() {
    // Print is enabled only while an answer is kept; a call without one prints nothing.
    if (!computed_)
        return;
    const WoodComputed& computed = *computed_;
    // The list texts are read at the kept indices, which match the lists on screen, because any
    // change of choice would already have cleared computed_.
    PrintReport(Imprim,
                WoodReportLines({.BowWeight = computed.Choices.BowWeight,
                                 .ArrowLength = ItemText(ArrowLength, computed.Choices.ArrowLengthIndex),
                                 .BowType = ItemText(BowType, computed.Choices.BowTypeIndex),
                                 .Spine = ChartText(computed.Record.Spine),
                                 .Shaft = ChartText(computed.Record.Shaft)}));
    // One print per answer: the next Compute that finds one enables it again.
    Imprim->setEnabled(false);
}

// The answer is cleared so the next showing starts empty, and the main window is shown before this
// one closes, so a window stays up throughout.
void TFrWood::SortieClick() {
    ClearResult();
    Form1->Show();
    Close();
}

void TFrWood::BHelpClick() {
    Application->HelpContext(HelpWoodArrows);
}

// Undoes each thing a found answer sets: the kept answer, both field texts, the panel and Print.
void TFrWood::ClearResult() {
    computed_.reset();
    shaft->clear();
    Spine->clear();
    PResult->hide();
    Imprim->setEnabled(false);
}

void TFrWood::ShowWoodRecord() {
    if (!computed_)
        return;
    shaft->setText(ChartText(computed_->Record.Shaft));
    Spine->setText(ChartText(computed_->Record.Spine));
    // The panel's description reads caption, shaft, caption, spine, in the "%1 %2, %3 %4" pattern,
    // for the screen reader's announcement.
    PResult->setAccessibleDescription(
        QStringLiteral("%1 %2, %3 %4").arg(Label1->Caption(), shaft->text(), Label2->Caption(), Spine->text()));
    PResult->show();
}

void TFrWood::closeEvent(QCloseEvent* event) {
    // The event is refused so that Qt does not close the window itself; SortieClick does the
    // closing, so both ways out clear the answer and show the main window.
    event->ignore();
    SortieClick();
}
