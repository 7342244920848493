// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "capo_command.h"

#include "application.h"
#include "capo_window.h"
#include "run_events.h"
#include "window_style.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

// Made on first use, so the program starts as fast as before; placed once, so a
// window the user has moved comes back where it was left. Filled before it is
// sized: the rows, the notes and the diagrams decide how tall it opens.
template <typename Fill> CapoWindow* CapoWindowOf(QWidget* owner, Fill fill) {
    if (auto* window = owner->findChild<CapoWindow*>("CapoWindow", Qt::FindDirectChildrenOnly)) {
        fill(window);
        return window;
    }
    auto* window = new CapoWindow(owner);
    fill(window);
    window->resize(window->WholeSize());
    ladovik::window_style::PlaceBeside(window, owner->window());
    return window;
}

// The progression of the last successful run, kept when it ends.
class CapoCommand : public QObject {
public:
    explicit CapoCommand(const ladovik::ToolHost& host)
        : QObject(host.window), owner_(host.window), state_(*host.state) {
        action_ = host.serviceMenu->addAction(QStringLiteral("&Каподастр…"));
        action_->setObjectName("CapoCommand");
        action_->setEnabled(false);
        Application::ConnectGuarded(host.events, &ladovik::RunEvents::executed, this, &CapoCommand::Executed);
        Application::ConnectGuarded(action_, &QAction::triggered, this, &CapoCommand::Open);
    }

private:
    void Executed() {
        sounding_ = state_.Chords;
        action_->setEnabled(true);
        if (window_) {
            window_->ShowProgression(sounding_);
        }
    }

    void Open() {
        if (!window_) {
            window_ =
                CapoWindowOf(owner_, [this](CapoWindow* window) { window->ShowProgression(sounding_); });
        }
        ladovik::window_style::BringUp(window_);
    }

    QWidget* owner_;
    const ladovik::ChordState& state_;
    QAction* action_ = nullptr;
    ladovik::music::Progression sounding_;
    QPointer<CapoWindow> window_;
};

} // namespace

void ladovik::AddCapoCommand(const ToolHost& host) {
    new CapoCommand(host);
}

CapoWindow* ladovik::OpenCapoWindow(QWidget* owner, const std::vector<ladovik::music::ChordSymbol>& chords,
                                    ladovik::music::Spelling spelling) {
    CapoWindow* window =
        CapoWindowOf(owner, [&chords, spelling](CapoWindow* made) { made->ShowChords(chords, spelling); });
    ladovik::window_style::BringUp(window);
    return window;
}
