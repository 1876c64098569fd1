// Widget tests run with a real QApplication (offscreen platform, set by CTest).
// Test discovery runs the binary without CTest's environment: it then gets
// the offscreen platform too, as it never shows a window.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
