/*
 * Finds a module's entry function, first among the symbols the process already has, else by
 * loading lib<name>.so from the first of two folders that holds the file. A failure in that folder
 * ends the search, and its reason is printed to standard error before null is returned.
 */
#include "link/program_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <dlfcn.h>

namespace tolmar {

namespace {

QStringList moduleFolders()
{
    // /proc/self/exe resolves to the running program's file, so both folders are found from the
    // program's place, not the working directory.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir beside = QFileInfo(program).absoluteDir();
    // The second folder is TOLMAR_MODULES_FROM_INSTALL taken from the program's folder and
    // cleaned, so ".." parts collapse.
    return {beside.path(), QDir::cleanPath(beside.filePath(QStringLiteral(TOLMAR_MODULES_FROM_INSTALL)))};
}

} // namespace

void* programModuleEntry(const char* name, const char* entry)
{
    // RTLD_DEFAULT searches the symbols already loaded, so a module linked into the program is
    // used and no file is opened.
    if (void* linked = ::dlsym(RTLD_DEFAULT, entry))
        return linked;
    const QString file = QStringLiteral("lib%1.so").arg(QString::fromLatin1(name));
    QString why = QStringLiteral("not found");
    for (const QString& folder : moduleFolders()) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path))
            continue;
        // Loaded once and kept: dlopen hands the same library back on a later call.
        void* library = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            why = QString::fromLocal8Bit(::dlerror());
            // A file that exists but will not load ends the search; a later folder is not tried.
            break;
        }
        if (void* found = ::dlsym(library, entry))
            return found;
        why = path + QStringLiteral(": no ") + QString::fromLatin1(entry);
        // A loaded library without the entry also ends the search, with the path in the reason.
        break;
    }
    std::fprintf(stderr, "tolmar: module %s: %s\n", name, why.toLocal8Bit().constData());
    return nullptr;
}

} // namespace tolmar
