// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HomeTransfer.h"

#include "BackupHistory.h"
#include "Clock.h"
#include "CollectionCsv.h"
#include "CollectionStore.h"
#include "DataArchive.h"
#include "ConsoleTab.h"
#include "DesignedGeometry.h"
#include "Dialogs.h"
#include "HomeLayout.h"
#include "ImportFlow.h"
#include "Look.h"
#include "PrintExport.h"
#include "UnsavedTyping.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

namespace tallyvault {

namespace {
    QString zipFilter() { return QCoreApplication::translate("HomeTransfer", "Zip archives (*.zip)"); }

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
        QRect where;
        void (HomeTransfer::*action)();
    } buttons[] = {
        { "ImportCollection", QT_TRANSLATE_NOOP("tallyvault::HomeTransfer", "Import collection\u2026"),
            homelayout::importCollection, &HomeTransfer::importCollection },
        { "ExportAllConsoles", QT_TRANSLATE_NOOP("tallyvault::HomeTransfer", "Export all consoles\u2026"),
            homelayout::exportAll, &HomeTransfer::exportAllConsoles },
        { "BackUpEverything", QT_TRANSLATE_NOOP("tallyvault::HomeTransfer", "Back up everything\u2026"),
            homelayout::backUpEverything, &HomeTransfer::backUpEverything },
        { "RestoreEverything", QT_TRANSLATE_NOOP("tallyvault::HomeTransfer", "Restore everything\u2026"),
            homelayout::restoreEverything, &HomeTransfer::restoreEverything },
    };
    for (const auto& b : buttons) {
        QPushButton* pushButton
            = makeButton(homeTab, QLatin1String(b.name), tr(b.caption), b.where, lightGrey());
        // At the bottom right, there also in a larger window.
        design::place(pushButton, b.where, design::movesWithCorner);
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
    const QString path = Dialogs::saveFileName(parent, tr("Export all consoles"), exportStartFolder(),
        QStringLiteral("Tallyvault collection.csv"), { spreadsheetFilter() });
    if (path.isEmpty())
        return;
    // An export is a new file: it never takes the place of a list, a backup or the history.
    if (const QString problem = exportTargetProblem(path); !problem.isEmpty()) {
        warn(parent, problem);
        return;
    }
    QList<QStringList> rows;
    for (const ConsoleProfile& profile : consoleProfiles()) {
        const ReadResult list = readTextFile(collectionFilePath(profile));
        if (!list.ok) {
            warn(parent, list.error + QStringLiteral("\r\n\r\n") + tr("Nothing was exported."));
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
    const QString path
        = Dialogs::saveFileName(parent, tr("Back up everything"), QDir::homePath(), name, { zipFilter() });
    if (path.isEmpty())
        return;
    if (const QString problem = exportTargetProblem(path); !problem.isEmpty()) {
        warn(parent, problem);
        return;
    }
    const WriteResult written = writeDataArchive(path);
    if (!written.ok) {
        warn(parent, written.error);
        return;
    }
    Dialogs::message(parent, tr("Everything is backed up in \"%1\".").arg(QDir::toNativeSeparators(path)),
        Dialogs::Icon::Information);
}

void HomeTransfer::restoreEverything()
{
    QWidget* parent = m_home;
    const QString path
        = Dialogs::openFileName(parent, tr("Restore everything"), QDir::homePath(), { zipFilter() });
    if (path.isEmpty())
        return;
    const DataArchive archive = readDataArchive(path);
    if (!archive.ok) {
        warn(parent, archive.error);
        return;
    }
    const QString safety = safetyArchivePath(Clock::now());
    const QString question
        = tr("Restore everything from \"%1\"?\r\n\r\nThe archive's files replace yours:\r\n%2\r\n\r\n"
             "Your data folder as it is now is saved first in \"%3\".")
              .arg(QDir::toNativeSeparators(path), archive.consoleSummary().join(QStringLiteral("\r\n")),
                  QDir::toNativeSeparators(safety))
        + QStringLiteral(" ") + keptBeforeRestoreText();
    if (Dialogs::message(parent, question, Dialogs::Icon::Warning, Dialogs::Buttons::OkCancel) == Dialogs::Answer::Cancel)
        return;
    // The window is rebuilt from the restored files: unsaved typing is saved or let go first.
    if (!m_unsaved->settle(parent->window()))
        return;
    // The archive is read again and must still pass; a stop half-way is finished or undone at
    // the next start.
    QStringList leftAlone;
    const WriteResult restored = restoreDataArchive(archive, safety, &leftAlone);
    if (!restored.ok) {
        warn(parent, restored.error);
        return;
    }
    QString said = tr("Everything has been restored from \"%1\".").arg(QDir::toNativeSeparators(path));
    for (const QString& name : std::as_const(leftAlone))
        said += QStringLiteral("\r\n\r\n")
            + tr("\"%1\" is not a regular file (a folder, a FIFO or a device), so it was left as it is and not "
                 "restored.")
                  .arg(QDir::toNativeSeparators(name));
    // The window is rebuilt from the restored files once this click has returned, as after
    // the designed restore.
    emit reloadRequested(said);
}

} // namespace tallyvault
