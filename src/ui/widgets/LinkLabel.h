#pragma once

#include <QLabel>

namespace tallyvault {

// A caption that acts as a link: hand pointer, transparent, sized to its text, and a
// click when the left button is released over it.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString& caption, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace tallyvault
