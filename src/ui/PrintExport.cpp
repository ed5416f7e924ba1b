#include "PrintExport.h"

#include <QPrinter>

namespace tallyvault {

void printCollection(QWidget*, const ConsoleProfile&, const QStringList&, const QString&)
{
}

bool printDocument(QPrinter*, const ConsoleProfile&, const QStringList&, const QString&)
{
    return false;
}

void exportCollection(QWidget*, const ConsoleProfile&, const QString&, const QString&)
{
}

} // namespace tallyvault
