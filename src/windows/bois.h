#pragma once
// The wood arrows window: bow weight, arrow length and bow type, echoed in words, looked up in the
// wood chart by Compute; the shaft and spine found show in the navy result panel. The window keeps
// the answer found with the choices it was found for, and shows and prints it only while those are
// the choices on screen: a choice changed, a lookup that finds nothing, or Close takes it away.

#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/form.h"
#include "selection/wood.h"

#include <QString>
#include <optional>

class QLineEdit;
class QLabel;
class QScrollBar;
class TBMScroll;
class TLabel;
class TListBox;
class TPanel;

// A wood answer: the choices of the Compute that found it, and the chart record found.
struct WoodComputed {
    WoodSelection Choices;
    WoodRecord Record;
};

class TFrWood : public TForm {
    Q_OBJECT

public:
    explicit TFrWood(QWidget* parent = nullptr);
    ~TFrWood() override;

    TPanel* Panel3;
    TLabel* Label3;
    TLabel* LabBWChoice;
    QScrollBar* BowWeight;
    TPanel* Panel4;
    TLabel* Label4;
    TListBox* ArrowLength;
    TPanel* Panel5;
    TLabel* Label8;
    TListBox* BowType;
    TPanel* Panel6;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label9;
    TLabel* LabBW;
    TLabel* LabAL;
    TLabel* LabBT;
    TBitBtn* BHelp;
    TBitBtn* BtDo;
    TPanel* PResult;
    TLabel* Label1;
    QLineEdit* shaft;
    TLabel* Label2;
    QLineEdit* Spine;
    TBitBtn* Imprim;
    TBitBtn* Sortie;
    QLabel* Image1;
    TPanel* Panel2;
    TBMScroll* BMScroll1;

    // The current choices, kept in step with the controls by their handlers.
    ::WoodSelection WoodSelection;

    void FormCreate();
    void BowWeightChange();
    void ArrowLengthClick();
    void BowTypeClick();
    void BtDoClick();
    void ImprimClick();
    void SortieClick();
    void BHelpClick();
    // Back to the window's opening state: no answer kept or shown, nothing to print.
    void ClearResult();
    void ShowWoodRecord();

    // The wood chart and the record buffer its lookups read into.
    const WoodChart& Chart() const { return chart_; }
    const WoodRecord& CurrentWoodRecord() const { return chart_.CurrentWoodRecord(); }

protected:
    // The title bar's close leads back to the main window as Close does, so the program never runs on
    // with no window shown.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();
    // After a handler has stored a choice: an answer found for other choices goes.
    void ChoiceChanged();

    WoodChart chart_;
    std::optional<WoodComputed> computed_;
};

extern TFormOnFirstUse<TFrWood> FrWood; // made when first used
