#pragma once

#include <QList>

class QWidget;

namespace tallyvault {

class CollectionEditor;

// Asks once about the unsaved typing of these consoles: "These changes are not saved:" and the
// pages, with Save All / Discard / Cancel. True when the caller may go on (nothing unsaved,
// all saved, or discarded); false on Cancel or when a save did not happen.
bool settleUnsavedTyping(QWidget* parent, const QList<CollectionEditor*>& editors);

} // namespace tallyvault
