#pragma once
// Who makes QUILLMAR: one wording for the main window's caption, the about box, the banner picture
// and the printed reports' header.

#include <QtGlobal>

namespace maker {

inline constexpr const char* Notice = QT_TRANSLATE_NOOP("maker", "© 2026 Quillmar Archery Works");
inline constexpr const char* Courtesy = QT_TRANSLATE_NOOP(
    "maker", "Courtesy of Quillmar Archery Works - arrow shaft charts for every archer");
inline constexpr const char* Address =
    "Quillmar Archery Works, 7 Fletchers Row, Elmstead EX4 2QM, United Kingdom";
inline constexpr const char* Brochure = QT_TRANSLATE_NOOP("maker", "Ask for our brochure!");

} // namespace maker
