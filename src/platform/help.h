#pragma once
// The help seam: every help request goes to the viewer installed here. The real viewer is a window of
// our own that shows the HTML help file at its contents or at the topic of a context number, and never
// leaves that file; its parts lie in platform/help/, one job a file (the project README maps them).

#include "platform/seam.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;
namespace help {
class HelpWindow;
}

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

// The help file by its bare name, found as every data file is (datafiles/datafiles.h): the current
// directory first, then the program's search folders in their order. Empty when none holds it.
QString FindHelpFile(const QString& helpFile);
// Every folder looked in, the current directory first.
QStringList HelpPlaces();

// The help file to open for a language ("fr", "de", "en"): the language's own file, the English
// file's name with "_<language>" before its extension (QUILLMAR_fr.HLP), where any of the folders
// holds it, else the English file. English, or a language without a file of its own, gives the
// English file.
QString LanguageHelpFile(const QString& helpFile, const QString& language);

// The anchor of a request in the help file: "contents" or "context<n>"; empty for other commands.
QString HelpAnchor(int command, int data);

// Where the viewer's frame goes: beside the frame of the window that asked, on its right when there is
// room, else on its left, else narrower on the roomier side, else over it on that side; always wholly
// inside the screen's free area, shrunk to it if need be.
QRect HelpViewerPlace(const QRect& asker, const QSize& size, const QRect& area);

// The real viewer: one window, created on first use, brought to the front on every request.
// A missing or unreadable file is said in the window itself; the program is not told.
//
// The file's headings are its topics. A toolbar gives Contents (F1), Back (Alt+Left), Forward
// (Alt+Right) and Print (Ctrl+P); Ctrl+F opens a find bar for the topic in view, with a search of
// all topics. Links within the file are followed; a web link only after the reader agrees in a box;
// any other link, and any picture outside the help file's folder, is refused.
class HelpBrowser : public HelpViewer {
public:
    ~HelpBrowser() override;
    bool ShowHelp(const QString& helpFile, int command, int data) override;
    // The viewer's window and its text (nullptr before the first request).
    QWidget* Window() const;
    QTextBrowser* Browser() const;
    // Destroys the window; the application does so before it ends.
    void Release();
    // Makes the window, hidden, and reads the help file into it, so that the first request only shows
    // it; nothing once the window is made.
    void Prepare(const QString& helpFile);

    // The reader's commands, as the toolbar and the keys give them; nothing before the first request.
    void Contents();
    void Back();
    void Forward();
    // Prints the topic in view, from its heading down to the next heading of the same level, on the
    // application's printer as one print job of as many pages as it takes. A refusal drops the whole
    // job and is raised again, for the application's error report; the viewer goes on as before.
    void PrintTopic();
    // The heading of the topic in view; empty while no help file is shown.
    QString TopicTitle() const;

private:
    QPointer<help::HelpWindow> window_;
};
