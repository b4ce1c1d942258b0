#include <QApplication>

#include <gtest/gtest.h>

// The teacher's windows are tested as a teacher meets them: real X11 windows, on the
// virtual display run_on_virtual_display.sh gives each run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
