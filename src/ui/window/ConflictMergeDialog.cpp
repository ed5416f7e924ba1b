// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConflictMergeDialog.h"

#include "ConsoleProfile.h"
#include "Dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvault {

namespace {
QString caption(const ConflictCopy& copy)
{
    const ConsoleProfile* profile = profileByCode(copy.code);
    return profile ? profile->tabCaption : copy.code;
}

QString heading(const ConflictCopy& copy)
{
    const QString name = QDir::toNativeSeparators(copy.path);
    return copy.lacking.size() == 1
        ? ConflictMergeDialog::tr("A sync tool left \"%1\", a copy of your %2 list made when the list was "
                                  "changed in two places at once. It holds 1 entry your list lacks:")
              .arg(name, caption(copy))
        : ConflictMergeDialog::tr("A sync tool left \"%1\", a copy of your %2 list made when the list was "
                                  "changed in two places at once. It holds %3 entries your list lacks:")
              .arg(name, caption(copy))
              .arg(copy.lacking.size());
}

QString footer()
{
    return ConflictMergeDialog::tr("Adding them keeps the copy among the older backups of the list; "
                                   "the copy is removed only if you say so.");
}
} // namespace

QString ConflictMergeDialog::questionText(const ConflictCopy& copy)
{
    return heading(copy) + QStringLiteral("\r\n\r\n") + copy.lacking.join(QStringLiteral("\r\n"))
        + QStringLiteral("\r\n\r\n") + footer();
}

ConflictMergeDialog::ConflictMergeDialog(const ConflictCopy& copy, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConflictMerge"));
    setWindowTitle(tr("Sync conflict copy"));
    resize(620, 400);
    auto* layout = new QVBoxLayout(this);

    auto* text = new QLabel(heading(copy), this);
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* entries = new QPlainTextEdit(this);
    entries->setObjectName(QStringLiteral("ConflictEntries"));
    entries->setReadOnly(true);
    entries->setTabChangesFocus(true);
    entries->setLineWrapMode(QPlainTextEdit::NoWrap);
    entries->setAccessibleName(tr("Entries your list lacks"));
    entries->setPlainText(copy.lacking.join(QLatin1Char('\n')));
    text->setBuddy(entries);
    layout->addWidget(entries, 1);

    auto* note = new QLabel(footer(), this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* add = buttons->addButton(tr("Add them to the list"), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("ConflictAdd"));
    add->setDefault(true);
    QPushButton* later = buttons->addButton(tr("Not now"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("ConflictLater"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool ConflictMergeDialog::ask(QWidget* parent, const ConflictCopy& copy)
{
    const Dialogs::Answer answer
        = Dialogs::custom(tr("Sync conflict copy"), questionText(copy), Dialogs::Buttons::YesNo, [&] {
              ConflictMergeDialog dialog(copy, parent);
              return dialog.exec() == QDialog::Accepted ? Dialogs::Answer::Yes : Dialogs::Answer::No;
          });
    return answer == Dialogs::Answer::Yes;
}

} // namespace tallyvault
