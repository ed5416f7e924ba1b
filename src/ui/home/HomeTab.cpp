#include "HomeTab.h"

#include "Accessibility.h"
#include "HomeTransfer.h"
#include "Clock.h"
#include "FitText.h"
#include "FittedPicture.h"
#include "Folders.h"
#include "LinkOpener.h"
#include "Links.h"
#include "Look.h"
#include "MediaMusicPlayer.h"
#include "PickOnly.h"
#include "ReleaseAge.h"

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

// The tool row's controls sit in one strip at the top of the tab.
constexpr int rowTop = 2;
constexpr int rowHeight = 22;

template <typename W>
W* make(QWidget* parent, const QString& name, int x, int width)
{
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, rowTop, width, rowHeight);
    return widget;
}

QPushButton* toolButton(QWidget* parent, const QString& name, const QString& caption, int x, int width)
{
    auto* button = make<QPushButton>(parent, name, x, width);
    setButtonLook(button, caption, lightGrey());
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QFont tahoma(qreal points, bool bold = false)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

HomeTab::HomeTab(UnsavedTyping* unsaved, QWidget* parent, MusicPlayerFactory playerFactory)
    : QWidget(parent)
    , m_player(new LazyMusicPlayer(
          playerFactory ? std::move(playerFactory) : [] { return new MediaMusicPlayer; }, this))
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
}

void HomeTab::buildToolRow()
{
    // Left edges and widths in pixels, for a row of small square tool buttons that fits the
    // window's fixed width; where two would overlap by a few pixels, the left one gives way.
    m_loop = toolButton(this, QStringLiteral("chkLoop"), QString::fromUtf8("\u221E"), 1, 28);
    m_loop->setCheckable(true);
    m_loop->setToolTip(QStringLiteral("Infinite Loop"));
    m_loop->setAccessibleName(QStringLiteral("Loop"));
    m_loop->setFont(tahoma(11, true));
    connect(m_loop, &QPushButton::clicked, this, &HomeTab::applyLoop);

    m_jukebox = make<QComboBox>(this, QStringLiteral("Combo2"), 29, 155);
    m_jukebox->setEditable(true);
    m_jukebox->setInsertPolicy(QComboBox::NoInsert);
    m_jukebox->setCompleter(nullptr);
    for (const Track& track : tracks)
        m_jukebox->addItem(QLatin1String(track.title));
    m_jukebox->setCurrentIndex(-1);
    m_jukebox->setEditText(QStringLiteral("Sega Jukebox"));
    setBackground(m_jukebox, lightGrey());
    Accessibility::nameComboBox(m_jukebox, QStringLiteral("Sega Jukebox"));
    // Only a pick from the list plays; typing in the box or the wheel over it does not.
    acceptPicksOnly(m_jukebox);
    connect(m_jukebox, &QComboBox::activated, this, &HomeTab::pickTrack);

    auto* down = toolButton(this, QStringLiteral("Command13"), QStringLiteral("-"), 184, 32);
    down->setFont(tahoma(9, true));
    down->setAccessibleName(QStringLiteral("Volume down"));
    connect(down, &QPushButton::clicked, this, &HomeTab::volumeDown);

    m_mute = toolButton(this, QStringLiteral("Command15"), QStringLiteral("Mute"), 216, 49);
    connect(m_mute, &QPushButton::clicked, this, &HomeTab::toggleMute);

    auto* stopButton = toolButton(this, QStringLiteral("Command16"), QStringLiteral("Stop"), 265, 52);
    connect(stopButton, &QPushButton::clicked, this, &HomeTab::stop);

    auto* up = toolButton(this, QStringLiteral("Command14"), QStringLiteral("+"), 317, 35);
    up->setFont(tahoma(8.25, true));
    up->setAccessibleName(QStringLiteral("Volume up"));
    connect(up, &QPushButton::clicked, this, &HomeTab::volumeUp);

    m_strip = make<QLineEdit>(this, QStringLiteral("txtTextEQ"), 352, 191);
    m_strip->setReadOnly(true);
    m_strip->setFrame(false);
    m_strip->setFocusPolicy(Qt::NoFocus);
    m_strip->setAccessibleName(tr("Player display"));
    setBackground(m_strip, Qt::black);

    auto* home = toolButton(this, QStringLiteral("cmdHandheld"), QStringLiteral("Tallyvault Home"), 543, 160);
    connect(home, &QPushButton::clicked, this, &HomeTab::openHomePage);

    m_clock = make<QLabel>(this, QStringLiteral("lblClock"), 704, 186);
    m_clock->setText(QStringLiteral(" Clock"));
    m_clock->setAlignment(Qt::AlignCenter);
    m_clock->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_clock->setAutoFillBackground(true);
    setBackground(m_clock, lightGrey());
    {
        QPalette pal = m_clock->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        m_clock->setPalette(pal);
    }
    m_clock->setFont(tahoma(9));
    // A clock to assistive tools, whose time is read when asked rather than sent every second.
    Accessibility::setRole(m_clock, QAccessible::Clock);
    m_clock->setAccessibleName(tr("Clock"));

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("ToolRowLine"));
    rule->setFrameStyle(QFrame::HLine | QFrame::Plain);
    rule->setGeometry(0, rowTop + rowHeight + 2, 900, 1);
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
    // The caption names what the next press does.
    m_mute->setText(m_player->isMuted() ? QStringLiteral("UnMute") : QStringLiteral("Mute"));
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
}

void HomeTab::applyLoop()
{
    const bool on = m_loop->isChecked();
    m_player->setLoop(on);
    m_loop->setToolTip(on ? QStringLiteral("Loop On") : QStringLiteral("Loop Off"));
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
