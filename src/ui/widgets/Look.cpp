#include "Look.h"

#include "DesignedGeometry.h"

#include <QPushButton>

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>

namespace tallyvault {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& where,
                        const QColor& colour)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    design::place(b, where);
    b->setAccessibleName(caption);
    setButtonLook(b, caption, colour);
    return b;
}

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

void setButtonLook(QAbstractButton* button, const QString& caption, const QColor& colour)
{
    button->setText(caption);
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, colour);
    button->setPalette(pal);
}

QColor buttonColour(const QWidget* button)
{
    return button->palette().color(QPalette::Button);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    widget->setPalette(pal);
}

} // namespace tallyvault
