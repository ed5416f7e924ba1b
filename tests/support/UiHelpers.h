// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Look.h"
#include "MainWindow.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace tallyvault::test {

template <typename T>
T* child(const QWidget* root, const QString& name)
{
    T* w = root->findChild<T*>(name);
    if (!w)
        qFatal("no child %s", qPrintable(name));
    return w;
}

// A condition colour of the design as the view draws it: its hue, with a lightness that reads
// on the view's background ("#rrggbb").
inline QString drawnOn(const QPlainTextEdit* view, Rgb designed)
{
    return readableOn(toColor(designed), {view->palette().color(QPalette::Base)}).name();
}

// The coloured or bold runs that the view's highlighter laid on one line, as
// "start:length:#rrggbb|-:bold".
inline QStringList blockRuns(const QTextBlock& block)
{
    QStringList out;
    for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
        const bool bold = r.format.fontWeight() >= QFont::Bold;
        const QString colour = r.format.hasProperty(QTextFormat::ForegroundBrush)
                                   ? r.format.foreground().color().name()
                                   : QStringLiteral("-");
        out << QStringLiteral("%1:%2:%3:%4").arg(r.start).arg(r.length).arg(colour).arg(bold ? 1 : 0);
    }
    return out;
}

// The same for every line of the document, as "line:start:length:#rrggbb|-:bold".
inline QStringList documentRuns(const QTextDocument* doc)
{
    QStringList out;
    int line = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++line) {
        for (const QString& run : blockRuns(b))
            out << QStringLiteral("%1:%2").arg(line).arg(run);
    }
    return out;
}

} // namespace tallyvault::test
