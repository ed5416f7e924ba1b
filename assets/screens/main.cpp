// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tallyvault_shots: takes the screenshots of the guide in site/ from the program itself,
// drawn offscreen at build time on a small example collection.
// Usage: tallyvault_shots <program folder> [language]
//   writes <program folder>/site/shot-*.png, or with a language (pt_BR, de) the window in it
//   as shot-*.<language as HTML names it>.png (shot-add.pt-BR.png), read from its built .qm.

#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Folders.h"
#include "GameCatalogue.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "TextEncoding.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace tallyvault;

namespace {

// Each screenshot is shown at most this size in a quarter of the guide's pane.
const QSize shownSize(236, 72);

// A Genesis collection as a user keeps it: catalogue games, most with a condition.
QByteArray exampleList()
{
    const QStringList games = GameCatalogue::forConsole(QStringLiteral("GEN")).texts();
    const QStringList labels { QStringLiteral("Cart Only"), QStringLiteral("Cart & Manual"),
        QStringLiteral("Cart & Box"), QStringLiteral("* Complete *"), QStringLiteral("* Sealed *") };
    QString list;
    for (qsizetype i = 40, n = 0; i < games.size() && n < 24; i += 31, ++n) {
        if (games.at(i).size() <= 2)
            continue;
        list += games.at(i) + QStringLiteral(" | ") + labels.at(n % labels.size()) + QStringLiteral("\r\n");
    }
    return encodeCp1252(list).bytes;
}

// The part of `tab` that holds the named controls, with a margin, as the guide shows it.
QPixmap shot(QWidget* tab, const QStringList& names)
{
    QRect area;
    for (const QString& name : names) {
        QWidget* w = tab->findChild<QWidget*>(name);
        if (!w) {
            std::fprintf(stderr, "tallyvault_shots: no control %s\n", qPrintable(name));
            continue;
        }
        area = area.united(QRect(w->mapTo(tab, QPoint(0, 0)), w->size()));
    }
    area = area.adjusted(-4, -4, 4, 4).intersected(tab->rect());
    QPixmap picture = tab->grab(area);
    if (picture.width() > shownSize.width() || picture.height() > shownSize.height())
        picture = picture.scaled(shownSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

// The page of an inner tab strip that holds the control, brought to the front.
void showPageOf(QWidget* control)
{
    for (QWidget* page = control; page && page->parentWidget(); page = page->parentWidget())
        if (auto* strip = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) {
            strip->setCurrentWidget(page);
            return;
        }
}

bool save(const QPixmap& picture, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    // No display is needed or wanted: builds run on servers and in CI.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A data, settings and cache folder of its own: the builder's own stay untouched.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Tallyvault"));
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (app.arguments().size() != 2 && app.arguments().size() != 3) {
        std::fprintf(stderr, "usage: tallyvault_shots <program folder> [language]\n");
        return 2;
    }
    const QString output = app.arguments().at(1);
    setInstallFolderOverride(output);
    QString suffix;
    if (app.arguments().size() == 3) {
        const QString language = app.arguments().at(2);
        if (installTranslations(&app, QLocale(language)).isEmpty()) {
            std::fprintf(stderr, "tallyvault_shots: no translation %s in %s\n", qPrintable(language),
                qPrintable(translationsFolder()));
            return 1;
        }
        suffix = QLatin1Char('.') + translationLanguage();
    }
    const auto shotPath = [&](const char* name) {
        return output + QStringLiteral("/site/shot-") + QLatin1String(name) + suffix + QStringLiteral(".png");
    };
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);

    QDir().mkpath(dataFolder());
    QFile list(dataFolder() + QStringLiteral("GEN.txt"));
    if (!list.open(QIODevice::WriteOnly) || list.write(exampleList()) < 0)
        return 1;
    list.close();

    MainWindow window;
    window.load();
    window.show();
    ConsoleTab* tab = window.consoleTab(QStringLiteral("GEN"));
    window.tabs()->setCurrentWidget(tab);
    const ConsoleElements& e = tab->profile().elements;
    const QStringList games = GameCatalogue::forConsole(QStringLiteral("GEN")).texts();
    const qsizetype sonic = games.indexOf(QStringLiteral("\u2022 Sonic the Hedgehog 2 | Sega"));
    tab->search()->pickRow(sonic > 0 ? sonic : 100);
    if (auto* box = tab->findChild<QAbstractButton*>(e.conditionBoxes.at(3)))
        box->setChecked(true);
    QApplication::processEvents();

    QDir().mkpath(output + QStringLiteral("/site"));
    QStringList adding { e.picker, e.noteBox, e.addButton, e.boxArt };
    for (const QString& box : e.conditionBoxes)
        adding << box;
    bool ok = save(shot(tab, adding), shotPath("add"));
    auto* view = tab->findChild<QPlainTextEdit*>(e.collectionView);
    QWidget* saveButton = tab->findChild<QWidget*>(e.saveGamesButton);
    if (view && saveButton) {
        // The first lines of the list and the button under it, one picture.
        const QPixmap lines = tab->grab(QRect(view->mapTo(tab, QPoint(0, 0)), QSize(view->width(), 90)));
        const QPixmap button = tab->grab(QRect(saveButton->mapTo(tab, QPoint(0, 0)), saveButton->size()));
        QPixmap both(lines.width(), lines.height() + button.height() + 4);
        both.fill(tab->palette().color(QPalette::Window));
        QPainter painter(&both);
        painter.drawPixmap(0, 0, lines);
        painter.drawPixmap(0, lines.height() + 4, button);
        painter.end();
        if (both.width() > shownSize.width() || both.height() > shownSize.height())
            both = both.scaled(shownSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        ok = save(both, shotPath("list")) && ok;
    } else {
        ok = false;
    }
    if (QWidget* backup = tab->findChild<QWidget*>(e.createBackupButton))
        showPageOf(backup);
    QApplication::processEvents();
    ok = save(shot(tab, { e.createBackupButton, e.restoreBackupToggle }), shotPath("backup")) && ok;
    ok = save(shot(tab, { e.printButton, e.exportButton }), shotPath("print")) && ok;
    return ok ? 0 : 1;
}
