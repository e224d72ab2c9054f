#include "platform/qtsound/qtsound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

struct QtSoundService::Impl {
    // Made on the first sound played: a stop before then has nothing to stop.
    std::unique_ptr<QSoundEffect> effect;
};

QtSoundService::QtSoundService() : impl_(std::make_unique<Impl>()) {}

QtSoundService::~QtSoundService() = default;

bool QtSoundService::Play(const std::string& name, unsigned flags) {
    // A new sound ends the one before, as does an empty name.
    if (impl_->effect)
        impl_->effect->stop();
    if (name.empty())
        return true;
    if (!impl_->effect)
        impl_->effect = std::make_unique<QSoundEffect>();
    QSoundEffect& effect = *impl_->effect;
    const QFileInfo file(QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size())));
    // There is no system sound to fall back on: a file that cannot be read plays nothing,
    // with or without SND_NODEFAULT.
    if (!file.isFile() || !file.isReadable()) {
        effect.setSource(QUrl());
        return false;
    }
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (effect.source() != source)
        effect.setSource(source);
    effect.setLoopCount((flags & SND_LOOP) ? QSoundEffect::Infinite : 1);
    // A sound still loading starts as soon as it is ready.
    effect.play();
    return effect.status() != QSoundEffect::Error;
}

bool QtSoundService::Playing() const {
    return impl_->effect && impl_->effect->isPlaying();
}

std::string QtSoundService::Source() const {
    return impl_->effect ? impl_->effect->source().toLocalFile().toStdString() : std::string();
}

SoundService* QuillmarNewSoundService() {
    return new QtSoundService;
}
