#include "core/text/windows1252.h"
#include "main_window_fixture.h"
#include "modal_closer.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

const std::string kFamilies = "c\xE9tones/B\r\nesters/E\r\n";
const std::string kFormulas = "nom!code\r\n"
                              "propanone!CH3_B_CH3\r\n"
                              "\xE9thanoate de 1-m\xE9thyl\xE9thyle!CH3_E_/CH3/CH_CH3\r\n";
const std::string kForms = "\xE9thanoate de 1-m\xE9thyl\xE9thyle!\xE9thanoate d'isopropyle\r\n";

// How a teacher's editor saved the three files, from their Windows-1252 text.
struct SavedAs {
    const char* name;
    std::function<std::string(const std::string&)> save;
};

class Utf8BankPlay : public MainWindowTest, public ::testing::WithParamInterface<SavedAs> {
protected:
    void type(const char* text) {
        auto* answer = control<QLineEdit>("Edit1");
        answer->setText(QString::fromUtf8(text));
        QTest::keyClick(answer, Qt::Key_Return);
    }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
};

// The same series as on the Windows-1252 bank: the families' accented labels, the bank's
// accented names and an accepted form are all right, and nothing is reported.
TEST_P(Utf8BankPlay, PlaysAsItsWindows1252Copy) {
    m_folder.write("famille.txt", GetParam().save(kFamilies));
    m_folder.write("formule.txt", GetParam().save(kFormulas));
    m_folder.write("variantes.txt", GetParam().save(kForms));
    int boxes = 0;
    {
        ModalCloser closer([&](QWidget* modal) {
            ++boxes;
            modal->close();
        });
        start();
    }
    EXPECT_EQ(boxes, 0);
    auto* families = control<QComboBox>("famille");
    ASSERT_EQ(families->count(), 2);
    EXPECT_EQ(families->itemText(0), QStringLiteral("cétones"));
    control<QTimer>("Timer1")->setInterval(std::chrono::hours(1));

    // The series' end asks the record's holder.
    ModalCloser signer([](QWidget* modal) {
        if (auto* box = qobject_cast<QInputDialog*>(modal)) {
            box->setTextValue(QStringLiteral("Zoé"));
            box->accept();
        } else {
            modal->close();
        }
    });
    emit families->activated(1);
    type("éthanoate d'isopropyle");
    EXPECT_EQ(label("Label1"), QStringLiteral("éthanoate de 1-méthyléthyle"));
    EXPECT_EQ(m_form->panelText(3), "1 bonnes réponses sur 1");
    type("");
    emit families->activated(1);
    type("éthanoate de 1-méthyléthyle");
    EXPECT_EQ(m_form->panelText(3), "1 bonnes réponses sur 1");
}

INSTANTIATE_TEST_SUITE_P(
    Editors, Utf8BankPlay,
    ::testing::Values(
        SavedAs{"Windows1252", [](const std::string& text) { return text; }},
        SavedAs{"Utf8", [](const std::string& text) { return velinor::windows1252ToUtf8(text); }},
        SavedAs{"Utf8WithByteOrderMark",
                [](const std::string& text) {
                    return "\xEF\xBB\xBF" + velinor::windows1252ToUtf8(text);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// "CH₃" pasted from a word processor: the drill says which line holds what it cannot
// show, then plays the rest.
TEST_F(MainWindowTest, CharacterWindows1252CannotHoldIsReportedWithItsLine) {
    m_folder.write("famille.txt", "alcanes/V\r\n");
    m_folder.write("formule.txt", "nom!code\r\nm\xC3\xA9thane!CH4V\r\n\xC3\xA9thane "
                                  "CH\xE2\x82\x83-CH\xE2\x82\x83!CH3_CH3V\r\n");
    QStringList reported;
    {
        ModalCloser closer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                reported << box->text();
            }
            modal->close();
        });
        start();
    }
    EXPECT_EQ(reported,
              QStringList{QStringLiteral(
                  "Des caractères des fichiers de questions ne sont pas lus tels qu'ils sont "
                  "écrits :\nformule.txt:3: caractère U+2083 en position 10 que Windows-1252 ne "
                  "peut écrire, lu « ? » : remplacez-le par un caractère du clavier")});
    EXPECT_EQ(control<QComboBox>("famille")->count(), 1);
}

} // namespace
