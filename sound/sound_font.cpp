// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "sound_font.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace ladovik::sound {

// Picks the SoundFont for the synthesizer: one function lists the paths to try, the other returns
// the first usable one. An empty LADOVIK_SOUNDFONT counts as unset, while a wrong path in it
// leaves no font at all, as nothing is added behind it.
std::vector<std::filesystem::path> SoundFontCandidates() {
    if (const char* chosen = std::getenv("LADOVIK_SOUNDFONT"); chosen != nullptr && *chosen != '\0') {
        return {chosen};
    }
    return {
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", // fluid-soundfont-gm
        "/usr/share/sounds/sf2/TimGM6mb.sf2",   // timgm6mb-soundfont
        "/usr/share/sounds/sf2/default-GM.sf2", // whichever the alternatives chose
    };
}

std::optional<std::filesystem::path> FindSoundFont(std::span<const std::filesystem::path> candidates) {
    for (const auto& candidate : candidates) {
        std::error_code error;
        // The error_code overload makes a missing path a plain false instead of an exception.
        if (std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), R_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace ladovik::sound
