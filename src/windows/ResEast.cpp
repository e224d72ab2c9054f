#include "windows/ResEast.h"

#include "platform/application.h"
#include "platform/fonts.h"
#include "windows/alu.h"

TResult* Result = nullptr;

TResult::TResult(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Result"));
    setWindowTitle(QStringLiteral("Display Easton® Chart"));
    // A dialog frame: fixed size, a close box and no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    Return = new TBitBtn(this, QStringLiteral("Return"), 344, 308, 73, 73, QStringLiteral("&Return"));
    Return->SetHint(QStringLiteral("Return to previous"));
    Return->SetLayout(TButtonLayout::blGlyphTop);
    Return->SetGlyph(QStringLiteral(":/pictures/glyph-close.png"));
    BitBtn1 = new TBitBtn(this, QStringLiteral("BitBtn1"), 292, 272, 75, 25, QStringLiteral("&Help"));
    BitBtn1->SetKind(TBitBtnKind::bkHelp);

    connect(Return, &TBitBtn::Click, this, &TResult::ReturnClick);
    connect(BitBtn1, &TBitBtn::Click, this, &TResult::BitBtn1Click);

    SetClientSize(433, 398);
}

void TResult::ReturnClick() {
    Result->Hide();
    Easton->Show();
}

void TResult::BitBtn1Click() {
    Application->HelpFile = QStringLiteral("QUILLMAR.HLP");
    Application->HelpCommand(HELP_CONTEXT, 2);
}
