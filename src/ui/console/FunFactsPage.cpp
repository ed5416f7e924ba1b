// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FunFactsPage.h"

#include "ConsoleLayout.h"
#include "DesignedGeometry.h"
#include "Accessibility.h"
#include "Clock.h"
#include "FitText.h"
#include "Folders.h"
#include "ReleaseAge.h"

#include <QLabel>
#include <QLineEdit>

namespace tallyvault {

FunFactsPage::FunFactsPage(const ConsoleProfile& profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_fact1(new QLabel(this))
    , m_fact2(new QLabel(this))
    , m_releaseField(new QLineEdit(this))
    , m_currentField(new QLineEdit(this))
{
    const ConsoleElements& e = profile.elements;
    // Transparent labels that size themselves to their text.
    m_fact1->setObjectName(e.fact1Label);
    m_fact1->setTextFormat(Qt::PlainText);
    m_fact1->move(design::scaled(consolelayout::fact1));
    // It counts the seconds: assistive tools get its text as it stood when the page was
    // shown as its name, and the live text when they ask for it.
    Accessibility::setRole(m_fact1, QAccessible::StaticText);
    m_fact2->setObjectName(e.fact2Label);
    m_fact2->setTextFormat(Qt::PlainText);
    m_fact2->move(design::scaled(consolelayout::fact2));
    // Never shown, never typed in: Tab and assistive tools pass them by.
    m_releaseField->setObjectName(e.releaseField);
    m_releaseField->setFocusPolicy(Qt::NoFocus);
    m_releaseField->setAccessibleName(tr("Release date"));
    m_releaseField->hide();
    m_currentField->setObjectName(e.currentTimeField);
    m_currentField->setFocusPolicy(Qt::NoFocus);
    m_currentField->setAccessibleName(tr("Time of loading"));
    m_currentField->hide();
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ConsolePicture"));
    picture->setPixmap(design::scaled(QPixmap(installPath(QStringLiteral("Images/console-%1.png").arg(profile.code)))));
    picture->setAccessibleName(profile.tabCaption);
    design::place(picture, consolelayout::consolePicture);
}

void FunFactsPage::setup(const QDateTime& now)
{
    m_release = parseReleaseText(m_profile.releaseText);
    m_releaseField->setText(m_profile.releaseText);
    m_currentField->setText(generalDateText(now, QLocale()));
    fitFontToWidth(m_fact2, shownFacts(m_profile.fact2Text), design::scaled(consolelayout::factRoom));
    m_fact2->setText(shownFacts(m_profile.fact2Text));
    m_fact2->adjustSize();
}

void FunFactsPage::refresh(const QDateTime& now)
{
    // Only what can be seen ticks; the page catches up as it is shown. The age is worked out
    // from the values, not from the hidden fields' texts, which keep the time of the load.
    if (!isVisible() || !m_release.isValid())
        return;
    const QString fact = calcDiff2Dates(m_profile, m_release, now, QLocale());
    if (fact == m_fact1->text())
        return;
    fitFontToWidth(m_fact1, fact, design::scaled(consolelayout::factRoom));
    m_fact1->setText(fact);
    m_fact1->adjustSize();
}

void FunFactsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh(Clock::now());
    m_fact1->setAccessibleName(m_fact1->text());
}

} // namespace tallyvault
