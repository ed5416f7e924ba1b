// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"
#include "Ownership.h"
#include "TextFile.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace tallyvault {

// A console's want list as the window shows it: the catalogue games marked wanted on the
// Missing page, kept in <CODE>want.txt. Every change is read from the file, changed and
// written back whole, so the file is the record.
class ConsoleWants : public QObject
{
    Q_OBJECT
public:
    ConsoleWants(const ConsoleProfile& profile, QObject* parent);

    // The rows wanted and not owned, in catalogue order.
    const QList<qsizetype>& rows() const { return m_rows; }
    bool isWanted(qsizetype row) const;
    // Why the want list cannot be read; empty when it can.
    QString error() const { return m_error; }

    // Marks a missing game wanted, or not; the file is rewritten all or nothing.
    WriteResult setWanted(qsizetype row, bool wanted);
    // After the list changed: games now owned leave the want list (and its file).
    void follow(const Ownership& owned);

signals:
    void changed();

private:
    void update(const QStringList& texts);

    const ConsoleProfile& m_profile;
    const Ownership* m_owned = nullptr;
    QList<qsizetype> m_rows;
    QString m_error;
};

} // namespace tallyvault
