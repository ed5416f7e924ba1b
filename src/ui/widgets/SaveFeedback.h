// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QProgressBar;
class QTimer;

namespace tallyvault {

// After every save the six consoles' bars fill one after another, half a bar per 100 ms
// tick; then a click sounds and every add and save button gets its idle look back.
class SaveFeedback : public QObject
{
    Q_OBJECT
public:
    explicit SaveFeedback(QObject* parent);

    struct Console {
        QString code;
        QProgressBar* bar = nullptr;
        QAbstractButton* addButton = nullptr;
        QAbstractButton* saveGamesButton = nullptr;
        QAbstractButton* saveAccessoriesButton = nullptr;
    };
    void addConsole(const Console& console); // in tab order

    // Starting again while running changes nothing: one run, one click.
    void start();
    bool isRunning() const;
    QTimer* timer() const { return m_timer; }

public slots:
    void tick();

private:
    QTimer* m_timer;
    QList<Console> m_consoles;
};

} // namespace tallyvault
