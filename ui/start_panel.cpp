// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "start_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// Lets a screen reader begin work through the panel's accessible interface, and draws the focus
// frame. The first panel built installs a factory with QAccessible, through which Qt then gets a
// StartPanelAccessible for a panel. Its press action goes to Press(), which emits pressed() only
// while waiting_ is true; the same flag decides whether the action is listed and the frame drawn.
const char* const BeginDescription = "Начать работу";

class StartPanelAccessible : public QAccessibleWidget {
public:
    explicit StartPanelAccessible(StartPanel* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Panel()->Waiting()) {
            names.prepend(pressAction());
        }
        return names;
    }

    QString localizedActionDescription(const QString& name) const override {
        if (name == pressAction()) {
            return QString::fromUtf8(BeginDescription);
        }
        return QAccessibleWidget::localizedActionDescription(name);
    }

    void doAction(const QString& name) override {
        if (name == pressAction()) {
            // A client may still ask for this after the action has left the list; Press() then
            // does nothing.
            Panel()->Press();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    // The cast holds because the constructor accepts only a StartPanel.
    StartPanel* Panel() const { return static_cast<StartPanel*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    // Returning nullptr for other classes leaves them to the other factories and Qt's own
    // interfaces.
    if (className == QLatin1String(StartPanel::staticMetaObject.className()) && object->isWidgetType()) {
        return new StartPanelAccessible(static_cast<StartPanel*>(object));
    }
    return nullptr;
}

} // namespace

StartPanel::StartPanel(QWidget* parent) : QFrame(parent) {
    // Once for the program, before any panel is asked for its interface.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void StartPanel::SetWaiting(bool waiting) {
    waiting_ = waiting;
    // The focus frame depends on waiting_, so a change needs a repaint.
    update();
}

void StartPanel::Press() {
    if (waiting_) {
        emit pressed();
    }
}

// A panel that has the keyboard focus while waiting shows it, as a button does.
void StartPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (waiting_ && hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentsRect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}
