#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace tallyvault {

class ConsoleSearch;

// The "Missing (N)" page of a console's list strip: how much of the catalogue the list owns
// (per block on the Genesis tab), the rows it does not own with a filter box, and the
// entries that own no row. A double-click on a missing row picks it in the picker; on an
// entry of the user's own, shows it in "Your Games".
class MissingPage : public QWidget
{
    Q_OBJECT
public:
    MissingPage(ConsoleSearch* search, QTabWidget* strip);

    QString caption() const;
    QStringList ownedLines() const;
    QListWidget* missingList() const { return m_missing; }
    QListWidget* notInCatalogueList() const { return m_notInCatalogue; }
    QLineEdit* filterBox() const { return m_filter; }
    QLabel* notInCatalogueLabel() const { return m_notInCatalogueLabel; }

    void refresh();

private:
    void fillMissing();

    ConsoleSearch* m_search;
    QTabWidget* m_strip;
    QList<QLabel*> m_lines;
    QLineEdit* m_filter;
    QListWidget* m_missing;
    QLabel* m_notInCatalogueLabel;
    QListWidget* m_notInCatalogue;
};

} // namespace tallyvault
