#include "platform/fonts.h"

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

QFont ToolkitFont(const QString& family, int pixelHeight, bool bold) {
    // Made in the family it becomes: by its old name Qt looks for it in vain first and asks
    // fontconfig for the fallbacks of both names, a few milliseconds of every start. The glyphs
    // are the same.
    QFont font(QFont::substitute(family));
    font.setPixelSize(pixelHeight < 0 ? -pixelHeight : pixelHeight);
    font.setBold(bold);
    // Pixel-exact layouts want the glyphs where the metrics say, not nudged by hinting.
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont WindowFont() {
    return ToolkitFont(QStringLiteral("MS Sans Serif"), 11);
}
