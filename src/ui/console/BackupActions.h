// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QObject>

class QPushButton;

namespace tallyvault {

class CollectionEditor;
class UnsavedTyping;

// "Create Backup!" and "Restore Backup!" of one console tab: the questions, the refusals and
// the messages around the backup store.
class BackupActions : public QObject
{
    Q_OBJECT
public:
    BackupActions(const ConsoleProfile& profile, CollectionEditor* editor, QPushButton* createButton,
                  QPushButton* restoreToggle, UnsavedTyping* unsaved, QWidget* owner);

signals:
    // A restore rebuilds the whole window, which a tab cannot do from inside itself.
    void restoreRequested(const QString& code, bool restored);

public slots:
    void createBackup();
    void restoreFromBackup();

private:
    QWidget* window() const;

    const ConsoleProfile& m_profile;
    CollectionEditor* m_editor;
    QPushButton* m_create;
    QPushButton* m_restore;
    UnsavedTyping* m_unsaved;
    QWidget* m_owner;
};

} // namespace tallyvault
