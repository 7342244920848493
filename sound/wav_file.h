// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace ladovik::sound {

// A 16-bit PCM WAV file of interleaved stereo frames, each sample clipped to ±1.
std::string WavBytes(std::span<const float> stereoFrames, int sampleRate);

// Writes the bytes as a whole new file beside the old one, which takes the
// name only when complete: a failed write leaves the earlier file as it was and
// no temporary file behind. A device or a FIFO is written directly. The
// system's reason on failure, std::nullopt when written.
std::optional<std::string> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace ladovik::sound
