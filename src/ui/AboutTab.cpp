#include "AboutTab.h"

namespace tallyvault {

AboutTab::AboutTab(QWidget* parent)
    : QWidget(parent)
{
}

} // namespace tallyvault
