// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxArtViewer.h"

#include "BoxArtLookup.h"
#include "Folders.h"
#include "GameCatalogue.h"
#include "PictureLoader.h"
#include "TitleCardCache.h"

#include <QCoreApplication>
#include <QImageReader>

namespace tallyvault {

namespace {

bool exceeds(const QSize& picture, const QSize& box)
{
    return box.isValid() && (picture.width() > box.width() || picture.height() > box.height());
}

// The file as the box shows it: at its own size when it fits (or no box is given), else shrunk
// to fit with its proportions kept; a null image when the file gives no picture.
QImage loadArt(const QString& path, const QSize& box)
{
    if (!BoxArtLookup::hasPictureSignature(path))
        return {};
    const QSize own = QImageReader(path).size();
    const bool tooLarge = own.isValid() && exceeds(own, box);
    const QSize wanted = tooLarge ? own.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) : QSize(-1, -1);
    int width = wanted.width();
    int height = wanted.height();
    LoadedPicture picture = loadPictureScaled(path, width, height, Qt::white);
    if (!picture.ok())
        return {};
    // The header may not have told the size; a picture found too large only now is drawn again.
    if (exceeds(picture.image.size(), box)) {
        const QSize fitted = picture.image.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        width = fitted.width();
        height = fitted.height();
        picture = loadPictureScaled(path, width, height, Qt::white);
    }
    return picture.image;
}

// The program's own card, drawn for the console's box, shrunk only should the box be smaller.
QImage cardArt(const QString& path, const ConsoleProfile& profile, int row)
{
    const QImage card = TitleCardCache::picture(path, profile.code, row);
    if (card.isNull() || !exceeds(card.size(), profile.boxArtSize))
        return card;
    return card.scaled(profile.boxArtSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QPixmap boxArtPicture(const ConsoleProfile& profile, int row)
{
    for (const BoxArtCandidate& candidate : BoxArtLookup::candidates(profile.code, row)) {
        const bool card = !BoxArtLookup::cardArtPath(candidate.path).isEmpty();
        const QImage art = card ? cardArt(candidate.path, profile, row) : loadArt(candidate.path, profile.boxArtSize);
        if (!art.isNull())
            return QPixmap::fromImage(art);
    }
    return {};
}

QPixmap boxArtPicture(const ConsoleProfile& profile, int row, Region region, QString* stoodIn)
{
    if (stoodIn)
        stoodIn->clear();
    for (const BoxArtCandidate& candidate : BoxArtLookup::regionCandidates(profile.code, row, region)) {
        const QImage art = loadArt(candidate.path, profile.boxArtSize);
        if (!art.isNull())
            return QPixmap::fromImage(art);
    }
    const Region own = GameCatalogue::forConsole(profile.code).regions(row).first();
    if (stoodIn && own != region)
        *stoodIn = QCoreApplication::translate("BoxArtViewer", "The %1 box: no %2 box of this game was found.")
                       .arg(regionWord(own), regionWord(region));
    return boxArtPicture(profile, row);
}

QPixmap previewPlaceholder(const ConsoleProfile& profile)
{
    const QString name = profile.code == QLatin1String("DC") ? QStringLiteral("Images/preview-dc.png")
                                                              : QStringLiteral("Images/preview.png");
    // Always at its own size: the box cuts off what lies beyond it.
    return QPixmap::fromImage(loadArt(installPath(name), QSize()));
}

} // namespace tallyvault
