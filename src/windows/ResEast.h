#pragma once
// The Easton chart window: the echo of the choices, up to seven shafts and the AMO line of one
// Easton answer. The window keeps that answer, shows it and prints it; the Easton window's Compute
// hands it over piece by piece through the routines below and writes none of the labels itself.

#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/form.h"
#include "reports/report.h"
#include "selection/easton.h"

#include <array>

// The hint of a model marked with a star: its row's weight is computed, not published.
inline constexpr const char* ComputedWeightHint = QT_TRANSLATE_NOOP("TResult", "Weight computed, not published");

class TBMScroll;
class TLabel;
class TLabel3D;
class TPanel;

class TResult : public TForm {
    Q_OBJECT

public:
    explicit TResult(QWidget* parent = nullptr);
    ~TResult() override;

    TLabel3D* Code;
    TLabel3D* LAmo;
    TPanel* Panel1;
    TLabel3D* Label3D1;
    TLabel3D* Label3D2;
    TLabel3D* Label3D3;
    TLabel* Shaft1;
    TLabel* Model1;
    TLabel* Weight1;
    TLabel* Shaft2;
    TLabel* Model2;
    TLabel* Weight2;
    TLabel* Shaft3;
    TLabel* Model3;
    TLabel* Weight3;
    TLabel* Shaft4;
    TLabel* Model4;
    TLabel* Weight4;
    TLabel* Shaft5;
    TLabel* Model5;
    TLabel* Weight5;
    TLabel* Shaft6;
    TLabel* Model6;
    TLabel* Weight6;
    TLabel* Shaft7;
    TLabel* Model7;
    TLabel* Weight7;
    TBitBtn* Return;
    TPanel* Panel2;
    TLabel* Label24;
    TLabel3D* LTypeBow;
    TLabel* Label22;
    TLabel3D* LBowWeight;
    TLabel* Label23;
    TLabel3D* LArrowLen;
    TLabel* Label25;
    TLabel3D* LFastFlight;
    TLabel* Label26;
    TLabel3D* LRelease;
    TLabel* Label27;
    TLabel3D* LBHWeight;
    TLabel* Label28;
    TLabel3D* LOverDraw;
    TLabel3D* LOVDn;
    TLabel* Label29;
    TLabel3D* LOver;
    TPanel* Panel3;
    TBMScroll* BMScroll1;
    TBitBtn* BPrint;
    TBitBtn* BitBtn1;

    // The 21 chart labels in record order: Shaft1, Model1, Weight1, Shaft2, ... Weight7.
    std::array<TLabel*, 21> ChartLabels() const;

    // A new answer starts with the choices it is computed for: they are echoed, and the chart and the
    // AMO line of any earlier answer are emptied, so nothing of it stays beside the new choices.
    void ShowEcho(const EastonChoiceTexts& choices);
    // A chart record found for the choices echoed; a later one replaces it.
    void ShowRecord(const ChartRecord& record);
    // No chart for the choices echoed: the rows, the key and the AMO line are emptied.
    void ClearChart();
    // Whether the chart shows a shaft: only then is there a card to print.
    bool HasRows() const;
    void SetAmoLine(const QString& line);

    void ReturnClick();
    void BPrintClick();
    void BitBtn1Click();

private:
    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();
    // The key, the rows and the AMO line from answer_.
    void ShowChart();
    // The answer as a screen reader speaks it when the window opens: how many shafts, the first, the
    // AMO line.
    void TellChart();

    EastonAnswer answer_;
};

extern TFormOnFirstUse<TResult> Result; // made when first used
