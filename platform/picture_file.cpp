#include "platform/picture_file.h"

#include <QFile>
#include <QImageReader>

namespace tolmar {

namespace {

bool withinLimit(QSize s)
{
    return s.width() <= kPictureReadLimit && s.height() <= kPictureReadLimit;
}

} // namespace

PictureFile readPictureFile(QIODevice& device, QSize shown)
{
    PictureFile out;
    QImageReader reader(&device);
    out.size = reader.size();
    if (out.size.isValid() && !withinLimit(out.size)) {
        out.tooLarge = true;
        return out;
    }
    const QRect wanted(QPoint(0, 0), shown);
    if (out.size.isValid() && !wanted.contains(QRect(QPoint(0, 0), out.size)) &&
        reader.supportsOption(QImageIOHandler::ClipRect))
        reader.setClipRect(wanted & QRect(QPoint(0, 0), out.size));
    QImage image = reader.read();
    // A size the header did not tell is held to the limit after reading.
    if (!out.size.isValid() && !image.isNull()) {
        out.size = image.size();
        if (!withinLimit(out.size)) {
            out.tooLarge = true;
            return out;
        }
    }
    if (image.width() > shown.width() || image.height() > shown.height())
        image = image.copy(wanted & image.rect());
    out.image = std::move(image);
    return out;
}

PictureFile readPictureFile(const QString& path, QSize shown)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readPictureFile(file, shown);
}

} // namespace tolmar
