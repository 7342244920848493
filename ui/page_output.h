// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QWidget;

// One page to paper or to a PDF file: the printer's or the PDF's page, A4 with
// margins of 20 mm, painted by the same function for both.
namespace ladovik::page_output {

// Paints the page within `page`, in the device's pixels.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;

// Writes the page as a one-page PDF to `path`, into a temporary file beside it
// that replaces the file only when complete, so a failure leaves an earlier
// file as it was. The reason in Russian when it fails.
std::optional<QString> WritePdf(const QString& path, const QString& title, const PagePainter& paint);

// Writes the PDF to `path`; a failure is told in a box over `parent`.
bool SavePdfTo(QWidget* parent, const QString& path, const QString& title, const PagePainter& paint);

// Asks for the file in a file dialog, then SavePdfTo.
void SavePdf(QWidget* parent, const QString& suggestedName, const QString& title, const PagePainter& paint);

// The system's print dialog, then the page on the printer chosen there.
void Print(QWidget* parent, const QString& title, const PagePainter& paint);

} // namespace ladovik::page_output
