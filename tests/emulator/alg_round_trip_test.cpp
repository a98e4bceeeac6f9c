// Flowcharts through the real import, then run: both sides read one numbering.
#include "emulator/alg/alg_run.h"
#include "platform/reporter.h"
#include "project/alg/alg_import.h"
#include "alg_rig.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;

namespace {

// ALG block 1 (cells from 0, program from text entry 0) with a flowchart imported into it.
struct ImportedRig : AlgRig {
    std::unique_ptr<AlgSteps> steps = std::make_unique<AlgSteps>();
    RecordingReporter reporter;
    AlgImportModel import{*model, *cat, *run, *steps, reporter, {}};

    explicit ImportedRig(const char* fixture)
    {
        addAlg(1, 0);
        cat->Type_Texts(ALG) = 200; // the program area; a project file sets it
        QFile f(QStringLiteral(TOLMAR_FIXTURES "/alg/") + QLatin1String(fixture));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fixture;
        EXPECT_EQ(importAlgFlowchartData(import, 1, f.readAll()), AlgImportResult::Imported) << fixture;
    }
    QStringList entries(int from, int count) const
    {
        QStringList e;
        for (int k = from; k < from + count; ++k)
            e << model->Block_Text(k);
        return e;
    }
};

QStringList numbers(std::initializer_list<int> values)
{
    QStringList l;
    for (int v : values)
        l << QString::number(v);
    return l;
}

} // namespace

TEST(AlgRoundTrip, ComparisonAndEmptyOperandA)
{
    // A1 "INP3 > 5", THEN to A2; A2 "No = 0", THEN back to A1.
    ImportedRig rig("two_steps.net");
    EXPECT_EQ(rig.entries(0, 11), numbers({8, 2, 8, 5, 2, 0, 11, 0, 0, 0, 0}));
    EXPECT_EQ(rig.entries(11, 11), numbers({0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 1}));
    rig.inp(2) = 7.0f;
    EXPECT_TRUE(rig.runBlock(1).isEmpty());
    EXPECT_EQ(rig.trace(), (std::vector<int>{0, 1, 0}));
    rig.inp(2) = 3.0f;
    EXPECT_TRUE(rig.runBlock(1).isEmpty());
    EXPECT_EQ(rig.trace(), (std::vector<int>{0, 0}));
}

TEST(AlgRoundTrip, BitwiseSetPointFunctions)
{
    // A THEN box on A1 with "SP3 &= 12" and "SP4 |= 1".
    ImportedRig rig("and_or.net");
    rig.sp(1, 2) = 13.0f;
    rig.sp(1, 3) = 12.0f;
    rig.inp(2) = 7.0f;
    EXPECT_TRUE(rig.runBlock(1).isEmpty());
    EXPECT_EQ(rig.sp(1, 2), 12.0f); // 13 & 12
    EXPECT_EQ(rig.sp(1, 3), 13.0f); // 12 | 1
}
