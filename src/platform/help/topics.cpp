/*
 * Builds the topic list from the document's heading blocks and links each topic to the heading
 * above it; the other functions look up the topic holding a position, where a topic's section
 * ends, and where a named anchor lies. TopicAt and SectionEnd depend on the list being in document
 * order, as TopicsOf builds it.
 */
#include "platform/help/topics.h"

#include <QCoreApplication>

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace help {

std::vector<Topic> TopicsOf(const QTextDocument& document) {
    std::vector<Topic> topics;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0)
            topics.push_back({block.position(), level, block.text().simplified()});
    }
    // An empty document gets no topics; otherwise text before the first heading becomes a level-1
    // topic at position 0, titled by the document's title or else "Introduction".
    if (!document.isEmpty() && (topics.empty() || topics.front().Position > 0)) {
        QString title = document.metaInformation(QTextDocument::DocumentTitle).simplified();
        if (title.isEmpty())
            title = QCoreApplication::translate("HelpWindow", "Introduction");
        topics.insert(topics.begin(), {0, 1, title});
    }
    // The nearest heading above of a higher level, through the headings still open at each topic.
    std::vector<int> open;
    for (int topic = 0; topic < static_cast<int>(topics.size()); ++topic) {
        // Levels 1,2,3,2: at the last topic, open holds 0,1,2; 2 and 1 are popped, so its parent
        // is 0.
        while (!open.empty() && topics[open.back()].Level >= topics[topic].Level)
            open.pop_back();
        topics[topic].Parent = open.empty() ? -1 : open.back();
        open.push_back(topic);
    }
    return topics;
}

int TopicAt(const std::vector<Topic>& topics, int position) {
    if (topics.empty())
        return -1;
    // The first topic past the position, minus one; a position before every heading falls in topic
    // 0.
    const auto after = std::upper_bound(topics.begin(), topics.end(), position,
                                        [](int at, const Topic& topic) { return at < topic.Position; });
    return after == topics.begin() ? 0 : static_cast<int>(after - topics.begin()) - 1;
}

int SectionEnd(const std::vector<Topic>& topics, const QTextDocument& document, int topic) {
    // The section ends just before the next heading of the same or a higher level (a lower
    // number), else at the document's last position.
    for (size_t next = topic + 1; next < topics.size(); ++next)
        if (topics[next].Level <= topics[topic].Level)
            return topics[next].Position - 1;
    return document.characterCount() - 1;
}

int AnchorPosition(const QTextDocument& document, const QString& anchor) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(anchor))
                return fragment.fragment().position();
    return -1;
}

} // namespace help
