// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»
// The floor for ladovik-cli's start: the least a C++ program that talks to
// the user does, taking the user's locale and printing through iostream.
#include <clocale>
#include <iostream>

int main() {
    std::setlocale(LC_ALL, "");
    std::cout << "A: Am/Dm/E\n";
    return std::cout.good() ? 0 : 1;
}
