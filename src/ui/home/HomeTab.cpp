// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HomeTab.h"

#include "HomeLayout.h"
#include "Accessibility.h"
#include "HomeTransfer.h"
#include "Clock.h"
#include "FitText.h"
#include "DesignedGeometry.h"
#include "FittedPicture.h"
#include "Folders.h"
#include "LinkOpener.h"
#include "Links.h"
#include "Look.h"
#include "SoundOutput.h"
#include "PickOnly.h"
#include "ReleaseAge.h"
#include "SettingsDialog.h"
#include "UnsavedTyping.h"
#include "CatalogueRegions.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallyvault {

namespace {

struct Track {
    const char* title;
    const char* music;
    const char* picture;
};

// The jukebox in list order; paths are relative to the install folder.
constexpr Track tracks[HomeTab::trackCount] = {
    {"Contra Hard Corps", "8-Bit-Music/Contra-the-hard-corps.mp3", "Images/1b.jpg"},
    {"Castlevania Bloodlines", "8-Bit-Music/CV2.mp3", "Images/2.jpg"},
    {"MUSHA", "8-Bit-Music/MUSHA-for-the-love-of....mp3", "Images/3.jpg"},
    {"Sonic The Hedgehog", "8-Bit-Music/Sonic-green-hill-zone.mp3", "Images/4.jpg"},
    {"Streets of Rage II", "8-Bit-Music/Streets Of Rage-Final-Boss.mp3", "Images/5.jpg"},
    {"Teenage Mutant Ninja Turtles", "8-Bit-Music/TMNT-down-the-elevator.mp3", "Images/6.jpg"},
};

const QString mainPicture = QStringLiteral("Images/main.jpg");
constexpr int volumeStep = 10;

template <typename W>
W* make(QWidget* parent, const QString& name, const QRect& where)
{
    auto* widget = new W(parent);
    widget->setObjectName(name);
    design::place(widget, where);
    return widget;
}

QPushButton* toolButton(QWidget* parent, const QString& name, const QString& caption, const QRect& where)
{
    auto* button = make<QPushButton>(parent, name, where);
    setButtonLook(button, caption, lightGrey());
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QFont tahoma(qreal points, bool bold = false)
{
    return design::font(QStringLiteral("Tahoma"), points, bold);
}

} // namespace

HomeTab::HomeTab(UnsavedTyping* unsaved, QWidget* parent, MusicPlayerFactory playerFactory)
    : QWidget(parent)
    , m_unsaved(unsaved)
    , m_player(new LazyMusicPlayer(
          playerFactory ? std::move(playerFactory) : [] { return makeSystemMusicPlayer(); }, this))
{
    setObjectName(QStringLiteral("HomeTab"));

    // The background first, so the tool row lies over it.
    m_background = new FittedPicture(this); // the whole tab, the picture whole and unstretched
    m_background->setObjectName(QStringLiteral("Image4"));
    m_background->setAccessibleName(tr("Background picture"));
    showPicture(mainPicture);

    buildToolRow();
    auto* transfer = new HomeTransfer(unsaved, this);
    connect(transfer, &HomeTransfer::reloadRequested, this, &HomeTab::reloadRequested);

    QPushButton* settings = makeButton(this, QStringLiteral("SettingsButton"), tr("Settings…"),
                                       homelayout::settingsButton, lightGrey());
    // The column of buttons at the right moves as one with the bottom right corner.
    design::place(settings, homelayout::settingsButton, design::movesWithCorner);
    settings->setToolTip(tr("Sounds and the start-up screen"));
    connect(settings, &QPushButton::clicked, this, &HomeTab::openSettings);
}

void HomeTab::arrangeTabOrder()
{
    static const char* const column[] = {"cmdHandheld", "StatisticsButton", "SettingsButton", "LoadPriceGuide", "SaveForPhone",
                                         "ImportCollection", "ExportAllConsoles", "BackUpEverything",
                                         "RestoreEverything", "SearchAllConsoles"};
    QWidget* previous = nullptr;
    for (const char* name : column) {
        auto* w = findChild<QWidget*>(QLatin1String(name));
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void HomeTab::restoreSettings(int volume, bool muted, bool loop)
{
    m_player->setVolume(qBound(0, volume, 100));
    m_player->setMuted(muted);
    showMuteCaption();
    // Loop off is the designed start, tooltip and all; on, it reads as after a press.
    if (loop != m_loop->isChecked()) {
        m_loop->setChecked(loop);
        applyLoop();
    }
}

void HomeTab::openSettings()
{
    auto* dialog = new SettingsDialog(this);
    connect(dialog, &SettingsDialog::saved, this, &HomeTab::settingsChanged);
    // Every view reads the catalogues of the regions chosen: the window loads again, once the
    // typing not saved yet is settled (else at the next start).
    connect(dialog, &SettingsDialog::regionsChanged, this, [this] {
        if (m_unsaved->settle(window()))
            emit reloadRequested(tr("The catalogues now list the releases of: %1.").arg(chosenRegions().names()));
    }, Qt::QueuedConnection);
    dialog->open();
}

void HomeTab::buildToolRow()
{
    namespace layout = homelayout;
    m_loop = toolButton(this, QStringLiteral("chkLoop"), QString::fromUtf8("\u221E"), layout::loopButton);
    m_loop->setCheckable(true);
    m_loop->setToolTip(tr("Infinite Loop"));
    m_loop->setAccessibleName(tr("Loop"));
    m_loop->setFont(tahoma(11, true));
    connect(m_loop, &QPushButton::clicked, this, &HomeTab::applyLoop);

    m_jukebox = make<QComboBox>(this, QStringLiteral("Combo2"), layout::jukebox);
    m_jukebox->setEditable(true);
    m_jukebox->setInsertPolicy(QComboBox::NoInsert);
    m_jukebox->setCompleter(nullptr);
    for (const Track& track : tracks)
        m_jukebox->addItem(QLatin1String(track.title));
    m_jukebox->setCurrentIndex(-1);
    m_jukebox->setEditText(tr("Sega Jukebox"));
    setFieldLook(m_jukebox, lightGrey());
    Accessibility::nameComboBox(m_jukebox, tr("Sega Jukebox"));
    // Only a pick from the list plays; typing in the box or the wheel over it does not.
    acceptPicksOnly(m_jukebox);
    connect(m_jukebox, &QComboBox::activated, this, &HomeTab::pickTrack);

    auto* down = toolButton(this, QStringLiteral("Command13"), QStringLiteral("-"), layout::volumeDown);
    down->setFont(tahoma(9, true));
    down->setAccessibleName(tr("Volume down"));
    connect(down, &QPushButton::clicked, this, &HomeTab::volumeDown);

    m_mute = toolButton(this, QStringLiteral("Command15"), tr("Mute"), layout::mute);
    connect(m_mute, &QPushButton::clicked, this, &HomeTab::toggleMute);

    auto* stopButton = toolButton(this, QStringLiteral("Command16"), tr("Stop"), layout::stop);
    connect(stopButton, &QPushButton::clicked, this, &HomeTab::stop);

    auto* up = toolButton(this, QStringLiteral("Command14"), QStringLiteral("+"), layout::volumeUp);
    up->setFont(tahoma(8.25, true));
    up->setAccessibleName(tr("Volume up"));
    connect(up, &QPushButton::clicked, this, &HomeTab::volumeUp);

    m_strip = make<QLineEdit>(this, QStringLiteral("txtTextEQ"), layout::strip);
    m_strip->setReadOnly(true);
    m_strip->setFrame(false);
    m_strip->setFocusPolicy(Qt::NoFocus);
    m_strip->setAccessibleName(tr("Player display"));
    setBackground(m_strip, Qt::black);

    auto* home = toolButton(this, QStringLiteral("cmdHandheld"), tr("Tallyvault Home"), layout::homeButton);
    connect(home, &QPushButton::clicked, this, &HomeTab::openHomePage);

    m_clock = make<QLabel>(this, QStringLiteral("lblClock"), layout::clock);
    m_clock->setText(tr(" Clock"));
    m_clock->setAlignment(Qt::AlignCenter);
    m_clock->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_clock->setAutoFillBackground(true);
    setFieldLook(m_clock, lightGrey(), QColor(Qt::black));
    m_clock->setFont(tahoma(9));
    // A label named "Clock" to assistive tools (the desktop's bridge knows no clock role), whose
    // time is its value, read when asked rather than sent every second.
    Accessibility::setRole(m_clock, QAccessible::StaticText);
    m_clock->setAccessibleName(tr("Clock"));

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("ToolRowLine"));
    rule->setFrameStyle(QFrame::HLine | QFrame::Plain);
    design::place(rule, layout::rule, design::growsWide);
    QPalette pal = rule->palette();
    pal.setColor(QPalette::WindowText, Qt::gray);
    rule->setPalette(pal);
}

void HomeTab::refreshClock(const QDateTime& now)
{
    // Only a clock that can be seen ticks; it catches up as the tab is shown.
    if (!m_clock->isVisible())
        return;
    const QString text = clockText(now, QLocale());
    if (text == m_clock->text())
        return;
    fitFontToWidth(m_clock, text, m_clock->contentsRect().width() - 4);
    m_clock->setText(text);
}

bool HomeTab::clockShowing() const
{
    return m_clock->isVisible();
}

void HomeTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshClock(Clock::now());
}

void HomeTab::pickTrack(int index)
{
    if (index < 0 || index >= trackCount)
        return;
    const Track& track = tracks[index];
    // Set again even when it is the track already playing: it starts over.
    m_player->setSource(QUrl::fromLocalFile(installPath(QLatin1String(track.music))));
    showPicture(QLatin1String(track.picture));
    m_strip->hide();
}

void HomeTab::stop()
{
    m_player->setSource(QUrl());
    showPicture(mainPicture);
    m_strip->show();
}

void HomeTab::toggleMute()
{
    m_player->setMuted(!m_player->isMuted());
    showMuteCaption();
    emit settingsChanged();
}

void HomeTab::showMuteCaption()
{
    // The caption names what the next press does.
    m_mute->setText(m_player->isMuted() ? tr("UnMute") : tr("Mute"));
}

void HomeTab::volumeUp()
{
    changeVolume(volumeStep);
}

void HomeTab::volumeDown()
{
    changeVolume(-volumeStep);
}

void HomeTab::changeVolume(int step)
{
    // The player's scale ends at 0 and 100; presses beyond an end change nothing.
    m_player->setVolume(qBound(0, m_player->volume() + step, 100));
    emit settingsChanged();
}

void HomeTab::applyLoop()
{
    const bool on = m_loop->isChecked();
    m_player->setLoop(on);
    m_loop->setToolTip(on ? tr("Loop On") : tr("Loop Off"));
    emit settingsChanged();
}

void HomeTab::openHomePage()
{
    LinkOpener::open(homePageUrl());
}

void HomeTab::showPicture(const QString& relativePath)
{
    // A picture that is missing or unreadable leaves the one shown in place.
    const QPixmap picture(installPath(relativePath));
    if (picture.isNull())
        return;
    m_background->setPixmap(picture);
    m_background->setProperty("picture", relativePath);
}

} // namespace tallyvault
