// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
    const QString text = tr("Box art: %1 of %2 games").arg(BoxArtLookup::realPictureCount(m_code)).arg(games);
    fitFontToWidth(this, text, width());
    setText(text);
    setAccessibleName(text);

    // Every Box-Art folder the console's rows use, and every place looked in for each, found
    // or not: a set dropped in the wrong place shows here with the names that would be found.
    QStringList lines { tr("Box art is looked for in:") };
    QSet<QString> seen;
    for (const QString& path : map.paths()) {
        const QString folder = QFileInfo(path).path();
        if (seen.contains(folder))
            continue;
        seen.insert(folder);
        const QStringList names = BoxArtLookup::setNames(folder);
        lines << (names.isEmpty() ? folder : names.first()) + QLatin1Char(':');
        for (const BoxArtPlace& place : BoxArtLookup::places(folder)) {
            const QString where = QDir::toNativeSeparators(place.path);
            if (place.kind == BoxArtPlace::Kind::SetFolder && !place.exists)
                lines << QStringLiteral("  ")
                             + tr("a folder named \u201c%1\u201d or \u201c%2\u201d in %3: none found")
                                   .arg(names.value(0), names.value(1), where);
            else
                lines << QStringLiteral("  ")
                             + (place.exists ? tr("%1: found") : tr("%1: not there")).arg(where);
        }
    }
    setToolTip(lines.join(QLatin1Char('\n')));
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
