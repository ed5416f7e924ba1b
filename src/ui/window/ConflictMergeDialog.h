// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConflictCopies.h"

#include <QDialog>

namespace tallyvault {

// Shows the entries a sync tool's conflict copy holds that its list lacks, and asks whether to
// add them to the list.
class ConflictMergeDialog : public QDialog
{
    Q_OBJECT
public:
    // True when the user chose to add them.
    static bool ask(QWidget* parent, const ConflictCopy& copy);
    // The question as a test or a screen reader reads it: what the copy is and every entry.
    static QString questionText(const ConflictCopy& copy);

private:
    ConflictMergeDialog(const ConflictCopy& copy, QWidget* parent);
};

} // namespace tallyvault
