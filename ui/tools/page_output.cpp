// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "page_output.h"

#include "file_dialog.h"
#include "page_text.h"
#include "safe_save.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace ladovik::page_output {

namespace {

// Millimetres, by the unit passed in PageLayout: A4 at 210 by 297 leaves 180 by 267 to paint on.
const QMarginsF Margins(15, 15, 15, 15);
constexpr double PageNumberPoints = 9;

void Tell(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

// The pages one after another on the device, page numbers at their foot when
// the document has them and is more than one page long; false if the device would not take another page.
bool PaintPages(QPagedPaintDevice& device, QPainter& painter, const Document& document) {
    // The painter's origin lies at the corner inside the margins, so the area starts at 0, 0 and
    // only the size is taken from the layout.
    const QRect pixels = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRectF area(0, 0, pixels.width(), pixels.height());
    QRectF body = area;
    const QFont numberFont = ladovik::page_text::PageFont(PageNumberPoints);
    const double numberHeight = ladovik::page_text::LineHeight(numberFont, painter);
    if (document.Numbered()) {
        // One line for the number and one blank above it. The space is taken even if the document
        // turns out to fit one page, since the count is known only after LayOut.
        body.setBottom(area.bottom() - numberHeight * 2);
    }
    // Lays out with the same painter and body that Paint gets later; the count it returns bounds
    // the page index.
    const int count = document.LayOut(painter, body);
    for (int index = 0; index < count; ++index) {
        // The device opens with its first page ready, so a new one is asked for only from the
        // second on.
        if (index > 0 && !device.newPage()) {
            return false;
        }
        // Keeps pens, fonts and transforms set by the document out of the page number and the next
        // page.
        painter.save();
        document.Paint(painter, body, index);
        painter.restore();
        if (document.Numbered() && count > 1) {
            painter.save();
            painter.setPen(Qt::black);
            painter.setFont(numberFont);
            painter.drawText(QRectF(area.left(), area.bottom() - numberHeight, area.width(), numberHeight),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("стр. %1 из %2").arg(index + 1).arg(count));
            painter.restore();
        }
    }
    return true;
}

QString Shown(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

QPageLayout PageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Margins, QPageLayout::Millimeter);
}

std::optional<QByteArray> MakePdf(const QString& title, const Document& document, const QPageLayout& layout) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block destroys the painter and then the writer before the bytes are returned, and
        // the buffer and pdf outlive both. An early return unwinds in the same order.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Ладовик"));
        QPainter painter;
        // Evaluated left to right: a failed start paints nothing, and end is checked too because
        // finishing the document can fail as well.
        if (!painter.begin(&writer) || !PaintPages(writer, painter, document) || !painter.end()) {
            return std::nullopt;
        }
    }
    return pdf;
}

std::optional<QString> WritePdf(const QString& path, const QString& title, const Document& document,
                                const QPageLayout& layout) {
    // Made in memory first: the file is touched only once there is something whole to put in it.
    const std::optional<QByteArray> pdf = MakePdf(title, document, layout);
    // An empty result means the file at `path` has not been touched, so the message can promise
    // that the old one is unchanged.
    if (!pdf) {
        return QStringLiteral("Не удалось составить PDF-файл «%1». Прежний файл, если он был, не изменён.")
            .arg(Shown(path));
    }
    return ladovik::safe_save::Save(path, *pdf);
}

bool SavePdfTo(QWidget* parent, const QString& path, const QString& title, const Document& document) {
    // WritePdf answers with an error text, so a value here means failure.
    if (const auto error = WritePdf(path, title, document)) {
        Tell(parent, QStringLiteral("Сохранить PDF"), *error);
        return false;
    }
    return true;
}

void SavePdf(QWidget* parent, const QString& suggested, const QString& title, const Document& document) {
    const QString path = ladovik::file_dialog::AskSave(parent, "PdfDialog", QStringLiteral("Сохранить PDF"),
                                                       suggested, {QStringLiteral("PDF (*.pdf)")});
    if (!path.isEmpty()) {
        SavePdfTo(parent, path, title, document);
    }
}

void Print(QWidget* parent, const QString& title, const Document& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PageLayout());
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Ладовик"));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog");
    dialog.setWindowTitle(QStringLiteral("Печать"));
    // All the pages: no page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // A file is saved as any file is, whole or not at all; the printer would write it as it paints.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The layout is read after the dialog, so paper and orientation chosen there are used in
        // the file.
        if (const auto error = WritePdf(printer.outputFileName(), title, document, printer.pageLayout())) {
            Tell(parent, QStringLiteral("Печать"), *error);
        }
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        Tell(parent, QStringLiteral("Печать"),
             QStringLiteral("Не удалось начать печать на «%1».").arg(printer.printerName()));
        return;
    }
    const bool painted = PaintPages(printer, painter, document);
    // end() stands first so that it runs even when a page failed; a failure in any of the three
    // gives one message.
    if (!painter.end() || !painted || printer.printerState() == QPrinter::Error) {
        Tell(parent, QStringLiteral("Печать"), QStringLiteral("Печать не удалась."));
    }
}

} // namespace ladovik::page_output
