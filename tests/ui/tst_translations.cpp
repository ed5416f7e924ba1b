// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the user's language: each built translation (Brazilian Portuguese, German,
// French, Spanish, Japanese) changes the captions, buttons and dialog titles, the guide and the
// update notice are shown in that language and name the buttons as the window shows them, and
// without a translation (as every other test runs) everything is English.
#include "AboutTab.h"
#include "CollectionState.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "PageView.h"
#include "PhonePage.h"
#include "Translations.h"
#include "Version.h"
#include "WebPanes.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
void removeTranslations()
{
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QStringList tabTexts(const QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// Every inner strip's captions on one console tab.
QStringList stripCaptions(const ConsoleTab* tab)
{
    QStringList texts;
    for (const QTabWidget* strip : tab->findChildren<QTabWidget*>())
        texts << tabTexts(strip);
    return texts;
}
} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cLocaleStaysEnglish();
    void windowInTheLanguage_data();
    void windowInTheLanguage();
    void guideInTheLanguage_data();
    void guideInTheLanguage();
    void pagesFollowTheWindowsLanguage_data();
    void pagesFollowTheWindowsLanguage();
};

void TestTranslations::initTestCase() { Dialogs::setNonInteractive(true); }

void TestTranslations::cleanup()
{
    removeTranslations();
    Dialogs::reset();
}

void TestTranslations::cLocaleStaysEnglish()
{
    QCOMPARE(installTranslations(qApp, QLocale::c()), QString());
    QCOMPARE(installTranslations(qApp, QLocale(QLocale::English, QLocale::UnitedStates)), QString());
    QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
    QCOMPARE(
        QCoreApplication::translate("tallyvault::ConsoleTab", "Your Games"), QStringLiteral("Your Games"));
}

void TestTranslations::windowInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("aboutTab");
    QTest::addColumn<QString>("gamesPage");
    QTest::addColumn<QString>("saveButton");
    QTest::addColumn<QString>("exportTitle");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("pageLanguage");
    QTest::newRow("none") << QString() << "About / Help"
                          << "Your Games"
                          << "Save Changes"
                          << "Save - Browse To Phone Dir."
                          << "Total SMS Games 0"
                          << "en";
    QTest::newRow("pt_BR") << "pt_BR" << QString::fromUtf8("Sobre / Ajuda") << "Seus jogos"
                           << QString::fromUtf8("Salvar alterações")
                           << "Salvar - Procurar a pasta do celular."
                           << "Total de jogos SMS 0"
                           << "pt-BR";
    QTest::newRow("de") << "de" << QString::fromUtf8("Über / Hilfe") << "Ihre Spiele"
                        << QString::fromUtf8("Änderungen speichern")
                        << "Speichern - Zum Handy-Ordner wechseln."
                        << "SMS-Spiele gesamt 0"
                        << "de";
    QTest::newRow("fr") << "fr" << QString::fromUtf8("À propos / Aide") << "Vos jeux"
                        << "Enregistrer les modifications"
                        << QString::fromUtf8("Enregistrer - Aller au dossier du téléphone.")
                        << "Total des jeux SMS 0"
                        << "fr";
    QTest::newRow("es") << "es" << "Acerca de / Ayuda" << "Tus juegos"
                        << "Guardar cambios"
                        << QString::fromUtf8("Guardar - Buscar la carpeta del móvil.")
                        << "Total de juegos SMS 0"
                        << "es";
    QTest::newRow("ja") << "ja" << QString::fromUtf8("情報 / ヘルプ") << QString::fromUtf8("所有ゲーム")
                        << QString::fromUtf8("変更を保存")
                        << QString::fromUtf8("保存 - スマホのフォルダーを選択")
                        << QString::fromUtf8("SMS ゲーム合計 0")
                        << "ja";
}

void TestTranslations::windowInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, aboutTab);
    QFETCH(QString, gamesPage);
    QFETCH(QString, saveButton);
    QFETCH(QString, exportTitle);
    QFETCH(QString, total);
    QFETCH(QString, pageLanguage);
    if (!locale.isEmpty())
        QCOMPARE(installTranslations(qApp, QLocale(locale)), locale); // the .qm the build made

    WindowFixture f;
    QVERIFY(tabTexts(f.window.tabs()).contains(aboutTab));
    ConsoleTab* tab = f.showConsole(QStringLiteral("SMS"));
    QVERIFY2(stripCaptions(tab).contains(gamesPage), qPrintable(stripCaptions(tab).join(u'|')));
    const ConsoleElements& e = tab->profile().elements;
    QCOMPARE(f.get<QPushButton>(e.saveGamesButton)->text(), saveButton);
    QCOMPARE(f.get<QLineEdit>(e.totalBox)->text(), total);
    // A console's table keeps its English words for the files whatever is shown.
    QCOMPARE(tab->profile().totalPrefix, QStringLiteral("Total SMS Games "));

    Dialogs::queueFileName(QString()); // cancel the save dialog
    QTest::mouseClick(f.get<QPushButton>(e.exportButton), Qt::LeftButton);
    QVERIFY(!Dialogs::asked().isEmpty());
    QCOMPARE(Dialogs::asked().constLast().title, exportTitle);

    // The phone page says the language its texts are in.
    const QDateTime made(QDate(2026, 12, 13), QTime(12, 0));
    const QString page = QString::fromUtf8(phonePageHtml(readCollectionState(), made));
    QVERIFY2(page.contains("<html lang=\"" + pageLanguage + "\">"), qPrintable(page.left(80)));
    // Its date is written the way its language writes dates, never the US way in another language.
    const QString when = locale.isEmpty() ? QStringLiteral("12/13/2026 12:00 PM")
                                          : QLocale(locale).toString(made, QLocale::ShortFormat);
    QVERIFY2(page.contains(when), qPrintable(when));
    if (!locale.isEmpty())
        QVERIFY(!page.contains(QStringLiteral("12/13/2026")));
}

void TestTranslations::guideInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("latest");
    QTest::newRow("none") << QString() << "en" << "You have the latest version: ";
    QTest::newRow("pt_BR") << "pt_BR" << "pt-BR" << QString::fromUtf8("Você tem a versão mais recente: ");
    QTest::newRow("de") << "de" << "de" << "Sie haben die neueste Version: ";
    QTest::newRow("fr") << "fr" << "fr" << QString::fromUtf8("Vous avez la dernière version\u00a0: ");
    QTest::newRow("es") << "es" << "es" << QString::fromUtf8("Tienes la versión más reciente: ");
    QTest::newRow("ja") << "ja" << "ja" << QString::fromUtf8("最新バージョンです: ");
}

// The About tab's guide and update notice are the pages of the window's language, and the guide
// names each button and page it tells of exactly as this window shows it.
void TestTranslations::guideInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, page);
    QFETCH(QString, latest);
    if (!locale.isEmpty())
        QCOMPARE(installTranslations(qApp, QLocale(locale)), locale);
    QCOMPARE(translationLanguage(), page);

    WindowFixture f;
    f.window.show();
    ConsoleTab* tab = f.showConsole(QStringLiteral("GEN"));
    const ConsoleElements& e = tab->profile().elements;
    QStringList shown; // what the window shows: its buttons and its pages' captions
    for (const QString& name :
        { e.addButton, e.saveGamesButton, e.createBackupButton, e.restoreBackupToggle, e.printButton, e.exportButton })
        shown << f.get<QAbstractButton>(name)->text().remove(u'&');
    const QStringList captions = stripCaptions(tab);
    for (const char* caption : { "Your Games", "Resources" }) {
        const QString text = QCoreApplication::translate("tallyvault::ConsoleTab", caption);
        QVERIFY2(captions.contains(text), qPrintable(text));
        shown << text;
    }

    f.window.tabs()->setCurrentWidget(f.window.findChild<AboutTab*>());
    const QString suffix = page == QLatin1String("en") ? QString() : QLatin1Char('.') + page;
    auto* guide = f.window.findChild<PageView*>(QStringLiteral("WebBrowser2"));
    auto* notice = f.window.findChild<PageView*>(QStringLiteral("WebBrowser5"));
    QVERIFY(guide && notice);
    QCOMPARE(guide->url(), webpanes::pageUrl(QStringLiteral("index%1.html").arg(suffix)));
    QCOMPARE(notice->url(), webpanes::pageUrl(QStringLiteral("update1%1.html").arg(suffix)));

    const QString guideText = QString::fromUtf8(webpanes::bundledFile(guide->url()).value_or(QByteArray()));
    QVERIFY2(guideText.contains(QStringLiteral("<html lang=\"%1\">").arg(page)), qPrintable(guideText.left(80)));
    for (const QString& text : std::as_const(shown))
        QVERIFY2(guideText.contains(text), qPrintable(text + QStringLiteral(" is not named by the guide")));
    // Its screenshots are of the window in the same language, each one there.
    for (const char* shot : { "add", "list", "backup", "print" }) {
        const QString name = QStringLiteral("shot-%1%2.png").arg(QLatin1String(shot), suffix);
        QVERIFY2(guideText.contains(QStringLiteral("src=\"%1\"").arg(name)), qPrintable(name));
        QVERIFY2(webpanes::bundledFile(webpanes::pageUrl(name)).value_or(QByteArray()).startsWith("\x89PNG"),
            qPrintable(name));
    }

    const QString noticeText = QString::fromUtf8(webpanes::bundledFile(notice->url()).value_or(QByteArray()));
    QVERIFY2(noticeText.contains(QStringLiteral("<html lang=\"%1\">").arg(page)), qPrintable(noticeText.left(80)));
    QVERIFY2(noticeText.contains(latest + QLatin1String(version::shortText)), qPrintable(noticeText));
}

void TestTranslations::pagesFollowTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << "en" << "index.html";
    QTest::newRow("a translated one") << "de" << "index.de.html";
    QTest::newRow("with a region") << "pt-BR" << "index.pt-BR.html";
    QTest::newRow("one without its page") << "it" << "index.html";
    QTest::newRow("not a language") << "../../etc/passwd" << "index.html";
    QTest::newRow("no language") << "" << "index.html";
}

// A page of a language the program has no page for, or of a language name that is not one,
// falls back to the English page; nothing else ever becomes part of a file name.
void TestTranslations::pagesFollowTheWindowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QCOMPARE(webpanes::localisedPage(QStringLiteral("index.html"), language), page);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
