#include "DataTransfer.h"

#include "BackupHistoryDialog.h"
#include "Clock.h"
#include "CollectionCsv.h"
#include "CollectionStore.h"
#include "ConsoleTab.h"
#include "DataArchive.h"
#include "CollectionEditor.h"
#include "Dialogs.h"
#include "Look.h"
#include "MainWindow.h"
#include "UnsavedTyping.h"
#include "PrintExport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

namespace tallyvault {

namespace {
// A spreadsheet larger than this is not a games list; reading it whole would only stall.
constexpr qint64 maxCsvBytes = 64LL * 1024 * 1024;

const QString zipFilter = QStringLiteral("Zip archives (*.zip)");

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& where,
                    const QColor& colour)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(where);
    b->setAccessibleName(caption);
    setButtonLook(b, caption, colour);
    return b;
}

void warn(QWidget* parent, const QString& text)
{
    Dialogs::message(parent, text, Dialogs::Icon::Warning);
}
} // namespace

void DataTransfer::addHomeButtons(QWidget* homeTab)
{
    const struct {
        const char* name;
        const char* caption;
        int y;
        void (*action)(QWidget*);
    } buttons[] = {
        {"ExportAllConsoles", "Export all consoles\u2026", 366, &DataTransfer::exportAllConsoles},
        {"BackUpEverything", "Back up everything\u2026", 394, &DataTransfer::backUpEverything},
        {"RestoreEverything", "Restore everything\u2026", 422, &DataTransfer::restoreEverything},
    };
    for (const auto& b : buttons) {
        QPushButton* pushButton = button(homeTab, QLatin1String(b.name), QString::fromUtf8(b.caption),
                                         QRect(700, b.y, 180, 24), lightGrey());
        QObject::connect(pushButton, &QPushButton::clicked, homeTab, [homeTab, action = b.action] { action(homeTab); });
    }
}

void DataTransfer::addResourcesButtons(ConsoleTab* tab, QWidget* resourcesPage)
{
    // Below "Restore Backup!" (page y 43 to 68), a small gap between each.
    QPushButton* import = button(resourcesPage, QStringLiteral("ImportCsv"), QString::fromUtf8("Import CSV\u2026"),
                                 QRect(304, 72, 131, 22), buttonFace());
    QObject::connect(import, &QPushButton::clicked, tab, [tab] { importCsv(tab); });
    QPushButton* older = button(resourcesPage, QStringLiteral("OlderBackups"), QString::fromUtf8("Older backups\u2026"),
                                QRect(304, 97, 131, 22), buttonFace());
    QObject::connect(older, &QPushButton::clicked, tab, [tab] { showOlderBackups(tab); });
}

void DataTransfer::exportAllConsoles(QWidget* parent)
{
    const QString path = Dialogs::saveFileName(parent, QStringLiteral("Export all consoles"), exportStartFolder(),
                                               QStringLiteral("Tallyvault collection.csv"), {spreadsheetFilter()});
    if (path.isEmpty())
        return;
    QList<QStringList> rows;
    for (const ConsoleProfile& profile : consoleProfiles()) {
        const ReadResult list = readTextFile(collectionFilePath(profile));
        if (!list.ok) {
            warn(parent, list.error + QStringLiteral("\r\n\r\nNothing was exported."));
            return;
        }
        rows += collectionCsvRows(profile, splitEntries(list.text));
    }
    const WriteResult written = writeBytesAtomic(path, collectionCsvBytes(rows));
    if (!written.ok)
        warn(parent, written.error);
}

void DataTransfer::backUpEverything(QWidget* parent)
{
    const QString name = QStringLiteral("Tallyvault backup %1.zip").arg(Clock::now().toString(QStringLiteral("yyyy-MM-dd")));
    const QString path = Dialogs::saveFileName(parent, QStringLiteral("Back up everything"), QDir::homePath(), name,
                                               {zipFilter});
    if (path.isEmpty())
        return;
    const WriteResult written = writeDataArchive(path);
    if (!written.ok) {
        warn(parent, written.error);
        return;
    }
    Dialogs::message(parent, QStringLiteral("Everything is backed up in \"%1\".").arg(QDir::toNativeSeparators(path)),
                     Dialogs::Icon::Information);
}

void DataTransfer::restoreEverything(QWidget* parent)
{
    const QString path = Dialogs::openFileName(parent, QStringLiteral("Restore everything"), QDir::homePath(), {zipFilter});
    if (path.isEmpty())
        return;
    const DataArchive archive = readDataArchive(path);
    if (!archive.ok) {
        warn(parent, archive.error);
        return;
    }
    const QString safety = safetyArchivePath(Clock::now());
    const QString question =
        QStringLiteral("Restore everything from \"%1\"?\r\n\r\nThe archive's files replace yours:\r\n%2\r\n\r\n"
                       "Your data folder as it is now is saved first in \"%3\".")
            .arg(QDir::toNativeSeparators(path), archive.consoleSummary().join(QStringLiteral("\r\n")),
                 QDir::toNativeSeparators(safety));
    if (Dialogs::message(parent, question, Dialogs::Icon::Warning, Dialogs::Buttons::OkCancel) == Dialogs::Answer::Cancel)
        return;
    // The window is rebuilt from the restored files: unsaved typing is saved or let go first.
    if (!settleUnsavedTyping(parent->window(), parent->window()->findChildren<CollectionEditor*>()))
        return;
    const WriteResult restored = restoreDataArchive(archive, safety);
    if (!restored.ok) {
        warn(parent, restored.error);
        return;
    }
    // The window is rebuilt from the restored files once this click has returned, as after
    // the designed restore.
    if (auto* main = qobject_cast<MainWindow*>(parent->window())) {
        QTimer::singleShot(0, main, [main, path] {
            main->load();
            main->show();
            Dialogs::message(main, QStringLiteral("Everything has been restored from \"%1\".").arg(QDir::toNativeSeparators(path)),
                             Dialogs::Icon::Information);
        });
    }
}

void DataTransfer::importCsv(ConsoleTab* tab)
{
    QWidget* parent = tab->window();
    const ConsoleProfile& profile = tab->profile();
    const QString path = Dialogs::openFileName(parent, QStringLiteral("Import CSV"), exportStartFolder(),
                                               {spreadsheetFilter(), QStringLiteral("All Files(*.*)")});
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(parent, QStringLiteral("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    if (file.size() > maxCsvBytes) {
        warn(parent, QStringLiteral("\"%1\" is too large to be a games list.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    const QByteArray csv = file.readAll();

    // The rows go onto the list as it is on disk now; typing not yet saved would be lost by
    // the reload that follows, so it is saved or undone first.
    const ReadResult current = readTextFile(collectionFilePath(profile));
    if (!current.ok) {
        warn(parent, current.error);
        return;
    }
    if (splitEntries(tab->viewText()) != splitEntries(current.text)) {
        warn(parent, QStringLiteral("Your games list has changes that are not saved. Save them (\"Save Changes\") "
                                    "before importing, so that none of them is lost."));
        return;
    }
    CollectionList list;
    list.fill(splitEntries(current.text));

    const ImportPlan plan = planCsvImport(profile, list.entries(), csv);
    if (!plan.ok) {
        warn(parent, QStringLiteral("\"%1\" cannot be imported. %2").arg(QDir::toNativeSeparators(path), plan.error));
        return;
    }
    if (plan.entries.isEmpty()) {
        Dialogs::message(parent, QStringLiteral("Import CSV"), plan.summary(), Dialogs::Icon::Information);
        return;
    }
    if (Dialogs::message(parent, QStringLiteral("Import CSV"), plan.summary(), Dialogs::Icon::Information,
                         Dialogs::Buttons::OkCancel)
        == Dialogs::Answer::Cancel)
        return;
    list.fill(list.entries() + plan.entries);
    const WriteResult written = rewriteCollectionFile(profile, list);
    if (!written.ok) {
        warn(parent, written.error);
        return;
    }
    // The tab shows the file as the load sequence would.
    tab->loadView();
    tab->fillList();
    tab->updateTotal();
    tab->moveCaretToStart();
}

void DataTransfer::showOlderBackups(ConsoleTab* tab)
{
    auto* dialog = new BackupHistoryDialog(tab);
    dialog->open();
}

} // namespace tallyvault
