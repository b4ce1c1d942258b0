#include "main_window_fixture.h"
#include "modal_closer.h"
#include "ui/picture_box.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

// Ketones and an ester whose bank names are the older forms, as in the shipped bank.
const std::string kKetoneFamilies = "c\xE9tones/B\r\nesters/E\r\n";
const std::string kKetoneFormulas = "nom!code\r\n"
                                    "propanone!CH3_B_CH3\r\n"
                                    "butanone!CH3_B_CH2_CH3\r\n"
                                    "\xE9thanoate de 1-m\xE9thyl\xE9thyle!CH3_E_/CH3/CH_CH3\r\n";
const std::string kKetoneForms =
    "propanone!propan-2-one\r\n"
    "butanone!butan-2-one\r\n"
    "\xE9thanoate de 1-m\xE9thyl\xE9thyle!\xE9thanoate de propan-2-yle\r\n"
    "\xE9thanoate de 1-m\xE9thyl\xE9thyle!\xE9thanoate d'isopropyle\r\n";

class AcceptedFormsPlay : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        m_folder.write("famille.txt", kKetoneFamilies);
        m_folder.write("formule.txt", kKetoneFormulas);
    }

    // Shows the window, starts a series of the first family and gives its first picture.
    QImage startFirstFamily() {
        start();
        m_form->show();
        control<QTimer>("Timer1")->setInterval(std::chrono::hours(1));
        emit control<QComboBox>("famille")->activated(0);
        return control<PictureBox>("Image1")->picture();
    }

    // Waits, at most a minute, for the picture to change from `shown`.
    void waitForAnotherPicture(const QImage& shown) {
        QElapsedTimer waited;
        waited.start();
        while (control<PictureBox>("Image1")->picture() == shown && waited.elapsed() < 60000) {
            QTest::qWait(20);
        }
    }

    // Types `text` in the answer box and presses Enter.
    void type(const char* text) {
        auto* answer = control<QLineEdit>("Edit1");
        answer->setText(QString::fromUtf8(text));
        QTest::keyClick(answer, Qt::Key_Return);
    }

    QString label(const char* name) const { return control<QLabel>(name)->text(); }

    // The sentence as the core wrote it: its quotes are held to their name on screen by
    // no-break spaces.
    QString verdict() const {
        return label("Label4").replace(QChar(0xA0), QLatin1Char(' ')).remove(QChar(0x2060));
    }
};

TEST_F(AcceptedFormsPlay, EveryListedFormIsRightInARealSeries) {
    m_folder.write("variantes.txt", kKetoneForms);
    start();
    m_form->show();
    ModalCloser closer([](QWidget* modal) {
        if (auto* box = qobject_cast<QInputDialog*>(modal)) {
            box->setTextValue(QStringLiteral("Zoé"));
            box->accept();
        } else {
            modal->close();
        }
    });
    control<QTimer>("Timer1")->setInterval(std::chrono::hours(1));
    emit control<QComboBox>("famille")->activated(0);
    EXPECT_EQ(label("Label4"), "");

    type("propan-2-one");
    EXPECT_EQ(label("Label1"), "propanone");
    EXPECT_EQ(verdict(), "Bonne réponse : « propan-2-one » est aussi un nom correct.");
    EXPECT_TRUE(label("Label4").contains(QStringLiteral("«\u00A0propan-2-one\u00A0»")));
    EXPECT_EQ(m_form->panelText(3), "1 bonnes réponses sur 1");
    type("");
    EXPECT_EQ(label("Label4"), "");
    EXPECT_EQ(m_form->panelText(2), "Encore 1 formules");

    type("butan-2-ol");
    EXPECT_EQ(label("Label1"), "butanone");
    EXPECT_EQ(verdict(),
              "Ce nom désigne une autre molécule, « butan-2-ol » ; on attend « butanone ».");
    EXPECT_EQ(m_form->panelText(3), "1 bonnes réponses sur 2");
    type("");
    EXPECT_EQ(label("Label4"), "");
    EXPECT_EQ(m_form->panelText(2), "Encore 1 formules");
    type("butan-2-one");
    EXPECT_EQ(m_form->panelText(3), "2 bonnes réponses sur 3");
    type("");
    EXPECT_EQ(m_form->panelText(2), "Encore 0 formules");
    EXPECT_TRUE(m_res->isVisible());

    emit control<QComboBox>("famille")->activated(1);
    type("éthanoate d'isopropyle");
    EXPECT_EQ(label("Label1"), "éthanoate de 1-méthyléthyle");
    EXPECT_EQ(m_form->panelText(3), "1 bonnes réponses sur 1");
    type("");
    EXPECT_EQ(m_form->panelText(2), "Encore 0 formules");
    emit control<QComboBox>("famille")->activated(1);
    type("éthanoate de propan-2-yle");
    EXPECT_EQ(m_form->panelText(3), "1 bonnes réponses sur 1");
}

int inkedPixels(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    int inked = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            inked += (pixels.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        }
    }
    return inked;
}

TEST_F(AcceptedFormsPlay, AnswerNamingAnotherMoleculeOfTheBankDrawsItUntilTheNextQuestion) {
    const QImage asked = startFirstFamily();
    auto* picture = control<PictureBox>("Image1");
    ASSERT_EQ(label("Label1"), "Mets ci-dessous le nom de la molécule");

    type("butanone");
    EXPECT_EQ(verdict(),
              "Ce nom désigne une autre molécule, « butanone » ; on attend « propanone ».");
    const QImage both = picture->picture();
    EXPECT_EQ(both.size(), asked.size());
    EXPECT_GT(inkedPixels(both), inkedPixels(asked));

    // The same question comes back alone: nothing of the other molecule stays.
    type("");
    EXPECT_EQ(picture->picture(), asked);

    // A molecule the bank lacks is named by the pupil's correct name at once; the
    // teacher's tool, built beside the drill, then draws it without holding the window.
    type("pentan-2-one");
    EXPECT_EQ(verdict(),
              "Ce nom désigne une autre molécule, « pentan-2-one » ; on attend « propanone ».");
    EXPECT_EQ(picture->picture(), asked);
    waitForAnotherPicture(asked);
    EXPECT_GT(inkedPixels(picture->picture()), inkedPixels(asked));
    EXPECT_EQ(verdict(),
              "Ce nom désigne une autre molécule, « pentan-2-one » ; on attend « propanone ».");
}

TEST_F(AcceptedFormsPlay, AMoleculeTheBankLacksIsNamedAndDrawnByTheToolThenGoneAtTheNextQuestion) {
    const QImage asked = startFirstFamily();
    auto* picture = control<PictureBox>("Image1");
    // A misspelt name of another molecule: only the chemistry can say which it is.
    type("2-éthylpropane");
    waitForAnotherPicture(asked);
    EXPECT_GT(inkedPixels(picture->picture()), inkedPixels(asked));
    EXPECT_TRUE(verdict().contains(QStringLiteral("butane"))) << verdict().toStdString();
    type("");
    EXPECT_EQ(label("Label4"), "");
    EXPECT_NE(picture->picture(), QImage());
}

TEST_F(AcceptedFormsPlay, WithoutTheFileAnotherSystematicNameIsRight) {
    start();
    m_form->show();
    control<QTimer>("Timer1")->setInterval(std::chrono::hours(1));
    emit control<QComboBox>("famille")->activated(0);
    type("propan-2-one");
    EXPECT_EQ(m_form->panelText(3), "1 bonnes réponses sur 1");
    EXPECT_EQ(verdict(), "Bonne réponse : « propan-2-one » est aussi un nom correct.");
}

TEST_F(AcceptedFormsPlay, WhereTheFolderTakesTheBankNameOnlyNoOtherNameIsRight) {
    m_folder.write("reglages.txt", "noms=banque\r\n");
    start();
    m_form->show();
    control<QTimer>("Timer1")->setInterval(std::chrono::hours(1));
    emit control<QComboBox>("famille")->activated(0);
    type("propan-2-one");
    EXPECT_EQ(label("Label1"), "propanone");
    EXPECT_EQ(m_form->panelText(3), "0 bonnes réponses sur 1");
    EXPECT_EQ(verdict(), "C'est aussi un nom correct, mais ici on attend « propanone ».");
    type("");
    EXPECT_EQ(m_form->panelText(2), "Encore 2 formules");
}

TEST_F(AcceptedFormsPlay, UnreadableFileIsReportedAndStopsNothing) {
    std::filesystem::create_directory(m_folder.path() / "variantes.txt");
    QStringList reported;
    {
        ModalCloser closer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            reported << box->text();
            box->accept();
        });
        start();
    }
    EXPECT_EQ(reported, QStringList{QStringLiteral("Ne peut ouvrir le fichier variantes.txt")});
    EXPECT_EQ(control<QComboBox>("famille")->count(), 2);
    EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
    EXPECT_TRUE(control<QLabel>("Label1")->isHidden());
    emit control<QComboBox>("famille")->activated(0);
    type("propanone");
    EXPECT_EQ(m_form->panelText(3), "1 bonnes réponses sur 1");
}

TEST_F(AcceptedFormsPlay, TheSentenceCoversNoControl) {
    start();
    m_form->show();
    const QRect sentence = control<QLabel>("Label4")->geometry();
    for (const char* name : {"Image1", "Image2", "Label1", "Panel1", "racc", "Gauge1", "Label3"}) {
        const auto* other = m_form->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(other, nullptr) << name;
        EXPECT_FALSE(sentence.intersects(other->geometry())) << name;
    }
}

} // namespace
