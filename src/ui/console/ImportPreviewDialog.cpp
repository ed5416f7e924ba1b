// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImportPreviewDialog.h"

#include "Dialogs.h"
#include "PrintExport.h"
#include "TextFile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvault {

namespace {
QStringList summaryLines(const CollectionImportPlan& plan)
{
    QStringList lines = plan.consoleLines(false);
    if (lines.isEmpty())
        lines << ImportPreviewDialog::tr(
            "No row of the file is for one of Tallyvault's consoles: nothing to add.");
    return lines;
}
} // namespace

QString ImportPreviewDialog::previewText(const QString& path, const CollectionImportPlan& plan)
{
    QStringList lines {QDir::toNativeSeparators(path)};
    if (!plan.warning.isEmpty())
        lines << plan.warning;
    lines << QString() << summaryLines(plan);
    if (!plan.skipped.isEmpty())
        lines << QString() << plan.skippedLines(true);
    if (!plan.respelled.isEmpty())
        lines << QString() << plan.respelledLines(true);
    return lines.join(QStringLiteral("\r\n"));
}

ImportPreviewDialog::ImportPreviewDialog(const QString& title, const QString& path,
    const CollectionImportPlan& plan, Replan replan, QWidget* parent)
    : QDialog(parent)
    , m_path(path)
    , m_replan(std::move(replan))
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(title);
    resize(620, 440);
    auto* layout = new QVBoxLayout(this);

    auto* file = new QLabel(tr("From \"%1\":").arg(QFileInfo(path).fileName()), this);
    file->setToolTip(QDir::toNativeSeparators(path));
    layout->addWidget(file);
    if (!plan.warning.isEmpty()) {
        auto* warning = new QLabel(plan.warning, this);
        warning->setObjectName(QStringLiteral("ImportWarning"));
        warning->setWordWrap(true);
        layout->addWidget(warning);
    }
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ImportSummary"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_summary->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_summary);

    m_skipped = new QPlainTextEdit(this);
    m_skipped->setObjectName(QStringLiteral("ImportSkipped"));
    m_skipped->setReadOnly(true);
    m_skipped->setTabChangesFocus(true);
    m_skipped->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_skipped->setAccessibleName(tr("Skipped rows"));
    layout->addWidget(m_skipped, 1);

    m_furtherCopies = new QCheckBox(tr("add as further copies"), this);
    m_furtherCopies->setObjectName(QStringLiteral("FurtherCopies"));
    m_furtherCopies->setToolTip(
        tr("Also adds the rows of games your list holds already, as more copies of them"));
    layout->addWidget(m_furtherCopies);
    connect(m_furtherCopies, &QCheckBox::toggled, this, [this](bool on) { show(m_replan(on)); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* report = buttons->addButton(tr("Save report\u2026"), QDialogButtonBox::ActionRole);
    report->setObjectName(QStringLiteral("SaveReport"));
    connect(report, &QPushButton::clicked, this, &ImportPreviewDialog::saveReport);
    m_import = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("ImportAccept"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("ImportCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    show(plan);
}

void ImportPreviewDialog::show(const CollectionImportPlan& plan)
{
    m_plan = plan;
    m_summary->setText(summaryLines(plan).join(QLatin1Char('\n')));
    m_summary->setAccessibleName(m_summary->text());
    QStringList skipped = plan.skippedLines(true);
    if (skipped.isEmpty())
        skipped << tr("No row is skipped.");
    // Rows written in another spelling are named too, the file's text beside what was written.
    if (!plan.respelled.isEmpty())
        skipped << QString() << plan.respelledLines(true);
    m_skipped->setPlainText(skipped.join(QLatin1Char('\n')));
    m_import->setEnabled(plan.toAdd() > 0);
    m_import->setDefault(plan.toAdd() > 0);
}

void ImportPreviewDialog::saveReport()
{
    const QString name = QFileInfo(m_path).completeBaseName() + tr(" import report.txt");
    const QString target = Dialogs::saveFileName(
        this, tr("Save report"), exportStartFolder(), name, {tr("Text files (*.txt)")});
    if (target.isEmpty())
        return;
    // The report names every skipped row as the file has it, whatever its characters: UTF-8.
    const QByteArray bytes
        = QByteArray("\xEF\xBB\xBF") + previewText(m_path, m_plan).toUtf8() + QByteArray("\r\n");
    const WriteResult written = writeBytesAtomic(target, bytes);
    if (!written.ok)
        Dialogs::message(this, written.error, Dialogs::Icon::Warning);
}

bool ImportPreviewDialog::furtherCopies() const { return m_furtherCopies->isChecked(); }

std::optional<bool> ImportPreviewDialog::ask(QWidget* parent, const QString& title, const QString& path,
    const CollectionImportPlan& plan, const Replan& replan)
{
    bool further = false;
    qsizetype toAdd = plan.toAdd();
    const Dialogs::Answer answer
        = Dialogs::custom(title, previewText(path, plan), Dialogs::Buttons::OkCancel, [&] {
              ImportPreviewDialog dialog(title, path, plan, replan, parent);
              const int result = dialog.exec();
              further = dialog.furtherCopies();
              toAdd = dialog.plan().toAdd();
              return result == QDialog::Accepted ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel;
          });
    if (answer != Dialogs::Answer::Ok || toAdd == 0)
        return std::nullopt;
    return further;
}

} // namespace tallyvault
