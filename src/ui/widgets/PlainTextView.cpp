// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlainTextView.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace tallyvault {

QString plainTextWithCrLf(const QPlainTextEdit* edit)
{
    QString raw = edit->document()->toRawText();
    QString out;
    out.reserve(raw.size() + raw.size() / 32);
    for (const QChar c : std::as_const(raw)) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n')
            out += QStringLiteral("\r\n");
        else
            out += c;
    }
    return out;
}

void setPlainTextFromFile(QPlainTextEdit* edit, const QString& fileText)
{
    // The document itself ends a line at CR LF, a lone CR or a lone LF; no copy of a list
    // that may run to megabytes is needed to make them one kind first.
    edit->setPlainText(fileText);
}

} // namespace tallyvault
