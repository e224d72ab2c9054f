#include "platform/fonts.h"

namespace {

// The old family names and the Linux families with their metrics.
struct Substitute {
    const char* Old;
    const char* Linux;
};
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

QString LinuxFamily(const QString& family) {
    for (const Substitute& substitute : kSubstitutes)
        if (family.compare(QLatin1String(substitute.Old), Qt::CaseInsensitive) == 0)
            return QLatin1String(substitute.Linux);
    return family;
}

} // namespace

void InstallFontSubstitutions() {
    for (const Substitute& substitute : kSubstitutes)
        QFont::insertSubstitution(QLatin1String(substitute.Old), QLatin1String(substitute.Linux));
}

QFont ToolkitFont(const QString& family, int pixelHeight, bool bold) {
    // Made in the family it becomes: by its old name Qt looks for it in vain first and asks
    // fontconfig for the fallbacks of both names, a few milliseconds of every start. The glyphs
    // are the same.
    QFont font(LinuxFamily(family));
    font.setPixelSize(pixelHeight < 0 ? -pixelHeight : pixelHeight);
    font.setBold(bold);
    // Pixel-exact layouts want the glyphs where the metrics say, not nudged by hinting.
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont WindowFont() {
    return ToolkitFont(QStringLiteral("MS Sans Serif"), 11);
}
