#pragma once
// The help seam: every help request goes to the viewer installed here. The real viewer is a window of
// our own that shows the HTML help file at its contents or at the topic of a context number.

#include "platform/seam.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

class QTextBrowser;

// Values the old platform gave these help commands.
constexpr int HELP_CONTEXT = 1;
constexpr int HELP_QUIT = 2;
constexpr int HELP_CONTENTS = 3;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens helpFile for command and data; answers whether the request was taken.
    virtual bool ShowHelp(const QString& helpFile, int command, int data) = 0;
};

// Installs a viewer in place of the one in use (nullptr: the real one) and answers the one replaced.
HelpViewer* ReplaceService(HelpViewer* viewer);
// The viewer in use.
HelpViewer& Help();
// The real viewer, whichever is installed.
class HelpBrowser& RealHelpViewer();

// The help file by its bare name: in the current directory first, then beside the program.
// Empty when neither holds it.
QString FindHelpFile(const QString& helpFile);

// The anchor of a request in the help file: "contents" or "context<n>"; empty for other commands.
QString HelpAnchor(int command, int data);

// The real viewer: one window, created on first use, brought to the front on every request.
// A missing or unreadable file is said in the window itself; the program is not told.
class HelpBrowser : public HelpViewer {
public:
    ~HelpBrowser() override;
    bool ShowHelp(const QString& helpFile, int command, int data) override;
    // The viewer's window (nullptr before the first request).
    QWidget* Window() const { return window_; }
    QTextBrowser* Browser() const { return browser_; }
    // Destroys the window; the application does so before it ends.
    void Release();

private:
    QPointer<QWidget> window_;
    QTextBrowser* browser_ = nullptr;
};

// Keeps every request and takes it.
class RecordingHelpViewer : public HelpViewer {
public:
    struct Request {
        QString file;
        int command = 0;
        int data = 0;
    };
    std::vector<Request> Requests;
    bool ShowHelp(const QString& helpFile, int command, int data) override;
};

// A recorder in place of the viewer for one scope: `help->Requests`.
using ScopedHelpRecorder = ScopedOverride<RecordingHelpViewer>;
