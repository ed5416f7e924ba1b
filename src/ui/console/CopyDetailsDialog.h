// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CopyDetails.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace tallyvault {

// "Copy details…": the words of one copy's note as a form (price paid, purchase date and
// place, box, manual, inserts, region, edition). What it writes are the same words a hand
// types; the note's other text stays as it is.
class CopyDetailsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CopyDetailsDialog(const QString& note, QWidget* parent = nullptr);

    // The note with the form's details.
    QString note() const;
    QLineEdit* field(CopyDetails::Field field) const;
    QComboBox* regionBox() const { return m_region; }

private:
    void check();

    CopyDetails m_details;
    QList<std::pair<CopyDetails::Field, QLineEdit*>> m_fields;
    QComboBox* m_region;
    QLabel* m_problem;
    QDialogButtonBox* m_buttons;
};

} // namespace tallyvault
