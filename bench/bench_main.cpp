#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

// Drawing needs fonts, hence a GUI application, but never a display.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
