// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace ladovik::sound {

// Where a General MIDI SoundFont may be: LADOVIK_SOUNDFONT when it is set
// (and then only that), else the files Debian's SoundFont packages install,
// the larger and better first.
std::vector<std::filesystem::path> SoundFontCandidates();

// The first of `candidates` that is a regular file one can read.
std::optional<std::filesystem::path> FindSoundFont(std::span<const std::filesystem::path> candidates);

} // namespace ladovik::sound
