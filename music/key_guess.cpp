// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "key_guess.h"

#include <cstddef>

namespace ladovik::music {
namespace {

// What each part of the evidence weighs. The notes set the field: a key whose
// scale lacks a note the song keeps playing is out of the running however the
// song ends. Among the keys they leave, the ends, the cadences and how often a
// chord comes back name the tonic; the last chord speaks louder than the first,
// since a song may start on another degree but rarely ends away from home.
constexpr double NotesWeight = 16;
constexpr double ReturnsWeight = 4;
constexpr double FirstWeight = 2;
constexpr double LastWeight = 3;
constexpr double CadencesWeight = 3;
// A minor key with no cadence of its own has only its ends against its relative major.
constexpr double MinorWithoutCadence = 1;

// Cadences by what they prove: a dominant seventh leaves no doubt, a plain V less, a IV least.
constexpr int DominantSeventhCadence = 3;
constexpr int DominantCadence = 2;
constexpr int PlagalCadence = 1;

constexpr int Fifth = 7;
constexpr int Fourth = 5;

std::size_t Index(int pitch) {
    return static_cast<std::size_t>(pitch);
}
std::size_t Index(Quality quality) {
    return static_cast<std::size_t>(quality);
}
std::size_t Index(Key key) {
    return static_cast<std::size_t>(key.tonic + (key.minor ? PitchClassCount : 0));
}

// The natural minor has the notes of its relative major.
bool InScale(Key key, int pitch) {
    static constexpr std::array<bool, PitchClassCount> Major = {true,  false, true,  false, true,  true,
                                                                false, true,  false, true,  false, true};
    const int major = key.minor ? MovePitch(key.tonic, 3) : key.tonic;
    return Major[Index(MovePitch(pitch, -major))];
}

// The share of a chord's notes that the key's scale holds. A chord that is
// neither major nor minor is judged by its root, whatever else its name says.
double ChordInScale(Key key, int root, Quality quality) {
    if (quality == Quality::Other) {
        return InScale(key, root) ? 1 : 0;
    }
    const int third = quality == Quality::Minor ? 3 : 4;
    int held = 0;
    for (const int interval : {0, third, Fifth}) {
        held += InScale(key, MovePitch(root, interval)) ? 1 : 0;
    }
    return held / 3.0;
}

// C7, C9, C13, C7sus4 with its third left out aside: a major chord with a minor seventh.
bool IsDominant(const ChordSymbol& chord) {
    if (chord.quality != Quality::Major) {
        return false;
    }
    std::string_view suffix = chord.suffix;
    while (suffix.starts_with('(')) {
        suffix.remove_prefix(1);
    }
    return suffix.starts_with('7') || suffix.starts_with('9') || suffix.starts_with("11") ||
           suffix.starts_with("13");
}

} // namespace

void KeyGuess::Add(const ChordSymbol& chord) {
    ++counts_[Index(chord.root)][Index(chord.quality)];
    ++chords_;
    if (chord.bass) {
        const int interval = MovePitch(*chord.bass, -chord.root);
        const int third = chord.quality == Quality::Minor ? 3 : chord.quality == Quality::Major ? 4 : 0;
        if (interval != 0 && interval != third && interval != Fifth) {
            ++basses_[Index(*chord.bass)];
            ++bassCount_;
        }
    }
    const Triad triad{chord.root, chord.quality, IsDominant(chord)};
    dominants_[Index(chord.root)] += triad.dominant ? 1 : 0;
    if (last_ && triad.quality != Quality::Other) {
        const Triad& before = *last_;
        const Key resolved{triad.root, triad.quality == Quality::Minor};
        int weight = 0;
        if (before.quality == Quality::Major && before.root == MovePitch(triad.root, Fifth)) {
            weight = before.dominant ? DominantSeventhCadence : DominantCadence;
            resolvedDominants_[Index(before.root)] += before.dominant ? 1 : 0;
        } else if (before.root == MovePitch(triad.root, Fourth) && before.quality != Quality::Other &&
                   !(before.quality == Quality::Major && resolved.minor) && !triad.dominant) {
            // IV–I, iv–i, and iv–I borrowed from the minor; a seventh chord
            // reached so (Am–E7) is a dominant on its way, not a tonic.
            weight = PlagalCadence;
        }
        cadences_[Index(resolved)] += weight;
        cadenceTotal_ += weight;
    }
    if (!first_) {
        first_ = triad;
    }
    last_ = triad;
}

double KeyGuess::NotesInScale(Key key) const {
    double notes = 0;
    for (int root = 0; root < PitchClassCount; ++root) {
        for (const Quality quality : {Quality::Major, Quality::Minor, Quality::Other}) {
            if (const int count = counts_[Index(root)][Index(quality)]; count != 0) {
                notes += count * ChordInScale(key, root, quality);
            }
        }
    }
    for (int bass = 0; bass < PitchClassCount; ++bass) {
        notes += InScale(key, bass) ? basses_[Index(bass)] : 0;
    }
    return notes / (chords_ + bassCount_);
}

double KeyGuess::Score(Key key) const {
    const Quality tonicQuality = key.minor ? Quality::Minor : Quality::Major;
    // A sus or power chord on the tonic says the tonic but not the mode.
    const auto tonicness = [&](const Triad& triad) {
        if (triad.root != key.tonic) {
            return 0.0;
        }
        return triad.quality == tonicQuality ? 1.0 : triad.quality == Quality::Other ? 0.5 : 0.0;
    };
    const double chords = chords_;
    // Dominant sevenths that went elsewhere, or ended the song, point to their
    // tonic all the same where the song plays that tonic chord.
    int unresolved = 0;
    for (int root = 0; root < PitchClassCount; ++root) {
        unresolved += dominants_[Index(root)] - resolvedDominants_[Index(root)];
    }
    const int dominant = MovePitch(key.tonic, Fifth);
    const int pointing = counts_[Index(key.tonic)][Index(tonicQuality)] != 0
                             ? dominants_[Index(dominant)] - resolvedDominants_[Index(dominant)]
                             : 0;
    const int cadences = cadences_[Index(key)] + DominantCadence * pointing;
    const int cadenceTotal = cadenceTotal_ + DominantCadence * unresolved;
    double score = NotesWeight * NotesInScale(key) +
                   ReturnsWeight * counts_[Index(key.tonic)][Index(tonicQuality)] / chords +
                   FirstWeight * tonicness(*first_) + LastWeight * tonicness(*last_);
    if (cadenceTotal != 0) {
        score += CadencesWeight * cadences / cadenceTotal;
    }
    if (key.minor && cadences == 0) {
        score -= MinorWithoutCadence;
    }
    return score;
}

std::optional<Key> KeyGuess::Guess() const {
    if (!first_) {
        return std::nullopt;
    }
    std::optional<Key> best;
    double bestScore = 0;
    // Major keys first, so that a tie goes to the major one.
    for (const bool minor : {false, true}) {
        for (int tonic = 0; tonic < PitchClassCount; ++tonic) {
            const Key key{tonic, minor};
            const double score = Score(key);
            if (!best || score > bestScore + 1e-9) {
                bestScore = score;
                best = key;
            }
        }
    }
    return best;
}

double KeyGuess::Confidence() const {
    const auto key = Guess();
    return key ? Score(*key) : 0;
}

} // namespace ladovik::music
