#pragma once
// One seam for every modal box the program shows: the application's MessageBox, the standard message
// dialog (warning or error, one OK) and the general error report. The real sink shows Qt boxes; tests
// install a recorder that answers at once, so nothing ever waits on a modal box.

#include "platform/seam.h"
#include "selection/dialogs.h"

#include <QMessageBox>
#include <QString>
#include <memory>
#include <vector>

// Values the old platform gave these flags and answers.
constexpr int MB_OK = 0;
constexpr int MB_ICONSTOP = 0x10;
constexpr int MB_ICONERROR = MB_ICONSTOP;
constexpr int MB_ICONEXCLAMATION = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int mrOk = 1;

// The standard message dialog's kinds: "Avertissement" with the exclamation icon, "Erreur" with the stop
// icon.
enum class TMsgDlgType { mtWarning, mtError };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A box with text, caption and MB_* flags; answers IDOK.
    virtual int MessageBox(const QString& text, const QString& caption, int flags) = 0;
    // The standard message dialog: its caption and icon follow the kind; one OK; answers mrOk.
    virtual int MessageDlg(const QString& text, TMsgDlgType kind, int helpContext) = 0;
    // The general error report: the text already ends with "."; stop icon, one OK.
    virtual void ShowException(const QString& text, const QString& caption) = 0;
};

// Installs a sink in place of the one in use (nullptr: the real Qt boxes) and answers the one replaced.
MessageSink* ReplaceService(MessageSink* sink);
// The sink in use.
MessageSink& Messages();

// Captions of the standard message dialog.
QString MessageDlgCaption(TMsgDlgType kind);

// The font title bars are drawn in, as a window manager draws them: bold, and not smaller than the
// largest of the common desktops' (11 points).
QFont TitleBarFont();
// How wide a box must be for `caption` to show whole in its title bar, beside the title bar's icon and
// buttons.
int TitleBarWidth(const QString& caption);
// A modal box with one OK, wide enough for its whole caption.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption,
                                            QMessageBox::Icon icon, QWidget* parent = nullptr);

// Shows real modal Qt boxes over the active window.
class QtMessageSink : public MessageSink {
public:
    int MessageBox(const QString& text, const QString& caption, int flags) override;
    int MessageDlg(const QString& text, TMsgDlgType kind, int helpContext) override;
    void ShowException(const QString& text, const QString& caption) override;
};

// Keeps every box asked for and answers OK at once.
class RecordingMessageSink : public MessageSink {
public:
    enum class Call { MessageBox, MessageDlg, ShowException };
    struct Record {
        Call call;
        QString text;
        QString caption;
        int flags = 0;                           // MB_* flags; for the other calls the icon they show
        TMsgDlgType kind = TMsgDlgType::mtError; // MessageDlg only
        int helpContext = 0;                     // MessageDlg only
    };
    std::vector<Record> Records;

    int MessageBox(const QString& text, const QString& caption, int flags) override;
    int MessageDlg(const QString& text, TMsgDlgType kind, int helpContext) override;
    void ShowException(const QString& text, const QString& caption) override;
};

// A recorder in place of the boxes for one scope: `boxes->Records`.
using ScopedMessageRecorder = ScopedOverride<RecordingMessageSink>;

// The chart core's dialogs, shown through the seam. Chart texts are 8-bit bytes.
class QtMessageDialogs : public MessageDialogs {
public:
    void MessageDlg(const std::string& text, DialogKind kind, int helpContext) override;
};
