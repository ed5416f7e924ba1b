#include "HomeTransfer.h"

#include "Clock.h"
#include "CollectionCsv.h"
#include "CollectionStore.h"
#include "DataArchive.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "ImportFlow.h"
#include "Look.h"
#include "PrintExport.h"
#include "UnsavedTyping.h"

#include <QDir>
#include <QPushButton>

namespace tallyvault {

namespace {
const QString zipFilter = QStringLiteral("Zip archives (*.zip)");

void warn(QWidget* parent, const QString& text)
{
    Dialogs::message(parent, text, Dialogs::Icon::Warning);
}
} // namespace

HomeTransfer::HomeTransfer(UnsavedTyping* unsaved, QWidget* homeTab)
    : QObject(homeTab)
    , m_unsaved(unsaved)
    , m_home(homeTab)
{
    const struct {
        const char* name;
        const char* caption;
        int y;
        void (HomeTransfer::*action)();
    } buttons[] = {
        // Above the designed column of whole-collection buttons, which keep their places.
        {"ImportCollection", "Import collection\u2026", 338, &HomeTransfer::importCollection},
        {"ExportAllConsoles", "Export all consoles\u2026", 366, &HomeTransfer::exportAllConsoles},
        {"BackUpEverything", "Back up everything\u2026", 394, &HomeTransfer::backUpEverything},
        {"RestoreEverything", "Restore everything\u2026", 422, &HomeTransfer::restoreEverything},
    };
    for (const auto& b : buttons) {
        QPushButton* pushButton = makeButton(homeTab, QLatin1String(b.name), QString::fromUtf8(b.caption),
                                         QRect(700, b.y, 180, 24), lightGrey());
        connect(pushButton, &QPushButton::clicked, this, b.action);
    }
}

void HomeTransfer::importCollection()
{
    ImportFlow::run(m_home, tr("Import collection"), QString(),
                    m_home->window()->findChildren<ConsoleTab*>());
}

void HomeTransfer::exportAllConsoles()
{
    QWidget* parent = m_home;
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

void HomeTransfer::backUpEverything()
{
    QWidget* parent = m_home;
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

void HomeTransfer::restoreEverything()
{
    QWidget* parent = m_home;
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
    if (!m_unsaved->settle(parent->window()))
        return;
    const WriteResult restored = restoreDataArchive(archive, safety);
    if (!restored.ok) {
        warn(parent, restored.error);
        return;
    }
    // The window is rebuilt from the restored files once this click has returned, as after
    // the designed restore.
    emit reloadRequested(
        QStringLiteral("Everything has been restored from \"%1\".").arg(QDir::toNativeSeparators(path)));
}

} // namespace tallyvault
