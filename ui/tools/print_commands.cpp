// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "print_commands.h"

#include "application.h"
#include "page_output.h"
#include "rows_page.h"
#include "run_events.h"

#include "messages.h"

#include <QAction>
#include <QMenu>

namespace {

// Keeps the page of the last successful run, read as it ends.
class PrintCommands : public QObject {
public:
    // The window is the QObject parent, so this object is destroyed with it. The state is held by
    // reference and must outlive this object.
    explicit PrintCommands(const ladovik::ToolHost& host)
        : QObject(host.window), window_(host.window), state_(*host.state) {
        QMenu* menu = host.serviceMenu;
        menu->addSeparator();
        print_ = menu->addAction(QStringLiteral("Пе&чать…"));
        print_->setObjectName("PrintCommand");
        print_->setShortcut(QKeySequence::Print);
        pdf_ = menu->addAction(QStringLiteral("&Сохранить PDF…"));
        pdf_->setObjectName("PdfCommand");
        // The rows' own menu too: the page shows what that menu copies.
        host.rowsMenu->addSeparator();
        // Both menus share the same two actions, so enabling one in Executed changes it in both
        // places. They start disabled because `content_` is still empty.
        for (QAction* action : {print_, pdf_}) {
            action->setEnabled(false);
            host.rowsMenu->addAction(action);
        }
        Application::ConnectGuarded(host.events, &ladovik::RunEvents::executed, this,
                                    &PrintCommands::Executed);
        // Painter() is called at the moment of the click, so the page is that of the latest run
        // then.
        Application::ConnectGuarded(print_, &QAction::triggered, this, [this] {
            ladovik::page_output::Print(window_, QString::fromUtf8(ladovik::messages::WindowTitle),
                                        Painter());
        });
        Application::ConnectGuarded(pdf_, &QAction::triggered, this, [this] {
            ladovik::page_output::SavePdf(window_, QStringLiteral("Аккорды.pdf"),
                                          QString::fromUtf8(ladovik::messages::WindowTitle), Painter());
        });
    }

private:
    void Executed() {
        // The text is copied out of the state here, so what the state holds later does not reach
        // the page until the next run. The content is set before the actions are enabled, and they
        // stay enabled afterwards.
        content_ = ladovik::rows_page::FromState(state_);
        print_->setEnabled(true);
        pdf_->setEnabled(true);
    }

    ladovik::page_output::PagePainter Painter() const {
        // Captures a copy of the content rather than `this`, so the painter does not depend on
        // this object, and a run that replaces `content_` leaves a page already handed over as it
        // was.
        return [content = content_](QPainter& painter, const QRectF& page) {
            ladovik::rows_page::Paint(painter, page, content);
        };
    }

    QWidget* window_;
    const ladovik::ChordState& state_;
    QAction* print_ = nullptr;
    QAction* pdf_ = nullptr;
    ladovik::rows_page::Content content_;
};

} // namespace

void ladovik::AddPrintCommands(const ToolHost& host) {
    // Not deleted here: the constructor gives it to the window, which owns it from then on.
    new PrintCommands(host);
}
