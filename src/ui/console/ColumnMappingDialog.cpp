// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnMappingDialog.h"

#include "AppSettings.h"
#include "ConsoleProfile.h"
#include "Dialogs.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallyvault {

namespace {

// The meanings a column can be given here, in the order the lists offer them.
const QList<std::pair<ColumnRole, const char*>>& choices()
{
    static const QList<std::pair<ColumnRole, const char*>> list {
        { ColumnRole::None, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "(not used)") },
        { ColumnRole::Title, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Title") },
        { ColumnRole::Console, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Console") },
        { ColumnRole::Publisher, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Publisher") },
        { ColumnRole::Notes, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Notes") },
        { ColumnRole::Condition, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Condition") },
        { ColumnRole::Status, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Status") },
        { ColumnRole::PricePaid, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Price paid") },
        { ColumnRole::PurchaseDate, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Purchase date") },
        { ColumnRole::Region, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Region") },
        { ColumnRole::Edition, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Edition") },
        { ColumnRole::HasBox, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Box (yes/no)") },
        { ColumnRole::HasManual, QT_TRANSLATE_NOOP("tallyvault::ColumnMappingDialog", "Manual (yes/no)") },
    };
    return list;
}

QString settingsKey(const QStringList& header)
{
    const QByteArray joined = header.join(QChar(0x1f)).toCaseFolded().toUtf8();
    return QStringLiteral("import/columns/")
        + QString::fromLatin1(QCryptographicHash::hash(joined, QCryptographicHash::Sha1).toHex());
}

} // namespace

ColumnMappingDialog::ColumnMappingDialog(const QStringList& header, const QList<QStringList>& sample,
    const QList<ColumnRole>& roles, bool needsConsole, QWidget* parent)
    : QDialog(parent)
    , m_needsConsole(needsConsole)
{
    setObjectName(QStringLiteral("ColumnMapping"));
    setWindowTitle(tr("Which column is which?"));
    resize(640, 320);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(needsConsole
            ? tr("Say which column holds the games' titles and which their consoles. "
                 "The first rows of the file:")
            : tr("Say which column holds the games' titles. The first rows of the file:"),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* table = new QTableWidget(int(sample.size()) + 1, int(header.size()), this);
    table->setObjectName(QStringLiteral("ColumnTable"));
    table->setAccessibleName(tr("The file's first rows"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalHeaderLabels(header);
    table->verticalHeader()->hide();
    for (int c = 0; c < header.size(); ++c) {
        auto* choice = new QComboBox(table);
        choice->setObjectName(QStringLiteral("Column%1").arg(c));
        choice->setAccessibleName(tr("Column \"%1\" holds").arg(header.at(c)));
        for (const auto& [role, name] : choices())
            choice->addItem(tr(name), int(role));
        choice->setCurrentIndex(std::max(0, choice->findData(int(roles.value(c, ColumnRole::None)))));
        connect(choice, &QComboBox::currentIndexChanged, this, &ColumnMappingDialog::check);
        table->setCellWidget(0, c, choice);
        m_choices << choice;
        for (int r = 0; r < sample.size(); ++r)
            table->setItem(r + 1, c, new QTableWidgetItem(sample.at(r).value(c)));
    }
    table->resizeColumnsToContents();
    layout->addWidget(table, 1);

    if (needsConsole) {
        // A list of one console's games (a top list, a shelf) names no console in any column.
        m_console = new QComboBox(this);
        m_console->setObjectName(QStringLiteral("AllRowsConsole"));
        m_console->addItem(tr("(a column names it)"), QString());
        for (const ConsoleProfile& p : consoleProfiles())
            m_console->addItem(p.tabCaption, p.code);
        connect(m_console, &QComboBox::currentIndexChanged, this, &ColumnMappingDialog::check);
        auto* form = new QFormLayout;
        form->addRow(tr("Or every row is for:"), m_console);
        layout->addLayout(form);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("ColumnsOk"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    check();
}

QList<ColumnRole> ColumnMappingDialog::roles() const
{
    QList<ColumnRole> out;
    for (const QComboBox* choice : m_choices)
        out << ColumnRole(choice->currentData().toInt());
    return out;
}

QString ColumnMappingDialog::console() const
{
    return m_console ? m_console->currentData().toString() : QString();
}

void ColumnMappingDialog::check()
{
    const QList<ColumnRole> chosen = roles();
    m_ok->setEnabled(chosen.contains(ColumnRole::Title)
                     && (!m_needsConsole || chosen.contains(ColumnRole::Console) || !console().isEmpty()));
}

std::optional<QList<ColumnRole>> ColumnMappingDialog::ask(QWidget* parent, const QStringList& header,
    const QList<QStringList>& sample, const QList<ColumnRole>& roles, bool needsConsole, QString* console)
{
    QList<ColumnRole> chosen;
    QString allRows;
    const Dialogs::Answer answer = Dialogs::custom(
        tr("Which column is which?"), header.join(QStringLiteral(", ")), Dialogs::Buttons::OkCancel, [&] {
            ColumnMappingDialog dialog(header, sample, roles, needsConsole, parent);
            const int result = dialog.exec();
            chosen = dialog.roles();
            allRows = dialog.console();
            return result == QDialog::Accepted ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel;
        });
    if (answer != Dialogs::Answer::Ok || chosen.isEmpty())
        return std::nullopt;
    // A column naming the consoles wins over the one console chosen for every row.
    if (console)
        *console = chosen.contains(ColumnRole::Console) ? QString() : allRows;
    return chosen;
}

QList<ColumnRole> ColumnMappingDialog::remembered(const QStringList& header)
{
    QList<ColumnRole> roles;
    const QStringList stored = AppSettings::value(settingsKey(header)).toStringList();
    if (stored.size() != header.size())
        return {};
    for (const QString& r : stored) {
        bool ok = false;
        const int value = r.toInt(&ok);
        if (!ok || value < int(ColumnRole::None) || value > int(ColumnRole::PriceInPennies))
            return {};
        roles << ColumnRole(value);
    }
    return roles;
}

void ColumnMappingDialog::remember(const QStringList& header, const QList<ColumnRole>& roles)
{
    QStringList stored;
    for (ColumnRole r : roles)
        stored << QString::number(int(r));
    AppSettings::setValue(settingsKey(header), stored);
}

} // namespace tallyvault
