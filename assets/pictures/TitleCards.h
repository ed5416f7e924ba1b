#pragma once

// Box-art stand-ins: one title card per catalogue row that names an art file, and the
// "no art" placeholder of each console folder.

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace tallyvault::art {

struct CardStyle;

struct TitleCard {
    QString path; // relative to the output folder, e.g. "Box-Art/gen/Zoop (USA).png"
    QString title;
    QString band; // "32X", "SEGA CD", or the console's own line
    QString publisher;
    QString year;
    const CardStyle* style = nullptr;
};

// The cleaned relative path ("Box-Art/..../name.png") of a catalogue's box_art value, or
// nothing when it is not a safe picture path below Box-Art.
std::optional<QString> cleanArtPath(const QString& value);

// Splits a catalogue text such as "• 32x Doom | ID Software | 1994" into the card's lines.
// consoleCode decides the Saturn rule: its second column is "publisher/genre".
void fillCardText(TitleCard& card, const QString& catalogueText, const QString& consoleCode);

struct CatalogueRead {
    bool found = false;
    QList<TitleCard> cards;
    int skipped = 0; // rows without a usable art path (placeholder rows not counted)
};
// Reads one catalogue table (UTF-8, header "text<TAB>box_art"). Problems go to stderr.
CatalogueRead readCatalogue(const QString& tsvPath, const QString& consoleCode);

QImage drawTitleCard(const TitleCard& card);
QImage drawPlaceholder(const CardStyle& style);

} // namespace tallyvault::art
