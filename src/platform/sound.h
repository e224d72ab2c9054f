#pragma once
// The program's one sound channel, shaped as the old system's: a file name and play flags.
// An empty name stops whatever is playing. Tests put a recorder in front of it.

#include "platform/seam.h"

#include <memory>
#include <string>
#include <vector>

enum TSoundFlags : unsigned {
    SND_SYNC = 0x0000,
    SND_ASYNC = 0x0001,
    SND_NODEFAULT = 0x0002,
    SND_LOOP = 0x0008,
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // Plays `name` with `flags`, or stops the sound when `name` is empty. True when the request
    // was taken (a file that cannot be played is not).
    virtual bool Play(const std::string& name, unsigned flags) = 0;
};

// The service in use: the real one unless a test installed another. The real one is on Qt Multimedia,
// in a library of its own (sound/libquillmar-sound.so beside the program in the build tree,
// lib/quillmar/sound/libquillmar-sound.so beside bin/ once installed) loaded with the first sound
// played, so a program that plays none never loads Qt Multimedia and all it brings. Where that library
// cannot be loaded, sounds are not played and the program goes on.
SoundService& CurrentSoundService();
// Installs `service` (not owned) in place of the one in use (nullptr: the real one) and answers the
// one replaced.
SoundService* ReplaceService(SoundService* service);

// The old system's call: routes to the current service.
bool sndPlaySound(const std::string& name, unsigned flags);

class RecordingSoundService : public SoundService {
public:
    struct Call {
        std::string name;
        unsigned flags;
        bool operator==(const Call&) const = default;
    };
    bool Play(const std::string& name, unsigned flags) override {
        calls.push_back({name, flags});
        return true;
    }
    std::vector<Call> calls;
};

// A recorder in front of the sound for one scope: `sound->calls`.
using ScopedSoundRecorder = ScopedOverride<RecordingSoundService>;
