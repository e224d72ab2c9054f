#include "windows/main.h"

#include "controls/banneraccessible.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/drawtext.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/language.h"
#include "platform/maker.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/bois.h"
#include "windows/common.h"

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>

TForm1* Form1 = nullptr;

namespace {
constexpr int ClientWidth = 639 - TForm::FrameWidth;

// The logo's tagline: white italic with a dark shadow, on the sky the logo leaves it. A text, not part
// of the picture, so that it reads in the archer's language and a reader can read it.
class Tagline : public QLabel {
public:
    Tagline(const QString& text, QWidget* logo) : QLabel(text, logo) {
        setObjectName(QStringLiteral("Tagline"));
        // The room between the logo's left edge of the name and the target's centre.
        constexpr int Left = 198, Baseline = 262, Room = 385;
        QFont face(QStringLiteral("Liberation Sans"));
        face.setItalic(true);
        face.setPixelSize(22);
        face = NarrowedToFit(face, text, Room);
        setFont(face);
        const QFontMetrics metrics(face);
        setGeometry(Left, Baseline - metrics.ascent(), Room + 2, metrics.height() + 2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        const int baseline = fontMetrics().ascent();
        painter.setPen(QColor(0, 20, 60));
        painter.drawText(QPoint(2, baseline + 2), text());
        painter.setPen(Qt::white);
        painter.drawText(QPoint(0, baseline), text());
    }
};
} // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Form1"));
    //: The main window's title; %1 is the maker's notice.
    setWindowTitle(tr("QUILLMAR  2.0  - %1").arg(QString::fromUtf8(maker::Notice)));
    setFont(WindowFont());

    SetFaceColour(this, QColor(0x00, 0xFF, 0xFF));

    CreateControls();
    SetTabOrder();
    ConnectHandlers();
    // The outer size holds the caption, the frame and the menu bar; the controls sit below the menu.
    SetOuterSize(639, 493);
}

void TForm1::CreateControls() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    // The menu bar keeps the system's colours, not the window's aqua.
    QPalette system = MainMenu1->palette();
    system.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    MainMenu1->setPalette(system);
    MainMenu1->setAutoFillBackground(true);
    Arrows1 = MainMenu1->addMenu(tr("&Arrows"));
    Arrows1->setObjectName(QStringLiteral("Arrows1"));
    WoodArrows1 = Arrows1->addAction(tr("&Wood Arrows"));
    WoodArrows1->setObjectName(QStringLiteral("WoodArrows1"));
    EastonArrows1 = Arrows1->addAction(tr("&Easton Arrows"));
    EastonArrows1->setObjectName(QStringLiteral("EastonArrows1"));
    Arrows1->addSeparator();
    Exit1 = Arrows1->addAction(tr("E&xit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Help1 = MainMenu1->addMenu(tr("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Help2 = Help1->addAction(tr("&Help", "menu item"));
    Help2->setObjectName(QStringLiteral("Help2"));
    Help1->addSeparator();
    About1 = Help1->addAction(tr("&About"));
    About1->setObjectName(QStringLiteral("About1"));

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));

    Image1 = new QLabel(Client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(-5, -2, 636, 399);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resources::SetLabelPicture(Image1, resources::Picture::Logo);
    //: The logo's tagline, under the program's name: 385 px at most in 22-pixel italic.
    new Tagline(tr("Arrow shafts for every archer"), Image1);

    help = new TBitBtn(Client, QStringLiteral("help"), 8, 396, 81, 41,
                       //: A button 81 px wide, beside a glyph.
                       tr("&Help", "button"));
    help->SetHint(tr("Read me!"));
    help->SetGlyph(resources::Picture::GlyphHelp);
    Wood = new TBitBtn(Client, QStringLiteral("Wood"), 160, 396, 148, 41,
                       //: A button 148 px wide, beside a glyph.
                       tr("&Wood Arrows", "button"));
    Wood->SetHint(tr("Go to compute Wood Arrows!"));
    Wood->SetGlyph(resources::Picture::GlyphWood);
    BtEaston =
        new TBitBtn(Client, QStringLiteral("BtEaston"), 329, 396, 148, 41,
                                   //: A button 148 px wide, beside a glyph.
                                   tr("&Easton® Arrows"));
    BtEaston->SetHint(tr("Go to compute Easton® Arrows!"));
    BtEaston->SetGlyph(resources::Picture::GlyphEaston);
    Exit = new TBitBtn(Client, QStringLiteral("Exit"), 544, 396, 75, 41,
                       //: A button 75 px wide, beside a glyph.
                       tr("E&xit", "button"));
    Exit->SetGlyph(resources::Picture::GlyphExit);
}

void TForm1::SetTabOrder() {
    setTabOrder(help, Wood);
    setTabOrder(Wood, BtEaston);
    setTabOrder(BtEaston, Exit);
}

void TForm1::ConnectHandlers() {
    connect(help, &TBitBtn::Click, this, &TForm1::helpClick);
    connect(Wood, &TBitBtn::Click, this, &TForm1::WoodClick);
    connect(BtEaston, &TBitBtn::Click, this, &TForm1::BtEastonClick);
    connect(Exit, &TBitBtn::Click, this, &TForm1::ExitClick);
    connect(WoodArrows1, &QAction::triggered, this, &TForm1::WoodClick);
    connect(EastonArrows1, &QAction::triggered, this, &TForm1::BtEastonClick);
    connect(Exit1, &QAction::triggered, this, &TForm1::ExitClick);
    connect(Help2, &QAction::triggered, this, &TForm1::helpClick);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, width(), menuHeight);
    Client->setGeometry(0, menuHeight, std::max(width(), ClientWidth), height() - menuHeight);
}

void TForm1::WoodClick() {
    FrWood->Show();
    Hide();
}

void TForm1::BtEastonClick() {
    Easton->Show();
    Hide();
}

void TForm1::helpClick() {
    Application->HelpCommand(HELP_CONTENTS, 0);
}

void TForm1::About1Click() {
    Application->MessageBox(QCoreApplication::translate("maker", maker::Notice), tr("QUILLMAR ver: 2.0 for Win95"),
                            MB_OK + MB_ICONINFORMATION);
}

void TForm1::ExitClick() {
    Close();
}

void InitialiseApplication(TApplication& application) {
    // Our own controls speak to screen readers.
    InstallAccessibility();
    InstallBannerAccessibility();
    application.Title = QStringLiteral("QUILLMAR32");
    application.setApplicationDisplayName(QString());
    // The help file in the desktop's language where one is found, else the English one.
    application.HelpFile = LanguageHelpFile(QStringLiteral("QUILLMAR.HLP"), ChosenLanguage());
    // Only the main window is made here; each working window is made the first time it is used
    // (FrWood, Easton and Result make it) and kept from then on.
    application.CreateForm(Form1);
}
