#include "chord_list.h"

namespace ladovik {

void SplitChordList(ChordState& state, std::string_view line) {
    state.ChordCount = 0;
    if (line.size() > static_cast<std::size_t>(MaxLineLength)) {
        return;
    }
    // The first "." ends the line; the end of the text acts as one more.
    const std::string_view scanned = line.substr(0, line.find('.'));
    std::size_t start = 0;
    while (state.ChordCount < ChordListCapacity) {
        const std::size_t slash = scanned.find('/', start);
        ++state.ChordCount;
        state.ChordList[state.ChordCount].assign(scanned.substr(start, slash - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
}

} // namespace ladovik
