#pragma once
#include "model/alg_steps.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/run_state.h"
#include "platform/reporter.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace tolmar {

// What the flowchart import reads and writes. The program area of the target block
// is Block_Text_Base(target) .. + ALG_Lines - 1, ALG_Lines being Type_Texts(ALG).
struct AlgImportModel {
    BlockModel& blocks;
    const Catalogue& catalogue;
    RunState& run;
    AlgSteps& steps;
    Reporter& reporter;
    // Sets the project file's program lines (column 0, lines 0 .. lines - 1) to "0"
    // when an import is committed; may be empty.
    std::function<void(int lines)> clearProgramLines;
};

enum class AlgImportResult {
    Ignored,    // not an ALG block: nothing changed
    Cancelled,  // no file chosen: only IO_Block_Num changed
    Imported,   // the program, its set-point values and SYS_Start were written
    Failed,     // a message was shown; the program area and set-points are unchanged
};

// Filter of the file dialog that chooses the flowchart.
QString algFlowchartFilter();

// A press on block-map icon Index (9..104 show blocks 1..96): with the right button
// on an ALG block, IO_Block_Num = the block and it is returned as the import's
// target; otherwise 0 and nothing changes.
int algImportTarget(RunState& run, const BlockModel& blocks, int Index, bool rightButton);

// Imports the flowchart netlist at `path` into the program area of ALG block
// `target`; an empty path is a cancelled dialog. IO_Block_Num = target in every
// case. The program is compiled into a staged area and committed, with the
// set-point values of its "SP" n " = " v operands, only when the import ends
// normally; every failure is reported through the model's reporter.
AlgImportResult importAlgFlowchart(AlgImportModel& m, int target, const QString& path);
// The same from the file's bytes (the file has been opened).
AlgImportResult importAlgFlowchartData(AlgImportModel& m, int target, const QByteArray& bytes);

// A block's program area while it is built: entries relative to the block's first
// text entry, "0" until written. Writing beyond the area raises Fault(Index).
class AlgProgramArea {
public:
    explicit AlgProgramArea(int lines);
    void set(long long entry, long long value);
    const std::vector<QString>& entries() const { return entries_; }

private:
    std::vector<QString> entries_;
};

// Copies step cnt_BLOK from ALG_Step_Table into the area at the step's offset in
// ALG_Step_Layout: the head, then the THEN groups (YES_NO = 0) or the ELSE groups
// (any other YES_NO) whose flag bits are set.
void Save_parametr_NAME(AlgSteps& steps, const CatalogueTables& cat, AlgProgramArea& area, int cnt_BLOK,
                        int YES_NO);

} // namespace tolmar
