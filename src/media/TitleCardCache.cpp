// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleCardCache.h"

#include "BoxArtLookup.h"
#include "CardStyle.h"
#include "GameCatalogue.h"
#include "TitleCardPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QFile>

namespace tallyvault {

namespace {

const QString placeholderName = QStringLiteral("no.png");

// Cards of other versions and languages are of no more use once this one keeps its own.
void removeOtherFolders(const QString& folder)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QDir parent = QFileInfo(folder).dir();
    const QString own = QFileInfo(folder).fileName();
    for (const QString& other : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (other != own)
            QDir(parent.filePath(other)).removeRecursively();
}

// Written beside the card and renamed into place, so a reader never sees half a card. Not
// flushed to the disk: a card lost to a crash is only drawn again, and the flush would cost
// a pick more than the drawing.
void keep(const QImage& image, const QString& cardFile)
{
    const QString folder = BoxArtLookup::cardFolder();
    if (!QDir().mkpath(QFileInfo(cardFile).path()))
        return;
    removeOtherFolders(folder);
    const QString part = cardFile + QStringLiteral(".part");
    QFile file(part);
    const bool written = file.open(QIODevice::WriteOnly) && image.save(&file, "PNG");
    file.close();
    if (!written || (!QFile::rename(part, cardFile) && !(QFile::remove(cardFile) && QFile::rename(part, cardFile))))
        QFile::remove(part);
}

} // namespace

QImage TitleCardCache::picture(const QString& cardFile, const QString& consoleCode, int row)
{
    const QString artPath = BoxArtLookup::cardArtPath(cardFile);
    if (artPath.isEmpty())
        return {};
    if (QFileInfo(cardFile).isFile()) {
        QImageReader reader(cardFile, "png");
        const QImage kept = reader.read();
        if (!kept.isNull())
            return kept;
    }
    // "Box-Art/gen/cd/Name (USA).png": the folder below Box-Art picks the style.
    const QString folder = artPath.section(QLatin1Char('/'), 1, -2);
    const art::CardStyle* style = art::cardStyleForFolder(folder);
    if (!style)
        style = art::cardStyleForFolder(folder.section(QLatin1Char('/'), 0, 0));
    if (!style)
        return {};
    QImage image;
    if (QFileInfo(artPath).fileName() == placeholderName) {
        image = art::drawPlaceholder(*style);
    } else {
        art::TitleCard card;
        card.path = artPath;
        card.style = style;
        art::fillCardText(card, GameCatalogue::forConsole(consoleCode).text(row), consoleCode);
        image = art::drawTitleCard(card);
    }
    keep(image, cardFile);
    return image;
}

} // namespace tallyvault
