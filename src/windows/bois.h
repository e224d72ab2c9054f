#pragma once
// The wood arrows window.

#include "platform/bitbtn.h"
#include "platform/form.h"

class TFrWood : public TForm {
    Q_OBJECT

public:
    explicit TFrWood(QWidget* parent = nullptr);

    TBitBtn* BHelp;
    TBitBtn* Sortie;

    void FormCreate();
    void SortieClick();
    void BHelpClick();

protected:
    // The title bar's close leads back to the main window as Close does, so the program never runs on
    // with no window shown.
    void closeEvent(QCloseEvent* event) override;
};

extern TFrWood* FrWood;
