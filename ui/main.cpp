// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "startup.h"

int main(int argc, char* argv[]) {
    return RunLadovik(argc, argv);
}
