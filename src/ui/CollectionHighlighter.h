#pragma once

#include "ConsoleProfile.h"

#include <QSyntaxHighlighter>

namespace tallyvault {

// Colours the condition words and bolds every bar of a games view, from the profile's six
// rules. No keyword spans a line break, so colouring a line at a time gives the same spans as
// colouring the whole text, and typing is coloured as it happens.
class CollectionHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    CollectionHighlighter(const ConsoleProfile& profile, QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    const ConsoleProfile& m_profile;
};

} // namespace tallyvault
