// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <concepts>
#include <functional>
#include <optional>
#include <utility>

class QPainter;
class QWidget;

// The pages of every window to paper, to a PDF file, or to a file from the
// print dialog: A4 with margins of 15 mm, painted by the same functions for
// each. A file is made whole in memory and saved by safe_save::Save.
namespace ladovik::page_output {

// Paints one page within `page`, in the device's pixels.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;

// What goes on paper: one page, or pages laid out for the device they go to,
// numbered «стр. N из M» at their foot when there turn out to be several.
class Document {
public:
    // Lays the pages out within `page` on the painter's device; how many there are.
    using Layout = std::function<int(QPainter& painter, const QRectF& page)>;
    // Paints page `index` (from 0) of those laid out.
    using PagesPainter = std::function<void(QPainter& painter, const QRectF& page, int index)>;

    template <typename Paint>
    requires std::invocable<const Paint&, QPainter&, const QRectF&>
    Document(Paint paint) // NOLINT(google-explicit-constructor): a page is a document
        : layout_([](QPainter&, const QRectF&) { return 1; }),
          paint_([paint = std::move(paint)](QPainter& painter, const QRectF& page, int) {
              paint(painter, page);
          }) {}
    Document(Layout layout, PagesPainter paint)
        : layout_(std::move(layout)), paint_(std::move(paint)), numbered_(true) {}

    int LayOut(QPainter& painter, const QRectF& page) const { return layout_(painter, page); }
    void Paint(QPainter& painter, const QRectF& page, int index) const { paint_(painter, page, index); }
    bool Numbered() const { return numbered_; }

private:
    Layout layout_;
    PagesPainter paint_;
    bool numbered_ = false;
};

// The page every window prints on: A4, portrait, margins of 15 mm.
QPageLayout PageLayout();

// The document as a PDF, made in memory on `layout`'s pages; std::nullopt if it could not be made.
std::optional<QByteArray> MakePdf(const QString& title, const Document& document,
                                  const QPageLayout& layout = PageLayout());

// Writes the document as a PDF to `path`, whole or not at all: nothing, or the
// message in Russian that says why not.
std::optional<QString> WritePdf(const QString& path, const QString& title, const Document& document,
                                const QPageLayout& layout = PageLayout());

// Writes the PDF to `path`; a failure is told in a box over `parent`.
bool SavePdfTo(QWidget* parent, const QString& path, const QString& title, const Document& document);

// Asks for the file in a file dialog ("PdfDialog"), offering `suggested` (a
// name in the current folder, or a path), then SavePdfTo.
void SavePdf(QWidget* parent, const QString& suggested, const QString& title, const Document& document);

// The system's print dialog ("PrintDialog"), then the pages on the printer
// chosen there; a file chosen there is saved as SavePdfTo saves.
void Print(QWidget* parent, const QString& title, const Document& document);

} // namespace ladovik::page_output
