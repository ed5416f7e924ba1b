// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include "Folders.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Translations)
};
} // namespace

QString translationLanguage()
{
    return Texts::tr("en", "the language of this translation, as HTML names it: pt-BR, de, fr");
}

QString translationsFolder() { return installPath(QStringLiteral("translations")); }

QString installTranslations(QCoreApplication* app, const QLocale& locale)
{
    // The C locale (as the tests and scripts run) means English, whatever LANGUAGE says.
    if (locale.language() == QLocale::C)
        return {};
    auto* own = new QTranslator(app);
    if (!own->load(locale, QStringLiteral("tallyvault"), QStringLiteral("_"), translationsFolder())) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return own->language();
}

} // namespace tallyvault
