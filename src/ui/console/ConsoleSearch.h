// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ownership.h"

#include <QObject>

#include <future>

class QComboBox;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace tallyvault {

class ConsoleTab;
class ConsoleWants;
class FindBar;
class MissingPage;
class PickerSearch;

// What a console tab knows about its list against its catalogue, and the finding tools
// built on it: the picker's find-as-you-type, the "Missing" page and the find bars.
// Kept current by the tab's collectionChanged signal.
class ConsoleSearch : public QObject
{
    Q_OBJECT
public:
    struct Parts {
        QComboBox* picker = nullptr;
        QWidget* selectPage = nullptr;
        QTabWidget* listStrip = nullptr;
        QPlainTextEdit* gamesView = nullptr;
        QPlainTextEdit* notesView = nullptr;
    };
    ConsoleSearch(ConsoleTab* tab, const Parts& parts);

    ConsoleTab* tab() const { return m_tab; }
    const CatalogueIndex& catalogue() const { return m_catalogue; }
    const Ownership& ownership() const;
    // The console's want list, kept clear of games the list owns.
    ConsoleWants* wants() const { return m_wants; }

    // Sets the picker to a catalogue row just as a pick from its list does.
    void pickRow(qsizetype row);
    QComboBox* picker() const { return m_parts.picker; }
    // Shows "Your Games" with the entry's line selected; false when the view no longer has it.
    bool showEntry(qsizetype entry);
    // Ctrl+F: the find bar of the notes when they are shown, else of "Your Games".
    void openFind();

    FindBar* gamesFind() const { return m_gamesFind; }
    FindBar* notesFind() const { return m_notesFind; }

    // While on (a load), refresh() matches the list on a thread of its own, beside the rest of
    // the load; whatever asks for the ownership first waits for it. Off finishes the matching.
    void setMatchInBackground(bool on);

signals:
    void ownershipChanged();

public slots:
    void refresh();

private:
    // Takes over the matching's result once it is done.
    void settle();

    ConsoleTab* m_tab;
    Parts m_parts;
    const CatalogueIndex& m_catalogue;
    Ownership m_ownership;
    bool m_matchInBackground = false;
    std::future<Ownership> m_matching;
    ConsoleWants* m_wants = nullptr;
    PickerSearch* m_pickerSearch = nullptr;
    MissingPage* m_missing = nullptr;
    FindBar* m_gamesFind = nullptr;
    FindBar* m_notesFind = nullptr;
};

} // namespace tallyvault
