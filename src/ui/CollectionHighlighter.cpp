/*
 * Colours one line of a text document at a time from the profile's highlight rules. Each resolved
 * run becomes bold weight, a foreground colour, both or neither.
 */
#include "CollectionHighlighter.h"

#include "HighlightSpans.h"
#include "Look.h"

namespace tallyvault {

CollectionHighlighter::CollectionHighlighter(const ConsoleProfile& profile, QTextDocument* document)
    : QSyntaxHighlighter(document)
    , m_profile(profile)
{
}

void CollectionHighlighter::highlightBlock(const QString& text)
{
    const QList<StyledRun> runs = resolveStyles(text.size(), highlightSpans(text, m_profile.highlightRules));
    for (const StyledRun& run : runs) {
        QTextCharFormat format;
        if (run.bold)
            format.setFontWeight(QFont::Bold);
        if (run.colour)
            format.setForeground(toColor(*run.colour));
        // Run offsets are narrowed to int because setFormat takes int positions within the current
        // block.
        setFormat(int(run.start), int(run.length), format);
    }
}

} // namespace tallyvault
