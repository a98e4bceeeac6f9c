// Fuzz target: a picture file as a project names it for a screen's background (kept to the
// screen box) and as a report form names it (kept to the form's page). No decode allocates
// more than the limit (where the sanitizer runtime shows allocations).
// Input: byte 1 picks which (bit 0 set: the form's page), then the file's bytes.
#include "platform/picture_file.h"
#include "tests/fuzz/allocation_watch.h"
#include "tests/fuzz/fuzz_check.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

using namespace tolmar;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QSize shown = (data[0] & 1) ? QSize(794, 1123) : QSize(800, 480);
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QBuffer buffer(&bytes);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));
    fuzz::LargestAllocation::reset();
    const PictureFile p = readPictureFile(buffer, shown);
    FUZZ_CHECK(fuzz::LargestAllocation::largest() <= std::size_t(kPictureAllocationLimitMb) * 1024 * 1024);
    FUZZ_CHECK(p.image.width() <= shown.width() && p.image.height() <= shown.height());
    if (p.tooLarge) {
        FUZZ_CHECK(p.image.isNull());
        FUZZ_CHECK(p.size.width() > kPictureReadLimit || p.size.height() > kPictureReadLimit);
    }
    return 0;
}
