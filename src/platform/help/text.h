#pragma once
// The help text: a QTextBrowser with the viewer's policy on what a page may name. The only document it
// goes to is the help file the viewer has checked, and it is given the text that was checked, never
// what the file holds by then; pictures and style sheets load only from the help file's own folder, as
// regular files of bounded size; everything else is refused. Tooltips from the file show as plain
// text; Tab and Shift+Tab go through every link of the topic read, in order, scrolling each into view.
// A screen reader reads it as a document (accessible.h).

#include "platform/help/check.h"
#include "platform/help/topics.h"

#include <QHash>
#include <QPixmap>
#include <QTextBrowser>
#include <functional>
#include <utility>
#include <vector>

namespace help {

// The file a link or a picture names, when it is a file that exists: relative names are read against
// the help file's folder. Empty for anything else.
QString LocalFileOf(const QUrl& name, const QString& folder);

class HelpText : public QTextBrowser {
public:
    explicit HelpText(QWidget* parent);

    QString Folder; // the help file's folder, canonical; empty while no help file is shown
    QString File;   // the help file, canonical; empty while no help file is shown
    QString Html;   // its text, as checked
    // What the reader made of that text fails CheckDocument: the document was emptied unlaid.
    Fault Refused = Fault::None;
    // The topics of the file shown, as its window keeps them; none while no help file is shown.
    const std::vector<Topic>* Topics = nullptr;

    // Forgets the pictures read for the help file shown before.
    void ForgetPictures();

    // Whether a link or a source names the help file shown.
    bool IsHelpFile(const QUrl& name) const;
    QVariant loadResource(int type, const QUrl& name) override;
    // Follows a link of the text as a click on it does.
    void Follow(const QString& href);
    // True once, after a followed link has told a reader of the focus ahead of the jump: the place the
    // jump reaches is then not told again (a reader drops the earlier of two such events).
    bool TakeFocusToldAhead() { return std::exchange(focusToldAhead_, false); }
    // Makes a change (Back, Forward, the caret put where they reach) with no word to a reader of the
    // caret's moves: Back and Forward come by Alt+Left and Alt+Right, which a reader takes for arrows,
    // and would say the character reached. The place reached is told as a place (PlaceReached in
    // accessible.h).
    void Untold(const std::function<void()>& change);
    void PlaceCaretUntold(int position);
    // Alt+Up: the help has no home page; F1 goes to its contents.
    void home() override {}

protected:
    // Goes only to the checked help file, and reads it as HTML whatever its name says.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QVariant Picture(const QString& path);

    // Each picture file decoded once, whatever address names it; a null pixmap for one refused.
    QHash<QString, QPixmap> pictures_;
    qint64 picturePixels_ = 0; // of all the pictures decoded

    struct Link {
        int Start, End;
        QString Href;
    };
    std::vector<Link> LinksBetween(int first, int last) const;
    // Where the reader reads: the caret while it is in view, else the top (ahead) or the bottom of the view.
    int ReadingPlace(bool ahead) const;
    // The first and last positions of the topic that holds a position, with the topics under it.
    std::pair<int, int> TopicAround(int position) const;
    void CursorMoved();
    bool focusToldAhead_ = false;
    bool onLink_ = false; // Tab put the cursor on a link, and it has not moved off since
};

} // namespace help
