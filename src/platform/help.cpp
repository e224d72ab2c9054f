#include "platform/help.h"

#include "platform/form.h"
#include "platform/help/check.h"
#include "platform/messages.h"
#include "platform/printer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRawFont>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

HelpViewer* installed = nullptr;

// The viewer's first size, wide enough for the help file's widest tables.
constexpr QSize ViewerSize(600, 620);
constexpr int ViewerGap = 8;         // between the viewer and the window that asked
constexpr int NarrowestBeside = 480; // the narrowest viewer that shows the help's tables whole

// Qt's table layout rounds a table that fills the text width a few pixels past it; an overflow this
// small hides only the last cell's padding and gets no scroll bar.
constexpr int TableRoundingSlack = 6;

// The printed topic, in dots at the printer's 300 dpi.
constexpr int PrintDotsPerInch = 300;
constexpr int PrintLeft = 75;
constexpr int PrintTop = 75;
constexpr int PrintWidth = 2250; // 7.5 inches: inside the printable width of A4 and of Letter
constexpr int PrintPointSize = 10;

QString MissingFilePage(const QString& helpFile, const QString& reason) {
    return QStringLiteral("<h2>Help is not available</h2><p>The help file <b>%1</b> %2.</p>"
                          "<p>It should lie beside the program or in the folder the program was started "
                          "from. Reinstalling QUILLMAR puts it back.</p>")
        .arg(helpFile.toHtmlEscaped(), reason.toHtmlEscaped());
}

// The viewer's own page for a help file that fails its checks: the file never reaches the text engine.
QString RefusalPage(const QString& path, const QString& reason) {
    return QStringLiteral(
               "<h2>This help file cannot be shown</h2><p>The help file <b>%1</b> cannot be shown: "
               "%2.</p><p>A help file in the folder the program was started from is read "
               "before the one beside the program. Reinstalling QUILLMAR puts the right one "
               "back.</p>")
        .arg(path.toHtmlEscaped(), reason.toHtmlEscaped());
}

// The file a link or a picture names, when it is a file that exists: relative names are read against
// the help file's folder. Empty for anything else.
QString LocalFileOf(const QUrl& name, const QString& folder) {
    QUrl url = name;
    if (url.isRelative())
        url = QUrl::fromLocalFile(folder + QLatin1Char('/')).resolved(url);
    if (!url.isLocalFile())
        return {};
    return QFileInfo(url.toLocalFile()).canonicalFilePath();
}

// The help text. Pictures and style sheets load only from the help file's own folder; everything else
// a page names is refused.
class HelpText : public QTextBrowser {
public:
    explicit HelpText(QWidget* parent) : QTextBrowser(parent) {}

    QString Folder; // the help file's folder, canonical; empty while no help file is shown

    QVariant loadResource(int type, const QUrl& name) override {
        if ((type == QTextDocument::ImageResource || type == QTextDocument::StyleSheetResource) &&
            !Folder.isEmpty()) {
            const QString path = LocalFileOf(name, Folder);
            if (!path.isEmpty() && QFileInfo(path).absolutePath() == Folder) {
                const help::FileRead read = help::ReadRegularFile(path);
                if (read.Result == help::FileRead::Outcome::Read)
                    return read.Bytes;
            }
        }
        // Something, not nothing: given nothing, the text would go and read the file itself. A refused
        // picture is the style's sign for a file.
        if (type == QTextDocument::ImageResource)
            return style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16);
        return QByteArray();
    }

protected:
    // A tooltip the file gives its text (a title) is shown as the plain text it is: as rich text it
    // could load pictures from anywhere.
    bool viewportEvent(QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QTextBrowser::viewportEvent(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = cursorForPosition(help->pos()).charFormat().toolTip();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal),
                               viewport());
        return true;
    }

    // Tab and Shift+Tab go through the links in view, from where the reader is, and then on to the
    // next control. (Qt's own would start from the top of the file, scroll away from the topic, and
    // keep the focus for every link in the file.)
    bool focusNextPrevChild(bool next) override {
        const int top = cursorForPosition(QPoint(0, 0)).position();
        const int bottom = cursorForPosition(QPoint(viewport()->width(), viewport()->height())).position();
        const QTextCursor current = textCursor();
        const bool onLink =
            current.hasSelection() && current.selectionStart() >= top && current.selectionEnd() <= bottom + 1;
        const int from =
            onLink ? (next ? current.selectionEnd() : current.selectionStart()) : (next ? top : bottom);
        const std::vector<Link> links = LinksBetween(top, bottom);
        const Link* chosen = nullptr;
        for (const Link& link : links)
            if (next ? link.Start >= from : link.End <= from) {
                chosen = &link;
                if (next)
                    break;
            }
        if (chosen) {
            const Link& link = *chosen;
            QTextCursor selection(document());
            selection.setPosition(link.Start);
            selection.setPosition(link.End, QTextCursor::KeepAnchor);
            setTextCursor(selection);
            return true;
        }
        QTextCursor plain(document());
        plain.setPosition(top);
        setTextCursor(plain);
        return QTextEdit::focusNextPrevChild(next);
    }

private:
    struct Link {
        int Start, End;
        QString Href;
    };

    // The links that start between top and bottom; a link split over several fragments is one.
    std::vector<Link> LinksBetween(int top, int bottom) const {
        std::vector<Link> links;
        for (QTextBlock block = document()->findBlock(top); block.isValid() && block.position() <= bottom;
             block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextFragment part = fragment.fragment();
                const QString href = part.charFormat().anchorHref();
                const int start = part.position(), end = start + part.length();
                if (href.isEmpty() || start < top || start > bottom)
                    continue;
                if (!links.empty() && links.back().End == start && links.back().Href == href)
                    links.back().End = end;
                else
                    links.push_back({start, end, href});
            }
        return links;
    }
};

// A toolbar button that Enter presses too, as Space does, like every button of the program.
class HelpButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

// A heading of the help file: one topic. It owns the text down to the next heading; as a section it
// runs down to the next heading of its own level or above.
struct Topic {
    int Position;
    int Level;
    QString Title;
    int Parent = -1; // the topic this one is a subtopic of
};

std::vector<Topic> TopicsOf(const QTextDocument& document) {
    std::vector<Topic> topics;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0)
            topics.push_back({block.position(), level, block.text().simplified()});
    }
    // Text before the first heading is a topic of its own, named after the document.
    if (!document.isEmpty() && (topics.empty() || topics.front().Position > 0)) {
        QString title = document.metaInformation(QTextDocument::DocumentTitle).simplified();
        if (title.isEmpty())
            title = QStringLiteral("Introduction");
        topics.insert(topics.begin(), {0, 1, title});
    }
    // The nearest heading above of a higher level, through the headings still open at each topic.
    std::vector<int> open;
    for (int topic = 0; topic < static_cast<int>(topics.size()); ++topic) {
        while (!open.empty() && topics[open.back()].Level >= topics[topic].Level)
            open.pop_back();
        topics[topic].Parent = open.empty() ? -1 : open.back();
        open.push_back(topic);
    }
    return topics;
}

// One line of a printed topic, in dots from the topic's top-left corner.
struct PrintLine {
    int X, Y, Height;
    QString Text;
    TFont Font;
};

// Lays the part of the document between start and end out at the printer's resolution and width and
// reads its lines back, top to bottom and left to right (table cells row by row).
std::vector<PrintLine> LayOutForPrinting(QTextDocument& source, int start, int end) {
    QTextCursor selection(&source);
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);

    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMeter = qRound(PrintDotsPerInch / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    QTextDocument page;
    page.documentLayout()->setPaintDevice(&device);
    // The page's type in points, so that it scales to the printer: the screen's is set in pixels.
    QFont type = source.defaultFont();
    type.setPointSize(PrintPointSize);
    page.setDefaultFont(type);
    page.setDocumentMargin(0);
    QTextCursor(&page).insertFragment(selection.selection());
    page.setTextWidth(PrintWidth);

    std::vector<PrintLine> lines;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF corner = page.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QString text = block.text().mid(line.textStart(), line.textLength());
            text.remove(QChar::ObjectReplacementCharacter).remove(QChar::LineSeparator);
            text.replace(QChar::Nbsp, QLatin1Char(' '));
            if (text.trimmed().isEmpty())
                continue;
            // The font the line was laid out in: that of most of its glyphs.
            TFont font{type.family(), PrintPointSize};
            const QList<QGlyphRun> runs = layout->glyphRuns(line.textStart(), line.textLength());
            const auto most =
                std::max_element(runs.begin(), runs.end(), [](const QGlyphRun& a, const QGlyphRun& b) {
                    return a.glyphIndexes().size() < b.glyphIndexes().size();
                });
            if (most != runs.end()) {
                const QRawFont raw = most->rawFont();
                font.Name = raw.familyName();
                font.Size = std::max(1, qRound(raw.pixelSize() * 72.0 / PrintDotsPerInch));
            }
            lines.push_back({qRound(corner.x() + line.x()), qRound(corner.y() + line.y()),
                             qCeil(line.height()), text.trimmed(), font});
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const PrintLine& a, const PrintLine& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    });
    return lines;
}

// The widths of the frame the window system draws round a window; none before it is first shown.
QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A place in the help file the reader can go back to: the topic and the first character in view.
struct Place {
    int Topic;
    int Position;
};

class HelpWindow : public QWidget {
public:
    HelpWindow();

    HelpText* Text = nullptr;

    // Shows helpFile, reading it again only when it is another file or has changed since.
    void Load(const QString& helpFile);
    // Goes to the topic of a request, remembering where the reader was.
    void OpenAnchor(const QString& anchor);
    void PlaceBeside(QWidget* asker);

    void Contents();
    void Back();
    void Forward();
    void PrintTopic();
    QString TopicTitle() const { return topic_ >= 0 ? topics_[topic_].Title : QString(); }

protected:
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        KeepFrameOnScreen();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        KeepFrameOnScreen();
    }

private:
    void KeepFrameOnScreen();
    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();

    int AnchorPosition(const QString& anchor) const;
    int TopicAt(int position) const;
    int SectionEnd(int topic) const;
    int FirstPositionInView() const;
    Place Here() const { return {topic_, FirstPositionInView()}; }
    void GoTo(int position);
    void Show(const Place& place);
    void ScrollToTop(int position);
    void TopicScrolledIntoView();
    void FollowLink(const QUrl& url);
    void UpdateCommands();
    void SayStatus(const QString& text);
    void FitTablesWithoutScrollBar();

    void OpenFind();
    void CloseFind();
    void HighlightMatches();
    void FindNext(int step);
    void SearchAllTopics();
    void ChooseTopic(QListWidgetItem* item);

    QToolButton* MakeButton(const QString& caption, const QString& description, QStyle::StandardPixmap icon);

    QToolBar* toolbar_ = nullptr;
    QToolButton* contents_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* print_ = nullptr;
    QToolButton* find_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* findArea_ = nullptr;
    QListWidget* results_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* searchAll_ = nullptr;
    QLabel* findStatus_ = nullptr;
    QToolButton* closeFind_ = nullptr;

    // The file shown: its canonical path, and its date and size when read.
    QString path_;
    QDateTime modified_;
    qint64 size_ = -1;

    std::vector<Topic> topics_;
    int topic_ = -1; // the topic in view; -1 while no help file is shown
    std::vector<Place> backward_, onward_;
    bool moving_ = false; // the viewer scrolls by itself: the topic in view is already known
    bool shown_ = false;  // a place in the file has been shown since it was read

    std::vector<QTextCursor> matches_;
    int match_ = -1;

    // Where the viewer last put itself; a window found elsewhere was moved or resized by the reader.
    QRect placed_;
    bool readerPlaced_ = false;
    QDeadlineTimer settling_; // runs while the window system puts its frame round the viewer
};

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    // A top-level of its own: the windows it serves hide and show while it stays open.
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAccessibleName(QStringLiteral("Help"));
    resize(ViewerSize);
    CreateControls();
    SetTabOrder();
    ConnectHandlers();
    UpdateCommands();
}

QToolButton* HelpWindow::MakeButton(const QString& caption, const QString& description,
                                    QStyle::StandardPixmap icon) {
    auto* button = new HelpButton(this);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (icon != QStyle::SP_CustomBase)
        button->setIcon(style()->standardIcon(icon));
    QString name = caption;
    button->setAccessibleName(name.remove(QLatin1Char('&')));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    return button;
}

void HelpWindow::CreateControls() {
    toolbar_ = new QToolBar(QStringLiteral("Help toolbar"), this);
    toolbar_->setObjectName(QStringLiteral("HelpToolbar"));
    toolbar_->setAccessibleName(QStringLiteral("Help toolbar"));
    contents_ = MakeButton(QStringLiteral("&Contents"), QStringLiteral("Go to the contents (F1)"),
                           QStyle::SP_FileDialogContentsView);
    back_ = MakeButton(QStringLiteral("&Back"), QStringLiteral("Go back to where you were (Alt+Left)"),
                       QStyle::SP_ArrowBack);
    forward_ = MakeButton(QStringLiteral("&Forward"), QStringLiteral("Go forward again (Alt+Right)"),
                          QStyle::SP_ArrowForward);
    print_ = MakeButton(QStringLiteral("&Print"), QStringLiteral("Print the topic in view (Ctrl+P)"),
                        QStyle::SP_CustomBase);
    find_ = MakeButton(QStringLiteral("F&ind"),
                       QStringLiteral("Find text in this topic or in all topics (Ctrl+F)"),
                       QStyle::SP_FileDialogDetailedView);
    contents_->setObjectName(QStringLiteral("HelpContents"));
    back_->setObjectName(QStringLiteral("HelpBack"));
    forward_->setObjectName(QStringLiteral("HelpForward"));
    print_->setObjectName(QStringLiteral("HelpPrint"));
    find_->setObjectName(QStringLiteral("HelpFind"));
    for (QToolButton* button : {contents_, back_, forward_, print_, find_})
        toolbar_->addWidget(button);

    Text = new HelpText(this);
    Text->setObjectName(QStringLiteral("HelpBrowser"));
    Text->setAccessibleName(QStringLiteral("Help text"));
    // Every link comes to FollowLink: the browser itself goes nowhere.
    Text->setOpenLinks(false);
    Text->setOpenExternalLinks(false);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("HelpStatus"));
    // What the file names (a link, a fragment) is shown as the plain text it is.
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setContentsMargins(6, 3, 6, 3);
    status_->hide();

    findArea_ = new QWidget(this);
    findArea_->setObjectName(QStringLiteral("HelpFindBar"));
    findArea_->setAccessibleName(QStringLiteral("Find bar"));
    results_ = new QListWidget(findArea_);
    results_->setObjectName(QStringLiteral("HelpTopics"));
    results_->setAccessibleName(QStringLiteral("Topics that contain the text"));
    results_->hide();
    auto* findLabel = new QLabel(QStringLiteral("Find:"), findArea_);
    findText_ = new QLineEdit(findArea_);
    findText_->setObjectName(QStringLiteral("HelpFindText"));
    findText_->setAccessibleName(QStringLiteral("Find"));
    findText_->setAccessibleDescription(
        QStringLiteral("Text to find; Enter finds the next, Shift+Enter the previous"));
    findText_->setClearButtonEnabled(true);
    findLabel->setBuddy(findText_);
    previous_ = MakeButton(QStringLiteral("Pre&vious"), QStringLiteral("Previous match (Shift+F3)"),
                           QStyle::SP_ArrowUp);
    next_ = MakeButton(QStringLiteral("&Next"), QStringLiteral("Next match (F3)"), QStyle::SP_ArrowDown);
    searchAll_ = MakeButton(QStringLiteral("Search &all topics"),
                            QStringLiteral("List every topic that contains the text"), QStyle::SP_CustomBase);
    closeFind_ = MakeButton(QStringLiteral("Close"), QStringLiteral("Close the find bar (Esc)"),
                            QStyle::SP_DialogCloseButton);
    closeFind_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    previous_->setObjectName(QStringLiteral("HelpFindPrevious"));
    next_->setObjectName(QStringLiteral("HelpFindNext"));
    searchAll_->setObjectName(QStringLiteral("HelpSearchAll"));
    closeFind_->setObjectName(QStringLiteral("HelpFindClose"));
    findStatus_ = new QLabel(findArea_);
    findStatus_->setTextFormat(Qt::PlainText);
    findStatus_->setObjectName(QStringLiteral("HelpFindStatus"));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(findLabel);
    bar->addWidget(findText_, 1);
    for (QWidget* widget : std::initializer_list<QWidget*>{previous_, next_, searchAll_, findStatus_})
        bar->addWidget(widget);
    bar->addWidget(closeFind_);
    auto* findLayout = new QVBoxLayout(findArea_);
    findLayout->setContentsMargins(0, 0, 0, 0);
    findLayout->setSpacing(0);
    findLayout->addWidget(results_);
    findLayout->addLayout(bar);
    findArea_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(Text, 1);
    layout->addWidget(status_);
    layout->addWidget(findArea_);
}

void HelpWindow::SetTabOrder() {
    const std::initializer_list<QWidget*> order = {contents_, back_, forward_,   print_,
                                                   find_,     Text,  results_,   findText_,
                                                   previous_, next_, searchAll_, closeFind_};
    for (auto widget = order.begin(); widget + 1 != order.end(); ++widget)
        setTabOrder(*widget, *(widget + 1));
}

void HelpWindow::ConnectHandlers() {
    QObject::connect(contents_, &QToolButton::clicked, this, [this] { Contents(); });
    QObject::connect(back_, &QToolButton::clicked, this, [this] { Back(); });
    QObject::connect(forward_, &QToolButton::clicked, this, [this] { Forward(); });
    QObject::connect(print_, &QToolButton::clicked, this, [this] { PrintTopic(); });
    QObject::connect(find_, &QToolButton::clicked, this, [this] { OpenFind(); });
    QObject::connect(previous_, &QToolButton::clicked, this, [this] { FindNext(-1); });
    QObject::connect(next_, &QToolButton::clicked, this, [this] { FindNext(1); });
    QObject::connect(searchAll_, &QToolButton::clicked, this, [this] { SearchAllTopics(); });
    QObject::connect(closeFind_, &QToolButton::clicked, this, [this] { CloseFind(); });
    QObject::connect(findText_, &QLineEdit::textChanged, this, [this] {
        HighlightMatches();
        FindNext(1);
    });
    QObject::connect(findText_, &QLineEdit::returnPressed, this, [this] { FindNext(1); });
    QObject::connect(results_, &QListWidget::itemActivated, this,
                     [this](QListWidgetItem* item) { ChooseTopic(item); });
    QObject::connect(results_, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { ChooseTopic(item); });
    QObject::connect(Text, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
    QObject::connect(Text->verticalScrollBar(), &QScrollBar::valueChanged, this,
                     [this] { TopicScrolledIntoView(); });
    QObject::connect(Text->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     this, [this] { FitTablesWithoutScrollBar(); });

    const auto key = [this](const QKeySequence& keys, auto handler,
                            Qt::ShortcutContext context = Qt::WindowShortcut, QWidget* parent = nullptr) {
        auto* shortcut = new QShortcut(keys, parent ? parent : this);
        shortcut->setContext(context);
        QObject::connect(shortcut, &QShortcut::activated, this, handler);
    };
    key(QKeySequence(Qt::Key_F1), [this] { Contents(); });
    key(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { Back(); });
    key(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { Forward(); });
    key(QKeySequence::Print, [this] { PrintTopic(); });
    key(QKeySequence::Find, [this] { OpenFind(); });
    key(QKeySequence::FindNext, [this] { FindNext(1); });
    key(QKeySequence::FindPrevious, [this] { FindNext(-1); });
    key(
        QKeySequence(Qt::SHIFT | Qt::Key_Return), [this] { FindNext(-1); }, Qt::WidgetShortcut, findText_);
    key(
        QKeySequence(Qt::Key_Escape), [this] { CloseFind(); }, Qt::WidgetWithChildrenShortcut, findArea_);
}

// ---- the file and its topics

void HelpWindow::Load(const QString& helpFile) {
    setWindowTitle(helpFile + QStringLiteral(" - Help"));
    const QString found = FindHelpFile(helpFile);
    const QFileInfo info(found);
    if (!found.isEmpty() && info.canonicalFilePath() == path_ && info.lastModified() == modified_ &&
        info.size() == size_)
        return;

    // Why the file is not shown: it is missing or unreadable (failure), or it fails its checks (refusal).
    QString failure, refusal;
    help::FileRead read;
    if (!found.isEmpty())
        read = help::ReadRegularFile(found);
    switch (read.Result) {
    case help::FileRead::Outcome::Missing:
        failure = QStringLiteral("was not found");
        break;
    case help::FileRead::Outcome::Unreadable:
        failure = QStringLiteral("cannot be read: ") + read.Error;
        break;
    case help::FileRead::Outcome::NotRegular:
        refusal = help::ReasonOf(help::Fault::NotHelp);
        break;
    case help::FileRead::Outcome::TooLarge:
        refusal = help::ReasonOf(help::Fault::TooLarge);
        break;
    case help::FileRead::Outcome::Read:
        refusal = help::ReasonOf(help::Check(read.Bytes));
        break;
    }

    const QScopedValueRollback guard(moving_, true);
    backward_.clear();
    onward_.clear();
    shown_ = false;
    matches_.clear();
    match_ = -1;
    Text->setExtraSelections({});
    results_->clear();
    results_->hide();
    SayStatus({});
    if (failure.isEmpty() && refusal.isEmpty()) {
        // The help file is HTML whatever its name says.
        path_ = info.canonicalFilePath();
        modified_ = info.lastModified();
        size_ = info.size();
        Text->Folder = info.canonicalPath();
        Text->setHtml(QString::fromUtf8(read.Bytes));
        topics_ = TopicsOf(*Text->document());
    } else {
        path_.clear();
        Text->Folder.clear();
        Text->setHtml(refusal.isEmpty() ? MissingFilePage(helpFile, failure) : RefusalPage(found, refusal));
        topics_.clear();
    }
    topic_ = topics_.empty() ? -1 : 0;
    UpdateCommands();
}

int HelpWindow::AnchorPosition(const QString& anchor) const {
    for (QTextBlock block = Text->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(anchor))
                return fragment.fragment().position();
    return -1;
}

int HelpWindow::TopicAt(int position) const {
    if (topics_.empty())
        return -1;
    const auto after = std::upper_bound(topics_.begin(), topics_.end(), position,
                                        [](int at, const Topic& topic) { return at < topic.Position; });
    return after == topics_.begin() ? 0 : static_cast<int>(after - topics_.begin()) - 1;
}

int HelpWindow::SectionEnd(int topic) const {
    for (size_t next = topic + 1; next < topics_.size(); ++next)
        if (topics_[next].Level <= topics_[topic].Level)
            return topics_[next].Position - 1;
    return Text->document()->characterCount() - 1;
}

int HelpWindow::FirstPositionInView() const {
    return Text->cursorForPosition(QPoint(0, 0)).position();
}

// ---- going about

void HelpWindow::OpenAnchor(const QString& anchor) {
    if (topics_.empty())
        return;
    // A topic the file lacks opens the file at its top.
    GoTo(std::max(0, AnchorPosition(anchor)));
}

void HelpWindow::GoTo(int position) {
    const Place here = Here();
    const Place there{TopicAt(position), position};
    // The first place shown in a file has none to go back to: the reader came from the program.
    if (shown_ && (here.Topic != there.Topic || here.Position != position)) {
        backward_.push_back(here);
        onward_.clear();
    }
    Show(there);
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
    if (!findArea_->isHidden())
        HighlightMatches();
}

// Puts the line that holds position at the top of the view, as far as the scroll bar goes.
void HelpWindow::ScrollToTop(int position) {
    const QTextBlock block = Text->document()->findBlock(position);
    qreal y = Text->document()->documentLayout()->blockBoundingRect(block).top();
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    if (line.isValid())
        y += line.y();
    Text->verticalScrollBar()->setValue(qRound(y));
}

// The reader scrolled: the topic in view is the one a quarter of the way down the view.
void HelpWindow::TopicScrolledIntoView() {
    if (moving_ || topics_.empty())
        return;
    const int position = Text->cursorForPosition(QPoint(0, Text->viewport()->height() / 4)).position();
    if (const int topic = TopicAt(position); topic != topic_) {
        topic_ = topic;
        UpdateCommands();
        if (!findArea_->isHidden())
            HighlightMatches();
    }
}

void HelpWindow::Contents() {
    if (!path_.isEmpty())
        OpenAnchor(QStringLiteral("contents"));
}

void HelpWindow::Back() {
    if (backward_.empty())
        return;
    onward_.push_back(Here());
    const Place place = backward_.back();
    backward_.pop_back();
    Show(place);
}

void HelpWindow::Forward() {
    if (onward_.empty())
        return;
    backward_.push_back(Here());
    const Place place = onward_.back();
    onward_.pop_back();
    Show(place);
}

// Links stay inside the help file. Web pages open in the desktop's browser once the reader has agreed
// to leave; any other file or scheme is not followed at all.
void HelpWindow::FollowLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        const QString address = url.toDisplayString();
        const int answer = Messages().MessageBox(
            QStringLiteral(
                "This link leads out of the help, to the web page\n\n%1\n\nOpen it in your web browser?")
                .arg(address),
            windowTitle(), MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES)
            QDesktopServices::openUrl(url);
        return;
    }
    const bool sameFile = (url.isRelative() && url.path().isEmpty()) ||
                          (!path_.isEmpty() && LocalFileOf(url, Text->Folder) == path_);
    if (topics_.empty())
        return;
    if (!sameFile) {
        SayStatus(QStringLiteral("Not followed: this link leads outside the help file (%1).")
                      .arg(url.toDisplayString()));
        return;
    }
    if (!url.hasFragment()) {
        GoTo(0);
        return;
    }
    const int position = AnchorPosition(url.fragment());
    if (position < 0) {
        SayStatus(QStringLiteral("The help file has no topic \"%1\".").arg(url.fragment()));
        return;
    }
    GoTo(position);
}

void HelpWindow::UpdateCommands() {
    back_->setEnabled(!backward_.empty());
    forward_->setEnabled(!onward_.empty());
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

// ---- find

void HelpWindow::OpenFind() {
    if (topic_ < 0)
        return;
    findArea_->show();
    findText_->setFocus(Qt::ShortcutFocusReason);
    findText_->selectAll();
    HighlightMatches();
}

void HelpWindow::CloseFind() {
    findArea_->hide();
    results_->hide();
    matches_.clear();
    match_ = -1;
    Text->setExtraSelections({});
    Text->setFocus(Qt::OtherFocusReason);
}

// Marks every match in the topic in view; none is the current one yet.
void HelpWindow::HighlightMatches() {
    matches_.clear();
    match_ = -1;
    const QString text = findText_->text();
    QList<QTextEdit::ExtraSelection> marks;
    if (!text.isEmpty() && topic_ >= 0) {
        const int end = SectionEnd(topic_);
        for (QTextCursor found = Text->document()->find(text, topics_[topic_].Position);
             !found.isNull() && found.selectionEnd() <= end; found = Text->document()->find(text, found)) {
            matches_.push_back(found);
            QTextEdit::ExtraSelection mark;
            mark.cursor = found;
            mark.format.setBackground(QColor(0xff, 0xff, 0x66));
            marks.push_back(mark);
        }
    }
    Text->setExtraSelections(marks);
    if (text.isEmpty())
        findStatus_->clear();
    else if (matches_.empty())
        findStatus_->setText(QStringLiteral("Not found in this topic"));
    else
        findStatus_->setText(QStringLiteral("%1 in this topic").arg(matches_.size()));
}

// Makes the next (step 1) or previous (step -1) match the current one and brings it into view.
void HelpWindow::FindNext(int step) {
    if (findArea_->isHidden() || matches_.empty())
        return;
    const int count = static_cast<int>(matches_.size());
    match_ = match_ < 0 ? (step > 0 ? 0 : count - 1) : (match_ + step + count) % count;
    QList<QTextEdit::ExtraSelection> marks = Text->extraSelections();
    for (int i = 0; i < marks.size(); ++i)
        marks[i].format.setBackground(i == match_ ? QColor(0xff, 0x96, 0x32) : QColor(0xff, 0xff, 0x66));
    Text->setExtraSelections(marks);
    const QScopedValueRollback guard(moving_, true);
    QTextCursor cursor = matches_[match_];
    cursor.setPosition(cursor.selectionStart());
    Text->setTextCursor(cursor);
    Text->ensureCursorVisible();
    findStatus_->setText(QStringLiteral("%1 of %2 in this topic").arg(match_ + 1).arg(count));
}

// Lists the topics whose own text holds the text, in the order of the file, each with the heading of
// the topic it belongs to: two topics may share a heading. The search runs over the document shown; the
// first match in a topic sends it on to the next topic.
void HelpWindow::SearchAllTopics() {
    results_->clear();
    const QString text = findText_->text();
    if (text.isEmpty()) {
        results_->hide();
        return;
    }
    std::vector<int> found;
    for (QTextCursor match = Text->document()->find(text, 0); !match.isNull();) {
        const int topic = TopicAt(match.selectionStart());
        if (topic < 0)
            break;
        found.push_back(topic);
        if (topic + 1 >= static_cast<int>(topics_.size()))
            break;
        match = Text->document()->find(text, topics_[topic + 1].Position);
    }
    for (const int topic : found) {
        QString name = topics_[topic].Title;
        if (const int parent = topics_[topic].Parent; parent >= 0)
            name += QStringLiteral(" — ") + topics_[parent].Title;
        auto* item = new QListWidgetItem(name, results_);
        item->setData(Qt::UserRole, topic);
    }
    // As high as its topics, up to six of them.
    const int rows = std::min(static_cast<int>(found.size()), 6);
    results_->setFixedHeight(rows * results_->sizeHintForRow(0) + 2 * results_->frameWidth());
    results_->setVisible(!found.empty());
    if (found.empty()) {
        findStatus_->setText(QStringLiteral("No topic contains this text"));
        return;
    }
    findStatus_->setText(found.size() == 1 ? QStringLiteral("Found in 1 topic")
                                           : QStringLiteral("Found in %1 topics").arg(found.size()));
    results_->setCurrentRow(0);
    results_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::ChooseTopic(QListWidgetItem* item) {
    if (!item)
        return;
    // A click that is also a double click chooses once.
    const int topic = item->data(Qt::UserRole).toInt();
    if (topic == topic_ || topic < 0 || topic >= static_cast<int>(topics_.size()))
        return;
    GoTo(topics_[topic].Position);
    FindNext(1);
}

// ---- print

void HelpWindow::PrintTopic() {
    if (topic_ < 0)
        return;
    const std::vector<PrintLine> lines =
        LayOutForPrinting(*Text->document(), topics_[topic_].Position, SectionEnd(topic_));
    TPrinter& printer = Printer();
    bool begun = false;
    QString notice;
    try {
        printer.BeginDoc();
        begun = true;
        const int bottom = printer.PageHeight() - PrintTop;
        int pageTop = 0; // the topic's y at the top of the page
        for (const PrintLine& line : lines) {
            if (line.Y + line.Height - pageTop + PrintTop > bottom && line.Y > pageTop) {
                printer.NewPage();
                pageTop = line.Y;
            }
            printer.Canvas().Font = line.Font;
            printer.Canvas().TextOut(PrintLeft + line.X, PrintTop + line.Y - pageTop, line.Text);
        }
        notice = printer.EndDoc();
    } catch (...) {
        // The printer is free again for the next try; the error goes on to the application's report.
        // A job refused because another is open is not ours to drop.
        if (begun)
            printer.Abort();
        throw;
    }
    // Queued on a paused printer: the reader must know it will not come out yet.
    if (!notice.isEmpty())
        ShowPrintNotice(notice);
}

// ---- place and size

void HelpWindow::PlaceBeside(QWidget* asker) {
    if (!placed_.isNull() && QRect(pos(), size()) != placed_)
        readerPlaced_ = true;
    if (readerPlaced_)
        return;
    QScreen* screen = asker ? asker->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const bool askerShown = asker && asker->isVisible();
    // The frame the window system draws round the viewer: known once it has been shown; before, the
    // asker's is the best guess.
    QMargins frame = FrameOf(this);
    if (frame.isNull() && askerShown)
        frame = FrameOf(asker);
    const QRect area = screen->availableGeometry();
    const QRect askerFrame = askerShown ? asker->frameGeometry() : QRect(area.center(), QSize(0, 0));
    const QRect outer = HelpViewerPlace(askerFrame, ViewerSize.grownBy(frame), area);
    settling_.setRemainingTime(1000);
    resize(outer.size().shrunkBy(frame));
    move(outer.topLeft());
    placed_ = QRect(pos(), size());
}

// The frame the window system gives the viewer may be larger than the one the asker has (a resizable
// window gets a grip along its bottom): once it is known, the viewer's frame is pulled wholly back on
// screen. Only just after the viewer placed itself, never against the reader's own moves.
void HelpWindow::KeepFrameOnScreen() {
    if (readerPlaced_ || placed_.isNull() || settling_.hasExpired() || !isVisible() || !screen())
        return;
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (area.contains(frame))
        return;
    const QSize border = frame.size() - size();
    const QSize client = size().boundedTo(area.size() - border);
    const QSize outer = client + border;
    resize(client);
    move(std::clamp(frame.x(), area.left(), area.right() + 1 - outer.width()),
         std::clamp(frame.y(), area.top(), area.bottom() + 1 - outer.height()));
    placed_ = QRect(pos(), size());
}

} // namespace

QRect HelpViewerPlace(const QRect& asker, const QSize& size, const QRect& area) {
    QSize fits = size.boundedTo(area.size());
    const int roomRight = area.right() - asker.right() - ViewerGap;
    const int roomLeft = asker.left() - area.left() - ViewerGap;
    const bool right = roomRight >= roomLeft;
    // Narrower beside the asker rather than over it, while the help's tables still fit.
    if (roomRight < fits.width() && roomLeft < fits.width() &&
        std::max(roomRight, roomLeft) >= NarrowestBeside)
        fits.setWidth(std::max(roomRight, roomLeft));
    int x;
    if (roomRight >= fits.width())
        x = asker.right() + 1 + ViewerGap;
    else if (roomLeft >= fits.width())
        x = asker.left() - ViewerGap - fits.width();
    else
        x = right ? area.right() + 1 - fits.width() : area.left();
    const int y = std::clamp(asker.top(), area.top(), area.bottom() + 1 - fits.height());
    return {std::clamp(x, area.left(), area.right() + 1 - fits.width()), y, fits.width(), fits.height()};
}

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

    // The window that asked is the one in front, unless the viewer itself is.
    QWidget* asker = QApplication::activeWindow();
    if (!asker || asker == window_)
        asker = TForm::MainForm();

    if (!window_) {
        auto* window = new HelpWindow;
        window_ = window;
        browser_ = window->Text;
    }
    auto* window = static_cast<HelpWindow*>(window_.data());
    window->Load(helpFile);
    window->PlaceBeside(asker);
    // Shown before it scrolls, so that the topic is found at the text's final width; a viewer the
    // reader minimised comes back.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->OpenAnchor(anchor);
    window->raise();
    window->activateWindow();
    return true;
}

namespace {

HelpWindow* Viewer(const QPointer<QWidget>& window) {
    return static_cast<HelpWindow*>(window.data());
}

} // namespace

void HelpBrowser::Contents() {
    if (window_)
        Viewer(window_)->Contents();
}

void HelpBrowser::Back() {
    if (window_)
        Viewer(window_)->Back();
}

void HelpBrowser::Forward() {
    if (window_)
        Viewer(window_)->Forward();
}

void HelpBrowser::PrintTopic() {
    if (window_)
        Viewer(window_)->PrintTopic();
}

QString HelpBrowser::TopicTitle() const {
    return window_ ? Viewer(window_)->TopicTitle() : QString();
}

bool RecordingHelpViewer::ShowHelp(const QString& helpFile, int command, int data) {
    Requests.push_back({helpFile, command, data});
    return true;
}
