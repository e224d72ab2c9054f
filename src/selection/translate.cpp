/*
 * Keeps the translator the program installs in an atomic pointer, read afresh by each CoreTr call,
 * and replaces %1 to %9 in a pattern while copying it character by character.
 */
#include "selection/translate.h"

#include <atomic>

namespace {

std::atomic<CoreTranslator> Installed{nullptr};

} // namespace

void SetCoreTranslator(CoreTranslator translator) {
    Installed.store(translator);
}

std::string CoreTr(const char* context, const char* text) {
    const CoreTranslator translator = Installed.load();
    return translator ? translator(context, text) : std::string(text);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string filled;
    filled.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only a digit 1 to 9 counts, so %0, %% and a final lone % are copied; %10 reads as %1
        // followed by a literal 0.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two arguments, %3 fails this test and is copied as written.
            if (index < arguments.size()) {
                filled.append(arguments.begin()[index]);
                ++i;
                continue;
            }
        }
        filled.push_back(c);
    }
    return filled;
}
