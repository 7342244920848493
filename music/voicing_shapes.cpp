// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "voicing_shapes.h"

#include <array>

namespace ladovik::music {
namespace {

// E A D G H E. The 24 triads as the capo window draws them (fingering.cpp),
// then the open sevenths, sixths, sus chords and slash chords of any songbook.
constexpr auto Guitar = std::to_array<KnownShape>({
    {"A", "x02220"},      {"B", "x13331"},      {"H", "x24442"},     {"C", "x32010"},
    {"C#", "x46664"},     {"D", "xx0232"},      {"D#", "x68886"},    {"E", "022100"},
    {"F", "133211"},      {"F#", "244322"},     {"G", "320003"},     {"G#", "466544"},
    {"Am", "x02210"},     {"Bm", "x13321"},     {"Hm", "x24432"},    {"Cm", "x35543"},
    {"C#m", "x46654"},    {"Dm", "xx0231"},     {"D#m", "x68876"},   {"Em", "022000"},
    {"Fm", "133111"},     {"F#m", "244222"},    {"Gm", "355333"},    {"G#m", "466444"},
    {"A7", "x02020"},     {"H7", "x21202"},     {"C7", "x32310"},    {"D7", "xx0212"},
    {"E7", "020100"},     {"F7", "131211"},     {"G7", "320001"},    {"B7", "x13131"},
    {"Am7", "x02010"},    {"Hm7", "x20202"},    {"Dm7", "xx0211"},   {"Em7", "022030"},
    {"Em7", "020000"},    {"F#m7", "242222"},   {"Amaj7", "x02120"}, {"Cmaj7", "x32000"},
    {"Dmaj7", "xx0222"},  {"Emaj7", "021100"},  {"Fmaj7", "xx3210"}, {"Gmaj7", "320002"},
    {"A6", "x02222"},     {"C6", "x32210"},     {"D6", "xx0202"},    {"E6", "022120"},
    {"Am6", "x02212"},    {"Dm6", "xx0201"},    {"Asus2", "x02200"}, {"Dsus2", "xx0230"},
    {"Asus4", "x02230"},  {"Dsus4", "xx0233"},  {"Esus4", "022200"}, {"Cadd9", "x32030"},
    {"A7sus4", "x02030"}, {"E7sus4", "020200"}, {"Hm7b5", "x2323x"}, {"F#m7b5", "2x221x"},
    {"Edim7", "xx2323"},  {"C/E", "032010"},    {"C/G", "332010"},   {"D/F#", "200232"},
    {"G/H", "x20003"},    {"Am/G", "3x2210"},   {"Am/C", "x32210"},  {"E5", "022xxx"},
    {"A5", "x022xx"},     {"F", "xx3211"},
});

// D A D G H E: the shapes that take the low D.
constexpr auto DropD = std::to_array<KnownShape>({
    {"D", "000232"},
    {"Dm", "000231"},
    {"D7", "000212"},
    {"Dmaj7", "000222"},
    {"Dsus2", "000230"},
    {"Dsus4", "000233"},
    {"D5", "000xxx"},
    {"G", "520003"},
    {"Em", "222000"},
    {"E", "222100"},
    {"Gm", "555333"},
});

// D G H D G H D, open G. The open strings are G major; one finger across all
// seven moves it up the neck. The minor and seventh shapes change only what
// the tuning asks: E on the D strings, G sharp on the G strings.
constexpr auto SevenString = std::to_array<KnownShape>({
    {"G", "0000000"},
    {"A", "2222222"},
    {"C", "5555555"},
    {"Em", "2002002"},
    {"E7", "2100100"},
    {"Dm", "0233230"},
});

// G C E A, re-entrant.
constexpr auto Ukulele = std::to_array<KnownShape>({
    {"C", "0003"},     {"Cm", "0333"},    {"C7", "0001"},    {"Cmaj7", "0002"}, {"D", "2220"},
    {"Dm", "2210"},    {"D7", "2223"},    {"Dm7", "2213"},   {"E", "4442"},     {"Em", "0432"},
    {"E7", "1202"},    {"Em7", "0202"},   {"F", "2010"},     {"Fm", "1013"},    {"F7", "2313"},
    {"G", "0232"},     {"Gm", "0231"},    {"G7", "0212"},    {"Gmaj7", "0222"}, {"A", "2100"},
    {"Am", "2000"},    {"A7", "0100"},    {"Am7", "0000"},   {"H", "4322"},     {"Hm", "4222"},
    {"H7", "2322"},    {"B", "3211"},     {"Bm", "3111"},    {"C#", "1114"},    {"F#m", "2120"},
    {"Csus4", "0013"}, {"Dsus4", "0230"}, {"Gsus4", "0233"}, {"Asus4", "2200"}, {"Csus2", "0233"},
    {"C6", "0000"},
});

} // namespace

std::span<const KnownShape> KnownShapes(InstrumentKind kind) {
    switch (kind) {
    case InstrumentKind::Guitar:
        return Guitar;
    case InstrumentKind::DropD:
        return DropD;
    case InstrumentKind::SevenString:
        return SevenString;
    case InstrumentKind::Ukulele:
        return Ukulele;
    }
    return {};
}

} // namespace ladovik::music
