#pragma once

#include <QList>
#include <QString>

namespace tallyvault {

// A console's built-in list of US releases, row 0 being the custom preset. Rows are read
// from the table embedded in the program; row n of the catalogue and of the BoxArtMap belong
// to the same game.
class GameCatalogue
{
public:
    static const GameCatalogue& forConsole(const QString& code);

    qsizetype size() const { return m_texts.size(); }
    const QStringList& texts() const { return m_texts; }
    QString text(qsizetype row) const { return m_texts.value(row); }

    // The Genesis picker is built with the first 820 rows; the rest are appended while the
    // main window loads. Every other picker gets all rows at once.
    qsizetype builtInRowCount() const { return m_builtIn; }

private:
    friend class CatalogueTables;
    QStringList m_texts;
    qsizetype m_builtIn = 0;
};

// One picture path per catalogue row, relative to the install folder with '/' separators.
class BoxArtMap
{
public:
    static const BoxArtMap& forConsole(const QString& code);

    qsizetype size() const { return m_paths.size(); }
    QString path(qsizetype row) const { return m_paths.value(row); }
    const QStringList& paths() const { return m_paths; }

private:
    friend class CatalogueTables;
    QStringList m_paths;
};

} // namespace tallyvault
