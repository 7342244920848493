// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace ladovik::file_dialog {

namespace {

// "pdf" of "PDF (*.pdf)", "cho" of "ChordPro (*.cho *.chopro)".
QString SuffixOf(const QString& filter) {
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0) {
        return {};
    }
    // Skipping the two characters of "*." leaves "cho *.chopro)", which is cut at the first space
    // or bracket: "cho".
    return filter.mid(star + 2).section(QRegularExpression(QStringLiteral("[ )]")), 0, 0);
}

void Prepare(QFileDialog& dialog, const char* name, const QStringList& filters) {
    dialog.setObjectName(name);
    // AskSave looks up the name field by its object name, which exists only in Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
}

QString Ask(QFileDialog& dialog, QString* chosenFilter) {
    // Cancelling returns an empty string and leaves `chosenFilter` as the caller had it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    if (chosenFilter) {
        *chosenFilter = dialog.selectedNameFilter();
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString AskOpen(QWidget* parent, const char* name, const QString& caption, const QStringList& filters) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    Prepare(dialog, name, filters);
    return Ask(dialog, nullptr);
}

QString AskSave(QWidget* parent, const char* name, const QString& caption, const QString& suggested,
                const QStringList& filters, QString* chosenFilter) {
    QFileDialog dialog(parent, caption);
    Prepare(dialog, name, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // value(0) yields an empty string for an empty list, where at(0) would fail.
    dialog.setDefaultSuffix(SuffixOf(filters.value(0)));
    // A name offered without the suffix of any kind offered (a song's own name)
    // takes the chosen kind's, and changes with the kind until the user types another.
    const QFileInfo offered(QDir::current().absoluteFilePath(suggested));
    // "Song" is bare, and so is "Op. 5", whose suffix " 5" is of no kind offered; "Song.PDF" is
    // not when PDF is offered, as case is ignored. An empty suggestion does not count as bare, so
    // nothing is filled in for it.
    const bool bare =
        !suggested.isEmpty() && std::none_of(filters.begin(), filters.end(), [&](const QString& f) {
            return offered.suffix().compare(SuffixOf(f), Qt::CaseInsensitive) == 0;
        });
    const auto offer = [&dialog, offered](const QString& filter) {
        dialog.selectFile(offered.absoluteFilePath() + u'.' + SuffixOf(filter));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, bare, offered, offer](const QString& filter) {
                         dialog.setDefaultSuffix(SuffixOf(filter));
                         const auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                         // With "Song" offered, a field still holding "Song.pdf" has the base name
                         // "Song" and becomes "Song.cho" for ChordPro. A name the user typed, such
                         // as "Other.pdf", does not match and stays.
                         if (bare && typed &&
                             QFileInfo(typed->text()).completeBaseName() == offered.fileName()) {
                             offer(filter);
                         }
                     });
    // The signal fires when the user picks a filter, so the first kind's suffix is put on here.
    if (bare) {
        offer(filters.value(0));
    } else if (!suggested.isEmpty()) {
        dialog.selectFile(offered.absoluteFilePath());
    }
    return Ask(dialog, chosenFilter);
}

} // namespace ladovik::file_dialog
