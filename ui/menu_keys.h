// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QChar>

class QMainWindow;
class QWidget;

// The menu bar from the keyboard as the desktop's other programs have it: F10
// opens the first menu, and a Cyrillic access key, of a menu or of a command in
// it, works in a Latin layout too, by the key it lies on.
namespace ladovik::menu_keys {

// The Latin character on the key that carries `cyrillic` in the Russian
// layout (ЙЦУКЕН over QWERTY): 'v' for 'м'; a null character for any other.
QChar LatinOnSameKey(QChar cyrillic);

// Adds both to the window's menu bar, for the menus it has by now.
void Install(QMainWindow* window);

// The access keys of the window's buttons and of its labels' buddies, as they
// stand by now, in a Latin layout too, by the key they lie on.
void AddLatinAccessKeys(QWidget* window);

} // namespace ladovik::menu_keys
