// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QGroupBox;
class QShowEvent;

namespace tallyvault {

// Tab 7, "About / Help": the About text, the donate note and picture, and two panes with the
// program's own guide and update notice (light HTML views, PageView). The panes are made the
// first time the tab is shown, so start-up reads no page.
class AboutTab : public QWidget
{
    Q_OBJECT
public:
    explicit AboutTab(QWidget* parent = nullptr);

    static QString aboutText();
    static QString donateText();

    bool panesCreated() const { return m_panesCreated; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createPanes();

    QGroupBox* m_videoFrame = nullptr;
    QGroupBox* m_updateFrame = nullptr;
    bool m_panesCreated = false;
};

} // namespace tallyvault
