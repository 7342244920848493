// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// FluidSynth opened with dlopen on first use instead of linked: the library
// and the two dozen it needs (PulseAudio, JACK, SDL, libsndfile…) would
// otherwise be loaded with every start of the window, sound or none.

#include <fluidsynth.h>

namespace ladovik::sound {

// FluidSynth's own functions, each with its own declaration's type.
struct FluidSynthLibrary {
#define LADOVIK_FLUID_FUNCTIONS(F)                                                                           \
    F(new_fluid_settings)                                                                                    \
    F(delete_fluid_settings)                                                                                 \
    F(fluid_settings_setnum)                                                                                 \
    F(fluid_settings_setint)                                                                                 \
    F(fluid_settings_setstr)                                                                                 \
    F(new_fluid_synth)                                                                                       \
    F(delete_fluid_synth)                                                                                    \
    F(fluid_synth_sfload)                                                                                    \
    F(fluid_synth_program_change)                                                                            \
    F(fluid_synth_noteon)                                                                                    \
    F(fluid_synth_noteoff)                                                                                   \
    F(fluid_synth_all_sounds_off)                                                                            \
    F(fluid_synth_write_float)                                                                               \
    F(new_fluid_audio_driver2)                                                                               \
    F(delete_fluid_audio_driver)                                                                             \
    F(fluid_set_log_function)
#define LADOVIK_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    LADOVIK_FLUID_FUNCTIONS(LADOVIK_FLUID_POINTER)
#undef LADOVIK_FLUID_POINTER
};

// The library, opened on the first call (from any thread) and kept; nullptr
// when it cannot be opened or lacks a function.
const FluidSynthLibrary* FluidSynth();

// Whether FluidSynth is in the process at all, opened by us or anyone.
bool FluidSynthInProcess();

} // namespace ladovik::sound
