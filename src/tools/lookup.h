// quillmar-charts lookup: what a window would show for the choices on the command line.
#pragma once

#include "tools/csv.h"

#include <algorithm>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// The lookup's choices: option name and value, as given.
using Options = std::map<std::string, std::string>;

// Bad choices on the lookup's command line.
class ChoiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Choices {
public:
    explicit Choices(Options options) : options_(std::move(options)) {}

    // The index of the value among `names`, or `fallback` when the option is not given.
    int Pick(const std::string& option, std::initializer_list<const char*> names, int fallback) {
        const auto found = options_.find(option);
        if (found == options_.end())
            return fallback;
        const std::string value = found->second;
        options_.erase(found);
        int index = 0;
        std::string list;
        for (const char* name : names) {
            if (value == name)
                return index;
            list += (index++ == 0 ? "" : ", ") + std::string(name);
        }
        throw ChoiceError("--" + option + " " + Quoted(value) + " is not one of " + list);
    }

    // A whole number from `first` to `last` (leading zeros allowed: "0064" is 64), or `fallback` when
    // the option is not given. Anything else is refused with `offered`, the range the window gives.
    int Number(const std::string& option, int first, int last, int fallback, const std::string& offered) {
        const auto found = options_.find(option);
        if (found == options_.end())
            return fallback;
        const std::string value = found->second;
        options_.erase(found);
        const auto significant = std::min(value.find_first_not_of('0'), value.size());
        const bool number = IsWholeNumber(value);
        // Six digits read safely and lie beyond every range here.
        const int read = number && value.size() - significant <= 6 ? std::stoi(value) : last + 1;
        if (!number || read < first || read > last)
            throw ChoiceError("--" + option + " " + Quoted(value) + ": " + offered + " " +
                              std::to_string(first) + " to " + std::to_string(last) +
                              (option == "length" ? " inches" : " lb"));
        return read;
    }

    // Every option must have been taken by the kind's choices.
    void Finish() const {
        if (!options_.empty())
            throw ChoiceError("--" + options_.begin()->first + " is not a choice of this lookup");
    }

private:
    Options options_;
};

// Each chart kind's lookup (its entry in ChartKinds() names it).
int LookupWood(Choices& choices, std::ostream& out, std::ostream& err);
int LookupEaston(Choices& choices, std::ostream& out, std::ostream& err);
int LookupAmo(Choices& choices, std::ostream& out, std::ostream& err);

// ARGS: lookup KIND [CHOICES] [--charts DIR].
int RunLookup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
