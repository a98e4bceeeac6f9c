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
    uint8_t IO_Block_Num = 0;       // block shown in the block inspector
    int16_t IO_Block_Type = 1;
    bool Loading_Project = false;   // the open-project command is replacing the tables
};

} // namespace tolmar
