#pragma once

#include <QWidget>

namespace tallyvault {

// Tab 7: the About text, the donate note and the two web panes.
class AboutTab : public QWidget
{
    Q_OBJECT
public:
    explicit AboutTab(QWidget* parent = nullptr);
};

} // namespace tallyvault
