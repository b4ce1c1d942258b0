#include "teacher_window_fixture.h"

#include "core/text/windows1252_literal.h"
#include "prof/add_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <fstream>
#include <iterator>

using velinor::operator""_w1252;

namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBank(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    writeFile(folder / "famille.txt",
              bankText({"alcanes/V", "alcools/o", "cétones/B"_w1252}));
    writeFile(folder / "formule.txt",
              bankText({"nom de la molécule!code de la formule"_w1252, "méthane!CH4V"_w1252,
                        "butane!CH3_CH2_CH2_CH3V", "éthanol!CH3_CH2_o"_w1252,
                        "propan-2-ol!CH3_*o*CH_CH3", "propanone!CH3_B_CH3"}));
    std::string scores;
    for (int i = 0; i < 15; ++i) {
        scores += "personne\r\n";
    }
    for (int i = 0; i < 15; ++i) {
        scores += "600\r\n";
    }
    writeFile(folder / "score.txt", scores);
}

} // namespace

std::string bankText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

void TeacherWindowTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    writeBank(ownFolder());
    writeBank(classFolder());
    m_settings = std::make_unique<QSettings>(m_dir.filePath("velinor-prof.conf"),
                                             QSettings::IniFormat);
    restart();
}

void TeacherWindowTest::TearDown() {
    m_window.reset();
}

std::filesystem::path TeacherWindowTest::ownFolder() const {
    return std::filesystem::path(m_dir.path().toStdString()) / "mon dossier";
}

std::filesystem::path TeacherWindowTest::classFolder() const {
    return std::filesystem::path(m_dir.path().toStdString()) / "Terminale 2";
}

std::string TeacherWindowTest::formulaFile() const {
    return readFile(m_window->folder() / "formule.txt");
}

void TeacherWindowTest::writeFormulaFile(const std::string& bytes) const {
    writeFile(m_window->folder() / "formule.txt", bytes);
}

void TeacherWindowTest::restart() {
    m_window.reset();
    m_window = std::make_unique<velinor::prof::TeacherWindow>(ownFolder(), *m_settings);
    m_window->setDocumentOpener([this](const QString& path) { m_opened.push_back(path); });
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
}

void TeacherWindowTest::typeMolecule(const QString& text) {
    QLineEdit* field = m_window->addPanel()->moleculeEdit();
    field->setFocus();
    field->clear();
    // Key by key, as typed; accented letters reach the field as the keyboard's text, as a
    // French keyboard gives them.
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(field, &release);
    }
    // The panel reads the text once typing pauses, as for the teacher.
    QTest::qWait(400);
}
