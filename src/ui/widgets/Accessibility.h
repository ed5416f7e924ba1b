// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QComboBox;
class QTabWidget;
class QString;
class QWidget;

namespace tallyvault {

// What screen readers are told beyond Qt's defaults:
// - the main window is a window (a frame) named by its caption, as any program's main window;
// - a combo box with an accessible name is called by that name. On Linux Qt names a combo box
//   by its current text and leaves the name to a label beside it; ours have no label (the
//   strip's caption stands above), and "• " tells nobody what the box is for;
// - a widget can be given the role it plays rather than the one its class implies (setRole):
//   a toggle that acts at once is a push button, a coloured box in a row of conditions a radio
//   button, a ticking label a clock or a text whose changes are not news;
// - links are links, and can be followed from the assistive tool.
class Accessibility
{
public:
    static void install(); // once per program; later calls do nothing

    // Names a combo box and what a screen reader reaches inside it: the line edit typed in
    // and the drop-down list.
    static void nameComboBox(QComboBox* box, const QString& name);

    // The role the widget plays for assistive tools, best set right after it is made.
    // Supported: Button (a checkable button that acts at once), RadioButton (a check box in an
    // exclusive group), Grouping, Notification, Clock and StaticText (a label whose text
    // ticks: its accessible name stays put, and the live text is its value).
    static void setRole(QWidget* widget, QAccessible::Role role);

    // A tab bar is named by its current tab's caption, kept so as the shown tab changes (and
    // told to assistive tools, which would otherwise keep reading the tab shown before).
    static void followCurrentTab(QTabWidget* tabs);
    // The same at once, after a caption changed.
    static void nameAfterCurrentTab(QTabWidget* tabs);
};

} // namespace tallyvault
