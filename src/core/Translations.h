// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace tallyvault {

// The folder the program's .qm files are looked up in (beside the assets).
QString translationsFolder();

// Installs the program's translation and Qt's own (button texts of the standard dialogs) for
// the user's interface languages, first match wins; English needs none. Returns the language
// loaded, empty when the program stays in English.
QString installTranslations(QCoreApplication* app, const QLocale& locale = QLocale::system());

// The language the program's texts are shown in, as HTML names it ("en", "pt-BR", "de"): each
// translation names its own. Pages written for the user (the guide, the phone page) carry it.
QString translationLanguage();

} // namespace tallyvault
