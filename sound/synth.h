// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "performance.h"

#include <fluidsynth/types.h>

#include <filesystem>
#include <memory>
#include <span>

namespace ladovik::sound {

struct FluidSynthLibrary;

// NoSynthesizer: FluidSynth itself could not be opened or started.
enum class SynthProblem { NoSoundFont, BadSoundFont, NoSynthesizer };

// A FluidSynth synthesizer at SampleRate with one SoundFont loaded. Its calls
// may come from any thread (FluidSynth's own lock guards them).
class Synth {
public:
    // The synthesizer with the first readable of `soundFonts`; `problem` says
    // why there is none. FluidSynth's own messages are kept off standard error.
    static std::unique_ptr<Synth> Load(std::span<const std::filesystem::path> soundFonts,
                                       SynthProblem& problem);

    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    void SetSound(GuitarSound sound);
    void NoteOn(int key, int velocity);
    void NoteOff(int key);
    // Every note stopped at once, its ring too; only the reverb's dies away.
    void Silence();

    // The next `frames` of sound, one float buffer for each side.
    void Render(float* left, float* right, int frames);

    fluid_settings_t* Settings() const { return settings_; }
    const FluidSynthLibrary& Library() const { return fluid_; }

private:
    Synth(const FluidSynthLibrary& fluid, fluid_settings_t* settings, fluid_synth_t* synth);

    const FluidSynthLibrary& fluid_;
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
};

} // namespace ladovik::sound
