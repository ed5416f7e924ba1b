#include "FunFactsPage.h"

#include "Folders.h"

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
    m_fact1->setObjectName(e.fact1Label);
    m_fact1->move(8, 19);
    m_fact2->setObjectName(e.fact2Label);
    m_fact2->move(8, 67);
    m_releaseField->setObjectName(e.releaseField);
    m_releaseField->hide();
    m_currentField->setObjectName(e.currentTimeField);
    m_currentField->hide();
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ConsolePicture"));
    picture->setPixmap(QPixmap(installPath(QStringLiteral("Images/console-%1.png").arg(profile.code))));
    picture->setGeometry(8, 200, 410, 180);
}

void FunFactsPage::setup(const QDateTime& now)
{
    m_releaseField->setText(m_profile.releaseText);
    m_currentField->setText(QLocale().toString(now, QLocale::ShortFormat));
    m_fact2->setText(m_profile.fact2Text);
    m_fact2->adjustSize();
}

void FunFactsPage::refresh(const QDateTime& now)
{
    Q_UNUSED(now);
}

} // namespace tallyvault
