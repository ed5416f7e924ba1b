// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureLoader.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PictureLoader)
};
LoadedPicture loadError(const QString& path)
{
    return { QImage(), Texts::tr("Error loading picture ") + path };
}
} // namespace

LoadedPicture loadPictureScaled(const QString& path, int& width, int& height, const QColor& background)
{
    // Decided by the content, not the name: box art saved as JPEG under a .png name is common.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage source = reader.read();
    if (source.isNull())
        return loadError(path);

    if (width == -1 || height == -1) {
        width = source.width();
        height = source.height();
    }
    // Nothing to draw on; the caller still gets a (null) picture rather than an error.
    if (width <= 0 || height <= 0)
        return {};

    // RGB32 carries no alpha, so whatever the file leaves transparent ends up as background.
    QImage target(width, height, QImage::Format_RGB32);
    if (target.isNull()) // a size too large to allocate gives no picture either
        return loadError(path);
    target.fill(QColor(background.rgb()));

    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (source.size() == target.size()) {
        painter.drawImage(0, 0, source);
    } else {
        // QImage's own smooth scaling averages the whole area when shrinking, which keeps
        // detail far better than the painter's bilinear sampling at large reductions.
        painter.drawImage(0, 0, source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    return { target, QString() };
}

} // namespace tallyvault
