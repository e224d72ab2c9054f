/*
 * Runs the help viewer's find bar: a text box whose every edit marks each match inside the topic
 * in view and steps to the first one, buttons and keys that step through those marks, and a list
 * of the topics that hold the text. The marks are the text view's extra selections, and matches_
 * keeps the same cursors in the same order, so FindNext can recolour a mark by its index. match_
 * is -1 until a step picks a match. The viewer supplies the topics, the topic in view, the
 * scrolling and the going to a topic; TopicChanged redoes the marks for a new topic while the bar
 * is shown.
 */
#include "platform/help/findbar.h"

#include <QCoreApplication>

#include "platform/accessibility.h"
#include "platform/help/button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace help {

FindBar::FindBar(QTextEdit* text, Viewer& viewer, QWidget* parent)
    : QWidget(parent), text_(text), viewer_(viewer) {
    setObjectName(QStringLiteral("HelpFindBar"));
    setAccessibleName(QCoreApplication::translate("HelpWindow", "Find bar"));
    // The list sits above the bar's row and is shown only when a search of all topics finds
    // something.
    results_ = new QListWidget(this);
    results_->setObjectName(QStringLiteral("HelpTopics"));
    results_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Topics that contain the text"));
    results_->hide();
    auto* findLabel = new QLabel(QCoreApplication::translate("HelpWindow", "Find:"), this);
    findText_ = new QLineEdit(this);
    findText_->setObjectName(QStringLiteral("HelpFindText"));
    findText_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Find"));
    findText_->setAccessibleDescription(
        QCoreApplication::translate("HelpWindow", "Text to find; Enter finds the next, Shift+Enter the previous"));
    findText_->setClearButtonEnabled(true);
    findLabel->setBuddy(findText_);
    // SP_CustomBase leaves Search all topics without an icon; the other three buttons get standard
    // ones.
    previous_ = MakeButton(this, QCoreApplication::translate("HelpWindow", "Pre&vious"), QCoreApplication::translate("HelpWindow", "Previous match (Shift+F3)"),
                           QStyle::SP_ArrowUp);
    next_ =
        MakeButton(this, QCoreApplication::translate("HelpWindow", "&Next"), QCoreApplication::translate("HelpWindow", "Next match (F3)"), QStyle::SP_ArrowDown);
    searchAll_ = MakeButton(this, QCoreApplication::translate("HelpWindow", "Search &all topics"),
                            QCoreApplication::translate("HelpWindow", "List every topic that contains the text"), QStyle::SP_CustomBase);
    closeFind_ = MakeButton(this, QCoreApplication::translate("HelpWindow", "Close"), QCoreApplication::translate("HelpWindow", "Close the find bar (Esc)"),
                            QStyle::SP_DialogCloseButton);
    closeFind_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    previous_->setObjectName(QStringLiteral("HelpFindPrevious"));
    next_->setObjectName(QStringLiteral("HelpFindNext"));
    searchAll_->setObjectName(QStringLiteral("HelpSearchAll"));
    closeFind_->setObjectName(QStringLiteral("HelpFindClose"));
    findStatus_ = new QLabel(this);
    findStatus_->setObjectName(QStringLiteral("HelpFindStatus"));
    // Plain text, so no status is read as markup.
    findStatus_->setTextFormat(Qt::PlainText);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(findLabel);
    bar->addWidget(findText_, 1);
    for (QWidget* widget : std::initializer_list<QWidget*>{previous_, next_, searchAll_, findStatus_})
        bar->addWidget(widget);
    bar->addWidget(closeFind_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(results_);
    layout->addLayout(bar);
    // The bar starts hidden; Open shows it.
    hide();

    connect(previous_, &QToolButton::clicked, this, [this] { FindNext(-1); });
    connect(next_, &QToolButton::clicked, this, [this] { FindNext(1); });
    connect(searchAll_, &QToolButton::clicked, this, [this] { SearchAllTopics(); });
    connect(closeFind_, &QToolButton::clicked, this, [this] { Close(); });
    // Each edit marks the topic again, which resets match_ to -1, so the step that follows lands
    // on the first match.
    connect(findText_, &QLineEdit::textChanged, this, [this] {
        HighlightMatches();
        FindNext(1);
    });
    connect(findText_, &QLineEdit::returnPressed, this, [this] { FindNext(1); });
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChooseTopic(item); });
    connect(results_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseTopic(item); });
    // Enter alone comes through returnPressed; Shift+Enter needs its own shortcut, which acts only
    // while the box has the focus.
    auto* back = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return), findText_);
    back->setContext(Qt::WidgetShortcut);
    connect(back, &QShortcut::activated, this, [this] { FindNext(-1); });
    // Esc closes the bar from any of its children, the topic list included, but not from the text
    // view.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WidgetWithChildrenShortcut);
    connect(close, &QShortcut::activated, this, [this] { Close(); });
}

// The bar's widgets in the order they stand, the list above the row first.
std::vector<QWidget*> FindBar::TabOrder() const {
    return {results_, findText_, previous_, next_, searchAll_, closeFind_};
}

// The result, in the bar and to a screen reader.
void FindBar::Tell(const QString& status) {
    findStatus_->setText(status);
    Announce(this, status);
}

void FindBar::Open() {
    show();
    findText_->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old text lets typing replace it at once.
    findText_->selectAll();
    HighlightMatches();
    // The box's caret moves as it takes the focus, and a reader told of the caret before the focus
    // takes the move for the focus and says nothing of the box (Orca does): an empty box is announced.
    if (findText_->text().isEmpty())
        Announce(this, QCoreApplication::translate("HelpWindow", "Find: type the text to find"));
}

void FindBar::Close() {
    hide();
    // Unlike Clear, the list keeps its topics and is only hidden; the focus goes back to the text
    // view.
    results_->hide();
    matches_.clear();
    match_ = -1;
    text_->setExtraSelections({});
    text_->setFocus(Qt::OtherFocusReason);
}

void FindBar::TopicChanged() {
    // While the bar is hidden, the marks stay as Close left them; Open makes them again.
    if (!isHidden())
        HighlightMatches();
}

// Forgets the matches, the marks and the listed topics, but leaves the bar shown or hidden as it
// is.
void FindBar::Clear() {
    matches_.clear();
    match_ = -1;
    text_->setExtraSelections({});
    results_->clear();
    results_->hide();
}

// Marks every match in the topic in view; none is the current one yet.
void FindBar::HighlightMatches() {
    matches_.clear();
    match_ = -1;
    const QString text = findText_->text();
    QList<QTextEdit::ExtraSelection> marks;
    const int topic = viewer_.TopicInView();
    if (!text.isEmpty() && topic >= 0) {
        const std::vector<Topic>& topics = viewer_.Topics();
        // Matches run from the topic's position up to the end of its section as SectionEnd gives
        // it; the first match that ends past it stops the loop, so later topics get no marks.
        const int end = SectionEnd(topics, *text_->document(), topic);
        for (QTextCursor found = text_->document()->find(text, topics[topic].Position);
             !found.isNull() && found.selectionEnd() <= end; found = text_->document()->find(text, found)) {
            matches_.push_back(found);
            QTextEdit::ExtraSelection mark;
            mark.cursor = found;
            mark.format.setBackground(QColor(0xff, 0xff, 0x66));
            marks.push_back(mark);
        }
    }
    text_->setExtraSelections(marks);
    // An empty box clears the status, so nothing is announced.
    if (text.isEmpty())
        Tell({});
    else if (matches_.empty())
        Tell(QCoreApplication::translate("HelpWindow", "Not found in this topic"));
    else
        Tell(QCoreApplication::translate("HelpWindow", "%1 in this topic").arg(matches_.size()));
}

// Makes the next (step 1) or previous (step -1) match the current one and brings it into view.
void FindBar::FindNext(int step) {
    if (isHidden() || matches_.empty())
        return;
    const int count = static_cast<int>(matches_.size());
    // With 3 matches, the first step forward picks 0 and the first step back picks 2; from 0 a
    // step back gives (0 - 1 + 3) % 3 = 2, and from 2 a step forward gives (2 + 1 + 3) % 3 = 0.
    match_ = match_ < 0 ? (step > 0 ? 0 : count - 1) : (match_ + step + count) % count;
    // Marks pair with matches_ by index, because HighlightMatches set them in the same order; the
    // current match turns orange and the rest stay yellow.
    QList<QTextEdit::ExtraSelection> marks = text_->extraSelections();
    for (int i = 0; i < marks.size(); ++i)
        marks[i].format.setBackground(i == match_ ? QColor(0xff, 0x96, 0x32) : QColor(0xff, 0xff, 0x66));
    text_->setExtraSelections(marks);
    viewer_.Reveal(matches_[match_]);
    Tell(QCoreApplication::translate("HelpWindow", "%1 of %2 in this topic").arg(match_ + 1).arg(count));
}

// Lists the topics whose own text holds the text, in the order of the file, each with the heading of
// the topic it belongs to: two topics may share a heading. The search runs over the document shown; the
// first match in a topic sends it on to the next topic.
void FindBar::SearchAllTopics() {
    results_->clear();
    const QString text = findText_->text();
    if (text.isEmpty()) {
        results_->hide();
        return;
    }
    const std::vector<Topic>& topics = viewer_.Topics();
    std::vector<int> found;
    // After a match, the search jumps to the start of the next topic, so each topic is listed once
    // however many matches it holds; a match that TopicAt places in no topic ends the search.
    for (QTextCursor match = text_->document()->find(text, 0); !match.isNull();) {
        const int topic = TopicAt(topics, match.selectionStart());
        if (topic < 0)
            break;
        found.push_back(topic);
        // A match in the last topic leaves no next topic to search from.
        if (topic + 1 >= static_cast<int>(topics.size()))
            break;
        match = text_->document()->find(text, topics[topic + 1].Position);
    }
    for (const int topic : found) {
        QString name = topics[topic].Title;
        // A topic with a parent is listed as "its title — its parent's title", which tells apart
        // two topics that share a heading.
        if (const int parent = topics[topic].Parent; parent >= 0)
            name += QStringLiteral(" — ") + topics[parent].Title;
        auto* item = new QListWidgetItem(name, results_);
        item->setData(Qt::UserRole, topic);
    }
    // As high as its topics, up to six of them.
    const int rows = std::min(static_cast<int>(found.size()), 6);
    // Nine topics found give 6 rows and two give 2, each as high as the first row's hint, plus the
    // frame above and below.
    results_->setFixedHeight(rows * results_->sizeHintForRow(0) + 2 * results_->frameWidth());
    results_->setVisible(!found.empty());
    if (found.empty()) {
        Tell(QCoreApplication::translate("HelpWindow", "No topic contains this text"));
        return;
    }
    Tell(found.size() == 1 ? QCoreApplication::translate("HelpWindow", "Found in 1 topic")
                           : QCoreApplication::translate("HelpWindow", "Found in %1 topics").arg(found.size()));
    // The first topic is made current and the list takes the focus, so Enter or a click opens a
    // topic straight away.
    results_->setCurrentRow(0);
    results_->setFocus(Qt::OtherFocusReason);
}

void FindBar::ChooseTopic(QListWidgetItem* item) {
    if (!item)
        return;
    // A click that is also a double click chooses once.
    const int topic = item->data(Qt::UserRole).toInt();
    const std::vector<Topic>& topics = viewer_.Topics();
    // Once the first signal has gone to the topic, that topic is the one in view, so the second
    // signal stops here; an item whose topic is out of range is dropped too.
    if (topic == viewer_.TopicInView() || topic < 0 || topic >= static_cast<int>(topics.size()))
        return;
    viewer_.GoTo(topics[topic].Position);
    // From a fresh set of marks this picks the first match; it does nothing while the bar is
    // hidden or has no matches.
    FindNext(1);
}

} // namespace help
