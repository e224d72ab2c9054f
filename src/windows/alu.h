#pragma once
// The Easton arrows window: the choices for an Easton aluminium arrow, echoed in the summary panel,
// with the bow weight kept within bounds of the bow type and broadhead; Compute hands the chart window
// the choices in words and what the charts hold for them, and shows it.

#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/form.h"
#include "reports/report.h"
#include "selection/easton.h"

#include <QString>
#include <string>

class QScrollBar;
class TImage;
class TLabel;
class TListBox;
class TPanel;
class TRadioGroup;

class TEaston : public TForm {
    Q_OBJECT

public:
    explicit TEaston(QWidget* parent = nullptr);
    ~TEaston() override;

    TImage* Image1;
    TImage* Image2;
    TPanel* Panel1;
    TLabel* Label1;
    TListBox* LBBowtype;
    TPanel* Panel2;
    TLabel* Label2;
    TLabel* LabBWDisplay;
    QScrollBar* SBBowWeight;
    TPanel* pAL;
    TLabel* Label4;
    TListBox* LBArrowlen;
    TPanel* Panel3;
    TLabel* Label5;
    TListBox* LBBroad;
    TRadioGroup* RGRelease;
    TRadioGroup* RGFastFlight;
    TPanel* Panel4;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TLabel* Label14;
    TLabel* LOverdraw;
    TLabel* LabBT;
    TLabel* LabBW;
    TLabel* LabAL;
    TLabel* LabBHW;
    TLabel* LabFF;
    TLabel* LabRL;
    TLabel* LabOVD;
    TBitBtn* Compute;
    TBitBtn* BtClose;
    TRadioGroup* RGOverdraw;
    TPanel* Panel5;
    TLabel* Label8;
    TListBox* LBOverdraw;
    TRadioGroup* RGOver;
    TBitBtn* BAide;

    // The current choices, kept in step with the controls by their handlers. The record starts empty
    // (broadhead class 0 for the first bounds); the creation puts the start values in.
    ::EastonSelection EastonSelection{0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The keys of the last Compute.
    std::string ChartKeyText;
    std::string AmoKeyText;

    void FormCreate();
    void LBBowtypeClick();
    void SBBowWeightChange();
    void LBArrowlenClick();
    void LBBroadClick();
    void RGFastFlightClick();
    void RGReleaseClick();
    void RGOverdrawClick();
    void LBOverdrawClick();
    void RGOverClick();
    void Image1Click();
    void Image1DblClick();
    void Image2Click();
    void ComputeClick();
    void BtCloseClick();

    void ResetChoices();
    void ShowChartRecord(const ChartRecord& record);
    void Amo();

protected:
    // The title bar's close leads back to the main window as Close does, so the program never runs on
    // with no window shown.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();
    void SetBowWeightBounds();
    // The current choices in words, as the chart window echoes them and the report prints them.
    EastonChoiceTexts ChoiceTexts() const;
    void ToggleImage2();
};

extern TFormOnFirstUse<TEaston> Easton; // made when first used
