// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

class QDialog;
class QSize;
class QString;
class QWidget;

// What the help, the about and the capo window share: a dialog border with only
// a close box, and a close that hides.
namespace ladovik::secondary_window {

// Names the window and gives it its caption, its border with only a close box,
// the button face, and a close that hides without ending the program: for a
// window whose layout sets its size.
void SetUpFrame(QDialog* window, const char* name, const QString& caption);

// SetUpFrame, then the client size, kept fixed; it opens centred on the screen.
void SetUp(QDialog* window, const char* name, const QString& caption, QSize clientSize);

} // namespace ladovik::secondary_window
