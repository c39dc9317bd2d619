#include "core/Settings.h"
#include "core/Sound.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::Sounds;

TEST(Sound, PlaysOnlyWithSoundOn)
{
    PlaySoundFile("select.wav");
    SoundFlag = false;
    PlaySoundFile("unselect.wav");
    EXPECT_EQ(Sounds(), QStringList{"select.wav"});
}

TEST(Sound, VictoryWavesRotateAndAreStoredEvenWhenSilent)
{
    struct Case { int count; int stored; QStringList expected; int last; };
    const Case cases[] = {
        {5, 0, {"win1.wav", "win2.wav", "win3.wav", "win4.wav", "win0.wav", "win1.wav"}, 1},
        {1, 0, {"win0.wav", "win0.wav"}, 0},
        {0, 0, {"win0.wav"}, 0},
        {-2, 3, {"win0.wav"}, 0},
        {5, 7, {"win0.wav"}, 0},
    };
    for (const auto& c : cases) {
        Sounds().clear();
        VictoryWaveCount = c.count;
        CurrentWave = c.stored;
        for (int i = 0; i < c.expected.size(); ++i)
            PlaySoundFile(nullptr);
        EXPECT_EQ(Sounds(), c.expected) << "count " << c.count;
        EXPECT_EQ(CurrentWave, c.last);
        EXPECT_EQ(ReadSettingInt("CurrentWave", -1), c.last);
    }

    Sounds().clear();
    SoundFlag = false;
    VictoryWaveCount = 5;
    CurrentWave = 2;
    PlayVictoryWave();
    EXPECT_TRUE(Sounds().isEmpty());
    EXPECT_EQ(ReadSettingInt("CurrentWave", -1), 3);
}

TEST(Sound, MissingWaveIsSilentWithoutTheRecorder)
{
    SetSoundSink(nullptr);
    PlaySoundFile("no_such_sound.wav"); // must neither crash nor complain
    StopSounds();
    SUCCEED();
}
