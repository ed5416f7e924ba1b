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
    // The lists are filled when the page is first looked at after a change: ten thousand
    // entries of the user's own need not be listed on every tab at start-up.
    QListWidget* missingList();
    QListWidget* notInCatalogueList();
    QLineEdit* filterBox() const { return m_filter; }
    QLabel* notInCatalogueLabel() const { return m_notInCatalogueLabel; }

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillMissing();
    void fillLists();

    ConsoleSearch* m_search;
    QTabWidget* m_strip;
    QList<QLabel*> m_lines;
    QLineEdit* m_filter;
    QListWidget* m_missing;
    QLabel* m_notInCatalogueLabel;
    QListWidget* m_notInCatalogue;
    bool m_listsStale = true;
};

} // namespace tallyvault
