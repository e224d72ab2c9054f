#include "controls/banneraccessible.h"

#include "controls/Bmscroll.h"
#include "platform/accessibility.h"

namespace {

QAccessibleInterface* BannerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TBMScroll"))
        return new ControlAccessible(static_cast<TBMScroll*>(object), QAccessible::Graphic,
                                     {.Name = [] { return QStringLiteral("Banner"); },
                                      .Description = [] { return TBMScroll::PictureWords; }});
    return nullptr;
}

} // namespace

void InstallBannerAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&BannerFactory);
}
