#pragma once

#include "prof/teacher_window.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A small bank of three families (alcanes, alcools, cétones) in the teacher's own folder,
// and the teacher's program open on it, shown on the screen. Settings go to a file of the
// test's own.
class TeacherWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path ownFolder() const;
    std::filesystem::path classFolder() const;
    std::string formulaFile() const;
    void writeFormulaFile(const std::string& bytes) const;
    // Opens the window anew on the same settings, as the next start does.
    void restart();

    // Types `text` into the add panel and waits for the panel to read it.
    void typeMolecule(const QString& text);

    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<velinor::prof::TeacherWindow> m_window;
    std::vector<QString> m_opened; // documents the window asked to show
};

// The bank's lines, Windows-1252, each ended by CR LF.
std::string bankText(const std::vector<std::string>& lines);
