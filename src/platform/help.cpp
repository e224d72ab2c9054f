/*
 * Holds the help seam and the real viewer. Help() answers the installed viewer, or a
 * function-static HelpBrowser when none is installed. Help files are found by the data-file
 * search, and a language's own file is used only where one is found. HelpBrowser keeps a single
 * HelpWindow behind a QPointer; Prepare or the first request makes it, and the reader's commands
 * go to it only while it exists.
 */
#include "platform/help.h"

#include "datafiles/datafiles.h"

#include "platform/form.h"
#include "platform/help/text.h"
#include "platform/help/window.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {

// Null means the real viewer is in use.
HelpViewer* installed = nullptr;

} // namespace

HelpViewer* ReplaceService(HelpViewer* viewer) {
    // Answers the previous viewer, which is null when the real one was in use.
    return std::exchange(installed, viewer);
}

HelpBrowser& RealHelpViewer() {
    static HelpBrowser real;
    return real;
}

HelpViewer& Help() {
    return installed ? *installed : RealHelpViewer();
}

QStringList HelpPlaces() {
    QStringList places;
    for (const std::string& place : DataPlaces(SearchFolders()))
        places << QFile::decodeName(QByteArray::fromStdString(place));
    return places;
}

QString FindHelpFile(const QString& helpFile) {
    if (helpFile.isEmpty())
        return {};
    // The name is turned into local 8-bit form for the data-file search; a path that is found but
    // is not a regular file counts as missing.
    const std::string found = FindDataFile(QFile::encodeName(helpFile).toStdString(), SearchFolders());
    if (!HoldsRegularFile(found))
        return {};
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(found))).absoluteFilePath();
}

QString LanguageHelpFile(const QString& helpFile, const QString& language) {
    if (language.isEmpty() || language == QStringLiteral("en"))
        return helpFile;
    // Example: "guide.htm" with "fr" looks for "guide_fr.htm"; a name with no dot gets "_fr" at
    // its end.
    const qsizetype dot = helpFile.lastIndexOf(QLatin1Char('.'));
    const qsizetype cut = dot < 0 ? helpFile.size() : dot;
    const QString translated = helpFile.left(cut) + QLatin1Char('_') + language + helpFile.mid(cut);
    // Answers the bare translated name, not the path found, so the caller resolves it again.
    return FindHelpFile(translated).isEmpty() ? helpFile : translated;
}

QString HelpAnchor(int command, int data) {
    if (command == HELP_CONTENTS)
        return QStringLiteral("contents");
    if (command == HELP_CONTEXT)
        return QStringLiteral("context%1").arg(data);
    return {};
}

// Widgets cannot outlive the application object, and this viewer is a static.
HelpBrowser::~HelpBrowser() {
    if (QCoreApplication::instance())
        Release();
}

// Deleting through a QPointer whose window is already gone deletes nothing, because the pointer is
// null by then.
void HelpBrowser::Release() {
    delete window_;
}

void HelpBrowser::Prepare(const QString& helpFile) {
    // Once a window exists this does nothing, even for another file.
    if (window_)
        return;
    window_ = new help::HelpWindow;
    window_->Load(helpFile);
}

QWidget* HelpBrowser::Window() const {
    return window_;
}

QTextBrowser* HelpBrowser::Browser() const {
    return window_ ? window_->Text : nullptr;
}

bool HelpBrowser::ShowHelp(const QString& helpFile, int command, int data) {
    // Quit hides the window but keeps it, and is taken even when there is no window.
    if (command == HELP_QUIT) {
        if (window_)
            window_->hide();
        return true;
    }
    const QString anchor = HelpAnchor(command, data);
    // Unknown commands are refused before any window is made.
    if (anchor.isEmpty())
        return false;

    // The window that asked is the one in front, unless the viewer itself is.
    QWidget* asker = QApplication::activeWindow();
    // Falls back to the main form, which is null until one is set.
    if (!asker || asker == window_)
        asker = TForm::MainForm();

    if (!window_)
        window_ = new help::HelpWindow;
    help::HelpWindow* window = window_;
    // Loaded on every request, because each request names its file.
    window->Load(helpFile);
    window->PlaceBeside(asker);
    // Shown before it scrolls, so that the topic is found at the text's final width; a viewer the
    // reader minimised comes back.
    ShowRestored(window);
    window->OpenAnchor(anchor);
    // Raised and activated only after it has scrolled to the anchor.
    window->raise();
    window->activateWindow();
    return true;
}

void HelpBrowser::Contents() {
    if (window_)
        window_->Contents();
}

void HelpBrowser::Back() {
    if (window_)
        window_->Back();
}

void HelpBrowser::Forward() {
    if (window_)
        window_->Forward();
}

void HelpBrowser::PrintTopic() {
    if (window_)
        window_->PrintTopic();
}

QString HelpBrowser::TopicTitle() const {
    return window_ ? window_->TopicTitle() : QString();
}
