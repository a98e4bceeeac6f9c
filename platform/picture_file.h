#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace tolmar {

// The largest picture a window reads from a file named by a project or a form, in pixels
// each way; it keeps no more of it than it shows.
inline constexpr int kPictureReadLimit = 4096;
// What decoding one picture may allocate, in megabytes: a picture of the largest size at
// 32 bits a pixel.
inline constexpr int kPictureAllocationLimitMb = kPictureReadLimit * kPictureReadLimit * 4 / (1024 * 1024);

struct PictureFile {
    QImage image;       // the top-left part that is shown; null when unread
    QSize size;         // the picture's size as far as it is known (invalid when unknown)
    bool tooLarge = false;
};

// Reads the picture in `device`, keeping at most `shown` of it: any format the program
// loads, or, when `format` names one (e.g. "gif"), only a picture whose content is in it.
// A picture larger than the limit either way is refused, whatever size its header gives,
// and no decode allocates more than the allocation limit.
PictureFile readPictureFile(QIODevice& device, QSize shown, const QByteArray& format = {});
PictureFile readPictureFile(const QString& path, QSize shown, const QByteArray& format = {});

} // namespace tolmar
