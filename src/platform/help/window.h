#pragma once
// The viewer's window: the toolbar, the help text, the status line and the find bar; the help file it
// reads (checked first), the place in it the reader is at, and the links the reader follows. The way
// back and forward is the help text's own history (QTextBrowser's), the window going to every place
// with setSource.

#include "platform/help/findbar.h"
#include "platform/help/place.h"
#include "platform/help/topics.h"

#include <QAccessible>
#include <QDateTime>
#include <QWidget>
#include <vector>

class QLabel;
class QToolBar;
class QToolButton;

namespace help {

class HelpText;

class HelpWindow : public QWidget, private FindBar::Viewer, private QAccessible::ActivationObserver {
public:
    HelpWindow();
    ~HelpWindow() override;

    HelpText* Text = nullptr;

    // Reads the help file by its bare name, unless it is the one shown and unchanged since.
    void Load(const QString& helpFile);
    // Goes to the topic of a request, remembering where the reader was.
    void OpenAnchor(const QString& anchor);
    void PlaceBeside(QWidget* asker) { placement_.PlaceBeside(this, asker); }

    void Contents();
    void Back();
    void Forward();
    void PrintTopic();
    QString TopicTitle() const { return topic_ >= 0 ? topics_[topic_].Title : QString(); }

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // While a screen reader listens, from whenever it starts, the help text has a caret.
    void accessibilityActiveChanged(bool active) override;

    // A place in the help file: the topic and the first character in view.
    struct Place {
        int Topic;
        int Position;
    };

    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();

    int FirstPositionInView() const;
    // Goes to a place the reader asked for, through the help text's history by the anchor it has.
    void Go(const QString& anchor, int position);
    void Show(const Place& place);
    // After Back or Forward: the help text has put back the view the reader left.
    void Returned();
    int TopOf(int position) const;
    void ScrollToTop(int position);
    int TopicQuarterDown() const;
    void TopicScrolledIntoView();
    void FollowLink(const QUrl& url);
    void UpdateCommands();
    void SayStatus(const QString& text);
    void FitTablesWithoutScrollBar();
    void OpenFind();

    // What the find bar asks.
    const std::vector<Topic>& Topics() const override { return topics_; }
    int TopicInView() const override { return topic_; }
    void GoTo(int position) override;
    void Reveal(const QTextCursor& match) override;

    QToolBar* toolbar_ = nullptr;
    QToolButton* contents_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* print_ = nullptr;
    QToolButton* find_ = nullptr;
    QLabel* status_ = nullptr;
    FindBar* findBar_ = nullptr;

    // The file shown: its canonical path, and its date and size when read.
    QString path_;
    QDateTime modified_;
    qint64 size_ = -1;

    std::vector<Topic> topics_;
    int topic_ = -1;      // the topic in view; -1 while no help file is shown
    bool moving_ = false; // the viewer scrolls by itself: the topic in view is already known
    bool shown_ = false;  // a place in the file has been shown since it was read

    Placement placement_;
};

} // namespace help
