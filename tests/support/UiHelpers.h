#pragma once

#include "MainWindow.h"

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

// The coloured or bold runs that the view's highlighter laid on the document, as
// "line:start:length:#rrggbb|-:bold".
inline QStringList documentRuns(const QTextDocument* doc)
{
    QStringList out;
    int line = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++line) {
        for (const QTextLayout::FormatRange& r : b.layout()->formats()) {
            const bool bold = r.format.fontWeight() >= QFont::Bold;
            const QString colour = r.format.hasProperty(QTextFormat::ForegroundBrush)
                                       ? r.format.foreground().color().name()
                                       : QStringLiteral("-");
            out << QStringLiteral("%1:%2:%3:%4:%5").arg(line).arg(r.start).arg(r.length).arg(colour).arg(bold ? 1 : 0);
        }
    }
    return out;
}

} // namespace tallyvault::test
