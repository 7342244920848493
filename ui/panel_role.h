// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

class QFrame;

namespace ladovik::panel_role {

// A bevelled frame that groups controls inside a window: a screen reader would
// otherwise hear Qt's "frame", the role of a whole top-level window; this
// makes it a panel (a grouping). Called before anything (a name given, say)
// asks for the frame's interface, which Qt keeps once made.
void ShowAsPanel(QFrame* frame);

} // namespace ladovik::panel_role
