#pragma once
// The help text: a QTextBrowser with the viewer's policy on what a page may name. Pictures and style
// sheets load only from the help file's own folder, as regular files of bounded size; everything else
// is refused. Tooltips from the file show as plain text; Tab goes through the links in view.

#include <QTextBrowser>
#include <vector>

namespace help {

// The file a link or a picture names, when it is a file that exists: relative names are read against
// the help file's folder. Empty for anything else.
QString LocalFileOf(const QUrl& name, const QString& folder);

class HelpText : public QTextBrowser {
public:
    explicit HelpText(QWidget* parent) : QTextBrowser(parent) {}

    QString Folder; // the help file's folder, canonical; empty while no help file is shown

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Link {
        int Start, End;
        QString Href;
    };
    std::vector<Link> LinksBetween(int top, int bottom) const;
};

} // namespace help
