// Any bytes as the input line: the core never crashes, and an accepted line
// gives twelve rows made only of table names, one per entry.
#include "core/chord_list.h"
#include "core/transpose.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ladovik::ChordState state = [] {
        ladovik::ChordState filled;
        ladovik::FillChordTables(filled);
        return filled;
    }();
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const ladovik::NoteTable before = state.ResultRows;

    ladovik::SplitChordList(state, line);
    Check(state.ChordCount >= 0 && state.ChordCount <= ladovik::ChordListCapacity);
    if (ladovik::TransposeAll(state) != ladovik::TransposeResult::Success) {
        Check(state.ResultRows == before);
        return 0;
    }

    Check(size <= static_cast<std::size_t>(ladovik::MaxLineLength));
    std::set<std::string> names(state.MajorChords.begin(), state.MajorChords.end());
    names.insert(state.MinorChords.begin(), state.MinorChords.end());
    for (const std::string& row : state.ResultRows) {
        int chords = 0;
        std::size_t start = 0;
        for (;;) {
            const std::size_t slash = row.find('/', start);
            Check(names.count(row.substr(start, slash - start)) == 1);
            ++chords;
            if (slash == std::string::npos) {
                break;
            }
            start = slash + 1;
        }
        Check(chords == state.ChordCount);
    }
    return 0;
}
