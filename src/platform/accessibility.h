#pragma once
// What a screen reader hears of the controls we draw ourselves. One factory here makes their accessible
// interfaces (the banner's, in controls/, builds on ControlAccessible with a factory of its own): a
// label is static text named by its caption, a panel or radio group a group named by its caption (or the name
// the window gives it), a picture an image named after what it shows, a window the controls on it in reading
// order. A panel holding a chart (TPanel::SetTable) is a table: the column headers, then one row for each row
// with any text; empty rows and empty labels are not read. Qt's own controls keep Qt's interfaces: a list, a
// scroll bar or an edit is named from the label whose focus control it is (TCustomLabel::SetFocusControl),
// and a list gives the accessible focus to its chosen item itself (TListBox). A list and a scroll bar
// answer through ours, which add the label they are labelled by, and a disabled list's disabled items.
// No control or platform header includes this file: only the program's start-up, the banner's
// interface, the help viewer's and the windows that tell an answer (TellAnswer) do.

#include <QAccessibleWidget>
#include <QList>
#include <QString>
#include <functional>

class QWidget;
class TPanel;

// What one of our controls says of itself: its role, and a name, a description and a value that it
// gives unless the program set them on the widget. A container reads its children in reading order
// and passes over a bare frame (a panel with no caption and nothing on it) and a label with no text (a
// hidden control stays, read as not showing); a picture (role Graphic) gives its image's size too.
class ControlAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    struct Speech {
        std::function<QString()> Name = {};
        std::function<QString()> Description = {};
        std::function<QString()> Value = {};
        std::function<QSize()> ImageSize = {}; // the widget's size when not given
        bool InReadingOrder = false;
    };
    ControlAccessible(QWidget* widget, QAccessible::Role role, Speech speech);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

protected:
    virtual QList<QWidget*> Children() const;

private:
    Speech speech_;
};

// An answer a screen reader reads with the control: it becomes the control's description, which a
// reader speaks when the control takes the focus (a window's first control as the window opens). Empty
// text gives the control back its hint.
void TellAnswer(QWidget* control, const QString& answer);

// A panel that a reader announces each time it is shown, with its name and description: its role is a
// notification's. (Orca 43 does not speak a changed name or description that Qt sends, but it speaks a
// notification as it appears.)
void AnnounceWhenShown(TPanel* panel);

// Has a screen reader speak text at once, as a notification in widget's window: for news that comes
// with no move of the focus (a bound that moved a value, the place help reached, what a find found).
void Announce(QWidget* widget, const QString& text);

// Installs the factory; safe to call more than once. Call it before the first window is shown.
void InstallAccessibility();

// Widgets in reading order: lines from top to bottom, each line from left to right. A line starts at
// the highest widget not yet read and takes every widget whose middle lies within that widget's height.
QList<QWidget*> ReadingOrder(QList<QWidget*> widgets);
