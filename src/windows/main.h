#pragma once
// The main window: the maker's logo, four buttons and a menu leading to the wood calculator, the
// Easton calculator, the help file and the about box.

#include "platform/bitbtn.h"
#include "platform/form.h"

class QLabel;
class QMenuBar;
class QMenu;
class QAction;
class TApplication;

class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    QMenuBar* MainMenu1;
    QMenu* Arrows1;
    QAction* WoodArrows1;
    QAction* EastonArrows1;
    QAction* Exit1;
    QMenu* Help1;
    QAction* Help2;
    QAction* About1;

    QWidget* Client; // the area below the menu bar, where the controls keep their places
    QLabel* Image1;
    TBitBtn* help;
    TBitBtn* Wood;
    TBitBtn* BtEaston;
    TBitBtn* Exit;

    void WoodClick();
    void BtEastonClick();
    void helpClick();
    void About1Click();
    void ExitClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();
};

extern TForm1* Form1;

// Start-up after the application object exists: title, help file and the main window, made hidden; Run
// then shows it. The working windows are made the first time they are used.
void InitialiseApplication(TApplication& application);
