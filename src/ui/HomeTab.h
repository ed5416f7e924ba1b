#pragma once

#include <QDateTime>
#include <QWidget>

namespace tallyvault {

// Tab 0: the music player, the home-page button and the live clock over a background picture.
class HomeTab : public QWidget
{
    Q_OBJECT
public:
    explicit HomeTab(QWidget* parent = nullptr);

    void refreshClock(const QDateTime& now);
};

} // namespace tallyvault
