/*
 * Puts the shared tables into the state that the main window's load handler expects before any
 * project is opened. Nothing is loaded, the start flag is set, there is one COM link and one
 * network link, every block text holds "0", and the view is on the first screen with the "Пусто"
 * schema.
 */
#include "app_state.h"

namespace tolmar {

void setRunTimeDefaults(AppState& state)
{
    RunState& run = state.run;
    run.Project_Loaded = 0;
    run.SYS_Start = 1;
    state.link.settings.Num_COM = 1;
    state.link.settings.Num_Net = 1;

    const QString zero = QStringLiteral("0");
    for (int i = 0; i <= 9999; ++i) {
        QString& text = state.blocks.Block_Text(i);
        // Writes only when the text differs, so an entry already holding exactly "0" keeps its
        // string. Any other text, including an empty one, becomes "0".
        if (text.size() != 1 || text.at(0) != u'0') // a new model already holds "0" there
            text = zero;
    }
    // Only row 0 of the ALG protocol table is reset, in columns 1..129.
    for (int k = 1; k <= 129; ++k)
        state.project.ALG_PRT_Par(0, k) = zero;

    state.trends.GRAFIK_Color(0) = 1;
    state.designer.Setka_Step(0) = 1;
    // The parameter template starts as black text on the design background.
    state.designer.Rep_Parametr_ForeColor(0) = 0x000000;
    state.designer.Rep_Parametr_BackColor(0) = 0x80FFFF;

    for (int i = 0; i <= 15; ++i)
        state.screens.Screen_Picture_Name(i).clear();
    for (int s = 0; s <= 8; ++s) {
        for (int j = 0; j <= 32; ++j) {
            state.screens.Parametr_FontSize(s, j) = 8;
            state.screens.Text_Signal_FontSize(s, j) = 10;
        }
    }
    run.Cur_Screen = 0;
    run.Name_Schema = QStringLiteral("Пусто");
    run.IO_Block_Type = 1;
}

} // namespace tolmar
