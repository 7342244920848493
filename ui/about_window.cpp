// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "about_window.h"

#include "application.h"
#include "panel_role.h"
#include "secondary_window.h"
#include "window_style.h"

#include <ladovik/version.h>

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int ClientWidth = 298;
constexpr int ClientHeight = 249;

const char* const PictureResource = ":/icons/about.xpm";
// The picture's chord-chart marks ("k" in the XPM): nearly black, they would
// vanish on a dark face.
constexpr QRgb MarkColour = qRgb(0x20, 0x20, 0x20);

const char* const PanelName = "О программе «Ладовик»";
const char* const PictureName = "Рисунок: гриф гитары с аккордом";

const char* const AuthorCredit = "Разработчик: команда «Ладовик»";
const char* const ContactAddress = "ladovik@example.org";
const char* const FreewareNotice = "Бесплатно";
const char* const RightsNotice = "Свободная программа: GNU GPL 3 или новее";

// Each text keeps the box it was laid out in and sits in the middle of it, in
// the system's text colour unless it has its own.
QLabel* MakeBoxedLabel(QWidget* parent, const char* name, const QString& text, QRect box, int pixelHeight) {
    QLabel* label =
        ladovik::window_style::MakeLabel(parent, name, text, ladovik::window_style::SerifFont(pixelHeight));
    label->setGeometry(box);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ladovik::window_style::SetTextColor(label, ladovik::window_style::Hue::Text);
    return label;
}

// The picture with its marks in the palette's text colour, so they show on
// any face, light or dark; the rest of the drawing keeps its own colours.
QPixmap Picture() {
    QImage image = QImage(QString::fromUtf8(PictureResource)).convertToFormat(QImage::Format_ARGB32);
    const QRgb text =
        ladovik::window_style::Shade(ladovik::window_style::Hue::Text, QGuiApplication::palette()).rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == MarkColour) {
                image.setPixel(x, y, text);
            }
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

TAboutBox1::TAboutBox1(QWidget* parent) : QDialog(parent) {
    BuildWindow();
    BuildPanel();
    BuildButton();
    ConnectHandlers();
}

void TAboutBox1::BuildWindow() {
    ladovik::secondary_window::SetUp(this, "AboutBox1", QStringLiteral("О программе"),
                                     {ClientWidth, ClientHeight});
    setFont(ladovik::window_style::WindowFont());
    ladovik::window_style::SetTextColor(this, ladovik::window_style::Hue::Red);
}

void TAboutBox1::BuildPanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 8, 281, 193);
    // A sunken box: the outer bevel lowered, the inner one raised.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    // Before anything asks for the panel's interface, which is then kept.
    ladovik::panel_role::ShowAsPanel(Panel1);
    Panel1->setAccessibleName(QString::fromUtf8(PanelName));

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(8, 8, 41, 41);
    ProgramIcon->setPixmap(Picture());
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(QString::fromUtf8(PictureName));

    ProductName =
        MakeBoxedLabel(Panel1, "ProductName", QString::fromUtf8(ladovik::ProductName), {80, 8, 151, 21}, 19);
    QFont nameFont = ProductName->font();
    nameFont.setUnderline(true);
    ProductName->setFont(nameFont);
    ladovik::window_style::SetTextColor(ProductName, ladovik::window_style::Hue::Red);

    // Fits in the free space under the name; nothing else moves for it.
    version_ = MakeBoxedLabel(Panel1, "Version",
                              QStringLiteral("Версия %1").arg(QString::fromUtf8(ladovik::Version)),
                              {80, 40, 151, 15}, 13);

    Label1 = MakeBoxedLabel(Panel1, "Label1", QString::fromUtf8(AuthorCredit), {56, 72, 204, 15}, 13);

    // Looks like a link, as an address usually does, but opens nothing.
    Label2 = MakeBoxedLabel(Panel1, "Label2", QString::fromUtf8(ContactAddress), {48, 104, 188, 21}, 19);
    QFont addressFont = Label2->font();
    addressFont.setUnderline(true);
    Label2->setFont(addressFont);
    ladovik::window_style::SetTextColor(Label2, ladovik::window_style::Hue::Blue);
    Label2->setTextInteractionFlags(Qt::NoTextInteraction);

    Label3 = MakeBoxedLabel(Panel1, "Label3", QString::fromUtf8(FreewareNotice), {80, 136, 142, 21}, 19);
    Label4 = MakeBoxedLabel(Panel1, "Label4", QString::fromUtf8(RightsNotice), {8, 168, 266, 15}, 12);
}

void TAboutBox1::BuildButton() {
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(111, 212, 75, 25);
    OKButton->setFont(ladovik::window_style::SerifFont(16));
    OKButton->setDefault(true);
}

void TAboutBox1::ConnectHandlers() {
    Application::ConnectGuarded(OKButton, &QPushButton::clicked, this, &TAboutBox1::prClose);
}

// The window's palette follows the desktop's; the picture's marks follow with it.
void TAboutBox1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && ProgramIcon) {
        ProgramIcon->setPixmap(Picture());
    }
    QDialog::changeEvent(event);
}

void TAboutBox1::prClose() {
    hide();
}
