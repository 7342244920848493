// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "pitch.h"

namespace ladovik::music {

struct Key {
    int tonic = 0;
    bool minor = false;

    friend bool operator==(const Key&, const Key&) = default;
};

// Whether the key signature has flats: F, Bb, Eb, Ab, Db major and D, G, C, F, Bb minor.
// F sharp major and D sharp minor, six of either way, go with sharps.
bool WrittenWithFlats(Key key);

} // namespace ladovik::music
