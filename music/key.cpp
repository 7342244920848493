// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "key.h"

namespace ladovik::music {

bool WrittenWithFlats(Key key) {
    // A minor key is written as its relative major, three semitones up.
    const int major = key.minor ? MovePitch(key.tonic, 3) : key.tonic;
    switch (major) {
    case 5:  // F
    case 10: // Bb
    case 3:  // Eb
    case 8:  // Ab
    case 1:  // Db
        return true;
    default:
        return false;
    }
}

} // namespace ladovik::music
