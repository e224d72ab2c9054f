#include "windows/bois.h"

#include "platform/application.h"
#include "platform/fonts.h"
#include "windows/main.h"

#include <QCloseEvent>

TFrWood* FrWood = nullptr;

TFrWood::TFrWood(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("FrWood"));
    setWindowTitle(QStringLiteral("Wood Arrows - QUILLMAR 2.0"));
    setFont(WindowFont());
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);

    BHelp = new TBitBtn(this, QStringLiteral("BHelp"), 192 + 252, 184 + 80, 75, 25, QStringLiteral("&Help"));
    BHelp->HelpContext = 3;
    BHelp->SetGlyph(QStringLiteral(":/pictures/glyph-help.png"));
    Sortie = new TBitBtn(this, QStringLiteral("Sortie"), 464, 100, 61, 57, QStringLiteral("&Close"));
    Sortie->SetHint(QStringLiteral("Return to previous"));
    Sortie->SetLayout(TButtonLayout::blGlyphTop);
    Sortie->SetGlyph(QStringLiteral(":/pictures/glyph-close.png"));

    connect(BHelp, &TBitBtn::Click, this, &TFrWood::BHelpClick);
    connect(Sortie, &TBitBtn::Click, this, &TFrWood::SortieClick);

    SetOuterSize(552, 416);
}

void TFrWood::FormCreate() {}

void TFrWood::SortieClick() {
    Form1->Show();
    Close();
}

void TFrWood::BHelpClick() {
    Application->HelpFile = QStringLiteral("QUILLMAR.HLP");
    Application->HelpCommand(HELP_CONTEXT, 3);
}

void TFrWood::closeEvent(QCloseEvent* event) {
    event->ignore();
    SortieClick();
}
