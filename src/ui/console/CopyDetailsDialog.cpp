// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CopyDetailsDialog.h"

#include "CatalogueRegions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace tallyvault {

CopyDetailsDialog::CopyDetailsDialog(const QString& note, QWidget* parent)
    : QDialog(parent)
    , m_details(CopyDetails::parse(note))
    , m_region(new QComboBox(this))
    , m_problem(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("CopyDetailsDialog"));
    setWindowTitle(tr("Copy details"));
    setMinimumWidth(440);
    using F = CopyDetails::Field;
    auto* form = new QFormLayout;
    const QList<std::tuple<F, QString, QString>> rows {
        {F::Paid, tr("Price paid:"), tr("$12.00")},
        {F::Bought, tr("Bought on:"), tr("2024-05-01")},
        {F::Where, tr("Bought at:"), QString()},
        {F::Box, tr("Box:"), tr("yes, no, torn\u2026")},
        {F::Manual, tr("Manual:"), tr("yes, no, torn\u2026")},
        {F::Inserts, tr("Inserts:"), tr("poster, map\u2026")},
        {F::Edition, tr("Edition:"), tr("Limited Edition, Platinum Hits\u2026")},
    };
    for (const auto& [field, label, example] : rows) {
        auto* edit = new QLineEdit(m_details.value(field), this);
        edit->setPlaceholderText(example);
        edit->setClearButtonEnabled(true);
        form->addRow(label, edit);
        m_fields.append({field, edit});
        connect(edit, &QLineEdit::textChanged, this, &CopyDetailsDialog::check);
    }
    // The region words the program reads a copy's region from.
    m_region->setEditable(true);
    m_region->addItem(QString());
    for (int r = 0; r < RegionSet::regionCount; ++r)
        m_region->addItem(regionWord(Region(r)));
    m_region->setCurrentText(m_details.value(F::Region));
    connect(m_region, &QComboBox::currentTextChanged, this, &CopyDetailsDialog::check);
    form->insertRow(6, tr("Region:"), m_region);
    auto* rest = new QLabel(m_details.rest().isEmpty() ? tr("(none)") : m_details.rest(), this);
    rest->setWordWrap(true);
    rest->setTextFormat(Qt::PlainText);
    form->addRow(tr("Other notes:"), rest);

    m_problem->setWordWrap(true);
    m_problem->setTextFormat(Qt::PlainText);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
    check();
}

QLineEdit* CopyDetailsDialog::field(CopyDetails::Field field) const
{
    for (const auto& [f, edit] : m_fields)
        if (f == field)
            return edit;
    return nullptr;
}

// A price or a date the grammar would not read as one would become note text: said at once.
void CopyDetailsDialog::check()
{
    QString problem;
    const QString paid = field(CopyDetails::Field::Paid)->text().trimmed();
    const QString bought = field(CopyDetails::Field::Bought)->text().trimmed();
    const QString region = m_region->currentText().trimmed();
    if (!paid.isEmpty() && parsePrice(paid).state != PriceCell::State::Price)
        problem = tr("\"%1\" is no price Tallyvault reads (such as $12.00 or 12,50 \u20ac).").arg(paid);
    else if (!bought.isEmpty() && !readPurchaseDate(bought))
        problem = tr("\"%1\" is no date Tallyvault reads (2024-05-01, 2024-05, 2024 or 5/1/2024).").arg(bought);
    else if (!region.isEmpty() && (region.contains(u' ') || !regionOfWord(region)))
        problem = tr("\"%1\" is no region word (USA, Europe, PAL, Japan\u2026).").arg(region);
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

QString CopyDetailsDialog::note() const
{
    CopyDetails d = m_details;
    for (const auto& [f, edit] : m_fields)
        d.set(f, edit->text());
    d.set(CopyDetails::Field::Region, m_region->currentText());
    return d.text();
}

} // namespace tallyvault
