#include "controls/banneraccessible.h"

#include "controls/Bmscroll.h"
#include "platform/accessibility.h"

#include <QCoreApplication>

namespace {

QAccessibleInterface* BannerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TBMScroll"))
        return new ControlAccessible(static_cast<TBMScroll*>(object), QAccessible::Graphic,
                                     {.Name = [] { return QCoreApplication::translate("TBMScroll", "Banner"); },
                                      .Description = [] { return TBMScroll::PictureWords(); }});
    return nullptr;
}

} // namespace

void InstallBannerAccessibility() {
    // Qt installs a factory once however often it is asked, and forgets them all when the application
    // object ends, so a later application object asks again.
    QAccessible::installFactory(&BannerFactory);
}
