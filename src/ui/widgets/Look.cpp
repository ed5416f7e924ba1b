// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Look.h"

#include "Contrast.h"
#include "DesignedGeometry.h"
#include "Folders.h"
#include "Version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace tallyvault {

namespace {

// Fusion and the classic Windows style paint a button's face and a bar's chunk in the palette's
// colours; the native styles of the desktops draw their own.
bool stylePaintsPaletteColours(const QWidget* widget)
{
    const QString name = widget->style()->name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

QColor mixed(const QColor& a, const QColor& b, qreal share)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

} // namespace

QColor readableOn(const QColor& designed, const QList<QColor>& backgrounds)
{
    QList<Rgb> against;
    for (const QColor& b : backgrounds)
        against << toRgb(b);
    return toColor(withContrast(toRgb(designed), against));
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& where,
                        const QColor& colour)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    design::place(b, where);
    b->setAccessibleName(caption);
    setButtonLook(b, caption, colour);
    return b;
}

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

void setButtonLook(QAbstractButton* button, const QString& caption, const QColor& colour)
{
    button->setText(caption);
    const QPalette desktop = QApplication::palette(button);
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, colour);
    if (colour == desktop.color(QPalette::Button)) {
        pal.setColor(QPalette::ButtonText, desktop.color(QPalette::ButtonText));
        button->setPalette(pal);
        button->setStyleSheet(QString());
        return;
    }
    // The desktop's caption colour where it reads on the designed face, else black or white.
    QColor text = desktop.color(QPalette::ButtonText);
    if (contrastRatio(toRgb(text), toRgb(colour)) < readableContrast)
        text = toColor(plainTextOn(toRgb(colour)));
    pal.setColor(QPalette::ButtonText, text);
    button->setPalette(pal);
    if (stylePaintsPaletteColours(button)) {
        button->setStyleSheet(QString());
        return;
    }
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; border-radius: 3px;"
                       " padding: 1px 4px; }"
                       "QPushButton:pressed, QPushButton:checked { background-color: %4; }"
                       "QPushButton:focus { border: 2px solid %5; }")
            .arg(colour.name(), text.name(), colour.darker(160).name(), colour.darker(120).name(),
                 desktop.color(QPalette::Highlight).name()));
}

QColor buttonColour(const QWidget* button)
{
    return button->palette().color(QPalette::Button);
}

void setBarColour(QProgressBar* bar, const QColor& colour)
{
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Highlight, colour);
    bar->setPalette(pal);
    if (stylePaintsPaletteColours(bar))
        return;
    bar->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid %1; border-radius: 2px; background: %2; }"
                                      "QProgressBar::chunk { background-color: %3; }")
                           .arg(pal.color(QPalette::Mid).name(), pal.color(QPalette::Base).name(), colour.name()));
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    // A designed background stays in a dark theme; the theme's light text would not read on it.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        if (contrastRatio(toRgb(pal.color(role)), toRgb(colour)) < readableContrast)
            pal.setColor(role, toColor(plainTextOn(toRgb(colour))));
    widget->setPalette(pal);
}

void makePlaceholderReadable(QWidget* field)
{
    QPalette pal = field->palette();
    pal.setColor(QPalette::PlaceholderText,
                 readableOn(pal.color(QPalette::PlaceholderText), {pal.color(QPalette::Base)}));
    field->setPalette(pal);
}

void setFieldLook(QWidget* field, const QColor& designedBackground, std::optional<QColor> designedText)
{
    const QPalette desktop = QApplication::palette(field);
    const QColor desktopText = desktop.color(QPalette::Text);
    const QColor background = readableOn(designedBackground, {desktopText});
    const QColor text = designedText ? readableOn(*designedText, {background}) : desktopText;
    QPalette pal = field->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        pal.setColor(role, background);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        pal.setColor(role, text);
    field->setPalette(pal);
}

QColor findMatchShade(const QPalette& palette)
{
    return mixed(palette.color(QPalette::Base), palette.color(QPalette::Text), 0.15);
}

QColor findCurrentShade(const QPalette& palette)
{
    return mixed(palette.color(QPalette::Base), palette.color(QPalette::Highlight), 0.35);
}

QIcon applicationIcon()
{
    const QString appId = QLatin1String(version::appId);
    QIcon icon = QIcon::fromTheme(appId);
    if (!icon.isNull() && !icon.availableSizes().isEmpty())
        return icon;
    icon = QIcon();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(installPath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId)),
                     QSize(size, size));
    return icon;
}

} // namespace tallyvault
