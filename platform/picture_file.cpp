#include "platform/picture_file.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace tolmar {

namespace {

bool withinLimit(QSize s)
{
    return s.width() <= kPictureReadLimit && s.height() <= kPictureReadLimit;
}

// The reader's allocation limit for the time of one read; the library's setting is put
// back after it.
class ReadAllocationLimit {
public:
    ReadAllocationLimit() : before_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
    }
    ~ReadAllocationLimit() { QImageReader::setAllocationLimit(before_); }
    ReadAllocationLimit(const ReadAllocationLimit&) = delete;
    ReadAllocationLimit& operator=(const ReadAllocationLimit&) = delete;

private:
    int before_;
};

int clampedDimension(quint32 v)
{
    return static_cast<int>(std::min<quint32>(v, std::numeric_limits<int>::max()));
}

// The size the PNG's own header gives when the picture starting at `start` is an icon
// whose first picture is a PNG; invalid otherwise.
QSize readIconPngSize(QIODevice& device, qint64 start)
{
    // Icon header: reserved 0, type 1 (icon) or 2 (cursor), count; then the first
    // directory entry, whose last 4 bytes are its picture's offset.
    const QByteArray head = device.read(22);
    if (head.size() < 22 || qFromLittleEndian<quint16>(head.constData()) != 0)
        return {};
    const quint16 type = qFromLittleEndian<quint16>(head.constData() + 2);
    if ((type != 1 && type != 2) || qFromLittleEndian<quint16>(head.constData() + 4) == 0)
        return {};
    const quint32 offset = qFromLittleEndian<quint32>(head.constData() + 18);
    if (offset > device.size() - start || !device.seek(start + offset))
        return {};
    // PNG signature, then the IHDR chunk: length, type, width and height, big-endian.
    const QByteArray png = device.read(24);
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    if (png.size() < 24 || !png.startsWith(kSignature) || png.mid(12, 4) != "IHDR")
        return {};
    return QSize(clampedDimension(qFromBigEndian<quint32>(png.constData() + 16)),
                 clampedDimension(qFromBigEndian<quint32>(png.constData() + 20)));
}

// An icon's directory may give a smaller size than the PNG picture it holds, which is what
// the reader decodes: the size the PNG's header gives when the picture at the device's
// position is such an icon, else invalid. The device is left where it was.
QSize iconPngSize(QIODevice& device)
{
    if (device.isSequential())
        return {};
    const qint64 start = device.pos();
    const QSize size = readIconPngSize(device, start);
    device.seek(start);
    return size;
}

} // namespace

PictureFile readPictureFile(QIODevice& device, QSize shown, const QByteArray& format)
{
    PictureFile out;
    const ReadAllocationLimit limit;
    const QSize iconHeld = iconPngSize(device);
    QImageReader reader(&device);
    if (!format.isEmpty()) {
        reader.setDecideFormatFromContent(true);
        if (reader.format() != format)
            return out;
    }
    out.size = iconHeld.isValid() ? iconHeld : reader.size();
    if (out.size.isValid() && !withinLimit(out.size)) {
        out.tooLarge = true;
        return out;
    }
    const QRect wanted(QPoint(0, 0), shown);
    if (out.size.isValid() && !wanted.contains(QRect(QPoint(0, 0), out.size)) &&
        reader.supportsOption(QImageIOHandler::ClipRect))
        reader.setClipRect(wanted & QRect(QPoint(0, 0), out.size));
    // Refused by the allocation limit, or no picture.
    QImage image = reader.read();
    if (image.isNull())
        return out;
    // What was decoded is held to the limit too: the header may have given a smaller size,
    // or none.
    if (!withinLimit(image.size())) {
        out.size = image.size();
        out.tooLarge = true;
        return out;
    }
    if (!out.size.isValid())
        out.size = image.size();
    if (image.width() > shown.width() || image.height() > shown.height())
        image = image.copy(wanted & image.rect());
    out.image = std::move(image);
    return out;
}

PictureFile readPictureFile(const QString& path, QSize shown, const QByteArray& format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readPictureFile(file, shown, format);
}

} // namespace tolmar
