#pragma once
#include <QString>
#include <cstdint>

namespace tolmar {

// Shared run-time variables of the main window (start values as set at start-up).
struct RunState {
    int16_t Project_Loaded = 0;
    int16_t SYS_Start = 1;          // start pulse requested for the SYS block
    int16_t Cur_Screen = 0;         // shown mimic screen
    QString Name_Schema = QStringLiteral("Пусто");
    QString Project_Name;           // project name from the project file
    uint8_t IO_Block_Num = 0;       // block shown in the block inspector
    int16_t IO_Block_Type = 1;
    // Set while a project is being opened: the simulation tick idles meanwhile.
    bool Project_Opening = false;
};

} // namespace tolmar
