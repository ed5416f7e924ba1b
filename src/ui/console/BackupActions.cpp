// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupActions.h"

#include "BackupHistory.h"
#include "BackupStore.h"
#include "CollectionEditor.h"
#include "Dialogs.h"
#include "Look.h"
#include "UnsavedTyping.h"

#include <QDir>
#include <QPushButton>

namespace tallyvault {

BackupActions::BackupActions(const ConsoleProfile& profile, CollectionEditor* editor, QPushButton* createButton,
                             QPushButton* restoreToggle, UnsavedTyping* unsaved, QWidget* owner)
    : QObject(owner)
    , m_profile(profile)
    , m_editor(editor)
    , m_create(createButton)
    , m_restore(restoreToggle)
    , m_unsaved(unsaved)
    , m_owner(owner)
{
    connect(m_create, &QPushButton::clicked, this, &BackupActions::createBackup);
    connect(m_restore, &QPushButton::toggled, this, [this](bool ticked) {
        // Acts only when ticked; unticking itself raises this once more and ends here.
        if (ticked)
            restoreFromBackup();
    });
}

QWidget* BackupActions::window() const
{
    return m_owner->window();
}

void BackupActions::createBackup()
{
    QPushButton* button = m_create;
    setButtonLook(button, tr("Caution!!"), cautionRed());
    const auto answer = Dialogs::message(window(), tr("Are you sure you want to create a backup?"),
        Dialogs::Icon::Warning, Dialogs::Buttons::OkCancel);
    if (answer == Dialogs::Answer::Cancel || !m_editor->filesReadable()) {
        setButtonLook(button, tr("Create Backup"), buttonFace());
        return;
    }
    QStringList missing;
    QString historyProblem;
    const WriteResult r = tallyvault::createBackup(m_profile, &missing, &historyProblem);
    setButtonLook(button, tr("Create Backup"), buttonFace());
    if (!r.ok) {
        Dialogs::message(window(), r.error, Dialogs::Icon::Warning);
        return;
    }
    QString text = tr("Your backups have been created!");
    for (const QString& path : std::as_const(missing))
        text += QStringLiteral("\r\n\r\n")
            + tr("\"%1\" is missing, so it was not backed up; its earlier backup, if any, "
                 "was kept.")
                  .arg(QDir::toNativeSeparators(path));
    // The backup stands; only its dated copy for "Older backups…" is missing, and that is said.
    if (!historyProblem.isEmpty())
        text += QStringLiteral("\r\n\r\n") + historyProblem;
    Dialogs::message(window(), text, historyProblem.isEmpty() ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
}

void BackupActions::restoreFromBackup()
{
    QPushButton* button = m_restore;
    button->setChecked(false);
    setButtonLook(button, tr("Caution!!"), cautionRed());
    const auto answer = Dialogs::message(window(), restoreQuestion(designedBackupDate(m_profile)),
                                         Dialogs::Icon::Warning, Dialogs::Buttons::OkCancel);
    // The restore reloads the window from disk: unsaved typing is saved or let go first (in
    // practice this console's own), and a file that could not be read is not replaced.
    if (answer == Dialogs::Answer::Cancel
        || !m_unsaved->settle(window())
        || !m_editor->filesReadable()) {
        setButtonLook(button, tr("Restore Backup"), buttonFace());
        return;
    }
    const RestoreResult result = restoreBackup(m_profile);
    if (result.outcome == RestoreOutcome::NoBackup) {
        Dialogs::message(window(), tr("You have no backup, create one first!"), Dialogs::Icon::Information);
        setButtonLook(button, tr("Restore Backup"), buttonFace());
        return;
    }
    if (result.outcome == RestoreOutcome::Failed) {
        setButtonLook(button, tr("Restore Backup"), buttonFace());
        Dialogs::message(window(), result.error, Dialogs::Icon::Warning);
        // A restore that got part of the way changed files on disk: show them as they are.
        emit restoreRequested(m_profile.code, false);
        return;
    }
    emit restoreRequested(m_profile.code, true);
}

} // namespace tallyvault
