// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include "LinkLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace tallyvault {

namespace {

const char* const roleProperty = "tallyvaultAccessibleRole";

class NamedComboBox : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return box()->accessibleName();
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    // The list, then the line edit where the box has one: as Qt's own combo box interface.
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// A button named by its caption (without mnemonic marks) that is pressed, whatever it does
// with its checked state inside: the restore toggle acts at once and unticks itself, and a
// radio button in an exclusive group is pressed to choose it.
class PressableButton : public QAccessibleWidget
{
public:
    PressableButton(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return QString(button()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        if (role() == QAccessible::RadioButton) {
            s.checkable = true;
            s.checked = button()->isChecked();
        } else {
            // Its checked state is a moment inside one press, not a setting of the user's.
            s.checkable = false;
            s.checked = false;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A label whose text changes by itself (a clock, a live age): its name is what it is and
// stays put while it ticks, so assistive tools are not told of every second; the text as
// it stands now is its value and its description, read whenever asked.
class TickingLabel : public QAccessibleWidget
{
public:
    TickingLabel(QLabel* label, QAccessible::Role role)
        : QAccessibleWidget(label, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString shown = static_cast<QLabel*>(widget())->text();
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? shown : widget()->accessibleName();
        case QAccessible::Value:
        case QAccessible::Description:
            return shown;
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel* link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && link()->accessibleName().isEmpty())
            return link()->text().trimmed().remove(QChar(0x2022)).trimmed();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            link()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("tallyvault::MainWindow"))
        // A top-level widget's name is its window title unless an accessible name is set.
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("QComboBox") && !widget->accessibleName().isEmpty())
        return new NamedComboBox(static_cast<QComboBox*>(widget));
    if (auto* link = qobject_cast<LinkLabel*>(widget))
        return new LinkAccessible(link);
    const QVariant wanted = widget->property(roleProperty);
    if (!wanted.isValid())
        return nullptr;
    const auto role = QAccessible::Role(wanted.toInt());
    switch (role) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return new PressableButton(button, role);
        return nullptr;
    case QAccessible::Clock:
    case QAccessible::StaticText:
        if (auto* label = qobject_cast<QLabel*>(widget))
            return new TickingLabel(label, role);
        return nullptr;
    default:
        return new QAccessibleWidget(widget, role);
    }
}

} // namespace

void Accessibility::followCurrentTab(QTabWidget* tabs)
{
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs] { nameAfterCurrentTab(tabs); });
}

void Accessibility::nameAfterCurrentTab(QTabWidget* tabs)
{
    // Setting the name is what tells assistive tools it changed.
    const int current = tabs->currentIndex();
    QString name = current < 0 ? QString() : tabs->tabBar()->accessibleTabName(current);
    if (name.isEmpty() && current >= 0)
        name = tabs->tabText(current).remove(QLatin1Char('&'));
    if (tabs->tabBar()->accessibleName() != name)
        tabs->tabBar()->setAccessibleName(name);
}

void Accessibility::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void Accessibility::nameComboBox(QComboBox* box, const QString& name)
{
    box->setAccessibleName(name);
    if (QLineEdit* edit = box->lineEdit())
        edit->setAccessibleName(name);
    box->view()->setAccessibleName(QCoreApplication::translate("Accessibility", "%1, list").arg(name));
}

void Accessibility::setRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(roleProperty, int(role));
    // Qt makes a widget's interface as soon as it reports a change (a label's first text,
    // say), even with no assistive tool listening; one made before the role was known goes,
    // also when Qt's own has the same role (a label's is static text, without the ticking value).
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace tallyvault
