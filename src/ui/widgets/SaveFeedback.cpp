// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveFeedback.h"

#include "Look.h"
#include "Sounds.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QTimer>

namespace tallyvault {

SaveFeedback::SaveFeedback(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(parent))
{
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &SaveFeedback::tick);
}

void SaveFeedback::addConsole(const Console& console)
{
    m_consoles.append(console);
}

void SaveFeedback::start()
{
    if (m_timer->isActive())
        return;
    m_timer->start(100);
}

bool SaveFeedback::isRunning() const
{
    return m_timer->isActive();
}

void SaveFeedback::tick()
{
    for (const Console& c : m_consoles) {
        if (c.bar->value() <= 90) {
            c.bar->setValue(std::min(100, c.bar->value() + 50));
            return;
        }
    }
    m_timer->stop();
    for (const Console& c : m_consoles)
        c.bar->setValue(0);
    Sounds::play(QStringLiteral("button.wav"));
    for (const Console& c : m_consoles) {
        setButtonLook(c.addButton, tr("Add To Collection"), buttonFace());
        setButtonLook(c.saveGamesButton, tr("Save Changes"), buttonFace());
        setButtonLook(c.saveAccessoriesButton, tr("Save Changes"), grey());
    }
}

} // namespace tallyvault
