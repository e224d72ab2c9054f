#pragma once
// The program's pictures, built in as Qt resources (drawn at build time by quillmar-pictures).
// Every glyph is a single image; QIcon greys it for the disabled state.

#include <QCursor>

namespace resources {

inline constexpr const char* Logo = ":/pictures/logo.png"; // 638 x 395, 256 colours
inline constexpr const char* Icon = ":/pictures/icon.png"; // 32 x 32, 16 colours
inline constexpr const char* GlyphHelp = ":/pictures/glyph-help.png";
inline constexpr const char* GlyphWood = ":/pictures/glyph-wood.png";
inline constexpr const char* GlyphEaston = ":/pictures/glyph-easton.png";
inline constexpr const char* GlyphExit = ":/pictures/glyph-exit.png";
inline constexpr const char* GlyphCompute = ":/pictures/glyph-compute.png";
inline constexpr const char* GlyphPrint = ":/pictures/glyph-print.png";
inline constexpr const char* GlyphDoor = ":/pictures/glyph-door.png";
inline constexpr const char* GlyphHelpKind = ":/pictures/glyph-helpkind.png";
inline constexpr const char* Target = ":/pictures/target.png";     // 32 x 32
inline constexpr const char* Portrait = ":/pictures/portrait.png"; // 32 x 32, greys
inline constexpr const char* WoodIcon = ":/pictures/woodicon.png"; // 32 x 32
inline constexpr const char* Banner = ":/pictures/banner.png";     // 139 x 350, 16 colours
inline constexpr const char* HandPtr = ":/pictures/handptr.png";   // 32 x 32, hot spot (2, 1)

// The pointing-hand cursor "HandPtr", its hot spot at the tip of the index finger. Needs the
// application object.
QCursor HandPtrCursor();

} // namespace resources
