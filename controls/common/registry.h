/*
 * Stores display-control registrations as JSON files in one folder, one file per class, named by
 * its class identifier in upper-case GUID form. registryFolder picks the folder and recordPath
 * maps an identifier to a file in it. writeRecord, removeRecord and readRecord all go through
 * recordPath, so any spelling of the same GUID reaches the same file. Failures come back as a
 * false or empty result and, when the error pointer is non-null, as a message.
 */
#pragma once
// The registry of display controls: one record file per class in a folder, named by the
// class identifier, holding the names of the class and the absolute path of its library.
#include "controls/common/control_ids.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <QUuid>
#include <optional>

namespace tolmar::controls {

inline constexpr char kRegistryVariable[] = "TOLMAR_CONTROLS";

// $TOLMAR_CONTROLS when set, else the per-user data folder.
inline QString registryFolder()
{
    // An empty variable counts as unset. A set one is normalised by cleanPath, e.g. "/srv//ctl/"
    // becomes "/srv/ctl".
    const QString env = qEnvironmentVariable(kRegistryVariable);
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tolmar/controls");
}

// The record file of a class; empty when the identifier is not a well-formed GUID.
inline QString recordPath(const QString& folder, const QString& classId)
{
    // fromString accepts the GUID with or without braces, and yields null for anything else, which
    // gives the empty path. For example "{d0728bcc-cede-49cf-8144-223eaf854389}" maps to
    // "D0728BCC-CEDE-49CF-8144-223EAF854389.json".
    const QUuid id = QUuid::fromString(classId);
    if (id.isNull())
        return {};
    return QDir(folder).filePath(id.toString(QUuid::WithoutBraces).toUpper() + ".json");
}

// The fields readRecord returns from a record; the type-library identifier, help string and
// interfaces that writeRecord stores are not read back.
struct ClassRecord {
    QString classId;
    QString progId;
    QString className;
    QString typeLibName;
    QString typeLibVersion;
    QString library;
};

inline bool writeRecord(const QString& folder, const ClassDescription& c, const QString& library,
                        QString* error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the registry folder %1").arg(folder);
        return false;
    }
    const QJsonObject record{
        {"ClassId", c.classId},
        {"ProgId", c.progId},
        {"Class", c.className},
        {"TypeLib", QJsonObject{{"Id", c.typeLibId}, {"Name", c.typeLibName},
                                {"HelpString", c.typeLibHelp}, {"Version", c.typeLibVersion}}},
        {"Interfaces", QJsonArray{
             QJsonObject{{"Name", c.defaultInterface}, {"Id", c.defaultInterfaceId}, {"Role", "default"}},
             QJsonObject{{"Name", c.eventInterface}, {"Id", c.eventInterfaceId}, {"Role", "events"}}}},
        {"Library", library},
    };
    const QString path = recordPath(folder, QString::fromLatin1(c.classId));
    // QSaveFile writes to a temporary file and replaces the record only on commit, so a failed
    // write leaves an earlier record in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(record).toJson()) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

inline bool removeRecord(const QString& folder, const QString& classId, QString* error)
{
    const QString path = recordPath(folder, classId);
    // An identifier that is not a GUID, or a class with no record, counts as removed, so
    // unregistering twice succeeds.
    if (path.isEmpty() || !QFile::exists(path))
        return true;
    if (!QFile::remove(path)) {
        if (error)
            *error = QStringLiteral("cannot remove %1").arg(path);
        return false;
    }
    return true;
}

inline std::optional<ClassRecord> readRecord(const QString& folder, const QString& classId,
                                             QString* error)
{
    auto fail = [&](const QString& why) -> std::optional<ClassRecord> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QString path = recordPath(folder, classId);
    if (path.isEmpty())
        return fail(QStringLiteral("class %1: not a class identifier").arg(classId));
    QFile file(path);
    if (!file.exists())
        return fail(QStringLiteral("class %1 is not registered in %2").arg(classId, folder));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("class %1: cannot read %2").arg(classId, path));
    QJsonParseError parseError;
    // The fields are read before the parse check. After a parse error doc.object() is empty, every
    // field is empty, and the test below rejects the record.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    const QJsonObject o = doc.object();
    ClassRecord r{o.value("ClassId").toString(), o.value("ProgId").toString(),
                  o.value("Class").toString(), o.value("TypeLib").toObject().value("Name").toString(),
                  o.value("TypeLib").toObject().value("Version").toString(), o.value("Library").toString()};
    // The stored ClassId is compared as a GUID, so braces and letter case may differ from the
    // requested one. A record with no Library counts as damaged.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject() ||
        QUuid::fromString(r.classId) != QUuid::fromString(classId) || r.library.isEmpty())
        return fail(QStringLiteral("class %1: damaged record %2").arg(classId, path));
    return r;
}

} // namespace tolmar::controls
