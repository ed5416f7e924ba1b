#pragma once

namespace tallyvault {

// What screen readers are told beyond Qt's defaults:
// - the main window is a window (a frame) named by its caption, as any program's main window;
// - a combo box with an accessible name is called by that name. On Linux Qt names a combo box
//   by its current text and leaves the name to a label beside it; ours have no label (the
//   strip's caption stands above), and "• " tells nobody what the box is for.
class Accessibility
{
public:
    static void install(); // once per program; later calls do nothing
};

} // namespace tallyvault
