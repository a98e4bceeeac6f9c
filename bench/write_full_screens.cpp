// Writes a 16-screen project whose first N screens hold every indicator element on items
// 1..32 (value label, signal, text signal, level bar, go-to label, shape: 192 a screen),
// with its scheme, for measuring the program with it open (bench/full_screens_run.sh).
//   write_full_screens <folder> [N = 16]   -> <folder>/full.prt, <folder>/scheme.net
#include "model/catalogue.h"
#include "bench/full_screens.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace tolmar;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [full screens, 1..16]\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const int full = argc > 2 ? std::atoi(argv[2]) : 16;
    if (full < 1 || full > 16 || !dir.exists()) {
        std::fprintf(stderr, "no such folder, or not 1..16 screens\n");
        return 2;
    }
    auto cat = std::make_unique<Catalogue>();
    buildCatalogue(*cat);
    const PrtFixture f = fullScreensProject(full);
    QString error;
    if (!writeLines(dir.filePath(QStringLiteral("scheme.net")), sumSchemeNetlist(), &error)
        || !f.write(dir.filePath(QStringLiteral("full.prt")), *cat, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
