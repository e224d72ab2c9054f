#pragma once
// What a component knows of where it lives: edited in a form designer, or having its stored
// properties read from a window description at this moment. Our controls obey both; the window
// layer sets csReading around the properties it applies and clears it before calling Loaded.

#include <cstdint>

enum TComponentStateItem : std::uint8_t {
    csReading = 1 << 0,
    csDesigning = 1 << 1,
    csLoading = 1 << 2,
};

class TComponentState {
public:
    bool Contains(TComponentStateItem item) const { return (bits_ & item) != 0; }
    void Include(TComponentStateItem item) { bits_ = static_cast<std::uint8_t>(bits_ | item); }
    void Exclude(TComponentStateItem item) { bits_ = static_cast<std::uint8_t>(bits_ & ~item); }
    void Set(TComponentStateItem item, bool on) { on ? Include(item) : Exclude(item); }

private:
    std::uint8_t bits_ = 0;
};
