#include "resources/pictures.h"

#include <QPixmap>

namespace resources {

QCursor HandPtrCursor() {
    // The tip of the index finger: 2 pixels right and 1 down.
    return QCursor(QPixmap(QString::fromLatin1(HandPtr)), 2, 1);
}

} // namespace resources
