// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// The texts about sound a user sees, shared by the window and ladovik-cli.
namespace ladovik::sound::messages {

inline constexpr const char* NoDevice = "нет звукового устройства, звука не будет";
inline constexpr const char* NoSoundFont =
    "не найден звуковой банк General MIDI (пакет timgm6mb-soundfont или fluid-soundfont-gm)";
inline constexpr const char* NoSynthesizer = "не открывается библиотека FluidSynth (пакет libfluidsynth3)";
inline constexpr const char* NoDeviceHint = "Звук недоступен: нет звукового устройства.";
inline constexpr const char* NoSoundFontHint =
    "Звук недоступен: установите пакет timgm6mb-soundfont или fluid-soundfont-gm.";
inline constexpr const char* NoSynthesizerHint =
    "Звук недоступен: нет библиотеки FluidSynth (пакет libfluidsynth3).";
// %1 is the chord's name, as its diagram writes it.
inline constexpr const char* NoShapeHint = "Не сыграть %1: на этом инструменте аппликатуры нет.";

} // namespace ladovik::sound::messages
