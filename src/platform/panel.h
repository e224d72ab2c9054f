#pragma once
// A panel as the old toolkit drew it: an outer bevel, a border of its own colour, an inner bevel,
// then its face, with an optional single border line around the whole.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

enum class TPanelBevel { bvNone, bvLowered, bvRaised };
enum class TPanelBorderStyle { bsNone, bsSingle };

// The Win95 system colours the windows are drawn in.
namespace syscolor {
inline const QColor BtnFace{0xC0, 0xC0, 0xC0};
inline const QColor BtnHighlight{0xFF, 0xFF, 0xFF};
inline const QColor BtnShadow{0x80, 0x80, 0x80};
inline const QColor AppWorkSpace{0x80, 0x80, 0x80};
inline const QColor WindowFrame{0x00, 0x00, 0x00};
inline const QColor Navy{0x00, 0x00, 0x80};
} // namespace syscolor

class TPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);
    // Placed at (left, top) with its size and named.
    TPanel(QWidget* parent, const QString& name, int left, int top, int width, int height);

    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelInner(TPanelBevel bevel);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelWidth(int width);
    int BevelWidth() const { return bevelWidth_; }
    void SetBorderWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderStyle(TPanelBorderStyle style);
    TPanelBorderStyle BorderStyle() const { return borderStyle_; }
    void SetColor(const QColor& color);
    QColor Color() const { return color_; }
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetHint(const QString& hint) { setToolTip(hint); }

    // Pixels from each edge to the face: border line, bevels and border width.
    int FrameWidth() const;

    // A panel that shows a chart in its labels: the column headers, then the rows of cells, and the
    // unit of the last column. A screen reader reads it as a table of the rows that hold any text.
    void SetTable(const QList<QWidget*>& headers, const QList<QList<QWidget*>>& rows, const QString& unit);
    const QList<QWidget*>& TableHeaders() const { return tableHeaders_; }
    const QList<QList<QWidget*>>& TableRows() const { return tableRows_; }
    QString TableUnit() const { return tableUnit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
    TPanelBevel bevelInner_ = TPanelBevel::bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TPanelBorderStyle borderStyle_ = TPanelBorderStyle::bsNone;
    QColor color_ = syscolor::BtnFace;
    QString caption_;
    QList<QWidget*> tableHeaders_;
    QList<QList<QWidget*>> tableRows_;
    QString tableUnit_;
};
