// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "help_window.h"

#include "application.h"
#include "secondary_window.h"
#include "window_style.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int ClientWidth = 593;
constexpr int ClientHeight = 496;
constexpr int WindowFontHeight = 16;
constexpr int TextFontHeight = 15;

const char* const HelpTextResource = ":/help_text.txt";

QString HelpText() {
    QFile file(QString::fromUtf8(HelpTextResource));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    // The file ends its last line with a newline; the box would show it as one
    // more, empty, line.
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    BuildWindow();
    BuildMemo();
    BuildButton();
    ConnectHandlers();
}

void TAboutBox::BuildWindow() {
    ladovik::secondary_window::SetUp(this, "AboutBox", QStringLiteral("Помощь"), {ClientWidth, ClientHeight});
    setFont(ladovik::window_style::SerifFont(WindowFontHeight));
}

void TAboutBox::BuildMemo() {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(16, 24, 561, 417);
    Memo1->setFont(ladovik::window_style::SerifFont(TextFontHeight));
    Memo1->setReadOnly(true);
    // Read-only, yet the keys still move through the text and select it for copying.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ladovik::window_style::PaintMenuBackground(Memo1);
    Memo1->setPlainText(HelpText());
    Memo1->setAccessibleName(windowTitle());
}

void TAboutBox::BuildButton() {
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(176, 456, 265, 25);
    Button1->setFont(ladovik::window_style::SerifFont(TextFontHeight));
    // A dialog makes its buttons default ones; Enter in the text must not close the window.
    Button1->setAutoDefault(false);
    // Not a default button, yet Enter on it when it has the focus presses it, as Space does.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), Button1, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, Button1, &QPushButton::animateClick);
    }
}

void TAboutBox::ConnectHandlers() {
    Application::ConnectGuarded(Button1, &QPushButton::clicked, this, &TAboutBox::prClose);
}

void TAboutBox::prClose() {
    hide();
}
