#include "HomeTab.h"

#include <QLabel>

namespace tallyvault {

HomeTab::HomeTab(QWidget* parent)
    : QWidget(parent)
{
    auto* clock = new QLabel(QStringLiteral(" Clock"), this);
    clock->setObjectName(QStringLiteral("lblClock"));
    clock->setGeometry(720, 4, 160, 22);
}

void HomeTab::refreshClock(const QDateTime& now)
{
    Q_UNUSED(now);
}

} // namespace tallyvault
