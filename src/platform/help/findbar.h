#pragma once
// The find bar under the help text (Ctrl+F): marks the matches in the topic in view and steps through
// them, and lists every topic that holds the text (Search all topics), each with the heading it comes
// under, to go to the one chosen.

#include "platform/help/topics.h"

#include <QTextCursor>
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextEdit;
class QToolButton;

namespace help {

class FindBar : public QWidget {
public:
    // What the find bar asks of the viewer it serves.
    class Viewer {
    public:
        virtual const std::vector<Topic>& Topics() const = 0;
        virtual int TopicInView() const = 0; // -1 while no help file is shown
        virtual void GoTo(int position) = 0;
        // Brings a match into view without the viewer taking the scroll for the reader's.
        virtual void Reveal(const QTextCursor& match) = 0;

    protected:
        ~Viewer() = default;
    };

    FindBar(QTextEdit* text, Viewer& viewer, QWidget* parent);

    void Open();
    void Close();
    // The topic in view changed: its matches are marked instead.
    void TopicChanged();
    // A new file: nothing is marked or listed.
    void Clear();
    // Makes the next (step 1) or previous (step -1) match the current one and brings it into view.
    void FindNext(int step);
    // The bar's controls in the order Tab takes them.
    std::vector<QWidget*> TabOrder() const;

private:
    void HighlightMatches();
    void Tell(const QString& status);
    void SearchAllTopics();
    void ChooseTopic(QListWidgetItem* item);

    QTextEdit* text_;
    Viewer& viewer_;
    QListWidget* results_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* searchAll_ = nullptr;
    QLabel* findStatus_ = nullptr;
    QToolButton* closeFind_ = nullptr;

    std::vector<QTextCursor> matches_;
    int match_ = -1;
};

} // namespace help
