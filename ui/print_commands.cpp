// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "print_commands.h"

#include "application.h"
#include "form1.h"
#include "page_output.h"
#include "rows_page.h"

#include <QAction>
#include <QMenu>

namespace {

// Offers printing and PDF output of the last successful run from two menus. PrintCommands copies
// the page content out of the form's state on every executed signal, and both commands paint from
// that copy instead of reading the form again.
const char* const PageTitle = "Транспонирование аккордов";

// Keeps the page of the last successful run, read as it ends.
class PrintCommands : public QObject {
public:
    explicit PrintCommands(TForm1& form) : QObject(&form), form_(form) {
        QMenu* menu = form.ServiceMenu();
        menu->addSeparator();
        print_ = menu->addAction(QStringLiteral("Пе&чать…"));
        print_->setObjectName("PrintCommand");
        print_->setShortcut(QKeySequence::Print);
        pdf_ = menu->addAction(QStringLiteral("&Сохранить PDF…"));
        pdf_->setObjectName("PdfCommand");
        // The rows' own menu too: the page shows what that menu copies.
        form.RowsMenu()->addSeparator();
        // Both menus hold the same two actions, so enabling or disabling one takes effect in both
        // places.
        for (QAction* action : {print_, pdf_}) {
            action->setEnabled(false);
            form.RowsMenu()->addAction(action);
        }
        connect(&form, &TForm1::executed, this, [this] { Executed(); });
        Application::ConnectGuarded(print_, &QAction::triggered, this, [this] {
            ladovik::page_output::Print(&form_, QString::fromUtf8(PageTitle), Painter());
        });
        Application::ConnectGuarded(pdf_, &QAction::triggered, this, [this] {
            ladovik::page_output::SavePdf(&form_, QStringLiteral("Аккорды.pdf"), QString::fromUtf8(PageTitle),
                                          Painter());
        });
    }

private:
    void Executed() {
        // Read before the actions are enabled, so that neither command can run while the content
        // is still empty.
        content_ = ladovik::rows_page::FromState(form_.State());
        print_->setEnabled(true);
        pdf_->setEnabled(true);
    }

    // The lambda holds its own copy of the content, so the page stays as it was when the command
    // was chosen, even if content_ is replaced before painting.
    ladovik::page_output::PagePainter Painter() const {
        return [content = content_](QPainter& painter, const QRectF& page) {
            ladovik::rows_page::Paint(painter, page, content);
        };
    }

    TForm1& form_;
    QAction* print_ = nullptr;
    QAction* pdf_ = nullptr;
    ladovik::rows_page::Content content_;
};

} // namespace

void ladovik::AddPrintCommands(TForm1& form) {
    // The form is the parent and deletes the object, so the pointer is not kept.
    new PrintCommands(form);
}
