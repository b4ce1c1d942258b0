#include "main_window_fixture.h"

std::string testBestTimes() {
    std::string table;
    for (int row = 1; row <= 15; ++row) {
        table += "personne\r\n";
    }
    for (int row = 1; row <= 15; ++row) {
        table += "500\r\n";
    }
    return table;
}

void MainWindowTest::SetUp() {
    m_folder.write("famille.txt", kTestFamilies);
    m_folder.write("formule.txt", kTestFormulas);
    m_folder.write("score.txt", testBestTimes());
}

void MainWindowTest::start(velinor::RandomPosition random) {
    ProgramWindows windows = makeProgramWindows(std::move(random), m_folder.path());
    m_data = std::move(windows.data);
    m_form = std::move(windows.main);
    m_qui = std::move(windows.credits);
    m_res = std::move(windows.scores);
}

void MainWindowTest::TearDown() {
    ProgramWindows windows{std::move(m_data), std::move(m_qui), std::move(m_res),
                           std::move(m_form)};
    closeProgramWindows(windows);
}
