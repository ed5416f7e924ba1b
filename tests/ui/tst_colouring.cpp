// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionHighlighter.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "HighlightSpans.h"
#include "Look.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "TextEncoding.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>

using namespace tallyvault;
using namespace tallyvault::test;

// A list too long to colour at once is coloured where the user looks: every line on screen,
// wherever the view is scrolled, has the colours the profile's rules give it.
class TestColouring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shownLinesColouredWhereverScrolled_data();
    void shownLinesColouredWhereverScrolled();
    void typingInALongListColouredAtOnce();
};

namespace {

const int longList = 4 * CollectionHighlighter::colourAtOnceLines;

// Three kinds of line in turn: a sealed game, a boxed one, one with no keyword.
QByteArray longGenesisList()
{
    QByteArray out;
    for (int i = 0; i < longList; ++i) {
        const QByteArray n = QByteArray::number(i);
        switch (i % 3) {
        case 0: out += "\x95 Sonic " + n + " | Sega | * Sealed *\r\n"; break;
        case 1: out += "\x95 Columns " + n + " | Cart & Box\r\n"; break;
        default: out += "Plain line " + n + "\r\n"; break;
        }
    }
    return out;
}

// What the rules give a line in this view (its colours made to read on the view's background),
// in the form blockRuns() reports.
QStringList expectedRuns(const QPlainTextEdit* view, const ConsoleProfile& profile, const QString& text)
{
    QStringList out;
    for (const StyledRun& r : resolveStyles(text.size(), highlightSpans(text, profile.highlightRules)))
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(r.start)
                   .arg(r.length)
                   .arg(r.colour ? drawnOn(view, *r.colour) : QStringLiteral("-"))
                   .arg(r.bold ? 1 : 0);
    return out;
}

// Every line the view shows now, with a note of what is wrong with each miscoloured one.
QStringList miscolouredShownLines(const QPlainTextEdit* view, const ConsoleProfile& profile, int* shown)
{
    QStringList wrong;
    *shown = 0;
    for (QTextBlock b = view->cursorForPosition(QPoint(0, 0)).block();
         b.isValid() && view->cursorRect(QTextCursor(b)).top() < view->viewport()->height(); b = b.next()) {
        ++*shown;
        if (blockRuns(b) != expectedRuns(view, profile, b.text()))
            wrong << QStringLiteral("%1 %2").arg(b.blockNumber()).arg(blockRuns(b).join(' '));
    }
    return wrong;
}

} // namespace

void TestColouring::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestColouring::shownLinesColouredWhereverScrolled_data()
{
    QTest::addColumn<double>("at"); // where the scroll bar stands, 0 top to 1 bottom
    QTest::newRow("top") << 0.0;
    QTest::newRow("middle") << 0.5;
    QTest::newRow("bottom") << 1.0;
}

void TestColouring::shownLinesColouredWhereverScrolled()
{
    QFETCH(double, at);
    TestEnvironment env;
    QDir().mkpath(env.dataFolder());
    TestEnvironment::writeBytes(env.path("GEN.txt"), longGenesisList());
    MainWindow w;
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ConsoleTab* tab = w.consoleTab("GEN");
    w.tabs()->setCurrentWidget(tab);
    auto* view = child<QPlainTextEdit>(tab, "RichTextBox2");
    QScrollBar* bar = view->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(int(bar->maximum() * at));
    int shown = 0;
    QTRY_COMPARE(miscolouredShownLines(view, tab->profile(), &shown), QStringList());
    QVERIFY2(shown > 10, qPrintable(QString::number(shown)));
    // Colouring changes no text: the view still shows the file.
    QCOMPARE(encodeCp1252(tab->viewText()).bytes, longGenesisList());
}

void TestColouring::typingInALongListColouredAtOnce()
{
    TestEnvironment env;
    QDir().mkpath(env.dataFolder());
    TestEnvironment::writeBytes(env.path("GEN.txt"), longGenesisList());
    MainWindow w;
    w.load();
    auto* view = child<QPlainTextEdit>(w.consoleTab("GEN"), "RichTextBox2");
    QTextCursor c(view->document());
    c.movePosition(QTextCursor::End);
    c.insertText("Cart & Box");
    // The window was never shown: the typed line is coloured all the same.
    QCOMPARE(blockRuns(view->document()->lastBlock()), QStringList{"0:10:" + drawnOn(view, 0xFFFF00) + ":1"});
}

QTEST_MAIN(TestColouring)
#include "tst_colouring.moc"
