#pragma once
// The real sound service on Qt Multimedia, built as the library libquillmar-sound that the platform's
// sound channel loads with the first sound played.

#include "platform/sound.h"

#include <memory>
#include <string>

// One QSoundEffect, so a new sound or a stop ends the one before.
class QtSoundService : public SoundService {
public:
    QtSoundService();
    ~QtSoundService() override;
    bool Play(const std::string& name, unsigned flags) override;
    // For tests of the real channel: whether a sound is playing, and its source file.
    bool Playing() const;
    std::string Source() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// What the loader looks up: a new service, owned by the caller.
extern "C" SoundService* QuillmarNewSoundService();
