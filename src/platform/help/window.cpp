#include "platform/help/window.h"

#include <QCoreApplication>

#include "platform/form.h"
#include "platform/help.h"
#include "platform/help/accessible.h"
#include "platform/help/button.h"
#include "platform/help/check.h"
#include "platform/help/print.h"
#include "platform/help/text.h"
#include "platform/messages.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace help {

namespace {

// Qt's table layout rounds a table that fills the text width a few pixels past it; an overflow this
// small hides only the last cell's padding and gets no scroll bar.
constexpr int TableRoundingSlack = 6;

// The folders the help file is looked for in, in their order, as a sentence's list.
QString PlacesLookedIn() {
    QStringList places;
    for (const QString& folder : HelpPlaces())
        places << QStringLiteral("<b>%1</b>").arg(folder.toHtmlEscaped());
    //: Joins the folders the help file is looked for in.
    return places.join(QCoreApplication::translate("HelpWindow", ", then in "));
}

// The page for a help file that is missing or unreadable: its first sentence says which.
QString MissingFilePage(const QString& failure) {
    //: %1 the sentence saying why the help file is not shown, %2 the folders looked in.
    return QCoreApplication::translate("HelpWindow", "<h2>Help is not available</h2><p>%1</p>"
                          "<p>QUILLMAR looks for it in the folder it was started from, then in your own "
                          "folder, then in the folder it was installed with: %2. Reinstalling QUILLMAR "
                          "puts it back.</p>")
        .arg(failure, PlacesLookedIn());
}

// The viewer's own page for a help file that fails its checks: the file never reaches the text engine.
QString RefusalPage(const QString& path, const QString& reason) {
    return QCoreApplication::translate("HelpWindow", "<h2>This help file cannot be shown</h2><p>The help file <b>%1</b> cannot be shown: "
               "%2.</p><p>The help file is looked for in %3, and the first found is read. Reinstalling "
               "QUILLMAR puts the right one back.</p>")
        .arg(path.toHtmlEscaped(), reason.toHtmlEscaped(), PlacesLookedIn());
}

// What the file names, as the status line quotes it: at most a line's worth.
QString Shortened(const QString& text) {
    constexpr int Longest = 80;
    return text.size() <= Longest ? text : text.left(Longest) + QStringLiteral("…");
}

} // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    // A top-level of its own: the windows it serves hide and show while it stays open.
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // A screen reader names it by its caption, as the window manager does.
    InstallHelpAccessibility();
    resize(ViewerSize);
    CreateControls();
    SetTabOrder();
    ConnectHandlers();
    UpdateCommands();
}

void HelpWindow::CreateControls() {
    toolbar_ = new QToolBar(QCoreApplication::translate("HelpWindow", "Help toolbar"), this);
    toolbar_->setObjectName(QStringLiteral("HelpToolbar"));
    toolbar_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help toolbar"));
    // Icons a line of text high beside their captions, as in a menu; the style's toolbar size (24)
    // would fill the buttons to their edges.
    toolbar_->setIconSize(QSize(16, 16));
    contents_ = MakeButton(this, QCoreApplication::translate("HelpWindow", "&Contents"), QCoreApplication::translate("HelpWindow", "Go to the contents (F1)"),
                           QStyle::SP_FileDialogContentsView);
    back_ = MakeButton(this, QCoreApplication::translate("HelpWindow", "&Back"), QCoreApplication::translate("HelpWindow", "Go back to where you were (Alt+Left)"),
                       QStyle::SP_ArrowBack);
    forward_ = MakeButton(this, QCoreApplication::translate("HelpWindow", "&Forward"), QCoreApplication::translate("HelpWindow", "Go forward again (Alt+Right)"),
                          QStyle::SP_ArrowForward);
    print_ = MakeButton(this, QCoreApplication::translate("HelpWindow", "&Print"), QCoreApplication::translate("HelpWindow", "Print the topic in view (Ctrl+P)"),
                        QStyle::SP_CustomBase);
    find_ = MakeButton(this, QCoreApplication::translate("HelpWindow", "F&ind"),
                       QCoreApplication::translate("HelpWindow", "Find text in this topic or in all topics (Ctrl+F)"),
                       QStyle::SP_FileDialogDetailedView);
    contents_->setObjectName(QStringLiteral("HelpContents"));
    back_->setObjectName(QStringLiteral("HelpBack"));
    forward_->setObjectName(QStringLiteral("HelpForward"));
    print_->setObjectName(QStringLiteral("HelpPrint"));
    find_->setObjectName(QStringLiteral("HelpFind"));
    for (QToolButton* button : {contents_, back_, forward_, print_, find_})
        toolbar_->addWidget(button);

    Text = new HelpText(this);
    Text->Topics = &topics_;
    accessibilityActiveChanged(QAccessible::isActive());
    QAccessible::installActivationObserver(this);
    Text->setObjectName(QStringLiteral("HelpBrowser"));
    Text->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help text"));
    // Every link comes to FollowLink: the browser goes only where it is sent.
    Text->setOpenLinks(false);
    Text->setOpenExternalLinks(false);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("HelpStatus"));
    // What the file names (a link, a fragment) is shown as the plain text it is.
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    // Its text never widens the window, however long a link the file gives.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_->setContentsMargins(6, 3, 6, 3);
    status_->hide();

    findBar_ = new FindBar(Text, *this, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(Text, 1);
    layout->addWidget(status_);
    layout->addWidget(findBar_);
}

void HelpWindow::SetTabOrder() {
    // The topic's links come before the toolbar, as in a browser: Tab from the text walks its links,
    // then the find bar, then the toolbar's buttons.
    std::vector<QWidget*> order = {Text};
    for (QWidget* widget : findBar_->TabOrder())
        order.push_back(widget);
    for (QWidget* widget : {contents_, back_, forward_, print_, find_})
        order.push_back(widget);
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The viewer opens on the text, where the reader reads.
    Text->setFocus();
}

void HelpWindow::ConnectHandlers() {
    QObject::connect(contents_, &QToolButton::clicked, this, [this] { Contents(); });
    QObject::connect(back_, &QToolButton::clicked, this, [this] { Back(); });
    QObject::connect(forward_, &QToolButton::clicked, this, [this] { Forward(); });
    QObject::connect(print_, &QToolButton::clicked, this, [this] { PrintTopic(); });
    QObject::connect(find_, &QToolButton::clicked, this, [this] { OpenFind(); });
    QObject::connect(Text, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
    QObject::connect(Text, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    QObject::connect(Text, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    back_->setEnabled(Text->isBackwardAvailable());
    forward_->setEnabled(Text->isForwardAvailable());
    QObject::connect(Text->verticalScrollBar(), &QScrollBar::valueChanged, this,
                     [this] { TopicScrolledIntoView(); });
    QObject::connect(Text->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     this, [this] { FitTablesWithoutScrollBar(); });

    const auto key = [this](const QKeySequence& keys, auto handler) {
        auto* shortcut = new QShortcut(keys, this);
        QObject::connect(shortcut, &QShortcut::activated, this, handler);
    };
    key(QKeySequence(Qt::Key_F1), [this] { Contents(); });
    key(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { Back(); });
    key(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { Forward(); });
    key(QKeySequence::Print, [this] { PrintTopic(); });
    key(QKeySequence::Find, [this] { OpenFind(); });
    key(QKeySequence::FindNext, [this] { findBar_->FindNext(1); });
    key(QKeySequence::FindPrevious, [this] { findBar_->FindNext(-1); });
}

void HelpWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placement_.KeepFrameOnScreen(this);
}

HelpWindow::~HelpWindow() {
    QAccessible::removeActivationObserver(this);
}

// While a screen reader listens, the help text has a caret, as a document in a browser has: the arrows
// move it a line or a character, and the reader reads what it moves over.
void HelpWindow::accessibilityActiveChanged(bool active) {
    Text->setTextInteractionFlags(Qt::TextBrowserInteraction |
                                  (active ? Qt::TextSelectableByKeyboard : Qt::NoTextInteraction));
}

bool HelpWindow::event(QEvent* event) {
    const bool done = QWidget::event(event);
    KeepFocusShown(this, event);
    return done;
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placement_.KeepFrameOnScreen(this);
}

void HelpWindow::Load(const QString& helpFile) {
    //: The help viewer's title: %1 the help file's name.
    setWindowTitle(QCoreApplication::translate("HelpWindow", "%1 - Help").arg(helpFile));
    const QString found = FindHelpFile(helpFile);
    const QFileInfo info(found);
    if (!found.isEmpty() && info.canonicalFilePath() == path_ && info.lastModified() == modified_ &&
        info.size() == size_)
        return;

    // Why the file is not shown: it is missing or unreadable (failure), or it fails its checks (refusal).
    QString failure, refusal;
    FileRead read;
    if (!found.isEmpty())
        read = ReadRegularFile(found);
    switch (read.Result) {
    case FileRead::Outcome::Missing:
        //: %1 the help file's name.
        failure = QCoreApplication::translate("HelpWindow", "The help file <b>%1</b> was not found.")
                      .arg(helpFile.toHtmlEscaped());
        break;
    case FileRead::Outcome::Unreadable:
        //: %1 the help file's name, %2 the system's reason.
        failure = QCoreApplication::translate("HelpWindow", "The help file <b>%1</b> cannot be read: %2.")
                      .arg(helpFile.toHtmlEscaped(), read.Error.toHtmlEscaped());
        break;
    case FileRead::Outcome::NotRegular:
        refusal = ReasonOf(Fault::NotHelp);
        break;
    case FileRead::Outcome::TooLarge:
        refusal = ReasonOf(Fault::TooLarge);
        break;
    case FileRead::Outcome::Read:
        refusal = ReasonOf(Check(read.Bytes));
        break;
    }

    const QScopedValueRollback guard(moving_, true);
    shown_ = false;
    findBar_->Clear();
    SayStatus({});
    Text->ForgetPictures();
    if (failure.isEmpty() && refusal.isEmpty()) {
        path_ = info.canonicalFilePath();
        modified_ = info.lastModified();
        size_ = info.size();
        Text->Folder = info.canonicalPath();
        Text->File = path_;
        Text->Html = QString::fromUtf8(read.Bytes);
        // The file shown before under this name is read again: it has changed.
        const QUrl file = QUrl::fromLocalFile(path_);
        if (Text->source().adjusted(QUrl::RemoveFragment) == file)
            Text->reload();
        else
            Text->setSource(file, QTextDocument::HtmlResource);
        refusal = ReasonOf(Text->Refused);
        topics_ = TopicsOf(*Text->document());
    }
    if (!failure.isEmpty() || !refusal.isEmpty()) {
        path_.clear();
        Text->Folder.clear();
        Text->File.clear();
        Text->Html.clear();
        Text->setHtml(refusal.isEmpty() ? MissingFilePage(failure) : RefusalPage(found, refusal));
        topics_.clear();
    }
    // The way back and forward led through the file read before.
    Text->clearHistory();
    topic_ = topics_.empty() ? -1 : 0;
    UpdateCommands();
}

int HelpWindow::FirstPositionInView() const {
    return Text->cursorForPosition(QPoint(0, 0)).position();
}

void HelpWindow::OpenAnchor(const QString& anchor) {
    if (topics_.empty())
        return;
    // A topic the file lacks opens the file at its top.
    const int position = AnchorPosition(*Text->document(), anchor);
    if (position < 0)
        Go({}, 0);
    else
        Go(anchor, position);
}

// A topic found by a search goes in the history by its heading's anchor; one without is scrolled to.
void HelpWindow::GoTo(int position) {
    const QTextBlock heading = Text->document()->findBlock(position);
    QString anchor;
    for (auto fragment = heading.begin(); anchor.isEmpty() && !fragment.atEnd(); ++fragment)
        if (const QStringList names = fragment.fragment().charFormat().anchorNames(); !names.isEmpty())
            anchor = names.front();
    Go(anchor, position);
}

// The help text's own history keeps the places the reader went to by their addresses: the file, or an
// anchor in it. Going again to the address in view adds no step.
void HelpWindow::Go(const QString& anchor, int position) {
    const QScopedValueRollback guard(moving_, true);
    QUrl url = QUrl::fromLocalFile(path_);
    if (!anchor.isEmpty())
        url.setFragment(anchor, QUrl::DecodedMode);
    if (!shown_) {
        // The first place shown in a file has none to go back to: the reader came from the program.
        Text->setSource(url, QTextDocument::HtmlResource);
        Text->clearHistory();
    } else if (!anchor.isEmpty() || position == 0) {
        Text->setSource(url, QTextDocument::HtmlResource);
    }
    Show({TopicAt(topics_, position), position});
}

void HelpWindow::Show(const Place& place) {
    const QScopedValueRollback guard(moving_, true);
    shown_ = true;
    topic_ = place.Topic;
    QTextCursor cursor(Text->document());
    cursor.setPosition(place.Position);
    Text->setTextCursor(cursor);
    ScrollToTop(place.Position);
    Text->horizontalScrollBar()->setValue(0);
    SayStatus({});
    UpdateCommands();
    findBar_->TopicChanged();
    PlaceReached(Text);
}

// Back or Forward: the help text has gone to the place in its history and put back the view the reader
// left there. Unless the reader had scrolled away from that place, its topic is the one in view, as
// when the reader first went there; else it is the topic scrolled into view.
void HelpWindow::Returned() {
    const QScopedValueRollback guard(moving_, true);
    const int y = Text->verticalScrollBar()->value();
    const QString anchor = Text->source().fragment(QUrl::FullyDecoded);
    const int position = anchor.isEmpty() ? 0 : AnchorPosition(*Text->document(), anchor);
    const bool scrolled = position < 0 || y != TopOf(position);
    Text->PlaceCaretUntold(scrolled ? FirstPositionInView() : position);
    Text->verticalScrollBar()->setValue(y);
    Text->horizontalScrollBar()->setValue(0);
    topic_ = scrolled ? TopicQuarterDown() : TopicAt(topics_, position);
    SayStatus({});
    UpdateCommands();
    findBar_->TopicChanged();
    PlaceReached(Text);
}

// Where the scroll bar stands with the line that holds position at the top of the view, as far as it
// goes.
int HelpWindow::TopOf(int position) const {
    const QTextBlock block = Text->document()->findBlock(position);
    qreal y = Text->document()->documentLayout()->blockBoundingRect(block).top();
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    if (line.isValid())
        y += line.y();
    const QScrollBar* bar = Text->verticalScrollBar();
    return std::clamp(qRound(y), bar->minimum(), bar->maximum());
}

void HelpWindow::ScrollToTop(int position) {
    Text->verticalScrollBar()->setValue(TopOf(position));
}

// The topic in view is the one a quarter of the way down the view.
int HelpWindow::TopicQuarterDown() const {
    return TopicAt(topics_, Text->cursorForPosition(QPoint(0, Text->viewport()->height() / 4)).position());
}

// The reader scrolled.
void HelpWindow::TopicScrolledIntoView() {
    if (moving_ || topics_.empty())
        return;
    if (const int topic = TopicQuarterDown(); topic != topic_) {
        topic_ = topic;
        UpdateCommands();
        findBar_->TopicChanged();
    }
}

void HelpWindow::Contents() {
    if (!path_.isEmpty())
        OpenAnchor(QStringLiteral("contents"));
}

void HelpWindow::Back() {
    if (!Text->isBackwardAvailable())
        return;
    {
        const QScopedValueRollback guard(moving_, true);
        Text->Untold([this] { Text->backward(); });
    }
    Returned();
}

void HelpWindow::Forward() {
    if (!Text->isForwardAvailable())
        return;
    {
        const QScopedValueRollback guard(moving_, true);
        Text->Untold([this] { Text->forward(); });
    }
    Returned();
}

// Links stay inside the help file. Web pages open in the desktop's browser once the reader has agreed
// to leave; any other file or scheme is not followed at all.
void HelpWindow::FollowLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        const QString address = url.toDisplayString();
        const int answer = Messages().MessageBox(
            QCoreApplication::translate("HelpWindow", "This link leads out of the help, to the web page\n\n%1\n\nOpen it in your web browser?")
                .arg(address),
            windowTitle(), MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES)
            QDesktopServices::openUrl(url);
        return;
    }
    const bool sameFile = (url.isRelative() && url.path().isEmpty()) || Text->IsHelpFile(url);
    if (topics_.empty())
        return;
    if (!sameFile) {
        SayStatus(QCoreApplication::translate("HelpWindow", "Not followed: this link leads outside the help file (%1).")
                      .arg(Shortened(url.toDisplayString())));
        return;
    }
    if (!url.hasFragment()) {
        Go({}, 0);
        return;
    }
    const int position = AnchorPosition(*Text->document(), url.fragment());
    if (position < 0) {
        SayStatus(QCoreApplication::translate("HelpWindow", "The help file has no topic \"%1\".").arg(Shortened(url.fragment())));
        return;
    }
    Go(url.fragment(), position);
}

void HelpWindow::UpdateCommands() {
    contents_->setEnabled(!path_.isEmpty());
    print_->setEnabled(topic_ >= 0);
    find_->setEnabled(topic_ >= 0);
}

void HelpWindow::SayStatus(const QString& text) {
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

void HelpWindow::FitTablesWithoutScrollBar() {
    const qreal overflow = Text->document()->size().width() - Text->viewport()->width();
    Text->setHorizontalScrollBarPolicy(overflow > TableRoundingSlack ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
}

void HelpWindow::OpenFind() {
    if (topic_ >= 0)
        findBar_->Open();
}

void HelpWindow::Reveal(const QTextCursor& match) {
    const QScopedValueRollback guard(moving_, true);
    QTextCursor cursor = match;
    cursor.setPosition(cursor.selectionStart());
    Text->setTextCursor(cursor);
    Text->ensureCursorVisible();
}

void HelpWindow::PrintTopic() {
    if (topic_ >= 0)
        PrintSection(*Text->document(), topics_[topic_].Position,
                     SectionEnd(topics_, *Text->document(), topic_));
}

} // namespace help
