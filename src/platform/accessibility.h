#pragma once
// What a screen reader hears of the windows. Our own controls draw their own text, so they say it
// themselves through accessible interfaces: a label is static text named by its caption, a panel or
// radio group a group named by its caption, a picture an image named after what it shows. Qt's list
// boxes, scroll bars and edits are named after the caption of the panel they sit on, or the label
// beside them, when they are shown. The children of a window, a panel or a group are read as the eye
// reads them: line by line from the top, each line from the left. Controls whose look shows no focus
// (scroll bars, read-only edits, a list with no current item) get a dotted focus ring.

#include <QAccessibleWidget>
#include <QList>
#include <QString>
#include <functional>

class QWidget;

// What one of our controls says of itself: its role, and a name, a description and a value that it
// gives unless the program set them on the widget. A container reads its children in reading order
// and passes over a bare frame (a panel with no caption and nothing on it); a picture (role Graphic)
// gives its image's size too.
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

private:
    QList<QWidget*> Children() const;
    Speech speech_;
};

// Installs the interfaces and, once an application object exists, the naming and focus ring; safe to
// call more than once.
void InstallAccessibility();

// Tells a screen reader that a control's caption, which names it, has changed (unless the program
// named the control itself).
void CaptionChanged(QWidget* control);

// A caption as it is read: the accelerator's '&' dropped and "&&" read as one '&'.
QString ReadableCaption(const QString& caption);

// The name an input control takes from its surroundings: its panel's own caption, or the label
// to its left on its line, or the label on the nearest line above it on the same panel (the
// leftmost of that line). A control lying on the window over a panel counts as on that panel.
QString ControlCaption(const QWidget* control);

// Widgets in reading order: lines from top to bottom, each line from left to right. A line starts at
// the highest widget not yet read and takes every widget whose middle lies within that widget's height.
QList<QWidget*> ReadingOrder(QList<QWidget*> widgets);
