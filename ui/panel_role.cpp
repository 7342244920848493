// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "panel_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace ladovik::panel_role {

namespace {

const char* const PanelProperty = "ladovikPanel";

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QFrame") && object->property(PanelProperty).toBool()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

void ShowAsPanel(QFrame* frame) {
    // Once for the program, before the frame is asked for its interface.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    frame->setProperty(PanelProperty, true);
}

} // namespace ladovik::panel_role
