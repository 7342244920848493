// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// How every window asks for a file: Qt's own dialog, the same on every desktop
// (its texts come in Russian with Qt's), given an object name so that tests
// find it; a save adds the chosen kind's suffix to a name that has none.
namespace ladovik::file_dialog {

// The file to open, or an empty string.
QString AskOpen(QWidget* parent, const char* name, const QString& caption, const QStringList& filters);

// The file to save to, or an empty string. `suggested` is a name in the
// current folder or a path; `chosenFilter`, when given, gets the kind chosen.
QString AskSave(QWidget* parent, const char* name, const QString& caption, const QString& suggested,
                const QStringList& filters, QString* chosenFilter = nullptr);

} // namespace ladovik::file_dialog
