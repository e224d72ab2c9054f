#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <memory>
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
    static SoundService* Load() {
        using Factory = SoundService* (*)();
        // In sound/ beside the program (the build tree), then in lib/quillmar/sound/ beside the folder the
        // program lies in (installed, /usr/bin/quillmar loads /usr/lib/quillmar/sound/libquillmar-sound.so),
        // then where the library search path finds it.
        QStringList places;
        if (QCoreApplication::instance()) {
            const QDir folder(QCoreApplication::applicationDirPath());
            places << folder.filePath(QStringLiteral("sound/libquillmar-sound"))
                   << folder.filePath(QStringLiteral("../lib/quillmar/sound/libquillmar-sound"));
        }
        places << QStringLiteral("quillmar-sound");
        for (const QString& place : places) {
            QLibrary library(place);
            if (auto factory = reinterpret_cast<Factory>(library.resolve("QuillmarNewSoundService")))
                return factory();
        }
        return nullptr;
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
