// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»
// The player on its own clock: the test takes the sound as a device would,
// so nothing is ever heard and the timing is exact.

#include "player.h"
#include "sound_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace ladovik::sound_test {

namespace {

using sound::FrameAt;
using sound::Player;

constexpr int Block = 256;

sound::Performance ThreeChords() {
    const sound::TimedShape chords[] = {{{45, 52, 57}, 2}, {{40, 47, 52}, 2}, {{45, 52, 57}, 2}};
    // 240 beats a minute: a chord of two beats lasts half a second.
    return sound::Progression(chords, 240, sound::GuitarSound::Nylon);
}

struct Pulled {
    std::vector<float> left = std::vector<float>(Block);
    std::vector<float> right = std::vector<float>(Block);

    void From(Player& player) { player.Pull(left.data(), right.data(), Block); }
    float Peak() const {
        float peak = 0;
        for (const float sample : left) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }
    bool Silent() const {
        return std::all_of(left.begin(), left.end(), [](float s) { return s == 0; });
    }
};

Player::Setup PulledSetup() {
    return {{LADOVIK_TEST_SOUNDFONT}, {}, true};
}

TEST(Player, LoadsOnlyWhenFirstAskedToPlay) {
    Player player(PulledSetup());
    EXPECT_EQ(player.Now(), Player::State::Unloaded);
    EXPECT_EQ(player.Chord(), -1);
    player.Play(ThreeChords());
    EXPECT_EQ(player.WaitLoaded(), Player::State::Playing);
}

TEST(Player, MarksEachChordAsItsTempoBringsIt) {
    Player player(PulledSetup());
    player.Play(ThreeChords());
    ASSERT_EQ(player.WaitLoaded(), Player::State::Playing);
    Pulled sound;
    std::vector<std::int64_t> changes;
    int chord = player.Chord();
    EXPECT_EQ(chord, 0);
    std::int64_t frame = 0;
    while (player.Now() == Player::State::Playing) {
        sound.From(player);
        frame += Block;
        if (const int now = player.Chord(); now != chord && now != -1) {
            changes.push_back(frame);
            chord = now;
        }
    }
    ASSERT_EQ(changes.size(), 2u);
    // Told no later than the block in which the chord begins ends.
    EXPECT_LE(changes[0] - FrameAt(0.5), Block);
    EXPECT_GE(changes[0] - FrameAt(0.5), 0);
    EXPECT_LE(changes[1] - FrameAt(1.0), Block);
    EXPECT_GE(changes[1] - FrameAt(1.0), 0);
    EXPECT_EQ(player.Now(), Player::State::Idle);
    EXPECT_EQ(player.Chord(), -1);
}

TEST(Player, PausedItIsSilentAndStaysOnItsChordThenGoesOn) {
    Player player(PulledSetup());
    player.Play(ThreeChords());
    ASSERT_EQ(player.WaitLoaded(), Player::State::Playing);
    Pulled sound;
    for (std::int64_t frame = 0; frame < FrameAt(0.6); frame += Block) {
        sound.From(player);
    }
    ASSERT_EQ(player.Chord(), 1);
    player.SetPaused(true);
    EXPECT_EQ(player.Now(), Player::State::Paused);
    for (int i = 0; i < 1000; ++i) { // far longer than the rest of the piece
        sound.From(player);
        ASSERT_TRUE(sound.Silent());
    }
    EXPECT_EQ(player.Chord(), 1);
    player.SetPaused(false);
    for (std::int64_t frame = 0; frame < FrameAt(0.5); frame += Block) {
        sound.From(player);
    }
    EXPECT_EQ(player.Chord(), 2);
}

TEST(Player, StopEndsThePieceAndItsRing) {
    Player player(PulledSetup());
    player.Play(ThreeChords());
    ASSERT_EQ(player.WaitLoaded(), Player::State::Playing);
    Pulled sound;
    float playing = 0;
    for (int i = 0; i < 20; ++i) {
        sound.From(player);
        playing = std::max(playing, sound.Peak());
    }
    ASSERT_GT(playing, 0.05f);
    player.Stop();
    player.WaitDone();
    EXPECT_EQ(player.Now(), Player::State::Idle);
    EXPECT_EQ(player.Chord(), -1);
    // Only the reverb's tail is left, some 30 dB down.
    for (int i = 0; i < 10; ++i) {
        sound.From(player);
        EXPECT_LT(sound.Peak(), playing / 10) << "block " << i;
    }
    // And it plays again when asked.
    player.Play(ThreeChords());
    EXPECT_EQ(player.Now(), Player::State::Playing);
}

TEST(Player, WithoutASoundFontStaysSilentAndSaysSo) {
    Player player({{"/nonexistent/ladovik/none.sf2"}, {}, true});
    player.Play(ThreeChords());
    EXPECT_EQ(player.WaitLoaded(), Player::State::NoSoundFont);
    player.WaitDone();
    Pulled sound;
    sound.From(player);
    EXPECT_TRUE(sound.Silent());
    player.Play(ThreeChords());
    EXPECT_EQ(player.Now(), Player::State::NoSoundFont);
}

TEST(Player, WithoutADeviceStaysSilentAndSaysSo) {
    // A driver FluidSynth does not have is a device that cannot be opened, on any machine.
    Player player({{LADOVIK_TEST_SOUNDFONT}, "ladovik-no-such-driver", false});
    player.Play(ThreeChords());
    EXPECT_EQ(player.WaitLoaded(), Player::State::NoDevice);
    player.WaitDone();
    player.SetPaused(true);
    player.Stop();
    EXPECT_EQ(player.Now(), Player::State::NoDevice);
}

TEST(Player, AlsaLooksForACardWithoutWritingToStandardError) {
    // With no such card ALSA fails on any machine, and writes a page of its own unless told not to.
    ::setenv("ALSA_CARD", "ladovik-no-such-card", 1);
    testing::internal::CaptureStderr();
    {
        Player player({{LADOVIK_TEST_SOUNDFONT}, "alsa", false});
        player.Play(sound::Performance{});
        player.WaitLoaded();
    }
    const std::string written = testing::internal::GetCapturedStderr();
    ::unsetenv("ALSA_CARD");
    EXPECT_EQ(written, "");
}

TEST(SoundFont, TheFirstReadableCandidateIsTaken) {
    const std::vector<std::filesystem::path> candidates{"/nonexistent/a.sf2", "/", LADOVIK_TEST_SOUNDFONT};
    EXPECT_EQ(sound::FindSoundFont(candidates), std::filesystem::path(LADOVIK_TEST_SOUNDFONT));
    EXPECT_EQ(sound::FindSoundFont(std::span(candidates).first(2)), std::nullopt);
}

} // namespace

} // namespace ladovik::sound_test
