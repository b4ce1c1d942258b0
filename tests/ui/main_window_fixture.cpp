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
    m_form = std::make_unique<TMainForm>(std::move(random));
    MainForm = m_form.get();
    m_qui = std::make_unique<Tqui>();
    qui = m_qui.get();
    m_res = std::make_unique<Tres>();
    res = m_res.get();
    res->setContext(MainForm->scoreContext());
}

void MainWindowTest::TearDown() {
    res = nullptr;
    qui = nullptr;
    MainForm = nullptr;
    m_res.reset();
    m_qui.reset();
    m_form.reset();
}
