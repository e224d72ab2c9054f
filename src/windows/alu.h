#pragma once
// The Easton arrows window.

#include "platform/bitbtn.h"
#include "platform/form.h"

class TEaston : public TForm {
    Q_OBJECT

public:
    explicit TEaston(QWidget* parent = nullptr);

    TBitBtn* BtClose;
    TBitBtn* BAide;

    void FormCreate();
    void BtCloseClick();
    void BAideClick();

protected:
    // The title bar's close leads back to the main window as Close does, so the program never runs on
    // with no window shown.
    void closeEvent(QCloseEvent* event) override;
};

extern TEaston* Easton;
