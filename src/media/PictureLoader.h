// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace tallyvault {

// A drawn picture, or the reason there is none.
struct LoadedPicture {
    QImage image;
    QString error; // "Error loading picture <path>"; empty when drawn

    bool ok() const { return error.isEmpty(); }
};

// Decodes the picture file at path and draws it stretched to width by height pixels over a
// background of one solid colour; the result has no transparency. When width or height is -1,
// both become the picture's own size, and the caller sees the sizes used. A file that cannot
// be decoded gives an error naming the path exactly as it was passed in.
LoadedPicture loadPictureScaled(const QString& path, int& width, int& height, const QColor& background);

} // namespace tallyvault
