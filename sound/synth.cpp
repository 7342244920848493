// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "synth.h"

#include "fluid_synth_library.h"
#include "sound_font.h"

#include <dlfcn.h>
#include <mutex>

namespace ladovik::sound {

namespace {

constexpr int Channel = 0;
// FluidSynth's default gain of 0.2 leaves a strum of six strings faint.
constexpr double Gain = 0.5;

extern "C" {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}

// ALSA, which FluidSynth brings in, prints a screenful of its own while it
// looks for a card that is not there; the player reports that in one line.
void QuietAlsa() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (alsa == nullptr) {
        return;
    }
    if (const auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&IgnoreAlsaError);
    }
    ::dlclose(alsa);
}

void QuietLogs(const FluidSynthLibrary& fluid) {
    static std::once_flag once;
    std::call_once(once, [&fluid] {
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid.fluid_set_log_function(level, nullptr, nullptr);
        }
        QuietAlsa();
    });
}

} // namespace

std::unique_ptr<Synth> Synth::Load(std::span<const std::filesystem::path> soundFonts, SynthProblem& problem) {
    const auto path = FindSoundFont(soundFonts);
    if (!path) {
        problem = SynthProblem::NoSoundFont;
        return nullptr;
    }
    const FluidSynthLibrary* library = FluidSynth();
    if (library == nullptr) {
        problem = SynthProblem::NoSynthesizer;
        return nullptr;
    }
    const FluidSynthLibrary& fluid = *library;
    QuietLogs(fluid);
    fluid_settings_t* settings = fluid.new_fluid_settings();
    if (settings == nullptr) {
        problem = SynthProblem::NoSynthesizer;
        return nullptr;
    }
    fluid.fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid.fluid_settings_setnum(settings, "synth.gain", Gain);
    // A small period keeps the time from a click to the sound short.
    fluid.fluid_settings_setint(settings, "audio.period-size", 256);
    fluid.fluid_settings_setint(settings, "audio.periods", 4);
    fluid_synth_t* synth = fluid.new_fluid_synth(settings);
    if (synth == nullptr) {
        fluid.delete_fluid_settings(settings);
        problem = SynthProblem::NoSynthesizer;
        return nullptr;
    }
    std::unique_ptr<Synth> loaded(new Synth(fluid, settings, synth));
    if (fluid.fluid_synth_sfload(synth, path->c_str(), 1) == FLUID_FAILED) {
        problem = SynthProblem::BadSoundFont;
        return nullptr;
    }
    loaded->SetSound(GuitarSound::Nylon);
    return loaded;
}

Synth::Synth(const FluidSynthLibrary& fluid, fluid_settings_t* settings, fluid_synth_t* synth)
    : fluid_(fluid), settings_(settings), synth_(synth) {}

Synth::~Synth() {
    fluid_.delete_fluid_synth(synth_);
    fluid_.delete_fluid_settings(settings_);
}

void Synth::SetSound(GuitarSound sound) {
    fluid_.fluid_synth_program_change(synth_, Channel, static_cast<int>(sound));
}

void Synth::NoteOn(int key, int velocity) {
    fluid_.fluid_synth_noteon(synth_, Channel, key, velocity);
}

void Synth::NoteOff(int key) {
    fluid_.fluid_synth_noteoff(synth_, Channel, key);
}

void Synth::Silence() {
    // Not fluid_synth_system_reset: the voices would go on sounding after it.
    fluid_.fluid_synth_all_sounds_off(synth_, -1);
}

void Synth::Render(float* left, float* right, int frames) {
    fluid_.fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1);
}

} // namespace ladovik::sound
