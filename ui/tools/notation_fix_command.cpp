// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "notation_fix_command.h"

#include "application.h"
#include "hint_line.h"
#include "run_events.h"

#include "chord_state.h"
#include "notation_fix.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

namespace {

const char* const Caption = "&Исправить запись";
const char* const Changed = "Исправлено: %1.";
const char* const NothingToMend = "Исправлять нечего: запись уже в нотации программы.";
const char* const NotRead = "Не прочитано, оставлено как есть: %1.";
const char* const TooLong = "Исправленная строка длиннее %1 символов; строка оставлена как была.";
const char* const WouldMend = "«%1» (%2) поправит: %3.";

using ladovik::music::MendedLine;

QString Changes(const MendedLine& mended) {
    QStringList changes;
    for (const auto& change : mended.changes) {
        changes << QString::fromStdString(ladovik::music::DescribeChange(change));
    }
    return changes.join(QStringLiteral(", "));
}

QString Unread(const MendedLine& mended) {
    QStringList unread;
    for (const auto& entry : mended.unread) {
        unread << QString::fromStdString(entry);
    }
    return unread.join(QStringLiteral(", "));
}

// Measures the mended line, which can be longer than what was typed.
bool FitsTheLine(const MendedLine& mended) {
    return ladovik::music::CharacterCount(mended.line) <= static_cast<std::size_t>(ladovik::MaxLineLength);
}

// The input line's own right-click menu (Qt's, in Russian) ends with the command.
class InputLineMenu : public QObject {
public:
    // The line edit is the parent, so the filter lives no longer than the field it watches.
    InputLineMenu(QLineEdit* input, QAction* mend) : QObject(input), mend_(mend) {
        input->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) {
            return false;
        }
        auto* input = static_cast<QLineEdit*>(watched);
        QMenu* menu = input->createStandardContextMenu();
        menu->setObjectName("InputLineMenu");
        // popup returns at once, so the menu has to delete itself when it closes. Adding mend_ to
        // it does not hand over ownership, so the action survives.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(mend_);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Eats the event; otherwise the line edit would open its standard menu as well.
        return true;
    }

private:
    QAction* mend_;
};

void Mend(QLineEdit* input, HintLine* hint) {
    const MendedLine mended = ladovik::music::MendNotation(input->text().toStdString());
    // Checked before the field is touched, so a refusal leaves text and undo history as they were.
    if (!FitsTheLine(mended)) {
        hint->Show(QString::fromUtf8(TooLong).arg(ladovik::MaxLineLength));
        return;
    }
    const QString line = QString::fromStdString(mended.line);
    // Skipped for an equal line, so that no empty step enters the undo history.
    if (line != input->text()) {
        // Through the editor, so Ctrl+Z brings the typed line back.
        input->selectAll();
        input->insert(line);
    }
    // Both messages can appear together: part of a line may be mended and another part left
    // unread. Only with neither does the hint say there was nothing to do.
    QStringList said;
    if (!mended.changes.empty()) {
        said << QString::fromUtf8(Changed).arg(Changes(mended));
    }
    if (!mended.unread.empty()) {
        said << QString::fromUtf8(NotRead).arg(Unread(mended));
    }
    hint->Show(said.isEmpty() ? QString::fromUtf8(NothingToMend) : said.join(' '));
}

} // namespace

void ladovik::AddNotationFixCommand(const ToolHost& host) {
    QLineEdit* input = host.input;
    HintLine* hint = host.hint;
    QAction* mend = host.serviceMenu->addAction(QString::fromUtf8(Caption));
    mend->setObjectName("MendNotation");
    mend->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    mend->setShortcutContext(Qt::WindowShortcut);
    // Off until the first run starts; nothing here turns it off again afterwards.
    mend->setEnabled(false);
    Application::ConnectGuarded(host.events, &ladovik::RunEvents::started, mend,
                                [mend] { mend->setEnabled(true); });
    Application::ConnectGuarded(mend, &QAction::triggered, host.window, [input, hint] { Mend(input, hint); });
    new InputLineMenu(input, mend);

    Application::ConnectGuarded(host.events, &ladovik::RunEvents::refused, host.window, [input, hint, mend] {
        // Mends a copy of the text only to see what would change, and the field stays as typed. If
        // nothing would change, or the result is too long for Mend to accept, no hint is given.
        const MendedLine mended = ladovik::music::MendNotation(input->text().toStdString());
        if (!mended.changes.empty() && FitsTheLine(mended)) {
            const QString key = mend->shortcut().toString(QKeySequence::NativeText);
            // text() returns a copy, so the action keeps its mnemonic while the hint shows
            // "Исправить запись". The three values go in through one arg call, so a "%2" inside
            // one of them is not taken for a placeholder.
            hint->Show(QString::fromUtf8(WouldMend).arg(mend->text().remove('&'), key, Changes(mended)));
        }
    });
}
