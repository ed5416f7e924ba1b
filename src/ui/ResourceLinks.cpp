#include "ResourceLinks.h"

namespace tallyvault {

void addResourceLinks(QWidget*, const ConsoleProfile&, int, int)
{
}

} // namespace tallyvault
