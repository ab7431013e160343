#pragma once

#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/mRegistry.h"
#include "platform/cRegistry.h"
#include "platform/cSoundPlayer.h"

#include <QDir>
#include <QStringList>

// Stands in for the audio device: records each file asked for. A sound "plays" from its
// start until the test ends it.
struct RecordingPlayer : SoundPlayer {
    bool Play(const QString& file) override {
        played.append(file);
        playing = true;
        return true;
    }
    bool IsPlaying() const override { return playing; }
    // The last file played, and the sound ended, so the next event can sound.
    QString Take() {
        playing = false;
        return played.isEmpty() ? QString() : played.takeLast();
    }

    QStringList played;
    bool playing = false;
};

// A fresh home and shared objects with the recorder in place of the audio device.
class CustomiseTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mSound::SetPlayer(&player);
    }
    void TearDown() override {
        mSound::SetPlayer(nullptr);
        CoreTest::TearDown();
    }

    // Makes every later settings write fail: the settings file's place is taken by a folder.
    void BreakSettingsStore() {
        mRegistry::SetRegBase();
        QString file = gRegistry->Locate().File;
        QFile::remove(file);
        ASSERT_TRUE(QDir().mkpath(file));
    }

    // A small file standing in for a .wav the user chose.
    QString UserWav(const QString& name) { return WriteFile(home->Path() + "/sounds/" + name, "RIFF"); }

    RecordingPlayer player;
};
