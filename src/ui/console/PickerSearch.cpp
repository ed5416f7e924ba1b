// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PickerSearch.h"

#include "Announcer.h"
#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "DesignedGeometry.h"
#include "GameCatalogue.h"
#include "Look.h"
#include "OwnedRowDelegate.h"
#include "PriceBook.h"
#include "TitleMatcher.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>

namespace tallyvault {

namespace {
constexpr int popupRows = 12;

int screenWidth(const QWidget* w)
{
    const QScreen* screen = w->screen();
    return screen ? screen->availableGeometry().width() : 1024;
}
} // namespace

PickerSearch::PickerSearch(ConsoleSearch* search, QComboBox* picker, QWidget* selectPage)
    : QObject(search)
    , m_search(search)
    , m_picker(picker)
    , m_popup(new QListWidget(picker))
    , m_owned(new QLabel(search->tab()))
{
    // A window of its own that never takes the focus: the typing stays in the picker.
    m_popup->setObjectName(picker->objectName() + QStringLiteral("Matches"));
    m_popup->setAccessibleName(tr("Matching games"));
    m_popup->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    m_popup->setAttribute(Qt::WA_ShowWithoutActivating);
    m_popup->setFocusPolicy(Qt::NoFocus);
    m_popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_popup->setUniformItemSizes(true);
    m_popup->setItemDelegate(new OwnedRowDelegate(search, m_popup));
    connect(m_popup, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(m_popup->row(item)); });

    picker->setItemDelegate(new OwnedRowDelegate(search, picker));
    connect(picker->model(), &QAbstractItemModel::rowsInserted, this, &PickerSearch::widenPickerList);
    widenPickerList();

    m_owned->setObjectName(picker->objectName() + QStringLiteral("Owned"));
    m_owned->setText(tr("Already in your list"));
    // The one free spot beside the picker: the blank middle of the caption right above it,
    // between "Select Your Game" and "Optional Information".
    QWidget* strip = selectPage;
    while (strip->parentWidget() && strip->parentWidget() != search->tab())
        strip = strip->parentWidget();
    const QRect band = strip->geometry();
    const QFontMetrics captionFont(design::font(QStringLiteral("Tahoma"), 8));
    const int left = band.left() + design::scaled(8) + captionFont.horizontalAdvance(tr("Select Your Game"))
        + design::scaled(24);
    const int right = band.left() + picker->geometry().right();
    m_owned->setGeometry(left, band.top() + design::scaled(2), right - left, design::scaled(17));
    m_owned->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        QPalette pal = m_owned->palette();
        pal.setColor(QPalette::WindowText, readableOn(QColor(0, 110, 0), {pal.color(QPalette::Window)}));
        m_owned->setPalette(pal);
        QFont f = m_owned->font();
        f.setBold(true);
        m_owned->setFont(f);
    }
    m_owned->hide();

    connect(picker->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_owned->hide();
        updateFor(text);
    });
    connect(picker, &QComboBox::activated, this, &PickerSearch::showOwnedFor);
    connect(search, &ConsoleSearch::ownershipChanged, this, [this] {
        const int row = m_picker->currentIndex();
        if (row >= 0 && m_picker->currentText() == m_picker->itemText(row))
            showOwnedFor(row);
        m_popup->viewport()->update();
    });
    picker->installEventFilter(this);
    picker->lineEdit()->installEventFilter(this);
}

void PickerSearch::widenPickerList()
{
    // Wide enough for the longest row and its mark, never wider than the screen.
    const QFontMetrics fm(m_picker->view()->font());
    int widest = 0;
    for (int i = 0; i < m_picker->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(m_picker->itemText(i)));
    const int extra = OwnedRowDelegate::markWidth(fm) + m_picker->view()->verticalScrollBar()->sizeHint().width() + 24;
    m_picker->view()->setMinimumWidth(std::min(screenWidth(m_picker), std::max(m_picker->width(), widest + extra)));
}

void PickerSearch::showOwnedFor(int row)
{
    m_owned->setVisible(row >= 0 && m_search->ownership().copies(row) > 0);
}

void PickerSearch::updateFor(const QString& typed)
{
    m_popup->clear();
    const CatalogueIndex& catalogue = m_search->catalogue();
    // The picker's own rows: the Genesis rows appended at load are among them.
    const qsizetype rows = std::min<qsizetype>(catalogue.rowCount(), m_picker->count());
    // A serial typed from a box or a cartridge ("T-8101G", "MK-1079") lists every release that
    // carries it (a Genesis cartridge's serial is shared by its regions), before title matches.
    const QString code = m_search->tab()->profile().code;
    QList<qsizetype> found = GameCatalogue::forConsole(code).rowsWithSerial(typed);
    // A barcode typed or scanned (a scanner types the digits, then Enter) finds the releases the
    // loaded price guide gives that barcode; the first is chosen by Enter.
    bool barcode = false;
    QStringView digits(typed);
    while (!digits.isEmpty() && (digits.front() == u'\u2022' || digits.front().isSpace()))
        digits = digits.mid(1);
    for (const PricedRow* priced : PriceBook::instance().table().rowsWithBarcode(code, digits)) {
        const qsizetype row = catalogue.owningRow(priced->rowText);
        if (row >= 0 && !found.contains(row)) {
            found.append(row);
            barcode = true;
        }
    }
    for (qsizetype row : catalogue.matcher().find(typed))
        if (!found.contains(row))
            found.append(row);
    for (qsizetype row : std::as_const(found)) {
        if (row >= rows)
            continue;
        auto* item = new QListWidgetItem(m_picker->itemText(int(row)), m_popup);
        item->setData(OwnedRowDelegate::catalogueRowRole, row);
    }
    // How many games the list offers, spoken as it changes: the list opens beside the field
    // without taking the focus.
    const int offered = m_popup->count();
    if (offered != m_announcedCount) {
        m_announcedCount = offered;
        if (!typed.trimmed().isEmpty() && typed.trimmed() != QStringLiteral("\u2022"))
            Announcer::announce(m_picker, offered == 0   ? tr("No game found")
                                        : offered == 1 ? tr("1 game found")
                                                       : tr("%1 games found").arg(offered));
    }
    if (m_popup->count() == 0) {
        m_popup->hide();
        return;
    }
    m_popup->setCurrentRow(barcode ? 0 : -1);
    placePopup();
}

void PickerSearch::placePopup()
{
    // A window of its own does not take the tab's font; the picker's is the one to match.
    m_popup->setFont(m_picker->font());
    const QFontMetrics fm(m_popup->font());
    int widest = 0;
    for (int i = 0; i < m_popup->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(m_popup->item(i)->text()));
    const int frame = 2 * m_popup->frameWidth();
    const int visible = std::min(m_popup->count(), popupRows);
    const int scrollBar = m_popup->count() > popupRows ? m_popup->verticalScrollBar()->sizeHint().width() : 0;
    const int width = std::min(screenWidth(m_picker),
                               std::max(m_picker->width(), widest + OwnedRowDelegate::markWidth(fm) + scrollBar + frame + 12));
    const int height = visible * m_popup->sizeHintForRow(0) + frame;
    QPoint at = m_picker->mapToGlobal(QPoint(0, m_picker->height()));
    if (const QScreen* screen = m_picker->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.x() + width > area.right())
            at.setX(std::max(area.left(), area.right() - width));
        if (at.y() + height > area.bottom())
            at.setY(m_picker->mapToGlobal(QPoint(0, 0)).y() - height);
    }
    m_popup->setGeometry(QRect(at, QSize(width, height)));
    m_popup->show();
}

void PickerSearch::choose(int popupRow)
{
    QListWidgetItem* item = m_popup->item(popupRow);
    m_popup->hide();
    if (item)
        m_search->pickRow(item->data(OwnedRowDelegate::catalogueRowRole).toLongLong());
}

bool PickerSearch::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
        m_popup->hide();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !m_popup->isVisible())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int count = m_popup->count();
    const int current = m_popup->currentRow();
    // The pop-up never has the focus: the picker, which has, says which row is chosen.
    const auto moveTo = [this](int row) {
        m_popup->setCurrentRow(row);
        if (QListWidgetItem* item = m_popup->item(row))
            m_picker->setAccessibleDescription(item->text());
        return true;
    };
    switch (key->key()) {
    case Qt::Key_Down:
        return moveTo(std::min(count - 1, current + 1));
    case Qt::Key_Up:
        return moveTo(std::max(0, current - 1));
    case Qt::Key_PageDown:
        return moveTo(std::min(count - 1, current + popupRows));
    case Qt::Key_PageUp:
        return moveTo(std::max(0, current - popupRows));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current >= 0) {
            choose(current);
            return true;
        }
        m_popup->hide();
        return false;
    case Qt::Key_Escape:
        m_popup->hide();
        return true;
    default:
        return false;
    }
}

} // namespace tallyvault
