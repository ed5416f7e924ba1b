// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace tallyvault {

// The "Fun Facts" page of a console: the live release age (Fact 1), fixed trivia (Fact 2)
// and a picture of the console.
class FunFactsPage : public QWidget
{
    Q_OBJECT
public:
    explicit FunFactsPage(const ConsoleProfile& profile, QWidget* parent = nullptr);

    void setup(const QDateTime& now);   // at load: the release date, the current time, Fact 2
    void refresh(const QDateTime& now); // every clock tick while the page shows: Fact 1

protected:
    void showEvent(QShowEvent* event) override;

private:
    const ConsoleProfile& m_profile;
    QDateTime m_release; // parsed once at setup; invalid until then

    QLabel* m_fact1;
    QLabel* m_fact2;
    // Hidden boxes that carry the release date and the time of the load as text under their
    // names; fed from the values, never read back.
    QLineEdit* m_releaseField;
    QLineEdit* m_currentField;
};

} // namespace tallyvault
