#pragma once
// Every picture of the program, drawn with QPainter: the pictures of resources/picturelist.h, each at
// 1x or 2x, and the window icon at the desktop's sizes.

#include "resources/pictures.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace pictures {

// The picture at a scale (1 or 2): its listed size times the scale, in the same colours.
QImage Draw(resources::Picture picture, int scale);

// Where the pictures with words in the archer's language find the program's compiled catalogues
// (quillmar_LANGUAGE.qm). Without them those pictures are not drawn.
void SetCatalogueFolder(const QString& folder);

// The window icon at a desktop icon size (a square of that many pixels), in full colour.
QImage DesktopIcon(int size);

// The picture a file name asks for: "NAME.png", "NAME@2x.png" or "icon-SIZE.png"; a null image for a
// name it does not know.
QImage DrawFile(const QString& fileName);

// The file names of the listed pictures at both scales.
QStringList Names();

// Each pixel mapped to the nearest colour of the palette (no dithering, so text stays clean);
// with keepTransparent, pixels less than half opaque become one extra, transparent entry.
QImage Quantise(const QImage& image, const QVector<QRgb>& palette, bool keepTransparent = false);

// The sixteen colours of the classic VGA palette.
QVector<QRgb> Vga16();

} // namespace pictures
