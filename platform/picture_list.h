#pragma once
#include "model/fault.h"

#include <QPixmap>

#include <vector>

namespace tolmar {

// Pictures numbered from 1: the image list of a toolbar or of icons.
class PictureList {
public:
    void add(const QPixmap& picture) { pictures_.push_back(picture); }
    int count() const { return static_cast<int>(pictures_.size()); }
    const QPixmap& listImage(int n) const
    {
        if (n < 1 || n > count())
            throwIndexFault("ListImages", n, 1, count());
        return pictures_[static_cast<std::size_t>(n - 1)];
    }

private:
    std::vector<QPixmap> pictures_;
};

} // namespace tolmar
