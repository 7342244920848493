// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

class QDialog;
class QSize;
class QString;
class QWidget;

// What the help and the about window share: a fixed dialog border with only a
// close box, and a close that hides.
namespace ladovik::secondary_window {

// Names the window and gives it its caption, border and client size; it opens
// centred on the screen.
void SetUp(QDialog* window, const char* name, const QString& caption, QSize clientSize);

} // namespace ladovik::secondary_window
