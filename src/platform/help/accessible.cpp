/*
 * Gives screen readers a view of the help text. The factory makes a TextAccessible for a HelpText;
 * it serves the text through the text interface and exposes the text's links and tables as
 * children. Parts walks the document's frames, the first time a reader asks, into a flat vector of
 * Part records joined by parent index and slot. A PartAccessible holds only its owner and an index
 * and reads its Part on each call. Part interfaces are registered with QAccessible when first
 * asked for and their ids kept; any change to the document drops the parts, deletes those
 * interfaces and posts one reorder event.
 */
#include "platform/help/accessible.h"

#include "platform/accessibility.h"

#include "platform/help/text.h"
#include "platform/help/window.h"
#include "platform/readonlytable.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace help {

namespace {

// Parent value of the top-level parts, whose parent is the text's own interface.
constexpr int NoParent = -1; // the document itself

// A link, a table or a table's cell of the help text, by the positions it covers.
struct Part {
    QAccessible::Role Role = QAccessible::Link;
    // Document positions; a link's End is one past its last character, while a table or cell takes
    // its first and last positions.
    int Start = 0, End = 0;
    QString Name;
    QString Href;            // a link's
    int Row = 0, Column = 0; // a cell's place in its table
    int RowSpan = 1, ColumnSpan = 1;
    int Rows = 0, Columns = 0; // a table's size
    bool HeaderRow = false;    // a table's first row heads its columns
    bool HeaderColumn = false; // a table's first column heads its rows
    // Indexes into the parts vector; -1 where the table has no valid cell, and a spanning cell's
    // index is repeated at every position it covers.
    std::vector<int> Grid;     // a table's: the cell that covers each row and column, row by row
    int Parent = NoParent;
    // Equal to its position in its parent's Children (or in the top list), which is what
    // indexOfChild answers.
    int Slot = 0; // its place among its parent's children
    std::vector<int> Children;
};

// The text as read: every break (a paragraph's, a line's, a table's or a cell's) is a line break, so
// that the text keeps one character a position.
QString Readable(QString text) {
    // Replacing characters in place keeps the length, so offsets into this text stay document
    // positions.
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xfdd0) ||
            c == QChar(0xfdd1))
            c = QLatin1Char('\n');
    return text;
}

// A name read on one line: breaks and pictures go.
QString OneLine(const QString& text) {
    // Pictures' replacement characters go, then simplified() folds every run of whitespace, line
    // breaks included, into one blank.
    QString line = text;
    line.remove(QChar::ObjectReplacementCharacter);
    return line.simplified();
}

// The parts of a help text, built when a reader first asks and again after the text changes.
class Parts {
public:
    // Built from the raw text so that offsets match document positions; the walk starts at the
    // root frame with no parent.
    explicit Parts(const QTextDocument& document) : text_(Readable(document.toRawText())) {
        Add(document.rootFrame()->begin(), document.rootFrame()->end(), NoParent);
    }

    const QString& Text() const { return text_; }
    const std::vector<Part>& All() const { return parts_; }
    const std::vector<int>& Top() const { return top_; }
    const std::vector<int>& ChildrenOf(int parent) const {
        return parent == NoParent ? top_ : parts_[parent].Children;
    }
    // The link that covers exactly these positions; -1 when none does.
    int LinkAt(int start, int end) const {
        // Linear search; the first link with exactly these bounds wins.
        for (size_t i = 0; i < parts_.size(); ++i)
            if (parts_[i].Role == QAccessible::Link && parts_[i].Start == start && parts_[i].End == end)
                return static_cast<int>(i);
        return -1;
    }

private:
    // An end before the start gives an empty name.
    QString Between(int start, int end) const { return OneLine(text_.mid(start, std::max(0, end - start))); }

    // The sibling list grows before parts_ does, because growing parts_ can move the parent's
    // Children vector that `siblings` refers to. A parent must already be pushed before its
    // children.
    int Push(Part part) {
        const int index = static_cast<int>(parts_.size());
        std::vector<int>& siblings = part.Parent == NoParent ? top_ : parts_[part.Parent].Children;
        part.Slot = static_cast<int>(siblings.size());
        siblings.push_back(index);
        parts_.push_back(std::move(part));
        return index;
    }

    // Frames that are not tables are flattened into the current parent; blocks contribute only
    // their links, so plain text makes no part.
    void Add(QTextFrame::iterator it, const QTextFrame::iterator& end, int parent) {
        for (; it != end; ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(frame))
                    AddTable(*table, parent);
                else
                    Add(frame->begin(), frame->end(), parent);
            } else {
                AddLinks(it.currentBlock(), parent);
            }
        }
    }

    // The links of a block; a link split over several fragments is one.
    void AddLinks(const QTextBlock& block, int parent) {
        // Index of the link being extended; any fragment without a link ends it, so two links to
        // the same target with plain text between them stay two parts.
        int last = -1;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString href = format.isAnchor() ? format.anchorHref() : QString();
            const int start = fragment.position(), end = start + fragment.length();
            if (href.isEmpty()) {
                last = -1;
                continue;
            }
            // A fragment touching the previous link with the same href extends it; the name is
            // then read again over the whole span.
            if (last >= 0 && parts_[last].End == start && parts_[last].Href == href) {
                parts_[last].End = end;
            } else {
                Part link;
                link.Role = QAccessible::Link;
                link.Start = start;
                link.End = end;
                link.Href = href;
                link.Parent = parent;
                last = Push(std::move(link));
            }
            parts_[last].Name = Between(parts_[last].Start, parts_[last].End);
            // A link with no readable text, such as one around a picture alone, is named by its
            // href.
            if (parts_[last].Name.isEmpty())
                parts_[last].Name = href;
        }
    }

    void AddTable(const QTextTable& table, int parent) {
        Part whole;
        whole.Role = QAccessible::Table;
        whole.Start = table.firstPosition();
        whole.End = table.lastPosition();
        whole.Rows = table.rows();
        whole.Columns = table.columns();
        whole.Parent = parent;
        // The table is pushed before its cells so that they can name it as their parent.
        const int index = Push(std::move(whole));
        std::vector<int> grid(static_cast<size_t>(table.rows() * table.columns()), -1);
        // Keyed by the cell's own row and column (its top-left corner), so a spanning cell met at
        // several grid positions is made only once.
        std::map<std::pair<int, int>, int> cells;
        // A heading cell (<th>) is set in bold.
        const auto heading = [](const QTextTableCell& cell) {
            return cell.format().fontWeight() > QFont::Normal ||
                   cell.firstCursorPosition().charFormat().fontWeight() > QFont::Normal;
        };
        // A header row by bold type needs more than one row and a header column needs more than
        // one column; the loop clears either when any first-row or first-column cell is not bold.
        bool headed = table.rows() > 1;
        bool rowsHeaded = table.columns() > 1;
        for (int row = 0; row < table.rows(); ++row)
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (!cell.isValid())
                    continue;
                const auto key = std::make_pair(cell.row(), cell.column());
                if (!cells.count(key)) {
                    Part part;
                    part.Role = QAccessible::Cell;
                    part.Start = cell.firstPosition();
                    part.End = cell.lastPosition();
                    part.Name = Between(part.Start, part.End);
                    part.Row = cell.row();
                    part.Column = cell.column();
                    part.RowSpan = cell.rowSpan();
                    part.ColumnSpan = cell.columnSpan();
                    part.Parent = index;
                    const int added = Push(std::move(part));
                    cells[key] = added;
                    // Links, and tables nested in the cell, become the cell's children.
                    Add(cell.begin(), cell.end(), added);
                    if (row == 0 && !heading(cell))
                        headed = false;
                    // A first-column cell that spans several columns also rules out row headings.
                    if (column == 0 && (cell.columnSpan() > 1 || !heading(cell)))
                        rowsHeaded = false;
                }
                grid[static_cast<size_t>(row * table.columns() + column)] = cells[key];
            }
        Part& made = parts_[index];
        made.Grid = std::move(grid);
        // The format's header row count also marks a header row; a table gets row headings only
        // when it has no header row.
        made.HeaderRow = headed || table.format().headerRowCount() > 0;
        made.HeaderColumn = !made.HeaderRow && rowsHeaded;
        // Named by its column headings, or by its row headings (each once) when those head it.
        QStringList headings;
        // Takes a heading only from the cell that starts in that column, so a spanning heading is
        // counted once. Example: heading cells "Key" and "Action" name the table "Key, Action".
        if (made.HeaderRow)
            for (int column = 0; column < made.Columns; ++column)
                if (const int cell = made.Grid[static_cast<size_t>(column)];
                    cell >= 0 && parts_[cell].Column == column && !parts_[cell].Name.isEmpty())
                    headings << parts_[cell].Name;
        if (made.HeaderColumn)
            for (int row = 0; row < made.Rows; ++row)
                if (const int cell = made.Grid[static_cast<size_t>(row * made.Columns)];
                    cell >= 0 && parts_[cell].Row == row && !parts_[cell].Name.isEmpty() &&
                    !headings.contains(parts_[cell].Name))
                    headings << parts_[cell].Name;
        made.Name = headings.join(QStringLiteral(", "));
    }

    QString text_;
    std::vector<Part> parts_;
    std::vector<int> top_;
};

class TextAccessible;

// One link, table or cell.
class PartAccessible : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public ReadOnlyTable,
                       public QAccessibleTableCellInterface {
public:
    // Holds a raw pointer to its owner; the owner deletes every registered part interface in
    // Forget, before the parts it reads from go.
    PartAccessible(TextAccessible* owner, int index) : owner_(owner), index_(index) {}

    bool isValid() const override;
    // No QObject stands behind a part; it exists only as a registered interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return Own().Role; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // A link's action: it jumps.
    QStringList actionNames() const override { return {QStringLiteral("jump")}; }
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A table's cells.
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override { return Own().Columns; }
    int rowCount() const override { return Own().Rows; }

    // A cell's place.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return Own().Column; }
    int rowIndex() const override { return Own().Row; }
    int columnExtent() const override { return Own().ColumnSpan; }
    int rowExtent() const override { return Own().RowSpan; }
    // A cell's parent part is its table.
    QAccessibleInterface* table() const override { return parent(); }

    const TextAccessible* Owner() const { return owner_; }
    int Index() const { return index_; }

private:
    const Part& Own() const;

    TextAccessible* owner_;
    int index_;
};

// The help text as a document.
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The connection uses the widget as its context, so it ends when the widget is destroyed.
    explicit TextAccessible(HelpText* text) : QAccessibleWidget(text, QAccessible::Document) {
        changed_ =
            QObject::connect(text->document(), &QTextDocument::contentsChanged, text, [this] { Changed(); });
    }
    // Disconnected first so that Changed cannot run during teardown, then the part interfaces are
    // deleted.
    ~TextAccessible() override {
        QObject::disconnect(changed_);
        Forget();
    }

    HelpText* Text() const { return static_cast<HelpText*>(widget()); }

    // Parts are built on first use and again after Forget; parts_ is mutable so const queries can
    // build it.
    const Parts& Built() const {
        if (!parts_)
            parts_.emplace(*Text()->document());
        return *parts_;
    }
    // No range check; callers pass indexes taken from the parts themselves.
    const Part& PartAt(int index) const { return Built().All()[static_cast<size_t>(index)]; }

    // The interface of a part, made when first asked for.
    QAccessibleInterface* Interface(int index) const {
        // Ids are grown to the part count, with 0 meaning not registered yet; QAccessible owns the
        // registered interface, and Forget deletes it by its id.
        if (index < 0 || index >= static_cast<int>(Built().All().size()))
            return nullptr;
        if (ids_.size() < Built().All().size())
            ids_.resize(Built().All().size(), 0);
        QAccessible::Id& id = ids_[static_cast<size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new PartAccessible(const_cast<TextAccessible*>(this), index));
        return QAccessible::accessibleInterface(id);
    }
    // The part an interface stands for; -1 when it is none of this text's.
    int IndexOf(const QAccessibleInterface* part) const {
        const auto* own = dynamic_cast<const PartAccessible*>(part);
        // A part from another text's tree gives -1.
        return own && own->Owner() == this ? own->Index() : -1;
    }
    // The place of a part among the children of parent; -1 when it is not one of them.
    int SlotUnder(const QAccessibleInterface* part, int parent) const {
        const int index = IndexOf(part);
        return index >= 0 && PartAt(index).Parent == parent ? PartAt(index).Slot : -1;
    }

    // The part's place on the screen: from the start of its first line to the end of its last.
    QRect RectOf(int start, int end) const {
        HelpText* text = Text();
        QTextCursor cursor(text->document());
        cursor.setPosition(std::clamp(start, 0, Built().Text().size() > 0 ? int(Built().Text().size()) : 0));
        QRect rect = text->cursorRect(cursor);
        cursor.setPosition(std::clamp(end, 0, int(Built().Text().size())));
        const QRect last = text->cursorRect(cursor);
        if (last.top() > rect.top())
            rect = QRect(QPoint(0, rect.top()), QPoint(text->viewport()->width() - 1, last.bottom()));
        else
            rect = rect.united(last);
        return QRect(text->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    bool InView(const QRect& global) const {
        const QWidget* view = Text()->viewport();
        // Any overlap with the viewport counts as in view.
        return QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).intersects(global);
    }
    // The link the text cursor selects while the text has the focus; -1 for none.
    int FocusedLink() const {
        const QTextCursor cursor = Text()->textCursor();
        if (!Text()->hasFocus() || !cursor.hasSelection())
            return -1;
        // Only a selection whose bounds match a link exactly counts, as when Tab marks a link.
        return Built().LinkAt(cursor.selectionStart(), cursor.selectionEnd());
    }

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        // While a link has the focus, the document around it has not.
        if (FocusedLink() >= 0)
            state.focused = false;
        return state;
    }
    int childCount() const override { return static_cast<int>(Built().Top().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<int>& top = Built().Top();
        return index >= 0 && index < static_cast<int>(top.size()) ? Interface(top[static_cast<size_t>(index)])
                                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return SlotUnder(child, NoParent); }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Looks only at the top-level parts: a point inside a cell answers the table, and the
        // reader goes down from there.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part && part->rect().contains(x, y))
                return part;
        return nullptr;
    }

    // QAccessibleTextInterface: positions are the document's.
    // The selection Tab makes to mark the link it moved to is that link's focus, not a selection of text
    // (a reader would say "selected" and "unselected" around every link).
    bool Selects() const { return Text()->textCursor().hasSelection() && FocusedLink() < 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = Text()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Selects()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return Selects() ? 1 : 0; }
    // Only one selection exists, so adding replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Text()->textCursor();
        cursor.clearSelection();
        Text()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        // The anchor is set at the start and the cursor moved to the end, so a start after the end
        // gives a backward selection.
        QTextCursor cursor(Text()->document());
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Text()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Text()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor(Text()->document());
        cursor.setPosition(Clamped(position));
        Text()->setTextCursor(cursor);
    }
    QString text(QAccessible::Text t) const override {
        // The whole text is read through the text interface, not as one value.
        if (t == QAccessible::Value)
            return {};
        return QAccessibleWidget::text(t);
    }
    // Read from the readable text, so breaks come out as '\n'; equal or reversed offsets give an
    // empty string.
    QString text(int startOffset, int endOffset) const override {
        const int start = Clamped(startOffset), end = Clamped(endOffset);
        return start < end ? Built().Text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return static_cast<int>(Built().Text().size()); }
    // Finds the unit around the offset, then answers the unit that holds the character just before
    // it; at the first unit it answers empty with both offsets 0.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        QTextCursor cursor(Text()->document());
        cursor.setPosition(Clamped(offset));
        const auto here = QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary);
        if (here.first <= 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        cursor.setPosition(Clamped(here.first - 1));
        return Bounded(QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        QTextCursor cursor(Text()->document());
        cursor.setPosition(Clamped(offset));
        const auto here = QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary);
        // At the last unit it answers empty with both offsets at the character count.
        if (here.second >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        cursor.setPosition(Clamped(here.second));
        return Bounded(QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        QTextCursor cursor(Text()->document());
        cursor.setPosition(Clamped(offset));
        return Bounded(QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary), startOffset, endOffset);
    }
    // A character whose rectangle is taller than one and a half caret heights (RectOf widened it
    // across two lines, as for a break) shrinks to a 1-pixel, caret-high rectangle at its start.
    // Example: a 16-pixel caret gives a 24-pixel limit.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QRect rect = RectOf(offset, offset + 1);
        return rect.height() > Text()->cursorRect().height() * 3 / 2
                   ? QRect(rect.topLeft(), QSize(1, Text()->cursorRect().height()))
                   : rect;
    }
    // Global point to viewport, then to document coordinates by adding the scroll values;
    // Qt::ExactHit gives -1 off the text.
    int offsetAtPoint(const QPoint& point) const override {
        HelpText* text = Text();
        const QPoint inDocument =
            text->viewport()->mapFromGlobal(point) +
            QPoint(text->horizontalScrollBar()->value(), text->verticalScrollBar()->value());
        return text->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    }
    // Scrolls only when the range sticks out of the viewport, putting its top at the viewport's
    // top.
    void scrollToSubstring(int startIndex, int endIndex) override {
        HelpText* text = Text();
        const QRect rect = RectOf(Clamped(startIndex), Clamped(endIndex));
        const QRect view(text->viewport()->mapToGlobal(QPoint(0, 0)), text->viewport()->size());
        QScrollBar* bar = text->verticalScrollBar();
        if (rect.top() < view.top() || rect.bottom() > view.bottom())
            bar->setValue(bar->value() + rect.top() - view.top());
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        // -2 stands for the caret, and -1 or the count for the last character.
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1 || offset == count)
            offset = std::max(0, count - 1);
        *startOffset = *endOffset = -1;
        if (offset < 0 || offset > count)
            return {};
        // The range is the fragment holding the offset, with its format; failing that, the whole
        // block with the block's format. Only bold and italic are reported.
        const QTextBlock block = Text()->document()->findBlock(offset);
        *startOffset = block.position();
        *endOffset = block.position() + block.length();
        QTextCharFormat format = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().contains(offset)) {
                format = it.fragment().charFormat();
                *startOffset = it.fragment().position();
                *endOffset = it.fragment().position() + it.fragment().length();
                break;
            }
        QString attributes;
        if (format.fontWeight() > QFont::Normal)
            attributes += QStringLiteral("font-weight:bold;");
        if (format.fontItalic())
            attributes += QStringLiteral("font-style:italic;");
        return attributes;
    }

private:
    // The count itself is allowed: it is the position after the last character.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QString Bounded(QPair<int, int> bounds, int* startOffset, int* endOffset) const {
        *startOffset = Clamped(bounds.first);
        *endOffset = Clamped(bounds.second);
        return text(*startOffset, *endOffset);
    }

    // The parts made from the text before it changed go, and a listening reader is told.
    void Changed() {
        // Parts never built means no reader has asked: nothing to drop and no one to tell.
        if (!parts_)
            return;
        Forget();
        // The event waits for the event loop, so many changes in one pass (a whole load) give one
        // reorder event; the timer is bound to the widget, so it is dropped if the widget goes
        // first.
        if (QAccessible::isActive() && !reorderPending_) {
            reorderPending_ = true;
            const QPointer<HelpText> text = Text();
            QTimer::singleShot(0, text, [this, text] {
                reorderPending_ = false;
                QAccessibleEvent event(text, QAccessible::ObjectReorder);
                QAccessible::updateAccessibility(&event);
            });
        }
    }
    void Forget() {
        // The ids are taken out and the parts dropped before the interfaces are deleted; parts
        // asked for later are made anew from the rebuilt text.
        const std::vector<QAccessible::Id> ids = std::exchange(ids_, {});
        parts_.reset();
        for (QAccessible::Id id : ids)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    mutable std::optional<Parts> parts_;
    mutable std::vector<QAccessible::Id> ids_;
    QMetaObject::Connection changed_;
    bool reorderPending_ = false;
};

bool PartAccessible::isValid() const {
    // Valid only while the owner is and while the index is inside the current parts.
    return owner_ && owner_->isValid() && index_ < static_cast<int>(owner_->Built().All().size());
}

const Part& PartAccessible::Own() const {
    return owner_->PartAt(index_);
}

QWindow* PartAccessible::window() const {
    return owner_->window();
}

QAccessibleInterface* PartAccessible::parent() const {
    // A top-level part's parent is the document interface itself.
    return Own().Parent == NoParent ? owner_ : owner_->Interface(Own().Parent);
}

QAccessibleInterface* PartAccessible::child(int index) const {
    const std::vector<int>& children = Own().Children;
    return index >= 0 && index < static_cast<int>(children.size())
               ? owner_->Interface(children[static_cast<size_t>(index)])
               : nullptr;
}

int PartAccessible::childCount() const {
    return static_cast<int>(Own().Children.size());
}

int PartAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return owner_->SlotUnder(child, index_);
}

QAccessibleInterface* PartAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* part = child(i); part && part->rect().contains(x, y))
            return part;
    return nullptr;
}

QString PartAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return Own().Name;
    case QAccessible::Description: {
        // A link out of the help says where it leads; one inside it, only its text.
        const QString scheme = QUrl(Own().Href).scheme().toLower();
        return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? Own().Href : QString();
    }
    default:
        return {};
    }
}

QRect PartAccessible::rect() const {
    return owner_->RectOf(Own().Start, Own().End);
}

QAccessible::State PartAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    // A part of a text not shown (the viewer closed) is neither visible nor on screen.
    if (!owner_->Text()->isVisible())
        state.invisible = true;
    if (state.invisible || !owner_->InView(rect()))
        state.offscreen = true;
    if (Own().Role == QAccessible::Link) {
        state.focusable = true;
        state.linked = true;
        // Focused only while the text cursor's selection matches this link exactly.
        state.focused = owner_->FocusedLink() == index_;
    }
    return state;
}

void* PartAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Each role answers only its own interface: a link the action interface, a table the table
    // interface, a cell the cell interface.
    switch (Own().Role) {
    case QAccessible::Link:
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        break;
    case QAccessible::Table:
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        break;
    case QAccessible::Cell:
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        break;
    default:
        break;
    }
    return nullptr;
}

// As a click does; later, as a reader's call must not wait for a box the link may bring.
void PartAccessible::doAction(const QString& action) {
    // Only "jump" on a link acts. The href is copied now because the parts may be rebuilt before
    // the call runs, and the QPointer skips a text destroyed in between.
    if (action != QLatin1String("jump") || Own().Role != QAccessible::Link)
        return;
    const QPointer<HelpText> text = owner_->Text();
    const QString href = Own().Href;
    QTimer::singleShot(0, text, [text, href] {
        if (text)
            text->Follow(href);
    });
}

QAccessibleInterface* PartAccessible::cellAt(int row, int column) const {
    const Part& table = Own();
    if (row < 0 || column < 0 || row >= table.Rows || column >= table.Columns)
        return nullptr;
    // The grid may hold -1 there, which Interface answers with nullptr.
    return owner_->Interface(table.Grid[static_cast<size_t>(row * table.Columns + column)]);
}

QString PartAccessible::rowDescription(int row) const {
    const Part& table = Own();
    if (!table.HeaderColumn || row < 0 || row >= table.Rows)
        return {};
    // The row's first grid entry, which may be a cell spanning from an earlier row.
    const int cell = table.Grid[static_cast<size_t>(row * table.Columns)];
    return cell >= 0 ? owner_->PartAt(cell).Name : QString();
}

QString PartAccessible::columnDescription(int column) const {
    const Part& table = Own();
    if (!table.HeaderRow || column < 0 || column >= table.Columns)
        return {};
    const int cell = table.Grid[static_cast<size_t>(column)];
    return cell >= 0 ? owner_->PartAt(cell).Name : QString();
}

// A cell of the heading row or column is its own heading: a reader asks the table for the heading of a
// column by the column's first cell, and for that of a row by the row's first.
QList<QAccessibleInterface*> PartAccessible::columnHeaderCells() const {
    const Part& cell = Own();
    // A cell's parent part is always its table.
    const Part& table = owner_->PartAt(cell.Parent);
    if (!table.HeaderRow)
        return {};
    QAccessibleInterface* heading = owner_->Interface(table.Grid[static_cast<size_t>(cell.Column)]);
    return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> PartAccessible::rowHeaderCells() const {
    const Part& cell = Own();
    const Part& table = owner_->PartAt(cell.Parent);
    if (!table.HeaderColumn)
        return {};
    QAccessibleInterface* heading =
        owner_->Interface(table.Grid[static_cast<size_t>(cell.Row * table.Columns)]);
    return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
}

// Matched by class name, then narrowed by dynamic_cast to the help's own widgets; for anything
// else it answers nullptr, leaving the object to other factories or Qt's defaults.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QTextBrowser")) {
        if (auto* text = dynamic_cast<HelpText*>(object))
            return new TextAccessible(text);
    } else if (className == QLatin1String("QWidget")) {
        // The window's name is its caption.
        if (auto* window = dynamic_cast<HelpWindow*>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallHelpAccessibility() {
    // Qt asks the factory installed last first.
    QAccessible::installFactory(&Factory);
}

void LinkFocused(HelpText* text) {
    // Without a reader listening, nothing is made for nobody.
    if (!QAccessible::isActive())
        return;
    // Nothing happens when the text's interface is not this file's TextAccessible.
    auto* document = dynamic_cast<TextAccessible*>(QAccessible::queryAccessibleInterface(text));
    if (!document)
        return;
    // A focus event goes out only when the selection matches a link.
    const int link = document->FocusedLink();
    if (QAccessibleInterface* part = link >= 0 ? document->Interface(link) : nullptr) {
        QAccessibleEvent event(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void LinkLeft(HelpText* text) {
    // The text reports focus for itself only while it holds the keyboard focus.
    if (!QAccessible::isActive() || !text->hasFocus())
        return;
    QAccessibleEvent event(text, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void PlaceReached(HelpText* text, bool ahead) {
    // Also returns with no events when text->TakeFocusToldAhead() answers true; with `ahead` only
    // the focus event goes out.
    if (!QAccessible::isActive() || !text->hasFocus() || text->TakeFocusToldAhead())
        return;
    QAccessibleEvent event(text, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    if (ahead)
        return;
    // A reader already on the text takes the focus event as no news (Orca does), and reads a caret
    // moved by Alt+Left as a step of one character: the line reached (a topic's heading, as a rule) is
    // announced.
    Announce(text, text->textCursor().block().text().simplified());
}

} // namespace help
