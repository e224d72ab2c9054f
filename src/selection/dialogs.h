// What the chart core asks the window layer to show; the core shows nothing itself.
#pragma once

#include <string>

enum class DialogKind { Warning, Error };

class MessageDialogs {
public:
    virtual ~MessageDialogs() = default;
    // Modal standard message dialog: text, kind (icon and caption), one OK button, help context.
    virtual void MessageDlg(const std::string& text, DialogKind kind, int helpContext) = 0;
};
