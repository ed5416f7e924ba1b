// The window in the user's language: the built Brazilian Portuguese translation changes the
// captions, buttons and dialog titles, and without it (as every other test runs) they are the
// English ones.
#include "CollectionState.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "PhonePage.h"
#include "Translations.h"
#include "WindowFixture.h"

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
    const QByteArray page = phonePageHtml(readCollectionState(), QDateTime(QDate(2026, 12, 13), QTime(12, 0)));
    QVERIFY2(page.contains("<html lang=\"" + pageLanguage.toLatin1() + "\">"), page.left(80).constData());
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
