// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "menu_keys.h"

#include "application.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <functional>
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

// The Russian letter on the key that carries `latin` in a Latin layout.
QChar RussianOnSameKey(QChar latin) {
    const std::string_view keys(LatinKeys);
    const std::size_t at = keys.find(static_cast<char>(latin.toLower().toLatin1()));
    return latin.unicode() > 0x7f || at == std::string_view::npos ? QChar() : QChar(RussianKeys[at]);
}

bool HasAccessKey(const QMenu* menu, QChar letter) {
    const QKeySequence key(Qt::ALT | letter.toUpper().unicode());
    for (const QAction* action : menu->actions()) {
        if (action->isVisible() && QKeySequence::mnemonic(action->text()) == key) {
            return true;
        }
    }
    return false;
}

// In an open menu a command's Russian access key is the letter alone; in a
// Latin layout the same key gives a Latin letter, which is passed on as the
// Russian one unless a command has the Latin letter for its own.
class LatinAccessKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* menu = static_cast<QMenu*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1 ||
            (key->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier)) != Qt::NoModifier) {
            return false;
        }
        const QChar russian = RussianOnSameKey(text[0]);
        if (russian.isNull() || HasAccessKey(menu, text[0]) || !HasAccessKey(menu, russian)) {
            return false;
        }
        QKeyEvent asRussian(QEvent::KeyPress, Qt::Key(russian.toUpper().unicode()), key->modifiers(),
                            QString(russian));
        QCoreApplication::sendEvent(menu, &asRussian);
        return true;
    }
};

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
    Application::ConnectGuarded(f10, &QShortcut::activated, bar, [bar] {
        if (QMenu* menu = FirstMenu(bar)) {
            OpenMenu(bar, menu);
        }
    });

    // A menu whose access key is a Russian letter opens by that key in a
    // Latin layout too, beside Qt's own shortcut for the letter; so do the
    // commands in it.
    auto* commandKeys = new LatinAccessKeys(window);
    for (QAction* item : bar->actions()) {
        QMenu* menu = item->menu();
        if (menu) {
            menu->installEventFilter(commandKeys);
        }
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
        Application::ConnectGuarded(shortcut, &QShortcut::activated, bar, [bar, menu] {
            if (menu->menuAction()->isVisible() && menu->menuAction()->isEnabled()) {
                OpenMenu(bar, menu);
            }
        });
    }
}

void AddLatinAccessKeys(QWidget* window) {
    const auto accessKey = [](const QString& text) {
        const qsizetype amp = text.indexOf(u'&');
        return amp >= 0 && amp + 1 < text.size() ? ladovik::menu_keys::LatinOnSameKey(text[amp + 1])
                                                 : QChar();
    };
    const auto add = [window](QChar latin, const std::function<void()>& act) {
        if (latin.isNull()) {
            return;
        }
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+") + latin), window);
        Application::ConnectGuarded(shortcut, &QShortcut::activated, window, act);
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        add(accessKey(button->text()), [button] {
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
        });
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (QWidget* buddy = label->buddy()) {
            add(accessKey(label->text()), [buddy] { buddy->setFocus(Qt::ShortcutFocusReason); });
        }
    }
}

} // namespace ladovik::menu_keys
