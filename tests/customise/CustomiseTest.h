#pragma once

#include "SoundRecorder.h"
#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/mRegistry.h"
#include "platform/cRegistry.h"

#include <QDir>
#include <QStringList>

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

    // A small sound standing in for a .wav the user chose.
    QString UserWav(const QString& name) { return WriteFile(home->Path() + "/sounds/" + name, TinyWav()); }

    RecordingPlayer player{true};
};
