#pragma once

#include "chord_state.h"

#include <stdexcept>
#include <string>

namespace ladovik {

inline constexpr const char* ResultFileName = "Resul.txt";

// A failed save. what() is the text the user is shown: "File access denied"
// or "I/O error N" with the system's error number.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int errorNumber);
    int ErrorNumber() const { return errorNumber_; }

private:
    int errorNumber_;
};

// The bytes of the result file: a header, a line of one space, the twelve
// rows in note order, each line ended by CR LF.
std::string ResultFileContent(const ChordState& state);

// Replaces the file as a whole: it ends up either as it was or with the new
// content, never half written. A symbolic link stays and its target is
// written; an existing file keeps its permissions. Throws InOutError.
void SaveResults(const ChordState& state, const std::string& fileName = ResultFileName);

} // namespace ladovik
