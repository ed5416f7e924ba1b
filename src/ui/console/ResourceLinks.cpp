// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResourceLinks.h"

#include "ConsoleLayout.h"
#include "DesignedGeometry.h"
#include "FitText.h"
#include "LinkLabel.h"
#include "LinkOpener.h"
#include "Links.h"

namespace tallyvault {

void addResourceLinks(QWidget* page, const ConsoleProfile& profile)
{
    const QPoint first = consolelayout::firstLink;
    const int room = design::scaled(consolelayout::backupColumn - first.x() - 4);
    const QList<Link> links = resourceLinks(profile);
    QList<LinkLabel*> labels;
    for (qsizetype row = 0; row < links.size(); ++row) {
        const Link& link = links.at(row);
        auto* label = new LinkLabel(link.caption, page);
        label->setObjectName(link.objectName);
        if (row > 0)
            label->setProperty("index", profile.tab - 1);
        label->move(design::scaled(first + QPoint(0, int(row) * consolelayout::linkStep)));
        const QUrl target = link.target;
        QObject::connect(label, &LinkLabel::clicked, label, [target] { LinkOpener::open(target); });
        labels.append(label);
    }
    // One font for the whole column: the one in which the longest caption fits.
    LinkLabel* longest = labels.constFirst();
    for (LinkLabel* label : std::as_const(labels))
        if (label->sizeHint().width() > longest->sizeHint().width())
            longest = label;
    fitFontToWidth(longest, longest->text(), room);
    for (LinkLabel* label : std::as_const(labels)) {
        label->setFont(longest->font());
        label->adjustSize();
    }
}

} // namespace tallyvault
