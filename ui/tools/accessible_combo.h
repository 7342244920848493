// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// Drop-down lists that a screen reader announces by their label. Qt on Linux
// gives a combo box's current value as its accessible name, so Orca reads
// «Гитара, список» and never says what is chosen there; this interface gives
// the name the control was given (or its label's text), and the value apart.
namespace ladovik::accessible_combo {

// Once per process, before the first combo box is asked about; later calls do nothing.
void Install();

} // namespace ladovik::accessible_combo
