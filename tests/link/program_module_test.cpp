#include "link/link_io.h"
#include "link/program_module.h"

#include <gtest/gtest.h>

using namespace tolmar;

// The test programs link the modules in: the entry comes from the process itself, the
// same one each time; a module that is nowhere gives none.
TEST(ProgramModule, ALinkedInModuleIsFoundAndAMissingOneIsNot)
{
    const LinkIo* io = linkIo();
    ASSERT_NE(io, nullptr);
    EXPECT_EQ(io, linkIo());
    EXPECT_EQ(programModule<LinkIo>("tolmar_link_io", "tolmar_link_io"), io);
    EXPECT_NE(programModuleEntry("tolmar_xlsx", "tolmar_xlsx"), nullptr);

    testing::internal::CaptureStderr();
    EXPECT_EQ(programModuleEntry("tolmar_no_such_module", "tolmar_no_such_module"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("tolmar_no_such_module"), std::string::npos);
}
