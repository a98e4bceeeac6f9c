#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>

namespace tolmar {

// The project settings the settings dialog shows and may change.
struct ProjectSettings {
    QString Project_Name;
    int16_t Num_COM = 1;     // 1..8 serial port COM1..COM8, 9 TCP/IP
    int16_t Num_Net = 1;     // controller number
    QString TCP_Host;
    int32_t TCP_Port = 0;
    QString Name_Schema;     // "Пусто" when no netlist is known
};

// The settings dialog's working copy. Choosing in the lists changes only the copy;
// accepting hands back the values to commit, so Cancel and the close box change nothing.
class ConfigProjectState {
public:
    // List entries of the link selector and of the controller number.
    static const QStringList& comEntries();
    static const QStringList& netEntries();
    static const QString& noSchema();   // "Пусто"

    explicit ConfigProjectState(const ProjectSettings& current) : copy_(current) {}

    const ProjectSettings& values() const { return copy_; }

    // List positions of the current values; -1 when a value has no entry (it is kept).
    int comIndex() const;
    int netIndex() const;
    // A choice in a list: position + 1 becomes the value; a position outside the list
    // changes nothing.
    void chooseCom(int index);
    void chooseNet(int index);

    // The TCP host and port boxes and their labels are enabled for a link above 8.
    bool tcpEnabled() const { return copy_.Num_COM > 8; }
    // Ok is enabled once a netlist is known.
    bool okEnabled() const { return copy_.Name_Schema != noSchema(); }

    struct Accepted {
        bool ok = false;
        QString message;          // why not, shown in a message box
        ProjectSettings values;   // what to commit when ok
        bool reconnect = false;   // TCP/IP link: restart the connection
    };
    // Ok: the project name from its box and, while the TCP boxes are enabled, host and
    // port from theirs (the port a whole number 1..65535).
    Accepted accept(const QString& projectName, const QString& host, const QString& port) const;

    // Text of a port that is not a whole number 1..65535.
    static QString badPortMessage();

private:
    ProjectSettings copy_;
};

} // namespace tolmar
