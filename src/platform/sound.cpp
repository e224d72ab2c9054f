#include "platform/sound.h"

#include "platform/modules.h"

#include <utility>

namespace {
SoundService* installed = nullptr;

// Stands for the service on Qt Multimedia and loads its library with the first sound played; a stop
// before then has nothing to stop.
class LoadingSoundService : public SoundService {
public:
    bool Play(const std::string& name, unsigned flags) override {
        if (!loaded_ && name.empty())
            return true;
        if (!loaded_ && !tried_) {
            tried_ = true;
            loaded_ = Load();
        }
        return loaded_ && loaded_->Play(name, flags);
    }

private:
    // The module sound/libquillmar-sound beside the program, or where an installed program keeps it.
    static SoundService* Load() {
        using Factory = SoundService* (*)();
        const auto factory = reinterpret_cast<Factory>(
            ResolveInModule(ModulePlaces(QStringLiteral("sound"), QStringLiteral("quillmar-sound")),
                            "QuillmarNewSoundService"));
        return factory ? factory() : nullptr;
    }

    // Loaded once and kept: the library is never unloaded (QLibrary leaves it loaded), and its sound
    // effect cannot be torn down once the application object is gone, so it is never torn down at all.
    SoundService* loaded_ = nullptr;
    bool tried_ = false;
};

SoundService& RealService() {
    static LoadingSoundService* real = new LoadingSoundService;
    return *real;
}
} // namespace

SoundService& CurrentSoundService() {
    return installed ? *installed : RealService();
}

SoundService* ReplaceService(SoundService* service) {
    return std::exchange(installed, service);
}

bool sndPlaySound(const std::string& name, unsigned flags) {
    return CurrentSoundService().Play(name, flags);
}
