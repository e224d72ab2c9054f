#pragma once
// The program's pictures, built in as Qt resources (drawn at build time by quillmar-pictures at 1x and
// 2x). Code names a picture by its typed constant; a picture is decoded only when it is asked for,
// at the device pixel ratio it is asked for. Every glyph is a single image; QIcon greys it for the
// disabled state.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <optional>

class QLabel;

namespace resources {

enum class Picture {
#define QUILLMAR_PICTURE(id, file, width, height) id,
#include "resources/picturelist.h"
#undef QUILLMAR_PICTURE
};

// The size the windows lay the picture out at (its 1x size), known without decoding it.
QSize LogicalSize(Picture picture);
// Its file name without the scale suffix or extension ("banner").
QString Name(Picture picture);

// The picture drawn for a device pixel ratio: the 2x drawing (its ratio set to 2) above 1, the 1x one
// otherwise. Decoded on each call: callers keep what they need.
QImage LoadImage(Picture picture, qreal devicePixelRatio = 1);
QPixmap LoadPixmap(Picture picture, qreal devicePixelRatio = 1);
// Keeps `drawing` decoded for `devicePixelRatio`: decoded when still empty or drawn for another ratio,
// otherwise left as it is, so a control decodes its picture where it is first painted and again only
// on a screen of another ratio.
void KeepDecoded(QImage& drawing, Picture picture, qreal devicePixelRatio);
void KeepDecoded(QPixmap& drawing, Picture picture, qreal devicePixelRatio);
// Both drawings, for Qt to choose from as it paints.
QIcon LoadIcon(Picture picture);

// Shows the picture on a label at the label's top-left corner, decoded when the label is first painted
// and again only if it moves to a screen of another device pixel ratio.
void SetLabelPicture(QLabel* label, Picture picture);
// The picture SetLabelPicture gave the label; none for a label without one.
std::optional<Picture> PictureOfLabel(const QLabel* label);

// The pointing-hand cursor "HandPtr" for a device pixel ratio, its hot spot at the tip of the index
// finger: (2, 1) in the 1x picture, (4, 2) in the 2x one. Needs the application object.
QCursor HandPtrCursor(qreal devicePixelRatio = 1);

} // namespace resources
