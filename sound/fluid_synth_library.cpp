// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "fluid_synth_library.h"

#include <dlfcn.h>

namespace ladovik::sound {

namespace {

// The soname Debian's libfluidsynth3 installs, the one the headers are for.
constexpr const char* SoName = "libfluidsynth.so.3";

const FluidSynthLibrary* Open() {
    void* handle = ::dlopen(SoName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    static FluidSynthLibrary library;
    bool complete = true;
#define LADOVIK_FLUID_RESOLVE(name)                                                                          \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, #name));                         \
    complete = complete && library.name != nullptr;
    LADOVIK_FLUID_FUNCTIONS(LADOVIK_FLUID_RESOLVE)
#undef LADOVIK_FLUID_RESOLVE
    // Kept open: the synthesizers made from it live until the process ends.
    return complete ? &library : nullptr;
}

} // namespace

const FluidSynthLibrary* FluidSynth() {
    static const FluidSynthLibrary* const library = Open();
    return library;
}

bool FluidSynthInProcess() {
    void* handle = ::dlopen(SoName, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    ::dlclose(handle);
    return true;
}

} // namespace ladovik::sound
