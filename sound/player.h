// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "performance.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ladovik::sound {

class Renderer;
class Synth;

// Plays performances through an audio device. Nothing is loaded until the
// first Play; then the SoundFont and the device are opened on the player's
// own thread, and the sound runs on FluidSynth's audio thread, so no call
// here waits for either (but the two Wait calls).
class Player {
public:
    // The last three are for good: the player stays silent.
    enum class State { Unloaded, Loading, Idle, Playing, Paused, NoSoundFont, NoDevice, NoSynthesizer };

    struct Setup {
        std::vector<std::filesystem::path> soundFonts;
        // A FluidSynth audio driver ("pipewire", "pulseaudio", "alsa", "jack"…);
        // empty: FluidSynth tries each it has.
        std::string driver;
        // Pulled: no device is opened, and the caller takes the sound with
        // Pull, as a device would (tests and benchmarks, on their own clock).
        bool pulled = false;
    };

    // The SoundFonts of SoundFontCandidates(), the driver of LADOVIK_AUDIO_DRIVER.
    static Setup DefaultSetup();

    explicit Player(Setup setup);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Starts the performance, in place of any other; it sounds once loaded.
    void Play(Performance performance);
    void SetPaused(bool paused);
    void Stop();

    State Now() const;
    // The chord sounding (an index into the performance's chords), or -1.
    int Chord() const;

    // The next `frames` of sound, as the device takes them: the performance
    // moves on only as its sound is taken.
    void Pull(float* left, float* right, int frames);

    // Until the synthesizer and the device are open, or found missing.
    State WaitLoaded();
    // Until the performance has sounded to its end, or was stopped.
    void WaitDone();

private:
    static int Fill(void* player, int frames, int effectCount, float* effects[], int outCount, float* out[]);
    void Load();

    Setup setup_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Unloaded;
    std::optional<Performance> waiting_;
    std::unique_ptr<Synth> synth_;
    std::unique_ptr<Renderer> renderer_;
    struct Driver;
    std::unique_ptr<Driver> driver_;
    std::thread loader_;
};

} // namespace ladovik::sound
