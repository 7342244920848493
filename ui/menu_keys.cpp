// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "menu_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <string_view>

namespace ladovik::menu_keys {

namespace {

// The letters of the Russian layout, key by key, and what a Latin layout has there.
const char16_t* const RussianKeys = u"йцукенгшщзхъфывапролджэячсмитьбюё";
const char* const LatinKeys = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`";

// Opens a menu of the bar as its access key does, with its first command lit.
void OpenMenu(QMenuBar* bar, QMenu* menu) {
    bar->setActiveAction(menu->menuAction());
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            menu->setActiveAction(action);
            break;
        }
    }
}

QMenu* FirstMenu(QMenuBar* bar) {
    for (QAction* action : bar->actions()) {
        if (action->isVisible() && action->isEnabled() && action->menu()) {
            return action->menu();
        }
    }
    return nullptr;
}

} // namespace

QChar LatinOnSameKey(QChar cyrillic) {
    const std::u16string_view keys(RussianKeys);
    const std::size_t at = keys.find(cyrillic.toLower().unicode());
    return at == std::u16string_view::npos ? QChar() : QChar::fromLatin1(LatinKeys[at]);
}

void Install(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setObjectName("MenuBarKey");
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (QMenu* menu = FirstMenu(bar)) {
            OpenMenu(bar, menu);
        }
    });

    // A menu whose access key is a Russian letter opens by that key in a
    // Latin layout too, beside Qt's own shortcut for the letter.
    for (QAction* item : bar->actions()) {
        QMenu* menu = item->menu();
        const QString title = item->text();
        const qsizetype amp = title.indexOf('&');
        if (!menu || amp < 0 || amp + 1 >= title.size()) {
            continue;
        }
        const QChar latin = LatinOnSameKey(title[amp + 1]);
        if (latin.isNull()) {
            continue;
        }
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | latin.toUpper().unicode()), window);
        shortcut->setObjectName(menu->objectName() + "LatinKey");
        QObject::connect(shortcut, &QShortcut::activated, bar, [bar, menu] {
            if (menu->menuAction()->isVisible() && menu->menuAction()->isEnabled()) {
                OpenMenu(bar, menu);
            }
        });
    }
}

} // namespace ladovik::menu_keys
