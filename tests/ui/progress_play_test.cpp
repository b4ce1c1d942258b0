/*
 * Plays whole drill sessions through the real main window: a family is chosen, names are typed
 * into the answer box, and the windows, panel texts and saved progress are checked afterwards. The
 * fixture gives each test its own data directory, which survives a restart inside the test, so
 * progress written on one day is read on the next. Modal boxes would block the test, so a
 * ModalCloser must be alive before the step that may open one.
 */
#include "main_window_fixture.h"
#include "modal_closer.h"

#include "core/drill/progress_file.h"
#include "core/drill/progress_place.h"
#include "paint/text_codec.h"
#include "ui/picture_box.h"
#include "ui/progress_menu.h"
#include "ui/progress_window.h"
#include "ui/review_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// A pupil's days in the real windows: series with mistakes, their review, the revision
// of what is still missed after a restart, and what they have mastered.
class ProgressPlayTest : public MainWindowTest {
protected:
    // Each test a pupil of its own.
    void SetUp() override {
        // The variable is set before any test body runs, because the path of the progress file is
        // worked out from it; the last argument replaces the value left by the test before.
        MainWindowTest::SetUp();
        setenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit().constData(), 1);
    }

    void startDrill() {
        start();
        m_form->show();
        // The test gives the clock its seconds.
        control<QTimer>("Timer1")->setInterval(std::chrono::hours(1));
    }

    // SetUp is not run again, so the data directory and the progress in it stay as they were.
    // GoogleTest calls TearDown once more at the end of the test, for the second start.
    void restart() {
        TearDown();
        startDrill();
    }

    // One Return submits the text; the verdict then stays on screen until type is called again
    // with an empty string.
    void type(const QString& text) {
        auto* answer = control<QLineEdit>("Edit1");
        answer->setText(text);
        QTest::keyClick(answer, Qt::Key_Return);
    }

    // Names the molecule on screen, right or with `wrong`, then goes on.
    void answer(bool right, const QString& wrong = QStringLiteral("je ne sais pas")) {
        // The name is read before anything is submitted, while the question is still the current
        // one.
        type(right ? currentName() : wrong);
        type(QString());
    }

    // The drill keeps names as Windows-1252 bytes, the answer box holds Unicode. Checks on the raw
    // name therefore spell é as \xE9, and checks on widget text use the letter itself.
    QString currentName() const {
        return velinor::fromWindows1252(m_form->drill().currentQuestion().name);
    }

    QAction* menuItem(const char* name) const { return m_form->findChild<QAction*>(name); }

    ReviewWindow* review() const { return m_form->progressMenu().reviewWindow(); }

    std::filesystem::path progressFile() const { return m_data->progressFile; }

    // Removed with its contents when the fixture is destroyed, which is after the last TearDown.
    QTemporaryDir m_dataHome;
};

TEST_F(ProgressPlayTest, MissedMoleculesAreReviewedThenRevisedFirstAfterARestart) {
    startDrill();
    ASSERT_FALSE(progressFile().empty());
    EXPECT_FALSE(std::filesystem::exists(progressFile())) << "nothing written before an answer";
    // Rejecting the input dialog leaves a record without a name; other modal windows are just
    // closed.
    ModalCloser closer([](QWidget* modal) {
        if (auto* box = qobject_cast<QInputDialog*>(modal)) {
            box->reject();
        } else {
            modal->close();
        }
    });

    // alcanes: méthane missed, then named; éthane named at once.
    emit control<QComboBox>("famille")->activated(0);
    EXPECT_EQ(m_form->drill().currentQuestion().name, "m\xE9thane");
    // A missed molecule is asked again until it is named, so this family of two takes three
    // answers: wrong, right, right.
    answer(false, QStringLiteral("métane"));
    answer(true);
    type(currentName());
    // Here type is used instead of answer, since the second Return would move on before the
    // verdict could be read.
    EXPECT_EQ(control<QLabel>("Label4")->text(), "Bonne réponse !");
    type(QString());

    ASSERT_NE(review(), nullptr);
    EXPECT_TRUE(review()->isVisible());
    const QList<QLabel*> names = review()->findChildren<QLabel*>("MissedName");
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0]->text(), "méthane");
    EXPECT_EQ(review()->findChildren<QLabel*>("MissedTyped")[0]->text(), "Tu as écrit : métane");
    const QList<PictureBox*> pictures = review()->findChildren<PictureBox*>();
    ASSERT_EQ(pictures.size(), 1);
    const QImage picture = pictures[0]->picture();
    // Counts dark pixels, those with a grey level under 128, to tell a drawn molecule from a blank
    // picture without fixing its exact shape.
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ink += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 50) << "méthane drawn";
    EXPECT_TRUE(m_res->isVisible()) << "a whole family is judged for a record";

    // « Réviser ces molécules » asks méthane alone, missed once more, and its time is no
    // record.
    m_res->hide();
    review()->findChild<QPushButton*>("ReviewButton")->click();
    EXPECT_FALSE(review()->isVisible());
    EXPECT_EQ(m_form->drill().seriesKind(), velinor::SeriesKind::Review);
    EXPECT_EQ(m_form->panelText(2), "Encore 1 formules");
    EXPECT_EQ(m_form->drill().currentQuestion().name, "m\xE9thane");
    answer(false, QStringLiteral("méthanne"));
    answer(true);
    // m_res was hidden before the review began, so this shows that finishing the review did not
    // bring it back.
    EXPECT_FALSE(m_res->isVisible());
    EXPECT_TRUE(review()->isVisible());
    EXPECT_EQ(review()->findChildren<QLabel*>("MissedTyped")[0]->text(), "Tu as écrit : méthanne");

    // The next day: méthane, missed last and named right once since, comes first; éthane,
    // right once and never missed, after it.
    restart();
    // The first day's answers were saved without any explicit step in the test.
    EXPECT_TRUE(std::filesystem::exists(progressFile()));
    menuItem("RevisionItem")->trigger();
    EXPECT_EQ(m_form->drill().seriesKind(), velinor::SeriesKind::Revision);
    EXPECT_EQ(m_form->panelText(2), "Encore 2 formules");
    EXPECT_EQ(m_form->drill().currentQuestion().name, "m\xE9thane");
    answer(true);
    EXPECT_EQ(m_form->drill().currentQuestion().name, "\xE9thane");
    answer(false, QStringLiteral("etane"));
    EXPECT_EQ(m_form->drill().currentQuestion().name, "\xE9thane");
    answer(true);
    EXPECT_FALSE(m_res->isVisible()) << "a revision's time is no record";
    ASSERT_NE(review(), nullptr);
    EXPECT_TRUE(review()->isVisible());

    menuItem("MasteryItem")->trigger();
    const ProgressWindow* mastery = m_form->progressMenu().progressWindow();
    ASSERT_NE(mastery, nullptr);
    EXPECT_TRUE(mastery->isVisible());
    EXPECT_EQ(mastery->cellText(1, 0), "alcanes");
    // méthane went wrong, right, wrong, right, right and counts; éthane went right, wrong, right,
    // so its single right answer since the miss is not enough.
    EXPECT_EQ(mastery->cellText(1, 1), "1") << "méthane: right, right";
    EXPECT_EQ(mastery->cellText(1, 2), "2");
    EXPECT_EQ(mastery->cellText(1, 3), "2");
    EXPECT_EQ(mastery->cellText(2, 2), "0");
    EXPECT_EQ(mastery->cellText(2, 3), "1");
    // Three answers in the first series, two in the review and three in the revision make 8.
    EXPECT_EQ(mastery->findChild<QLabel*>("AnswerTotal")->text(), "8 réponses données en tout.");

    // Every answer of both days, with its series, in the user's folder only.
    velinor::ProgressFile file(progressFile());
    // An empty result means that load found nothing to complain about in the file.
    EXPECT_TRUE(file.load().empty());
    EXPECT_EQ(file.progress().answerCount(), 8);
    // Answers are kept oldest first: the front is the first mistake of day one, the back the last
    // answer of the revision.
    EXPECT_EQ(file.progress().recentAnswers().front().typed, "m\xE9tane");
    EXPECT_EQ(file.progress().recentAnswers().front().series, "alcanes");
    EXPECT_EQ(file.progress().recentAnswers().back().series, "Mes r\xE9visions");
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
        EXPECT_NE(entry.path().filename(), "progression.txt") << "never in the folder played in";
    }
}

TEST_F(ProgressPlayTest, SeriesOfTenIsNoRecordAndIsOffByDefault) {
    startDrill();
    QAction* ten = menuItem("SeriesOfTenItem");
    ASSERT_NE(ten, nullptr);
    EXPECT_TRUE(ten->isCheckable());
    EXPECT_FALSE(ten->isChecked());
    // Ticked before the family is chosen, so that the series about to start is already a sample.
    ten->setChecked(true);
    // Declared before the closer, which holds a reference to it and so must be destroyed first.
    int boxes = 0;
    ModalCloser closer([&](QWidget* modal) {
        ++boxes;
        modal->close();
    });
    emit control<QComboBox>("famille")->activated(0);
    EXPECT_EQ(m_form->drill().seriesKind(), velinor::SeriesKind::Sample);
    EXPECT_EQ(m_form->panelText(2), "Encore 2 formules") << "a family of two is asked whole";
    answer(true);
    answer(true);
    EXPECT_EQ(m_form->panelText(2), "Encore 0 formules");
    EXPECT_FALSE(m_res->isVisible());
    EXPECT_EQ(boxes, 0) << "no name asked for a record";
    // The file of best times must still hold exactly what the fixture put there.
    EXPECT_EQ(m_folder.read("score.txt"), testBestTimes());
}

TEST_F(ProgressPlayTest, NothingToReviseIsSaid) {
    startDrill();
    QString said;
    ModalCloser closer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            said = box->text();
        }
        modal->close();
    });
    // The box runs its own event loop inside this call, where the closer reads the text and closes
    // it, so said is filled on return.
    menuItem("RevisionItem")->trigger();
    EXPECT_TRUE(said.startsWith("Tu n'as encore répondu à aucune question")) << said.toStdString();
    EXPECT_EQ(m_form->drill().state(), velinor::CycleState::Idle);
}

TEST_F(ProgressPlayTest, DamagedProgressIsToldInFrenchAndPlayGoesOn) {
    // An output stream does not create missing directories, and the file must be in place before
    // the program starts.
    std::filesystem::create_directories(velinor::userProgressFile().parent_path());
    {
        std::ofstream out(velinor::userProgressFile(), std::ios::binary);
        out << "Velinor progression 1\r\nr\xE9ponse\t2026-12-18 "
               "09:00\talcanes\t\xE9thane\tx\tfaux\r\n"
               "\x01\x02 abim\xE9\r\n";
    }
    startDrill();
    QStringList said;
    ModalCloser closer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            said << box->text();
        }
        modal->close();
    });
    emit control<QComboBox>("famille")->activated(0);
    answer(true);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("est abîmé : 1 ligne illisible est ignorée (ligne 3)"))
        << said[0].toStdString();
    EXPECT_EQ(m_form->panelText(2), "Encore 1 formules") << "the series goes on";
    answer(true);
    // The second answer brings no second message: the damage is told once.
    EXPECT_EQ(said.size(), 1);
}

TEST_F(ProgressPlayTest, ChooseHintUntilAFamilyIsChosenAndTheListShowsWholeLabels) {
    // Adds a long label as the last entry, before the program reads the list, to give the popup
    // something wider to show.
    m_folder.write("famille.txt", std::string(kTestFamilies) +
                                      "r\xE9vision : alcanes, alc\xE8nes et aromatiques/tf2\r\n");
    startDrill();
    auto* hint = control<QLabel>("ChooseHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Choisis une famille dans la liste pour commencer.");
    auto* list = control<QComboBox>("famille");
    EXPECT_EQ(list->width(), 225) << "the box keeps its size";
    list->showPopup();
    const QFontMetrics metrics(list->view()->font());
    // Measured in the popup's own font: the list must be wider than its last label, while the
    // closed box stays at 225.
    EXPECT_GT(list->view()->width(), metrics.horizontalAdvance(list->itemText(list->count() - 1)));
    EXPECT_EQ(list->width(), 225);
    list->hidePopup();
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it directly.
    emit list->activated(0);
    EXPECT_FALSE(hint->isVisible());
}

} // namespace
