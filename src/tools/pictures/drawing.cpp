#include "drawing.h"

#include "platform/maker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace pictures {

namespace {

// Archery target colours, outermost first (white, black, blue, red, gold).
const QColor kRingColours[] = {QColor(250, 250, 250), QColor(20, 20, 20), QColor(0, 120, 220),
                               QColor(225, 25, 25), QColor(255, 230, 0)};

// A picture of that size in logical pixels at a scale: scale times as many pixels each way, and a
// device pixel ratio that lets the painter draw in logical pixels.
QImage NewImage(int width, int height, int scale, QImage::Format format) {
    // At scale 2 a 32 by 32 picture is 64 by 64 pixels with a ratio of 2, so an ellipse drawn at
    // (16, 16) is centred on pixel (32, 32).
    QImage image(width * scale, height * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QImage NewArgb(int width, int height, int scale = 1) {
    QImage image = NewImage(width, height, scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not initialised, so everything the drawing leaves untouched must
    // be made clear first.
    image.fill(Qt::transparent);
    return image;
}

QFont Font(const char* family, qreal pixelSize, bool bold = false, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    // The size is rounded to a whole pixel and kept at least 1: 0.4 becomes 1 and 21.6 becomes 22.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The largest pixel size up to maxSize at which the text fits the width.
QFont FittedFont(const char* family, qreal maxSize, bool bold, bool italic, const QString& text,
                 qreal width) {
    // Tries sizes half a pixel apart from maxSize down (96, 95.5, 95 and so on) while above 6. If
    // none fits, size 6 is returned even though the text is still too wide.
    for (qreal size = maxSize; size > 6; size -= 0.5) {
        QFont font = Font(family, size, bold, italic);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) {
            return font;
        }
    }
    return Font(family, 6, bold, italic);
}

void BeginSmooth(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Every drawing after this is in a 32-unit square: a size of 24 scales by 0.75, so the point
    // (32, 32) lands at (24, 24). Call it before drawing.
    p.scale(size / 32.0, size / 32.0);
}

// A target face of concentric rings, each ring a fifth of the radius.
void DrawTarget(QPainter& p, QPointF centre, qreal radius, qreal ry = -1) {
    // A negative ry, the default, makes the rings circles; a value of its own gives ellipses.
    if (ry < 0) {
        ry = radius;
    }
    // The outline is drawn only round the outermost ring, because the pen is cleared after the
    // first ellipse. With a radius of 13 the rings are 13, 10.4, 7.8, 5.2 and 2.6, each drawn over
    // the middle of the one before.
    p.setPen(QPen(QColor(40, 40, 40), radius / 16));
    for (int i = 0; i < 5; ++i) {
        const qreal k = 1.0 - i / 5.0;
        p.setBrush(kRingColours[i]);
        p.drawEllipse(centre, radius * k, ry * k);
        p.setPen(Qt::NoPen);
    }
}

// An arrow from its nock to its tip: shaft, two feathers near the nock and, unless buried, a point.
struct ArrowLook {
    qreal width = 2;
    QColor shaft = QColor(150, 95, 45);
    QColor shaftLight = QColor(215, 165, 100);
    QColor cock = QColor(220, 30, 30);
    QColor hen = QColor(245, 245, 245);
    QColor point = QColor(120, 125, 135);
    bool showPoint = true;
    qreal fletchLength = 0.28; // of the arrow's length
    qreal fletchHeight = 2.2;  // times the shaft width
};

// The painter is turned so that the x axis runs from the nock to the tip, and every part is then
// drawn along x from 0 to the arrow's length. save and restore give the caller back its own
// transform.
void DrawArrow(QPainter& p, QPointF nock, QPointF tip, const ArrowLook& look) {
    const QPointF d = tip - nock;
    const qreal length = std::hypot(d.x(), d.y());
    p.save();
    p.translate(nock);
    p.rotate(std::atan2(d.y(), d.x()) * 180.0 / M_PI);
    const qreal w = look.width;
    // The point is 3.2 shaft widths long and the shaft stops where it begins; without a point the
    // shaft runs the whole length, as if buried in the target.
    const qreal pointLength = look.showPoint ? w * 3.2 : 0;

    // Shaft, lit from above.
    QLinearGradient shade(0, -w / 2, 0, w / 2);
    shade.setColorAt(0, look.shaftLight);
    shade.setColorAt(1, look.shaft);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(QRectF(0, -w / 2, length - pointLength, w));

    // Feathers: a quill's curved vane on each side of the shaft.
    const qreal fl = length * look.fletchLength;
    const qreal fh = w * look.fletchHeight;
    const qreal start = w * 1.2;
    // The side at -1 takes the cock colour and the side at +1 the hen colour; both are outlined in
    // the darkened cock colour, with a pen at least 0.4 wide.
    for (int side : {-1, 1}) {
        QPainterPath vane;
        vane.moveTo(start, side * w * 0.4);
        vane.cubicTo(start + fl * 0.05, side * (w * 0.4 + fh), start + fl * 0.45, side * (w * 0.4 + fh),
                     start + fl, side * w * 0.4);
        vane.closeSubpath();
        p.setBrush(side < 0 ? look.cock : look.hen);
        p.setPen(QPen(look.cock.darker(170), std::max<qreal>(0.4, w * 0.18)));
        p.drawPath(vane);
    }
    // Nock.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    // Drawn after the vanes so that it lies over any outline that reaches back over it.
    p.drawRect(QRectF(0, -w * 0.6, w * 1.2, w * 1.2));
    if (look.showPoint) {
        // The point's base is 2 widths across, twice the shaft, so it stands out on each side.
        QPainterPath point;
        point.moveTo(length - pointLength, -w);
        point.lineTo(length, 0);
        point.lineTo(length - pointLength, w);
        point.closeSubpath();
        QLinearGradient steel(0, -w, 0, w);
        steel.setColorAt(0, look.point.lighter(160));
        steel.setColorAt(1, look.point.darker(130));
        p.setBrush(steel);
        p.drawPath(point);
    }
    p.restore();
}

// --- The window icon and the small pictures -----------------------------------------------------

void DrawIcon(QPainter& p) {
    // In the 32-unit square: a target at (14, 18) and an arrow from the top right corner whose
    // end, with no point, stops by the centre over a dark hole.
    DrawTarget(p, QPointF(14, 18), 13);
    ArrowLook look;
    look.width = 2.2;
    look.showPoint = false;
    look.fletchLength = 0.42;
    look.fletchHeight = 1.6;
    look.shaft = QColor(128, 64, 0);
    look.shaftLight = QColor(200, 140, 60);
    DrawArrow(p, QPointF(31, 1), QPointF(14.5, 17.5), look);
    // The hole the arrow went into.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 0));
    p.drawEllipse(QPointF(14.5, 17.5), 1.3, 1.3);
}

QImage IconPicture(int size, int scale) {
    // Any size works, since BeginSmooth fits the 32-unit drawing to it.
    QImage image = NewArgb(size, size, scale);
    QPainter p(&image);
    BeginSmooth(p, size);
    DrawIcon(p);
    return image;
}

QImage Target(int scale) {
    // Always 32 logical pixels, whatever the list holds.
    QImage image = NewArgb(32, 32, scale);
    QPainter p(&image);
    BeginSmooth(p, 32);
    // A straw boss on its stand, the face mostly gold, seen a little from the side.
    p.setPen(QPen(QColor(90, 60, 20), 1.6));
    p.drawLine(QPointF(10, 24), QPointF(6, 31));
    p.drawLine(QPointF(22, 24), QPointF(26, 31));
    p.setPen(QPen(QColor(120, 90, 30), 0.8));
    p.setBrush(QColor(210, 180, 90));
    p.drawEllipse(QPointF(16, 15), 13.5, 14.5);
    p.setPen(QPen(QColor(60, 60, 60), 0.6));
    p.setBrush(QColor(0, 110, 210));
    p.drawEllipse(QPointF(16, 15), 11, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 25, 25));
    p.drawEllipse(QPointF(16, 15), 8, 8.8);
    p.setBrush(QColor(255, 225, 0));
    p.drawEllipse(QPointF(16, 15), 5.4, 6);
    p.setBrush(QColor(255, 245, 120));
    p.drawEllipse(QPointF(16, 15), 2, 2.2);
    ArrowLook look;
    look.width = 1.8;
    look.showPoint = false;
    look.fletchLength = 0.4;
    look.fletchHeight = 1.7;
    look.cock = QColor(0, 150, 60);
    look.hen = QColor(255, 255, 255);
    look.shaft = QColor(90, 90, 100);
    look.shaftLight = QColor(220, 220, 230);
    DrawArrow(p, QPointF(1, 3), QPointF(16, 15), look);
    p.setBrush(QColor(70, 40, 0));
    p.drawEllipse(QPointF(16, 15), 1, 1);
    return image;
}

QImage WoodIcon(int size, int scale) {
    // The same diagonal arrow as the Easton glyph, corner to corner with its point showing; only
    // the look differs.
    QImage image = NewArgb(size, size, scale);
    QPainter p(&image);
    BeginSmooth(p, size);
    ArrowLook look;
    look.width = 2.4;
    look.fletchLength = 0.3;
    look.fletchHeight = 1.25;
    look.cock = QColor(230, 110, 0);
    look.hen = QColor(255, 250, 225);
    DrawArrow(p, QPointF(2, 30), QPointF(30.5, 1.5), look);
    return image;
}

QImage EastonGlyph(int size, int scale) {
    QImage image = NewArgb(size, size, scale);
    QPainter p(&image);
    BeginSmooth(p, size);
    ArrowLook look;
    look.width = 2.4;
    look.fletchLength = 0.26;
    look.fletchHeight = 1.25;
    look.shaft = QColor(70, 80, 150);
    look.shaftLight = QColor(200, 210, 240);
    look.cock = QColor(255, 210, 0);
    look.hen = QColor(30, 30, 30);
    DrawArrow(p, QPointF(2, 30), QPointF(30.5, 1.5), look);
    return image;
}

QImage Portrait(int scale) {
    // A head and shoulders in greys, of nobody in particular.
    QImage image = NewImage(32, 32, scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 32, 32);
    back.setColorAt(0, QColor(215, 215, 215));
    back.setColorAt(1, QColor(150, 150, 150));
    p.fillRect(QRect(0, 0, 32, 32), back);
    // Shoulders and jacket.
    QPainterPath body;
    body.moveTo(2, 32);
    body.cubicTo(3, 24, 8, 22, 16, 22);
    body.cubicTo(24, 22, 29, 24, 30, 32);
    body.closeSubpath();
    QLinearGradient jacket(0, 22, 0, 32);
    jacket.setColorAt(0, QColor(80, 80, 80));
    jacket.setColorAt(1, QColor(35, 35, 35));
    p.setPen(Qt::NoPen);
    p.setBrush(jacket);
    p.drawPath(body);
    // Collar and neck.
    p.setBrush(QColor(235, 235, 235));
    QPainterPath collar;
    collar.moveTo(12.5, 22);
    collar.lineTo(16, 27);
    collar.lineTo(19.5, 22);
    collar.closeSubpath();
    p.drawPath(collar);
    p.setBrush(QColor(165, 165, 165));
    p.drawRect(QRectF(13.8, 17.5, 4.4, 5));
    // Head, lit from the left.
    QRadialGradient skin(QPointF(14, 11), 8);
    skin.setColorAt(0, QColor(205, 205, 205));
    skin.setColorAt(1, QColor(150, 150, 150));
    p.setBrush(skin);
    p.drawEllipse(QPointF(16, 12), 5.6, 7);
    // Hair.
    p.setBrush(QColor(60, 60, 60));
    QPainterPath hair;
    hair.moveTo(10.3, 12);
    hair.cubicTo(10, 4.5, 22, 4.5, 21.7, 12);
    hair.cubicTo(20.5, 8.5, 14, 7.5, 10.3, 12);
    p.drawPath(hair);
    // Eyes and mouth, barely there.
    p.setBrush(QColor(70, 70, 70));
    p.drawEllipse(QPointF(13.8, 12.5), 0.7, 0.55);
    p.drawEllipse(QPointF(18.2, 12.5), 0.7, 0.55);
    p.setPen(QPen(QColor(110, 110, 110), 0.6));
    p.drawLine(QPointF(14.6, 16.3), QPointF(17.4, 16.3));
    // The painter has to end before the image is converted.
    p.end();
    // Index g of this table is grey level g, so after the Grayscale8 step each pixel's index
    // equals its grey.
    QVector<QRgb> greys;
    for (int g = 0; g < 256; ++g) {
        greys.append(qRgb(g, g, g));
    }
    return image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_Indexed8, greys);
}

QImage HandPointer(int scale) {
    // The index finger points straight up along the left edge; its tip is the hot spot (2, 1).
    QImage image = NewArgb(32, 32, scale);
    QPainter p(&image);
    // Antialiasing is off so that the edges fall on whole pixels, ready for the thresholding
    // below.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath hand;
    // With a winding fill and simplified(), the overlapping rounded rectangles become one outline
    // with no edges inside. The cuff is added afterwards and the whole simplified again.
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(0.5, 1.5, 4, 14), 2, 2);       // index finger
    hand.addRoundedRect(QRectF(4.5, 6.5, 3.5, 9), 1.7, 1.7);  // middle
    hand.addRoundedRect(QRectF(8, 7.5, 3.5, 8), 1.7, 1.7);    // ring
    hand.addRoundedRect(QRectF(11.5, 9, 3, 7), 1.5, 1.5);     // little
    hand.addRoundedRect(QRectF(0.5, 11.5, 14, 11), 3.5, 3.5); // palm
    hand = hand.simplified();
    hand.addRect(QRectF(3.5, 22.5, 9, 4)); // cuff
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand.simplified());
    // The creases between the fingers.
    p.drawLine(QPointF(4.5, 7), QPointF(4.5, 12));
    p.drawLine(QPointF(8, 8), QPointF(8, 12));
    p.drawLine(QPointF(11.5, 9.5), QPointF(11.5, 12));
    p.drawLine(QPointF(3.5, 22.5), QPointF(12.5, 22.5));
    p.end();
    // A cursor is black, white and clear, nothing between.
    QImage out = NewArgb(32, 32, scale);
    // Pixels at least half opaque become black or white by their grey level, and the rest stay
    // clear from NewArgb's fill. Both images have the same pixel size, so the loop runs over
    // device pixels.
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) >= 128) {
                out.setPixel(x, y, qGray(c) >= 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            }
        }
    }
    return out;
}

// --- Button glyphs ----------------------------------------------------------------------------

QImage ComputeGlyph(int scale) {
    QImage image = NewArgb(32, 32, scale);
    QPainter p(&image);
    BeginSmooth(p, 32);
    // The sheet, its corner folded.
    QPainterPath sheet;
    sheet.moveTo(2.5, 1.5);
    sheet.lineTo(16.5, 1.5);
    sheet.lineTo(21.5, 6.5);
    sheet.lineTo(21.5, 29.5);
    sheet.lineTo(2.5, 29.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.drawLine(QPointF(16.5, 1.5), QPointF(16.5, 6.5));
    p.drawLine(QPointF(16.5, 6.5), QPointF(21.5, 6.5));
    p.setPen(QPen(QColor(120, 150, 200), 1));
    // Seven rules at 6.5, 9.5 and so on to 24.5. Only the first (y < 8) runs to 14; the others
    // stop at 12, under the calculator.
    for (qreal y = 6.5; y < 26; y += 3) {
        p.drawLine(QPointF(5, y), QPointF(y < 8 ? 14 : 12, y));
    }
    // The calculator.
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(70, 75, 90));
    p.drawRoundedRect(QRectF(11.5, 11.5, 15, 19), 1.5, 1.5);
    p.setBrush(QColor(170, 200, 160));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(13.5, 13.5, 11, 4));
    p.setPen(QPen(QColor(20, 50, 20), 0.8));
    p.drawLine(QPointF(19, 15.5), QPointF(23.5, 15.5));
    p.setPen(Qt::NoPen);
    // A three by three keypad with the bottom right key in orange.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.setBrush(col == 2 && row == 2 ? QColor(230, 90, 40) : QColor(225, 225, 225));
            p.drawRect(QRectF(13.5 + col * 3.8, 19.5 + row * 3.6, 2.6, 2.4));
        }
    }
    // The pen, lying across the sheet.
    p.save();
    // Turned 120 degrees about (27, 4), the pen's body runs down and to the left, with its nib
    // from 13 to 16.5 along it.
    p.translate(27, 4);
    p.rotate(120);
    p.setBrush(QColor(20, 60, 170));
    p.setPen(QPen(QColor(10, 20, 60), 0.6));
    p.drawRect(QRectF(0, -1.3, 13, 2.6));
    p.setBrush(QColor(230, 190, 60));
    QPainterPath nib;
    nib.moveTo(13, -1.3);
    nib.lineTo(16.5, 0);
    nib.lineTo(13, 1.3);
    nib.closeSubpath();
    p.drawPath(nib);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(1.5, -1.9, 4, 0.8));
    p.restore();
    return image;
}

QImage PrintGlyph(int scale) {
    QImage image = NewArgb(32, 32, scale);
    QPainter p(&image);
    BeginSmooth(p, 32);
    // Paper going in at the back.
    p.setPen(QPen(QColor(110, 110, 110), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 2.5, 15, 11));
    // The body.
    QLinearGradient body(0, 11, 0, 25);
    body.setColorAt(0, QColor(215, 215, 220));
    body.setColorAt(1, QColor(125, 125, 135));
    p.setPen(QPen(QColor(50, 50, 55), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(2.5, 11.5, 27, 13), 2, 2);
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(6.5, 19.5, 19, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 200, 60));
    p.drawEllipse(QPointF(25.5, 15.5), 1.2, 1.2);
    // The printed page coming out in front.
    p.setPen(QPen(QColor(110, 110, 110), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 21, 15, 9.5));
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    // Lines at 23.5, 25.7 and 27.9; the third (y > 27) is shorter, and 30.1 stops the loop.
    for (qreal y = 23.5; y < 30; y += 2.2) {
        p.drawLine(QPointF(10.5, y), QPointF(y > 27 ? 17 : 21.5, y));
    }
    return image;
}

// Drawn before DrawDoorLeaf, whose leaf lies over the opening; DoorGlyph and ExitGlyph both keep
// that order.
void DrawDoorway(QPainter& p) {
    // Frame and the bright opening behind the door.
    p.setPen(QPen(QColor(70, 40, 15), 1.2));
    p.setBrush(QColor(255, 245, 170));
    p.drawRect(QRectF(9.5, 2.5, 15, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 255));
    p.drawRect(QRectF(10.1, 3.1, 13.8, 12));
    p.setBrush(QColor(120, 190, 90));
    p.drawRect(QRectF(10.1, 15, 13.8, 14));
}

void DrawDoorLeaf(QPainter& p) {
    // The leaf, swung open towards us on its left hinges.
    QPainterPath leaf;
    leaf.moveTo(9.5, 2.5);
    leaf.lineTo(17.5, 5.5);
    leaf.lineTo(17.5, 31);
    leaf.lineTo(9.5, 29.5);
    leaf.closeSubpath();
    QLinearGradient wood(9.5, 0, 17.5, 0);
    wood.setColorAt(0, QColor(120, 65, 20));
    wood.setColorAt(1, QColor(185, 110, 45));
    p.setPen(QPen(QColor(70, 35, 10), 1));
    p.setBrush(wood);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(110, 60, 20), 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath panel;
    panel.moveTo(11.3, 6);
    panel.lineTo(15.8, 7.6);
    panel.lineTo(15.8, 16);
    panel.lineTo(11.3, 15);
    panel.closeSubpath();
    p.drawPath(panel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QPointF(16, 18.5), 0.9, 1.1);
}

QImage DoorGlyph(int scale) {
    QImage image = NewArgb(32, 32, scale);
    QPainter p(&image);
    BeginSmooth(p, 32);
    DrawDoorway(p);
    DrawDoorLeaf(p);
    return image;
}

QImage ExitGlyph(int size, int scale) {
    QImage image = NewArgb(size, size, scale);
    QPainter p(&image);
    BeginSmooth(p, size);
    // The door moves 6 units left to make room, then the shift is undone so that the arrow uses
    // the square's own coordinates and reaches x 31.
    p.translate(-6, 0);
    DrawDoorway(p);
    DrawDoorLeaf(p);
    // A red arrow leaving through it.
    p.translate(6, 0);
    QPainterPath arrow;
    arrow.moveTo(14, 13.5);
    arrow.lineTo(23, 13.5);
    arrow.lineTo(23, 8.5);
    arrow.lineTo(31, 16);
    arrow.lineTo(23, 23.5);
    arrow.lineTo(23, 18.5);
    arrow.lineTo(14, 18.5);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(110, 0, 0), 1));
    p.setBrush(QColor(220, 20, 20));
    p.drawPath(arrow);
    return image;
}

QImage HelpGlyph(int size, int scale) {
    QImage image = NewArgb(size, size, scale);
    QPainter p(&image);
    BeginSmooth(p, size);
    // An open book ...
    p.setPen(QPen(QColor(20, 40, 110), 1));
    p.setBrush(QColor(40, 80, 180));
    QPainterPath cover;
    cover.moveTo(1, 19);
    cover.lineTo(16, 23);
    cover.lineTo(31, 19);
    cover.lineTo(31, 27);
    cover.lineTo(16, 31);
    cover.lineTo(1, 27);
    cover.closeSubpath();
    p.drawPath(cover);
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(Qt::white);
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(16, 28.5);
        page.lineTo(16 + side * 13.5, 25);
        page.lineTo(16 + side * 13.5, 17);
        page.lineTo(16, 20.5);
        page.closeSubpath();
        p.drawPath(page);
    }
    // ... under a question mark.
    QPainterPath mark;
    // addText places the glyph on a baseline at (0, 0), so its bounding box is used to move its
    // centre to (16, 9.5).
    mark.addText(0, 0, Font("Liberation Serif", 22, true), QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    mark.translate(16 - box.center().x(), 9.5 - box.center().y());
    p.setPen(QPen(QColor(0, 60, 0), 1));
    p.setBrush(QColor(0, 170, 40));
    p.drawPath(mark);
    return image;
}

QImage HelpKindGlyph(int size, int scale) {
    QImage image = NewArgb(size, size, scale);
    QPainter p(&image);
    BeginSmooth(p, size);
    QPainterPath mark;
    mark.addText(0, 0, Font("Liberation Serif", 34, true), QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    mark.translate(16 - box.center().x(), 16 - box.center().y());
    // A translucent black copy one unit down and right is the shadow; translating back puts the
    // blue mark over it.
    p.translate(1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(mark);
    p.translate(-1, -1);
    p.setPen(QPen(QColor(0, 0, 90), 1.4));
    p.setBrush(QColor(0, 90, 200));
    p.drawPath(mark);
    return image;
}

// --- The message boxes' icons --------------------------------------------------------------------

// A mark (its outline in the 32-pixel square) centred on (16, y), in white with a dark rim.
void DrawMark(QPainter& p, QPainterPath mark, qreal y, const QColor& fill, const QColor& rim) {
    // The path comes by value, so moving it does not change the caller's.
    const QRectF box = mark.boundingRect();
    mark.translate(16 - box.center().x(), y - box.center().y());
    p.setPen(QPen(rim, 0.8));
    p.setBrush(fill);
    p.drawPath(mark);
}

// A round badge lit from the top left, with a shadow below it.
void DrawBadge(QPainter& p, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is the same circle moved (0.8, 1.2), so it shows only below and right of the
    // badge.
    p.drawEllipse(QPointF(16.8, 17.2), 14.2, 14.2);
    // The light's centre at (11, 9) is top left of the badge's (16, 16), and its radius of 24
    // reaches past the far edge.
    QRadialGradient shade(QPointF(11, 9), 24);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1, colour.darker(135));
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(shade);
    p.drawEllipse(QPointF(16, 16), 14.2, 14.2);
}

// Information: a white "i" on a blue badge.
void DrawInformation(QPainter& p) {
    DrawBadge(p, QColor(25, 105, 215));
    QPainterPath letter;
    // The dot, the stem, the foot and the serif at the top, filled as one shape so that their
    // overlaps get no edges.
    letter.addEllipse(QPointF(16, 8.6), 2.4, 2.4);
    letter.addRoundedRect(QRectF(13.9, 12.6, 4.2, 12.2), 1, 1);
    letter.addRoundedRect(QRectF(12, 22.6, 8, 2.2), 0.6, 0.6);
    letter.addRoundedRect(QRectF(12.6, 12.6, 5.5, 2), 0.6, 0.6);
    letter.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(letter.simplified());
}

// A question: a white question mark on a blue badge.
void DrawQuestion(QPainter& p) {
    DrawBadge(p, QColor(25, 105, 215));
    QPainterPath mark;
    mark.addText(0, 0, Font("Liberation Sans", 25, true), QStringLiteral("?"));
    DrawMark(p, mark, 16.5, Qt::white, QColor(10, 50, 120));
}

// An error: a white cross on a red badge.
void DrawError(QPainter& p) {
    DrawBadge(p, QColor(215, 30, 30));
    // Round caps end the strokes in rounded tips.
    p.setPen(QPen(Qt::white, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

// A warning: a black exclamation mark on a yellow triangle with rounded corners.
void DrawWarning(QPainter& p) {
    QPainterPath triangle;
    triangle.moveTo(16, 2.5);
    triangle.lineTo(30.5, 28.5);
    triangle.lineTo(1.5, 28.5);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0, 60), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow triangle is drawn first, moved (0.8, 1.2), with the same round joins as the
    // triangle itself.
    p.drawPath(triangle.translated(0.8, 1.2));
    QLinearGradient shade(0, 3, 0, 29);
    shade.setColorAt(0, QColor(255, 236, 110));
    shade.setColorAt(1, QColor(245, 190, 10));
    p.setPen(QPen(QColor(150, 100, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    QPainterPath bar;
    bar.moveTo(14, 10.5);
    bar.lineTo(18, 10.5);
    bar.lineTo(17.1, 21);
    bar.lineTo(14.9, 21);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(16, 24.6), 2, 2);
}

// Shared frame for the four message box icons: a clear 32-unit square and the given drawing.
QImage BoxIcon(void (*draw)(QPainter&), int scale) {
    QImage image = NewArgb(32, 32, scale);
    QPainter p(&image);
    BeginSmooth(p, 32);
    draw(p);
    return image;
}

// --- The maker's logo and the banner ------------------------------------------------------------

QString MakerName() {
    // The address starts with the maker's name.
    return QString::fromUtf8(maker::Address).section(QLatin1Char(','), 0, 0).trimmed();
}

void DrawBow(QPainter& p, qreal gripX, qreal midY, qreal halfHeight, qreal scale) {
    // A braced recurve seen from the side: limbs bending back towards the archer, tips curling forward.
    const qreal s = scale;
    QPainterPath limb;
    limb.moveTo(gripX, midY - 25 * s);
    limb.cubicTo(gripX - 2 * s, midY - halfHeight * 0.55, gripX - 38 * s, midY - halfHeight * 0.72,
                 gripX - 40 * s, midY - halfHeight * 0.92);
    limb.cubicTo(gripX - 41 * s, midY - halfHeight * 1.0, gripX - 33 * s, midY - halfHeight * 1.04,
                 gripX - 25 * s, midY - halfHeight * 1.06);
    const QPointF tip = limb.currentPosition();
    QTransform mirror;
    mirror.translate(0, midY);
    mirror.scale(1, -1);
    mirror.translate(0, -midY);
    const QPainterPath lower = mirror.map(limb);

    // The string, tip to tip, touching the belly of each curl.
    const QPointF stringTop(gripX - 40.5 * s, midY - halfHeight * 0.95);
    p.setPen(QPen(QColor(235, 235, 225), 1.6 * s));
    p.drawLine(tip, stringTop);
    p.drawLine(stringTop, QPointF(stringTop.x(), 2 * midY - stringTop.y()));
    p.drawLine(QPointF(stringTop.x(), 2 * midY - stringTop.y()), QPointF(tip.x(), 2 * midY - tip.y()));

    QLinearGradient wood(gripX - 45 * s, 0, gripX + 5 * s, 0);
    wood.setColorAt(0, QColor(90, 40, 10));
    wood.setColorAt(0.6, QColor(170, 95, 35));
    wood.setColorAt(1, QColor(110, 55, 15));
    p.setBrush(Qt::NoBrush);
    // The limbs are stroked as thick round-capped lines rather than filled, with one gradient
    // running across the whole bow.
    p.setPen(QPen(QBrush(wood), 8 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(limb);
    p.drawPath(lower);
    // Riser and leather grip.
    p.setPen(QPen(QColor(50, 25, 5), 1.2 * s));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(gripX - 7 * s, midY - 30 * s, 13 * s, 60 * s), 5 * s, 5 * s);
    p.setBrush(QColor(40, 30, 25));
    p.drawRoundedRect(QRectF(gripX - 6 * s, midY + 4 * s, 11 * s, 22 * s), 4 * s, 4 * s);
    // Tips of horn.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 230, 200));
    p.drawEllipse(tip, 3 * s, 3 * s);
    p.drawEllipse(QPointF(tip.x(), 2 * midY - tip.y()), 3 * s, 3 * s);
}

// The translucent shadow goes down first, moved by shadowOffset, then the text is filled and
// outlined over it.
void DrawEngravedText(QPainter& p, const QString& text, const QFont& font, QPointF baseline,
                      const QBrush& fill, const QColor& outline, qreal outlineWidth, QPointF shadowOffset) {
    QPainterPath path;
    path.addText(baseline, font, text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(path.translated(shadowOffset));
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QImage Logo(int scale) {
    const int w = 638;
    const int h = 395;
    QImage image = NewImage(w, h, scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Evening sky down to the main window's aqua, so the picture runs into the window below it.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0, 20, 80));
    sky.setColorAt(0.55, QColor(0, 110, 160));
    sky.setColorAt(1, QColor(0, 255, 255));
    p.fillRect(QRect(0, 0, w, h), sky);

    // A large target at the right, half faded, which the arrow has just struck.
    const QPointF centre(585, 200);
    {
        // The target goes on a clear layer of its own, faded to 0.7 as a whole. Fading each ring
        // on its own would let the rings show through one another.
        QImage face = NewArgb(w, h, scale);
        QPainter f(&face);
        f.setRenderHint(QPainter::Antialiasing);
        DrawTarget(f, centre, 175);
        f.end();
        p.setOpacity(0.7);
        p.drawImage(0, 0, face);
        p.setOpacity(1);
    }

    DrawBow(p, 150, 200, 168, 1.9);
    ArrowLook look;
    look.width = 6;
    look.showPoint = false;
    look.fletchLength = 0.16;
    look.fletchHeight = 3.2;
    look.shaft = QColor(120, 70, 25);
    look.shaftLight = QColor(235, 190, 120);
    look.cock = QColor(215, 20, 20);
    look.hen = QColor(250, 248, 240);
    // Without a point, the arrow from x 74 ends at the target's centre as if it had gone in, with
    // a dark hole drawn there.
    DrawArrow(p, QPointF(74, 200), centre, look);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 5));
    p.drawEllipse(centre, 4, 4);

    // The name, in gold.
    const QString name = QStringLiteral("QUILLMAR");
    // The largest size up to 96 at which the name fits 410 units.
    const QFont title = FittedFont("Liberation Serif", 96, true, false, name, 410);
    QLinearGradient gold(0, 70, 0, 165);
    gold.setColorAt(0, QColor(255, 245, 160));
    gold.setColorAt(0.5, QColor(255, 200, 30));
    gold.setColorAt(1, QColor(190, 120, 0));
    DrawEngravedText(p, name, title, QPointF(205, 165), gold, QColor(60, 30, 0), 2, QPointF(5, 5));

    const QFont version = Font("Liberation Serif", 72, true, true);
    const QString two = QStringLiteral("2.0");
    // The text's width puts its right end at x 600.
    const qreal twoWidth = QFontMetricsF(version).horizontalAdvance(two);
    DrawEngravedText(p, two, version, QPointF(600 - twoWidth, 318), QBrush(Qt::white), QColor(0, 40, 90), 2,
                     QPointF(4, 4));

    // The tagline under the name is the main window's own text, in the archer's language, drawn over
    // the picture at (198, 262): the picture leaves it the sky.

    // The maker, at the foot.
    const QString notice = QString::fromUtf8(maker::Notice);
    // Fitted to the width less 20 on each side, and centred in a strip 40 from the bottom.
    const QFont noticeFont = FittedFont("Liberation Sans", 20, true, false, notice, w - 40);
    p.setFont(noticeFont);
    p.setPen(QColor(0, 0, 110));
    p.drawText(QRectF(0, h - 40, w, 32), Qt::AlignCenter, notice);
    p.end();
    // A 256-colour picture. The 2x one is dithered in an ordered pattern: at twice the density it reads
    // as smoothly as the 1x one's diffused dither, and packs far smaller. Kept indexed, it is a quarter
    // of the memory of the screen's 32-bit pixels; the window paints it a strip at a time.
    if (scale > 1)
        return image.convertToFormat(QImage::Format_Indexed8, Qt::OrderedDither | Qt::PreferDither);
    return image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither);
}

// A little arrow lying across the banner between its blocks.
void DrawOrnament(QPainter& p, qreal centreX, qreal y) {
    // An arrow 68 units long, centred on centreX.
    ArrowLook look;
    look.width = 1.6;
    look.fletchLength = 0.25;
    look.fletchHeight = 2.2;
    look.shaft = QColor(192, 192, 192);
    look.shaftLight = QColor(255, 255, 255);
    look.cock = QColor(255, 255, 0);
    look.hen = QColor(255, 255, 0);
    look.point = QColor(192, 192, 192);
    DrawArrow(p, QPointF(centreX - 34, y), QPointF(centreX + 34, y), look);
}

// Where the compiled catalogues are, for the pictures with words in a language; empty: none given.
QString& CatalogueFolder() {
    // Shared by every call and set by SetCatalogueFolder; while it is empty, every language but
    // English fails.
    static QString folder;
    return folder;
}

// A marked text in a language, from that language's compiled catalogue; English is the text itself.
// Empty when the catalogue or its translation is missing: a picture is never drawn in the wrong language.
QString Translated(const QString& language, const char* context, const char* text) {
    if (language == QLatin1String("en"))
        return QString::fromUtf8(text);
    // A fresh catalogue, "quillmar_" plus the language, is loaded from the folder on each call.
    QTranslator catalogue;
    if (CatalogueFolder().isEmpty() || !catalogue.load(QStringLiteral("quillmar_") + language, CatalogueFolder())) {
        std::fprintf(stderr, "quillmar-pictures: no catalogue for \"%s\" in \"%s\"\n", qPrintable(language),
                     qPrintable(CatalogueFolder()));
        return {};
    }
    const QString translation = catalogue.translate(context, text);
    if (translation.isEmpty())
        std::fprintf(stderr, "quillmar-pictures: \"%s\" has no translation in \"%s\"\n", text, qPrintable(language));
    return translation;
}

// The banner with the brochure invitation in a language ("en", "fr", "de").
QImage Banner(int scale, const QString& language) {
    const QString brochure = Translated(language, "maker", maker::Brochure);
    // A missing translation gives an empty image. Its size is not the list's, so DrawFile refuses
    // it as well.
    if (brochure.isEmpty())
        return {};
    const int w = 139;
    const int h = 350;
    QImage image = NewImage(w, h, scale, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QString name = MakerName();
    // "A B C" gives "A" as the first line and "B C" as the rest, in capitals; a name of one word
    // leaves the rest empty.
    const QString first = name.section(QLatin1Char(' '), 0, 0).toUpper();
    const QString rest = name.section(QLatin1Char(' '), 1).toUpper();
    // The address is split at every comma; its first part, the name, is drawn bold and in cyan.
    const QStringList address = QString::fromUtf8(maker::Address).split(QLatin1Char(','));

    const QFont nameFont = FittedFont("Liberation Serif", 28, true, false, first, w - 12);
    const QFont restFont = FittedFont("Liberation Sans", 11, true, false, rest, w - 12);
    const QFont addressFont = Font("Liberation Sans", 11);
    const QFont brochureFont = Font("Liberation Serif", 18, true, true);

    // The brochure invitation, broken into lines that fit.
    QStringList brochureLines;
    {
        QString line;
        const QFontMetricsF fm(brochureFont);
        // A mark standing alone ("brochure !") stays on its word's line.
        QString joined = brochure;
        // A space before a run of "!", "?", ":" or ";" that is followed by a space or the end
        // becomes a no-break space, so the split keeps "Demandez :" as a single word.
        joined.replace(QRegularExpression(QStringLiteral(" (?=[!?:;]+(\\s|$))")), QString(QChar(0x00A0)));
        // Words go on the line until it would be wider than 129 units; a word wider than that on
        // its own still gets a line to itself.
        for (const QString& word : joined.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString tryLine = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && fm.horizontalAdvance(tryLine) > w - 10) {
                brochureLines << line;
                line = word;
            } else {
                line = tryLine;
            }
        }
        if (!line.isEmpty()) {
            brochureLines << line;
        }
    }

    // Blocks from top to bottom, each with its height and how to draw it at a top y. The spare
    // height is shared out evenly, half a gap above the first and below the last, so the bottom
    // runs into the top with the same gap as anywhere else when the banner wraps.
    struct Block {
        qreal height;
        std::function<void(qreal)> draw;
    };
    const qreal addressLine = 15;
    const qreal brochureLine = 22;
    // Heights: 84 for the logo, 8 for each ornament, 15 for each address line, and 22 for each
    // brochure line plus 34 for the leaflet.
    const std::vector<Block> blocks = {
        {84,
         [&](qreal y) {
             DrawTarget(p, QPointF(w / 2.0, y + 20), 20);
             ArrowLook look;
             look.width = 2;
             look.showPoint = false;
             look.fletchLength = 0.4;
             look.fletchHeight = 1.8;
             look.cock = QColor(0, 255, 0);
             look.hen = QColor(255, 255, 255);
             look.shaft = QColor(128, 128, 128);
             look.shaftLight = QColor(255, 255, 255);
             DrawArrow(p, QPointF(w / 2.0 + 34, y - 2), QPointF(w / 2.0 + 1, y + 19), look);
             p.setFont(nameFont);
             p.setPen(QColor(255, 255, 0));
             p.drawText(QRectF(0, y + 42, w, 28), Qt::AlignCenter, first);
             p.setFont(restFont);
             p.setPen(QColor(0, 255, 255));
             p.drawText(QRectF(0, y + 70, w, 14), Qt::AlignCenter, rest);
         }},
        {8, [&](qreal y) { DrawOrnament(p, w / 2.0, y + 4); }},
        {addressLine * address.size(),
         [&](qreal y) {
             for (int i = 0; i < address.size(); ++i) {
                 const QString line = address[i].trimmed();
                 p.setFont(i == 0 ? Font("Liberation Sans", 11, true) : addressFont);
                 p.setPen(i == 0 ? QColor(0, 255, 255) : QColor(255, 255, 255));
                 p.drawText(QRectF(0, y + i * addressLine, w, addressLine), Qt::AlignCenter, line);
             }
         }},
        {8, [&](qreal y) { DrawOrnament(p, w / 2.0, y + 4); }},
        {brochureLine * brochureLines.size() + 34,
         [&](qreal y) {
             p.setFont(brochureFont);
             p.setPen(QColor(255, 255, 0));
             for (int i = 0; i < brochureLines.size(); ++i) {
                 p.drawText(QRectF(0, y + i * brochureLine, w, brochureLine), Qt::AlignCenter,
                            brochureLines[i]);
             }
             // A folded leaflet.
             const qreal top = y + brochureLine * brochureLines.size() + 4;
             const qreal cx = w / 2.0;
             p.setPen(QPen(QColor(128, 128, 128), 1));
             p.setBrush(QColor(255, 255, 255));
             QPainterPath left;
             left.moveTo(cx, top + 3);
             left.lineTo(cx - 20, top);
             left.lineTo(cx - 20, top + 27);
             left.lineTo(cx, top + 30);
             left.closeSubpath();
             QPainterPath right;
             right.moveTo(cx, top + 3);
             right.lineTo(cx + 20, top);
             right.lineTo(cx + 20, top + 27);
             right.lineTo(cx, top + 30);
             right.closeSubpath();
             p.drawPath(left);
             p.setBrush(QColor(192, 192, 192));
             p.drawPath(right);
             DrawTarget(p, QPointF(cx - 10, top + 10), 5.5);
             p.setPen(QPen(QColor(0, 0, 128), 1));
             for (int i = 0; i < 3; ++i) {
                 p.drawLine(QPointF(cx - 16, top + 19 + i * 3), QPointF(cx - 4, top + 19.5 + i * 3));
                 p.drawLine(QPointF(cx + 4, top + 9 + i * 5), QPointF(cx + 16, top + 8.5 + i * 5));
             }
         }},
        {8, [&](qreal y) { DrawOrnament(p, w / 2.0, y + 4); }},
    };
    qreal used = 0;
    for (const Block& block : blocks) {
        used += block.height;
    }
    // With 4 address lines and 3 brochure lines, used is 84 + 8 + 60 + 8 + 100 + 8 = 268. The gap
    // is (350 − 268) / 6 ≈ 13.67, and the first block is drawn at round(6.83) = 7, so text lands
    // on whole pixels.
    const qreal gap = (h - used) / blocks.size();
    qreal y = gap / 2;
    for (const Block& block : blocks) {
        block.draw(std::round(y));
        y += block.height + gap;
    }
    p.end();
    // Mapped to the 16 colours with no transparent entry, because the banner is opaque.
    return Quantise(image, Vga16());
}

} // namespace

QVector<QRgb> Vga16() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Maps each pixel to the nearest palette entry and returns an indexed image with the palette as
// its colour table.
QImage Quantise(const QImage& image, const QVector<QRgb>& palette, bool keepTransparent) {
    // The conversion to plain, not premultiplied, ARGB32 makes qRed and the others read the
    // pixel's real colour.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QVector<QRgb> table = palette;
    // The clear entry's index is the palette's size (16 for Vga16), appended only when
    // transparency is kept. Pixels less than half opaque take it.
    const int clear = table.size();
    if (keepTransparent) {
        table.append(qRgba(0, 0, 0, 0));
    }
    QImage out(source.size(), QImage::Format_Indexed8);
    // Keeping the ratio keeps a 2x picture drawn at its logical size.
    out.setDevicePixelRatio(image.devicePixelRatio());
    out.setColorTable(table);
    QHash<QRgb, int> nearest;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = row[x];
            if (keepTransparent && qAlpha(c) < 128) {
                dst[x] = static_cast<uchar>(clear);
                continue;
            }
            // Alpha is forced to full so that one colour at different opacities shares a single
            // entry in the cache.
            const QRgb opaque = c | 0xff000000u;
            auto found = nearest.constFind(opaque);
            if (found == nearest.constEnd()) {
                // Distance weighted for the eye: green counts most, blue least.
                int best = 0;
                long bestDistance = -1;
                for (int i = 0; i < palette.size(); ++i) {
                    const long dr = qRed(opaque) - qRed(palette[i]);
                    const long dg = qGreen(opaque) - qGreen(palette[i]);
                    const long db = qBlue(opaque) - qBlue(palette[i]);
                    // For (100, 100, 100), mid grey (128, 128, 128) scores 9 × 28² = 7056, light
                    // grey (192, 192, 192) scores 9 × 92² = 76176 and black scores 90000, so index
                    // 8 is chosen. On a tie the strict test keeps the lower index.
                    const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (bestDistance < 0 || distance < bestDistance) {
                        best = i;
                        bestDistance = distance;
                    }
                }
                // Each distinct colour is searched only once per image; later pixels of that
                // colour come from the hash.
                found = nearest.insert(opaque, best);
            }
            dst[x] = static_cast<uchar>(*found);
        }
    }
    return out;
}

QImage Draw(resources::Picture picture, int scale) {
    using resources::Picture;
    // Main-window button glyphs are 24 pixels, the big working-window glyphs 32, the help kind's 18.
    switch (picture) {
    // Each picture has its own drawing; an enum value outside these cases reaches the null image
    // at the end.
    case Picture::Logo:
        return Logo(scale);
    case Picture::Icon:
        // The icon is the only picture quantised with a clear entry, so it stays transparent
        // around the target.
        return Quantise(IconPicture(32, scale), Vga16(), true);
    case Picture::GlyphHelp:
        return HelpGlyph(24, scale);
    case Picture::GlyphWood:
        return WoodIcon(24, scale);
    case Picture::GlyphEaston:
        return EastonGlyph(24, scale);
    case Picture::GlyphExit:
        return ExitGlyph(24, scale);
    case Picture::GlyphCompute:
        return ComputeGlyph(scale);
    case Picture::GlyphPrint:
        return PrintGlyph(scale);
    case Picture::GlyphDoor:
        return DoorGlyph(scale);
    case Picture::GlyphHelpKind:
        return HelpKindGlyph(18, scale);
    case Picture::Target:
        return Target(scale);
    case Picture::Portrait:
        return Portrait(scale);
    case Picture::WoodIcon:
        return WoodIcon(32, scale);
    case Picture::Banner:
        return Banner(scale, QStringLiteral("en"));
    case Picture::BannerFr:
        return Banner(scale, QStringLiteral("fr"));
    case Picture::BannerDe:
        return Banner(scale, QStringLiteral("de"));
    case Picture::HandPtr:
        return HandPointer(scale);
    case Picture::BoxInformation:
        return BoxIcon(DrawInformation, scale);
    case Picture::BoxWarning:
        return BoxIcon(DrawWarning, scale);
    case Picture::BoxError:
        return BoxIcon(DrawError, scale);
    case Picture::BoxQuestion:
        return BoxIcon(DrawQuestion, scale);
    }
    return {};
}

void SetCatalogueFolder(const QString& folder) {
    // Set this before banners in French or German are drawn; it is read on every Translated call.
    CatalogueFolder() = folder;
}

QImage DesktopIcon(int size) {
    // Scale 1, so the size asked for is both the logical size and the pixel size.
    return IconPicture(size, 1);
}

namespace {

// The list as the tool reads it; the tool builds the resources library, so cannot link it.
struct Listed {
    resources::Picture Picture;
    const char* File;
    int Width;
    int Height;
};
// The picture list calls QUILLMAR_PICTURE once for each picture, and each call becomes one
// initializer here.
constexpr Listed kListed[] = {
#define QUILLMAR_PICTURE(id, file, width, height) {resources::Picture::id, file, width, height},
#include "resources/picturelist.h"
#undef QUILLMAR_PICTURE
};

QString FileName(const Listed& listed, int scale) {
    return QLatin1String(listed.File) +
           (scale > 1 ? QStringLiteral("@%1x.png").arg(scale) : QStringLiteral(".png"));
}

} // namespace

QStringList Names() {
    QStringList names;
    for (const Listed& listed : kListed)
        names << FileName(listed, 1) << FileName(listed, 2);
    return names;
}

QImage DrawFile(const QString& fileName) {
    for (const Listed& listed : kListed) {
        for (const int scale : {1, 2}) {
            if (fileName != FileName(listed, scale))
                continue;
            // A drawing of another size than the list's would throw the windows' layout out.
            const QImage image = Draw(listed.Picture, scale);
            // QImage::size counts pixels: a picture listed as 32 by 32 must be 64 by 64 at scale
            // 2. A null image, as a banner without its translation gives, fails this test as well.
            if (image.size() != QSize(listed.Width, listed.Height) * scale)
                return {};
            return image;
        }
    }
    static const QRegularExpression icon(QStringLiteral("^icon-([0-9]+)\\.png$"));
    const QRegularExpressionMatch match = icon.match(fileName);
    if (match.hasMatch()) {
        // "icon-48.png" gives 48. Sizes outside 16 to 1024, including the 0 that toInt returns for
        // digits too long to read, give a null image.
        const int size = match.captured(1).toInt();
        if (size >= 16 && size <= 1024)
            return DesktopIcon(size);
    }
    return {};
}

} // namespace pictures
