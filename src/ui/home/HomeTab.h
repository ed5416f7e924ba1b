// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LazyMusicPlayer.h"

#include <QDateTime>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyvault {

class UnsavedTyping;

// Tab 0: the jukebox, the home-page button and the live clock over a background picture.
// The volume, mute and loop settings live in the player; the tab keeps none of its own.
class HomeTab : public QWidget
{
    Q_OBJECT
public:
    // The player is made by the factory on the first pick of a track; without a factory of
    // its own choosing the tab plays through the system's sound output (SoundOutput.h).
    HomeTab(UnsavedTyping* unsaved, QWidget* parent = nullptr, MusicPlayerFactory playerFactory = {});

    // Once every part of the tab is in place: Tab goes along the tool row, down the column of
    // buttons at the right, then to "Search all consoles".
    void arrangeTabOrder();

    // Sets the clock, when it can be seen.
    void refreshClock(const QDateTime& now);
    bool clockShowing() const;
    MusicPlayer* player() const { return m_player; }

    static constexpr int trackCount = 6;

    // The jukebox as it was left last time: the player's volume, mute and loop, and the
    // buttons showing them.
    void restoreSettings(int volume, bool muted, bool loop);

signals:
    // Files under every tab were replaced (a whole restore): the window rebuilds itself.
    void reloadRequested(const QString& message);
    // The user changed the volume, mute or loop, or saved the settings dialog.
    void settingsChanged();

public slots:
    void pickTrack(int index);
    void stop();
    void toggleMute();
    void volumeUp();
    void volumeDown();
    void applyLoop();
    void openHomePage();
    void openSettings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showMuteCaption();
    void buildToolRow();
    void showPicture(const QString& relativePath);
    void changeVolume(int step);

    UnsavedTyping* m_unsaved = nullptr;
    LazyMusicPlayer* m_player;
    QLabel* m_background = nullptr;
    QPushButton* m_loop = nullptr;
    QComboBox* m_jukebox = nullptr;
    QPushButton* m_mute = nullptr;
    QLineEdit* m_strip = nullptr;
    QLabel* m_clock = nullptr;
};

} // namespace tallyvault
