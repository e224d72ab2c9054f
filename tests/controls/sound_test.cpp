// The real sound channel on Qt Multimedia: a file plays and an empty name stops it; the program's
// channel loads it with the first sound.
#include "platform/qtsound/qtsound.h"
#include "platform/sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A short mono 8 kHz 16-bit WAV of a quiet tone.
void WriteWav(const QString& path, int samples) {
    // Builds a square wave with a period of 20 samples and an amplitude of 2000. At 8000 samples a
    // second, 8000 samples last one second.
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 sample = static_cast<qint16>((i % 20 < 10) ? 2000 : -2000);
        data.append(reinterpret_cast<const char*>(&sample), 2);
    }
    auto u32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    // The header fields are: RIFF size (36 header bytes plus data), a 16-byte fmt chunk, PCM
    // format 1, one channel, 8000 Hz, 16000 bytes a second, 2-byte frames and 16 bits. The data
    // chunk follows.
    QByteArray wav = "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
                     u32(16000) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
    QFile file(path);
    // ASSERT_TRUE in a void helper returns from the helper on failure and marks the test failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

TEST(Sound, PlaysAFileAndStopsOnAnEmptyName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tone.wav");
    WriteWav(path, 8000);
    QtSoundService sound;
    ASSERT_TRUE(sound.Play(path.toStdString(), SND_ASYNC | SND_NODEFAULT | SND_LOOP));
    // Playback starts asynchronously, so the test polls for up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sound.Playing(); }, 5000));
    EXPECT_EQ(sound.Source(), QFileInfo(path).absoluteFilePath().toStdString());
    // An empty name with SND_SYNC stops the sound and reports success, and Playing() is false at
    // once.
    EXPECT_TRUE(sound.Play("", SND_SYNC));
    EXPECT_FALSE(sound.Playing());
}

TEST(Sound, AFileThatCannotBePlayedPlaysNothing) {
    QtSoundService sound;
    // Both a missing file and a 5000-character name fail, and neither starts playback.
    EXPECT_FALSE(sound.Play("/nonexistent/tone.wav", SND_ASYNC | SND_NODEFAULT));
    EXPECT_FALSE(sound.Play(std::string(5000, 'x'), SND_ASYNC | SND_NODEFAULT));
    EXPECT_FALSE(sound.Playing());
}

TEST(Sound, TheRecorderStandsInForTheRealService) {
    {
        // The recorder takes over sndPlaySound only within this block. Once it is destroyed, the
        // current service is no longer a recorder.
        ScopedSoundRecorder recorder;
        sndPlaySound("a.wav", SND_ASYNC);
        sndPlaySound("", SND_SYNC);
        EXPECT_EQ(recorder->calls,
                  (std::vector<RecordingSoundService::Call>{{"a.wav", SND_ASYNC}, {"", SND_SYNC}}));
    }
    EXPECT_EQ(dynamic_cast<RecordingSoundService*>(&CurrentSoundService()), nullptr);
}

TEST(Sound, TheProgramsChannelLoadsTheRealServiceWithTheFirstSound) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tone.wav");
    WriteWav(path, 8000);
    // The first call plays nothing, yet it still succeeds.
    EXPECT_TRUE(sndPlaySound("", SND_SYNC));
    EXPECT_TRUE(sndPlaySound(path.toStdString(), SND_ASYNC | SND_NODEFAULT));
    EXPECT_FALSE(sndPlaySound("/nonexistent/tone.wav", SND_ASYNC | SND_NODEFAULT));
    EXPECT_TRUE(sndPlaySound("", SND_SYNC));
}

} // namespace
