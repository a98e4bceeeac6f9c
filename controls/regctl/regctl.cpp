// regctl [-u] <library>: registers (or with -u unregisters) the display controls a library
// serves, in the registry folder ($TOLMAR_CONTROLS, else the per-user data folder).
#include "controls/common/control_ids.h"
#include "controls/common/registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

using namespace tolmar::controls;

namespace {

// Sends exit code 0 to stdout and any other code to stderr. Returning the code lets main print and
// exit in one statement.
int say(int code, const QString& line)
{
    std::fprintf(code == 0 ? stdout : stderr, "%s\n", qPrintable(line));
    return code;
}

// Why a registration failed, as far as the registry folder tells.
QString registryProblem(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists()) {
        QFileInfo parent(info.absolutePath());
        // Climbs to the nearest existing ancestor. The loop ends at the root, whose absolute path
        // equals its own parent's.
        while (!parent.exists() && parent.absoluteFilePath() != parent.absolutePath())
            parent = QFileInfo(parent.absolutePath());
        if (!parent.isDir())
            return QStringLiteral("the registry folder %1 cannot be created: %2 is not a folder")
                .arg(folder, parent.absoluteFilePath());
        return QStringLiteral("the registry folder %1 cannot be created").arg(folder);
    }
    if (!info.isDir())
        return QStringLiteral("the registry folder %1 is not a folder").arg(folder);
    if (!info.isWritable())
        return QStringLiteral("the registry folder %1 is not writable").arg(folder);
    // The folder exists and is writable, so the cause is a record file.
    return QStringLiteral("a record in the registry folder %1 cannot be written").arg(folder);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // -u is recognised only as the first argument. A lone -u leaves no library, which prints the
    // usage line.
    const bool unregister = !args.isEmpty() && args.first() == QLatin1String("-u");
    if (unregister)
        args.removeFirst();
    if (args.size() != 1 || args.first().startsWith('-'))
        return say(2, QStringLiteral("usage: regctl [-u] <library>"));

    // The path is made absolute, so every message names the full path.
    const QString path = QFileInfo(args.first()).absoluteFilePath();
    QLibrary library(path);
    if (!library.load())
        return say(3, QStringLiteral("regctl: cannot load %1: %2").arg(path, library.errorString()));
    const char* entry = unregister ? kUnregisterServer : kRegisterServer;
    auto call = reinterpret_cast<RegisterServerFn>(library.resolve(entry));
    if (!call)
        return say(3, QStringLiteral("regctl: %1 does not export %2").arg(path, QLatin1String(entry)));

    const std::uint32_t result = call();
    // The folder is read after the call, so with the same environment it names the folder the
    // library wrote to.
    const QString folder = registryFolder();
    if (result != kOk) {
        const QString why = unregister ? QStringLiteral("a record in %1 cannot be removed").arg(folder)
                                       : registryProblem(folder);
        // Exits with code 1. The result code prints as eight zero-padded hex digits, e.g. 5 as
        // 00000005. Code 2 means bad usage and code 3 means load or lookup failed.
        return say(1, QStringLiteral("regctl: %1 failed for %2 (%3): %4")
                          .arg(QLatin1String(entry), path)
                          .arg(result, 8, 16, QLatin1Char('0'))
                          .arg(why));
    }
    return say(0, QStringLiteral("regctl: %1 %2 in %3")
                      .arg(unregister ? QStringLiteral("unregistered") : QStringLiteral("registered"),
                           path, folder));
}
