#pragma once
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace tolmar {

// The largest picture a window reads from a file named by a project or a form, in pixels
// each way; it keeps no more of it than it shows.
inline constexpr int kPictureReadLimit = 4096;

struct PictureFile {
    QImage image;       // the top-left part that is shown; null when unread
    QSize size;         // the picture's size as the file gives it (invalid when unknown)
    bool tooLarge = false;
};

// Reads the picture in `device` (any format the program loads), keeping at most `shown`
// of it. A picture larger than the limit is not decoded at all.
PictureFile readPictureFile(QIODevice& device, QSize shown);
PictureFile readPictureFile(const QString& path, QSize shown);

} // namespace tolmar
