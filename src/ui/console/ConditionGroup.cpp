#include "ConditionGroup.h"

#include "Accessibility.h"
#include "Look.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tallyvault {

ConditionGroup::ConditionGroup(const ConsoleProfile& profile, QWidget* page, const QRect& firstBox, int step,
                               int legendLeft)
    : QWidget(page)
    , m_step(step)
{
    setObjectName(QStringLiteral("ConditionGroup"));
    Accessibility::setRole(this, QAccessible::Grouping);
    setAccessibleName(tr("Condition"));
    // Each row is one step high with its box in the middle; the group draws nothing itself.
    const int margin = (step - firstBox.height()) / 2;
    setGeometry(legendLeft, firstBox.top() - margin, firstBox.right() + 1 - legendLeft, step * 5);

    const ConsoleElements& e = profile.elements;
    for (int i = 0; i < 5; ++i) {
        const QString& label = profile.conditionLabels[size_t(i)];
        auto* box = new QCheckBox(this);
        box->setObjectName(e.conditionBoxes[size_t(i)]);
        box->setGeometry(firstBox.left() - legendLeft, margin + step * i, firstBox.width(), firstBox.height());
        box->setProperty("conditionLabel", label);
        box->setAutoFillBackground(true);
        setBackground(box, toColor(profile.conditionBoxColours[size_t(i)]));
        box->setToolTip(label);
        // Reached by Tab on every platform, not only where check boxes take the Tab focus.
        box->setFocusPolicy(Qt::StrongFocus);
        Accessibility::setRole(box, QAccessible::RadioButton);
        box->setAccessibleName(spokenName(label));
        box->installEventFilter(this);
        connect(box, &QCheckBox::clicked, this, [this, box](bool ticked) { choose(box, ticked); });
        m_boxes.append(box);
    }
}

QString ConditionGroup::spokenName(const QString& conditionLabel)
{
    return QString(conditionLabel).remove(QLatin1Char('*')).simplified();
}

void ConditionGroup::choose(QCheckBox* box, bool ticked)
{
    if (!ticked)
        return;
    for (QCheckBox* other : std::as_const(m_boxes))
        if (other != box)
            other->setChecked(false);
}

bool ConditionGroup::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down go from box to box without ticking any, as in a list of choices.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
        const qsizetype at = m_boxes.indexOf(static_cast<QCheckBox*>(watched));
        if (step != 0 && key->modifiers() == Qt::NoModifier && at >= 0) {
            const qsizetype to = at + step;
            if (to >= 0 && to < m_boxes.size())
                m_boxes.at(to)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int ConditionGroup::rowAt(const QPoint& point) const
{
    if (!rect().contains(point))
        return -1;
    return std::clamp(point.y() / m_step, 0, int(m_boxes.size()) - 1);
}

void ConditionGroup::mousePressEvent(QMouseEvent* event)
{
    m_pressedRow = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
    event->accept();
}

void ConditionGroup::mouseReleaseEvent(QMouseEvent* event)
{
    // As on a button: pressed and let go on the same row.
    const int row = rowAt(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && row >= 0 && row == m_pressedRow;
    m_pressedRow = -1;
    event->accept();
    if (click) {
        QCheckBox* box = m_boxes.at(row);
        box->setFocus(Qt::MouseFocusReason);
        box->click();
    }
}

} // namespace tallyvault
