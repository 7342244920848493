// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "page_output.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace ladovik::page_output {

namespace {

// Puts one page on paper or into a PDF, leaving the drawing to the caller's PagePainter. SetUpPage
// and PaintArea treat the printer and the PDF writer alike, so the painter function need not know
// which it draws on. SavePdf gets a path from the user and passes it to SavePdfTo, which shows the
// error text that WritePdf returns; WritePdf itself opens no window. Print works on the printer
// directly and reports its own failures.
const QMarginsF Margins(20, 20, 20, 20);

// Called before QPainter::begin(), since a layout set later would not apply to the page already
// started.
void SetUpPage(QPagedPaintDevice& device) {
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Margins, QPageLayout::Millimeter));
}

// The rectangle starts at 0, 0 because the painter's origin is already inside the margins; adding
// their offset would count them twice. A4 less the margins is 170 by 257 mm, so at 1200 dpi the
// width is about 170 / 25.4 * 1200, or some 8030 pixels.
QRectF PaintArea(const QPagedPaintDevice& device, int resolution) {
    const QRect area = device.pageLayout().paintRectPixels(resolution);
    return QRectF(0, 0, area.width(), area.height());
}

void Tell(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

std::optional<QString> WritePdf(const QString& path, const QString& title, const PagePainter& paint) {
    const QString shown = QDir::toNativeSeparators(path);
    // Made in memory first: the file is opened only once there is something whole to put in it.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        SetUpPage(writer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Ладовик"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return QStringLiteral("Не удалось составить PDF-файл «%1».").arg(shown);
        }
        paint(painter, PaintArea(writer, writer.resolution()));
        // Ending the painter writes the closing part of the document, so the bytes in pdf are
        // complete only after this.
        painter.end();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Не удалось создать файл «%1»: %2").arg(shown, file.errorString());
    }
    // The flush is checked here: an error in the flush that commit() does is not
    // seen by it, and the half-written file would replace the old one.
    if (file.write(pdf) != pdf.size() || !file.flush()) {
        // Taken before cancelWriting(), so that the reason told is that of the failed write or
        // flush.
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("Не удалось записать файл «%1»: %2").arg(shown, reason);
    }
    if (!file.commit()) {
        return QStringLiteral("Не удалось записать файл «%1»: %2").arg(shown, file.errorString());
    }
    return std::nullopt;
}

bool SavePdfTo(QWidget* parent, const QString& path, const QString& title, const PagePainter& paint) {
    if (const auto error = WritePdf(path, title, paint)) {
        // The added sentence, that the earlier file is unchanged, relies on WritePdf replacing the
        // file in its last step, commit().
        Tell(parent, QStringLiteral("Сохранить PDF"), *error + QStringLiteral("\nПрежний файл не изменён."));
        return false;
    }
    return true;
}

void SavePdf(QWidget* parent, const QString& suggestedName, const QString& title, const PagePainter& paint) {
    QFileDialog dialog(parent, QStringLiteral("Сохранить PDF"), QDir::current().filePath(suggestedName),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName("PdfFileDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets one: "song" becomes "song.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // The result can be dropped, as SavePdfTo has already told the user of a failure.
    SavePdfTo(parent, dialog.selectedFiles().constFirst(), title, paint);
}

void Print(QWidget* parent, const QString& title, const PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPage(printer);
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Ладовик"));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog");
    dialog.setWindowTitle(QStringLiteral("Печать"));
    // One page: no page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        Tell(parent, QStringLiteral("Печать"),
             QStringLiteral("Не удалось начать печать на «%1».").arg(printer.printerName()));
        return;
    }
    // The area is worked out after the dialog, because the user may have chosen another printer or
    // other settings there.
    paint(painter, PaintArea(printer, printer.resolution()));
    // Some errors show up only when the job is closed, so both the result of end() and the
    // printer's state are checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        Tell(parent, QStringLiteral("Печать"), QStringLiteral("Печать не удалась."));
    }
}

} // namespace ladovik::page_output
