#pragma once
// Every picture of the program, drawn with QPainter. A picture is known by its file name.

#include <QImage>
#include <QString>
#include <QStringList>

namespace pictures {

// The file names this program can draw.
QStringList Names();

// The picture of that file name; a null image for a name it does not know.
QImage Draw(const QString& name);

// Each pixel mapped to the nearest colour of the palette (no dithering, so text stays clean);
// with keepTransparent, pixels less than half opaque become one extra, transparent entry.
QImage Quantise(const QImage& image, const QVector<QRgb>& palette, bool keepTransparent = false);

// The sixteen colours of the classic VGA palette.
QVector<QRgb> Vga16();

} // namespace pictures
