#include "BoxArtCountLabel.h"

#include "BoxArtLookup.h"
#include "FitText.h"
#include "FocusFrame.h"
#include "GameCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace tallyvault {

BoxArtCountLabel::BoxArtCountLabel(const ConsoleProfile& profile, QWidget* parent)
    : QLabel(parent)
    , m_code(profile.code)
{
    setObjectName(QStringLiteral("BoxArtCount"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Its tooltip lists the folders looked in: Tab reaches it, and the tip shows then.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Box art count"));
}

void BoxArtCountLabel::recount()
{
    const BoxArtMap& map = BoxArtMap::forConsole(m_code);
    const qsizetype games = std::max<qsizetype>(0, map.size() - 1); // row 0 is the custom preset
    const QString text = QStringLiteral("Box art: %1 of %2 games")
                             .arg(BoxArtLookup::realPictureCount(m_code))
                             .arg(games);
    fitFontToWidth(this, text, width());
    setText(text);
    setAccessibleName(text);

    // Every Box-Art folder the console's rows use, and the folders searched for each.
    QStringList folders;
    QSet<QString> seen;
    for (const QString& path : map.paths()) {
        const QString folder = QFileInfo(path).path();
        if (seen.contains(folder))
            continue;
        seen.insert(folder);
        for (const QString& searched : BoxArtLookup::searchedFolders(folder))
            if (!folders.contains(searched))
                folders << QDir::toNativeSeparators(searched);
    }
    setToolTip(QStringLiteral("Box art is looked for in:\n") + folders.join(QLatin1Char('\n')));
}

void BoxArtCountLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    drawFocusFrame(this);
}

void BoxArtCountLabel::showEvent(QShowEvent* event)
{
    recount();
    QLabel::showEvent(event);
}

} // namespace tallyvault
