// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// Where everything on the "About / Help" tab stands at the window's designed size, in one
// place, in the pixels of the designed 96-dpi layout (see DesignedGeometry.h for larger
// fonts and windows). Frames are measured from the top of the tab strip, whose captions take
// 24 pixels; what lies in a frame is measured from the frame.
namespace tallyvault::aboutlayout {

constexpr int captions = 24;

constexpr QRect aboutFrame{8, 32 - captions, 337, 361};
constexpr QRect aboutText{8, 18, 321, 335};
constexpr QRect videoFrame{352, 32 - captions, 537, 361};
constexpr QRect videoPane{8, 18, 521, 337};
constexpr QRect updateFrame{8, 400 - captions, 337, 73};
constexpr QRect updatePane{8, 18, 321, 49};
constexpr QRect donateFrame{352, 400 - captions, 537, 73};
constexpr QRect donateText{8, 17, 392, 53};
constexpr QRect donatePicture{405, 22, 124, 44};

} // namespace tallyvault::aboutlayout
