#include "main_window_fixture.h"
#include "modal_closer.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A pupil plays the whole "alcanes" series in the real window, misses twice, meets the
// credits window at the fifth answer, beats the stored 500 s and signs the record.
TEST_F(MainWindowTest, PlayingAWholeSeriesRecordsTheBestTime) {
    start();
    m_form->show();
    auto* answer = control<QLineEdit>("Edit1");
    QStringList met;
    ModalCloser closer([&](QWidget* modal) {
        if (modal == m_qui.get()) {
            met << QStringLiteral("credits");
            m_qui->accept();
        } else if (auto* box = qobject_cast<QInputDialog*>(modal)) {
            met << box->windowTitle();
            box->setTextValue(QStringLiteral("Zoé"));
            box->accept();
        } else {
            met << modal->metaObject()->className();
            modal->close();
        }
    });
    const auto type = [&](const char* text) {
        answer->setText(QString::fromUtf8(text));
        QTest::keyClick(answer, Qt::Key_Return);
    };
    const auto second = [&] { m_form->Timer1Timer(); };

    // The test gives the clock its seconds: the modal windows' loops must not add any.
    control<QTimer>("Timer1")->setInterval(std::chrono::hours(1));
    emit control<QComboBox>("famille")->activated(0);
    EXPECT_EQ(m_form->panelText(2), "Encore 2 formules");
    second();
    type("metane");
    EXPECT_EQ(control<QLabel>("Label1")->text(), "méthane");
    type("");
    second();
    type("méthane");
    type("");
    EXPECT_EQ(m_form->panelText(2), "Encore 1 formules");
    second();
    type("éthane ");
    type("");
    type("Ethane");
    type("");
    EXPECT_TRUE(met.isEmpty());
    second();
    type("éthane");
    EXPECT_EQ(met, QStringList{"credits"});
    EXPECT_EQ(m_form->panelText(3), "2 bonnes réponses sur 5");
    for (int i = 0; i < 3; ++i) {
        second();
    }
    EXPECT_EQ(m_form->panelText(1), "0min 7sec");

    type("");
    EXPECT_EQ(m_form->panelText(2), "Encore 0 formules");
    EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(m_form->drill().seriesTime(), 7);
    EXPECT_TRUE(m_res->isVisible());
    EXPECT_EQ(met, (QStringList{"credits", "Meilleur temps pour la catégorie alcanes"}));

    std::string expected = "Zo\xE9\r\n";
    for (int row = 2; row <= 15; ++row) {
        expected += "personne\r\n";
    }
    expected += "7\r\n";
    for (int row = 2; row <= 15; ++row) {
        expected += "500\r\n";
    }
    EXPECT_EQ(m_folder.read("score.txt"), expected);
    EXPECT_EQ(m_res->cellText(QStringLiteral("label1")), "Zo\xE9");
    EXPECT_EQ(m_res->cellText(QStringLiteral("label16")), "7");
}

} // namespace
