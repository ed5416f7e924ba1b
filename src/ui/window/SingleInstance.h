// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DataFolderLock.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace tallyvault {

// One program per data folder: the first start holds the data folder's lock (DataFolderLock)
// and listens on a local socket named after the folder; a second start finds the lock, asks
// the first to come to the front, and stops.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);

    enum class Outcome {
        First,       // this start owns the data folder
        OtherAsked,  // another copy runs and was asked to come to the front
        OtherSilent, // another copy holds the lock but does not answer; see error()
        Unwritable,  // the lock cannot be made or taken over; see error()
    };
    // Needs no application object yet, so that a second start ends before loading much.
    Outcome start();
    // Once the application object exists, the first start listens for later ones.
    void listen();
    QString error() const { return m_error; }

    // The local socket of a data folder: the same folder always gives the same name.
    static QString serverName(const QString& dataFolder);
    static QString lockFileName() { return DataFolderLock::lockFileName(); }

signals:
    // A second start asked for this program's window.
    void activationRequested();

private:
    bool askRunning() const;

    QString m_folder;
    DataFolderLock m_lock;
    QLocalServer m_server;
    QString m_error;
};

} // namespace tallyvault
