#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

namespace tallyvault {

// The error the loader raises when a file gives no picture; its number and source are the ones
// the program has always reported, so messages and logs stay recognisable.
struct PictureError {
    int number = 0;
    QString source;
    QString description;
};

constexpr int pictureLoadErrorNumber = 999;

// A drawn picture, or the reason there is none.
struct LoadedPicture {
    QImage image;
    std::optional<PictureError> error;

    bool ok() const { return !error.has_value(); }
};

// Decodes the picture file at path and draws it stretched to width by height pixels over a
// background of one solid colour; the result has no transparency. When width or height is -1,
// both become the picture's own size, and the caller sees the sizes used. A file that cannot
// be decoded gives error 999 naming the path exactly as it was passed in.
LoadedPicture loadPictureScaled(const QString& path, int& width, int& height, const QColor& background);

} // namespace tallyvault
