#pragma once
// The Easton chart window.

#include "platform/bitbtn.h"
#include "platform/form.h"

class TResult : public TForm {
    Q_OBJECT

public:
    explicit TResult(QWidget* parent = nullptr);

    TBitBtn* Return;
    TBitBtn* BitBtn1;

    void ReturnClick();
    void BitBtn1Click();
};

extern TResult* Result;
