// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "capo_command.h"

#include "application.h"
#include "capo_window.h"
#include "form1.h"
#include "window_style.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

// The progression of the last successful run, kept when it ends.
class CapoCommand : public QObject {
public:
    explicit CapoCommand(TForm1& form) : QObject(&form), form_(form) {
        action_ = form.ServiceMenu()->addAction(QStringLiteral("&Каподастр…"));
        action_->setObjectName("CapoCommand");
        action_->setEnabled(false);
        connect(&form, &TForm1::executed, this, [this] { Executed(); });
        Application::ConnectGuarded(action_, &QAction::triggered, this, &CapoCommand::Open);
    }

private:
    void Executed() {
        sounding_ = form_.State().Chords;
        action_->setEnabled(true);
        if (window_) {
            window_->ShowProgression(sounding_);
        }
    }

    // Made on first use, so the program starts as fast as before.
    void Open() {
        if (!window_) {
            window_ = new CapoWindow(&form_);
            window_->ShowProgression(sounding_);
        }
        ladovik::window_style::BringUp(window_);
    }

    TForm1& form_;
    QAction* action_ = nullptr;
    ladovik::music::Progression sounding_;
    QPointer<CapoWindow> window_;
};

} // namespace

void ladovik::AddCapoCommand(TForm1& form) {
    new CapoCommand(form);
}
