#pragma once

#include "core/drill/question_cycle.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Unit2.h"
#include "ui/program_windows.h"
#include "working_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A small question bank in Windows-1252: two families of two and one molecules, and a
// family that no molecule belongs to.
inline const std::string kTestFamilies = "alcanes/V\r\nalc\xE8nes/W\r\nvide/zzz\r\n";
inline const std::string kTestFormulas = "nom!code\r\n"
                                         "m\xE9thane!CH4V\r\n"
                                         "\xE9thane!CH3_CH3V\r\n"
                                         "\xE9th\xE8ne!HWH;H,0H\r\n";
// Holders then best times of the 15 families; the first family's record is 500 s.
std::string testBestTimes();

// The three windows of the program made in a working folder that holds the test bank,
// the global references set for as long as the test runs.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the windows as start-up does; the draw picks the first possible question.
    void start(velinor::RandomPosition random = [](int) { return 0; });

    template <typename T> T* control(const char* name) const {
        return m_form->findChild<T*>(QString::fromLatin1(name));
    }

    WorkingFolder m_folder;
    std::unique_ptr<velinor::DrillContext> m_data;
    std::unique_ptr<TMainForm> m_form;
    std::unique_ptr<Tqui> m_qui;
    std::unique_ptr<Tres> m_res;
};
