#pragma once
// Every service a test may replace (the message boxes, the help viewer, the sound, the printer) is
// replaced the same way. ReplaceService(Service*) installs a replacement, or with nullptr the real
// service again, and answers the one it replaced; a ScopedOverride does so for one scope and puts the
// previous service back when the scope ends, so overrides nest and no test leaks one into the next.

#include <type_traits>
#include <utility>

template <class Replacement> class ScopedOverride {
    // The service's own ReplaceService is found by the replacement's type.
    using Service = std::remove_pointer_t<decltype(ReplaceService(std::declval<Replacement*>()))>;

public:
    template <class... Args>
    explicit ScopedOverride(Args&&... args)
        : replacement_(std::forward<Args>(args)...),
          previous_(ReplaceService(static_cast<Service*>(&replacement_))) {}
    ~ScopedOverride() { ReplaceService(previous_); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

    Replacement& operator*() { return replacement_; }
    Replacement* operator->() { return &replacement_; }

private:
    Replacement replacement_;
    Service* previous_;
};
