#include <gtest/gtest.h>

#ifdef TOLMAR_CORE_TEST_MAIN
#include <QCoreApplication>
using App = QCoreApplication;
#else
#include <QApplication>
using App = QApplication;
#endif

#ifndef TOLMAR_TEST_QPA
#define TOLMAR_TEST_QPA "offscreen"
#endif

// Every test executable runs with one application object, headless unless told otherwise.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TOLMAR_TEST_QPA);
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
