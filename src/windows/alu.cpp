#include "windows/alu.h"

#include "platform/application.h"
#include "platform/fonts.h"
#include "windows/main.h"

#include <QCloseEvent>

TEaston* Easton = nullptr;

TEaston::TEaston(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Easton"));
    setWindowTitle(QStringLiteral("Arrows Easton® - QUILLMAR 2.0  "));
    setFont(WindowFont());

    BtClose = new TBitBtn(this, QStringLiteral("BtClose"), 464, 404, 77, 37, QStringLiteral("&Close"));
    BtClose->SetHint(QStringLiteral("Return to the main page"));
    BtClose->SetGlyph(QStringLiteral(":/pictures/glyph-close.png"));
    BtClose->SetCancel(true);
    BAide = new TBitBtn(this, QStringLiteral("BAide"), 472, 340, 61, 25, QStringLiteral("&Help"));
    BAide->HelpContext = 2;
    BAide->SetKind(TBitBtnKind::bkHelp);

    connect(BtClose, &TBitBtn::Click, this, &TEaston::BtCloseClick);
    // A help-kind button with a help context opens it itself; this handler never runs.
    connect(BAide, &TBitBtn::Click, this, &TEaston::BAideClick);

    SetOuterSize(561, 482);
}

void TEaston::FormCreate() {}

void TEaston::BtCloseClick() {
    Form1->Show();
    Close();
}

void TEaston::BAideClick() {}

void TEaston::closeEvent(QCloseEvent* event) {
    event->ignore();
    BtCloseClick();
}
