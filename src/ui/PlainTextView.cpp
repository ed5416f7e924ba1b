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
    QString text = fileText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    edit->setPlainText(text);
}

} // namespace tallyvault
