// Texts the chart core shows the archer. The core stays free of Qt: it marks each text with
// QM_TR_NOOP, which lupdate reads as QT_TRANSLATE_NOOP (context, text) and the compiler as the text
// alone, and asks the translator the program installs for the text in the archer's language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#define QM_TR_NOOP(context, text) text

// Gives a marked text in the archer's language, in UTF-8; the text itself when there is none.
using CoreTranslator = std::string (*)(const char* context, const char* text);

// Installed once at start-up, before any window; nullptr takes it away again (the core then speaks
// its own English).
void SetCoreTranslator(CoreTranslator translator);
// The marked text in the archer's language.
std::string CoreTr(const char* context, const char* text);
// The pattern with %1, %2, ... replaced by the arguments in one pass, so an argument holding "%2" is
// left as it is. A placeholder without an argument stays as written.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> arguments);
