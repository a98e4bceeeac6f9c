// Writes the project and netlist that the model_dump golden test opens.
#include "model/catalogue.h"
#include "tests/support/prt_fixture.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace tolmar;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Exactly one argument, the output folder, is accepted; any other count prints the usage line
    // and exits with 2.
    if (app.arguments().size() != 2) {
        std::fputs("usage: write_golden_project FOLDER\n", stderr);
        return 2;
    }
    const QDir dir(app.arguments().at(1));
    // mkpath(".") creates the folder with any missing parents and also succeeds when it already
    // exists, so a rerun overwrites the two files in place.
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;

    PrtFixture f;
    f.prtClass = 5;
    f.projectName = QStringLiteral("Котельня");
    f.numCom = QStringLiteral("9");
    f.tcpHost = QStringLiteral("192.168.0.10");
    f.tcpPort = QStringLiteral("502");
    f.numNet = QStringLiteral("2");
    f.schemaLine = QStringLiteral("\\golden.net");
    // Only blocks 1 to 4, 7 and 98 are given a type here; block 2 then gets the parameter line and
    // block 4 the 48 text lines built below.
    f.blockTypes[1] = A_I;
    f.blockTypes[2] = ALG;
    f.blockTypes[3] = REP;
    f.blockTypes[4] = RS4;
    f.blockTypes[7] = S_P;
    f.blockTypes[98] = GRA;
    f.parameterLines[2] = QStringList{"k0", "1.5", "0", "-7"};
    f.reportRound = QStringLiteral("-2.5");
    f.reportNames = QStringList{"Звіт", "Тиск", "Температура \"T1\""};
    QStringList rs4;
    for (int k = 1; k <= 48; ++k)
        rs4 << QStringLiteral("RS4 %1").arg(k);
    f.textLines[4] = rs4;

    const Catalogue cat;
    QString error;
    // The netlist is written only if the project file was, since || stops at the first failure;
    // either failure prints its error text and exits with 1.
    if (!f.write(dir.filePath(QStringLiteral("golden.prt")), cat, &error) ||
        !writeLines(dir.filePath(QStringLiteral("golden.net")),
                    {QStringLiteral("ACCEL_ASCII \"golden.net\""), QStringLiteral("(netlist \"golden\""),
                     QStringLiteral("  (compInst \"U01\""), QStringLiteral("    (originalName \"A_INPUT\")"),
                     QStringLiteral("    (attr \"K\" \"1,5\")"), QStringLiteral(")")},
                    &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
