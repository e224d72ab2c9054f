#include "platform/help.h"

#include "platform/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <utility>

namespace {

HelpViewer* installed = nullptr;

QString MissingFilePage(const QString& helpFile, const QString& reason) {
    return QStringLiteral("<h2>Help is not available</h2><p>The help file <b>%1</b> %2.</p>"
                          "<p>It should lie beside the program or in the folder the program was started "
                          "from. Reinstalling QUILLMAR puts it back.</p>")
        .arg(helpFile.toHtmlEscaped(), reason.toHtmlEscaped());
}

} // namespace

HelpViewer* ReplaceService(HelpViewer* viewer) {
    return std::exchange(installed, viewer);
}

HelpBrowser& RealHelpViewer() {
    static HelpBrowser real;
    return real;
}

HelpViewer& Help() {
    return installed ? *installed : RealHelpViewer();
}

QString FindHelpFile(const QString& helpFile) {
    if (helpFile.isEmpty())
        return {};
    const QStringList places = {QDir::currentPath(), QCoreApplication::applicationDirPath()};
    for (const QString& place : places) {
        const QFileInfo info(QDir(place), helpFile);
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return {};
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

void HelpBrowser::Release() {
    delete window_;
    browser_ = nullptr;
}

bool HelpBrowser::ShowHelp(const QString& helpFile, int command, int data) {
    if (command == HELP_QUIT) {
        if (window_)
            window_->hide();
        return true;
    }
    const QString anchor = HelpAnchor(command, data);
    if (anchor.isEmpty())
        return false;

    if (!window_) {
        // A top-level of its own: the windows it serves hide and show while it stays open.
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("HelpViewer"));
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        window_->resize(560, 600);
        browser_ = new QTextBrowser(window_);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        browser_->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
    }

    const QString path = FindHelpFile(helpFile);
    window_->setWindowTitle(helpFile + QStringLiteral(" - Help"));
    if (path.isEmpty()) {
        browser_->setHtml(MissingFilePage(helpFile, QStringLiteral("was not found")));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            browser_->setHtml(
                MissingFilePage(helpFile, QStringLiteral("cannot be read: ") + file.errorString()));
        } else {
            // The help file is HTML whatever its name says; pictures beside it are found by relative links.
            browser_->setSearchPaths({QFileInfo(path).absolutePath()});
            browser_->setHtml(QString::fromUtf8(file.readAll()));
            browser_->scrollToAnchor(anchor);
        }
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

bool RecordingHelpViewer::ShowHelp(const QString& helpFile, int command, int data) {
    Requests.push_back({helpFile, command, data});
    return true;
}
