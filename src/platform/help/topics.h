#pragma once
// The help file's topics: its headings, each owning the text down to the next heading; as a section a
// topic runs down to the next heading of its own level or above.

#include <QString>
#include <vector>

class QTextDocument;

namespace help {

struct Topic {
    int Position; // of its heading in the document
    int Level;
    QString Title;
    int Parent = -1; // the topic this one is a subtopic of
};

// The topics of a document in its order; text before the first heading is a topic of its own, named
// after the document.
std::vector<Topic> TopicsOf(const QTextDocument& document);
// The topic that holds a position; -1 when there are none.
int TopicAt(const std::vector<Topic>& topics, int position);
// The last position of a topic's section.
int SectionEnd(const std::vector<Topic>& topics, const QTextDocument& document, int topic);
// The position of an anchor in the document; -1 when it has none by that name.
int AnchorPosition(const QTextDocument& document, const QString& anchor);

} // namespace help
