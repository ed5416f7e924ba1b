// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPlainTextEdit;

namespace tallyvault {

// The whole text of an editable view, lines joined with CR LF, every other character kept
// as typed (no non-breaking space turned into a blank).
QString plainTextWithCrLf(const QPlainTextEdit* edit);
// File text into a view: CR LF and a lone CR each end a line.
void setPlainTextFromFile(QPlainTextEdit* edit, const QString& fileText);

} // namespace tallyvault
