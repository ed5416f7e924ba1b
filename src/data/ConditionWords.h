// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tallyvault {

// The console's condition label a collector's word means: "loose", "cart only", "disc only",
// "game only" -> the first; "with manual" -> the second; "with box", "in case", "no manual" ->
// the third; "CIB", "complete", "complete in box" -> "* Complete *"; "new", "sealed", "NIB" ->
// "* Sealed *"; the console's own labels as they are. Empty when the words mean none of them
// (a grade such as "Good", or a word this reading does not know): the caller keeps the text.
QString conditionLabelFor(QStringView words, const ConsoleProfile& profile);

// A yes/no cell of a box or manual column: true, false, or unknown (empty or other words).
std::optional<bool> flagValue(QStringView cell);

// The label box and manual flags mean; empty when neither is known.
QString conditionFromFlags(
    std::optional<bool> box, std::optional<bool> manual, const ConsoleProfile& profile);

} // namespace tallyvault
