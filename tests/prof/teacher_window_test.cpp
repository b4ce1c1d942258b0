#include "teacher_window_fixture.h"

#include "../ui/modal_closer.h"
#include "core/text/windows1252.h"
#include "core/text/windows1252_literal.h"
#include "prof/add_panel.h"
#include "prof/bank_list_model.h"
#include "prof/check_window.h"
#include "prof/class_folder_dialog.h"
#include "prof/line_dialog.h"
#include "prof/name_rule_dialog.h"
#include "prof/sheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

using velinor::operator""_w1252;
using velinor::prof::BankListModel;

namespace {

// The names the list shows, in order.
QStringList shownNames(const QListView& list) {
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        names << list.model()->index(row, 0).data().toString();
    }
    return names;
}

void chooseFamily(QComboBox& families, const QString& label) {
    const int index = families.findText(label);
    ASSERT_GE(index, 0) << label.toStdString();
    families.setCurrentIndex(index);
}

} // namespace

// Molecules and names from the rules (IUPAC 2013, P-63.1 for alcohols, P-64.2 for ketones),
// as French textbooks write them.
struct AddRow {
    const char* name;
    const char* smiles;
    const char* expectedName;
    const char* family;
};

class AddMoleculeTest : public TeacherWindowTest,
                        public ::testing::WithParamInterface<AddRow> {};

TEST_P(AddMoleculeTest, TypedShowsItsNameAndFamilyThenAjouterWritesTheLineShownInItsFamily) {
    const AddRow& row = GetParam();
    const std::string before = formulaFile();
    typeMolecule(QString::fromUtf8(row.smiles));
    auto* panel = m_window->addPanel();
    EXPECT_EQ(panel->computedName()->text(),
              QStringLiteral("Nom calculé : %1").arg(QString::fromUtf8(row.expectedName)));
    EXPECT_EQ(panel->families()->text(), QStringLiteral("Famille : %1").arg(row.family));
    ASSERT_TRUE(panel->addButton()->isEnabled());

    QTest::mouseClick(panel->addButton(), Qt::LeftButton);

    const std::string after = formulaFile();
    ASSERT_EQ(after.substr(0, before.size()), before);
    const std::string added = after.substr(before.size());
    const std::string expectedStart = velinor::utf8ToWindows1252(row.expectedName).bytes + "!";
    EXPECT_EQ(added.substr(0, expectedStart.size()), expectedStart) << added;
    EXPECT_TRUE(added.ends_with("\r\n"));
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1);
    EXPECT_EQ(m_window->selectedLine(), std::optional<std::size_t>(7));
    EXPECT_TRUE(panel->moleculeEdit()->text().isEmpty());

    chooseFamily(*m_window->familyList(), QString::fromUtf8(row.family));
    EXPECT_TRUE(shownNames(*m_window->moleculeList()).contains(QString::fromUtf8(row.expectedName)));

    // Undone, the bank is as it was; redone, the line is back.
    m_window->undoStack()->undo();
    EXPECT_EQ(formulaFile(), before);
    EXPECT_FALSE(shownNames(*m_window->moleculeList()).contains(QString::fromUtf8(row.expectedName)));
    m_window->undoStack()->redo();
    EXPECT_EQ(formulaFile(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Molecules, AddMoleculeTest,
    ::testing::Values(AddRow{"secondary_alcohol", "CCC(O)CC", "pentan-3-ol", "alcools"},
                      AddRow{"branched_ketone", "CC(C)C(C)=O", "3-méthylbutan-2-one", "cétones"},
                      AddRow{"blanks_around_a_pasted_smiles", "  CCCCC ", "pentane", "alcanes"},
                      AddRow{"secondary_alcohol_by_its_name", "pentan-3-ol", "pentan-3-ol",
                             "alcools"},
                      AddRow{"ketone_by_its_name", "3-méthylbutan-2-one", "3-méthylbutan-2-one",
                             "cétones"},
                      AddRow{"alkane_by_its_name", "2,2-diméthylpropane", "2,2-diméthylpropane",
                             "alcanes"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalRow {
    const char* name;
    const char* typed;
    bool pressAjouter; // the refusal comes when the bank is read, not while typing
    const char* said;  // what the message holds
};

class RefusedMoleculeTest : public TeacherWindowTest,
                            public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(RefusedMoleculeTest, IsSaidInWordsAndNothingIsWritten) {
    const RefusalRow& row = GetParam();
    const std::string before = formulaFile();
    typeMolecule(QString::fromUtf8(row.typed));
    auto* panel = m_window->addPanel();
    EXPECT_EQ(panel->addButton()->isEnabled(), row.pressAjouter);
    if (row.pressAjouter) {
        QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    }
    EXPECT_TRUE(panel->message()->text().contains(QString::fromUtf8(row.said)))
        << panel->message()->text().toStdString();
    EXPECT_EQ(formulaFile(), before);
    EXPECT_TRUE(m_window->undoStack()->count() == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedMoleculeTest,
    ::testing::Values(
        RefusalRow{"name_of_no_molecule", "propan-5-ol", false, "nom illisible"},
        RefusalRow{"already_in_the_bank", "OCC", true,
                   "Déjà dans la banque : « éthanol », ligne 4"},
        RefusalRow{"ring_outside_the_programme", "C1CCCCCCC1", false,
                   "celle-ci ne peut entrer dans la banque"},
        RefusalRow{"chain_beyond_the_picture", "CCCCCCCCCCCCCC", false,
                   "choisissez une molécule à la chaîne plus courte"},
        RefusalRow{"misspelt_name", "propan-2-olle", false, "Vérifiez l'orthographe du nom"},
        RefusalRow{"unreadable_smiles", "C(C", false, "SMILES illisible"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeacherWindowTest, ADuplicateIsShownInTheList) {
    typeMolecule(QStringLiteral("CC(C)O"));
    QTest::mouseClick(m_window->addPanel()->addButton(), Qt::LeftButton);
    EXPECT_EQ(m_window->selectedLine(), std::optional<std::size_t>(5));
}

TEST_F(TeacherWindowTest, ShowsTheBankByFamilyEachNameBesideItsPicture) {
    chooseFamily(*m_window->familyList(), QStringLiteral("alcools"));
    const QListView& list = *m_window->moleculeList();
    EXPECT_EQ(shownNames(list), (QStringList{"éthanol", "propan-2-ol"}));
    const auto picture = list.model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(picture.width(), 391 * picture.devicePixelRatio());
    // Black strokes and letters on white: the drawing is there.
    const QImage image = picture.toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 50);
    chooseFamily(*m_window->familyList(), QStringLiteral("(toutes les molécules)"));
    EXPECT_EQ(shownNames(list).size(), 5);
}

TEST_F(TeacherWindowTest, RemovingALineIsUndoneByteForByte) {
    const std::string before = formulaFile();
    ASSERT_TRUE(m_window->showLine(4));
    m_window->removeSelectedLine();
    EXPECT_EQ(formulaFile(),
              bankText({"nom de la molécule!code de la formule"_w1252, "méthane!CH4V"_w1252,
                        "butane!CH3_CH2_CH2_CH3V", "propan-2-ol!CH3_*o*CH_CH3",
                        "propanone!CH3_B_CH3"}));
    EXPECT_FALSE(shownNames(*m_window->moleculeList()).contains(QStringLiteral("éthanol")));
    EXPECT_EQ(m_window->selectedLine(), std::optional<std::size_t>(4)); // the next one
    m_window->undoStack()->undo();
    EXPECT_EQ(formulaFile(), before);
    EXPECT_TRUE(shownNames(*m_window->moleculeList()).contains(QStringLiteral("éthanol")));
}

TEST_F(TeacherWindowTest, AMendedNameTakesTheComputedOneAndIsUndone) {
    writeFormulaFile(bankText({"nom de la molécule!code de la formule"_w1252,
                               "éthanal!CH3_CH2_o"_w1252}));
    m_window->openFolder(m_window->folder());
    const std::string before = formulaFile();
    ASSERT_TRUE(m_window->showLine(2));
    QString computed;
    ModalCloser closer([&computed](QWidget* modal) {
        auto* dialog = qobject_cast<velinor::prof::LineDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        computed = dialog->computedName()->text();
        QTest::mouseClick(dialog->takeComputedButton(), Qt::LeftButton);
        dialog->accept();
    });
    m_window->mendSelectedLine();
    EXPECT_EQ(computed, QStringLiteral("Nom calculé : éthanol (différent du nom de la ligne)"));
    EXPECT_EQ(formulaFile(), bankText({"nom de la molécule!code de la formule"_w1252,
                                       "éthanol!CH3_CH2_o"_w1252}));
    m_window->undoStack()->undo();
    EXPECT_EQ(formulaFile(), before);
}

TEST_F(TeacherWindowTest, AnUndoAfterAnotherTeacherChangedTheLineIsRefusedAndSaid) {
    ASSERT_TRUE(m_window->showLine(3));
    m_window->removeSelectedLine();
    // Meanwhile another teacher removed méthane, the line above.
    const std::string theirs =
        bankText({"nom de la molécule!code de la formule"_w1252, "éthanol!CH3_CH2_o"_w1252});
    writeFormulaFile(theirs);
    QString said;
    ModalCloser closer([&said](QWidget* modal) {
        said = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        modal->close();
    });
    m_window->undoStack()->undo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }));
    EXPECT_TRUE(said.contains(QStringLiteral("a changé depuis sa lecture"))) << said.toStdString();
    EXPECT_EQ(formulaFile(), theirs);
    EXPECT_EQ(m_window->undoStack()->count(), 0);
}

TEST_F(TeacherWindowTest, CheckListsTheFindingsAndOpensTheirLine) {
    writeFormulaFile(bankText({"nom de la molécule!code de la formule"_w1252,
                               "méthane!CH4V"_w1252, "éthanal!CH3_CH2_o"_w1252}));
    m_window->openFolder(m_window->folder());
    velinor::prof::CheckWindow* check = m_window->checkBank();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(check));
    QListWidgetItem* finding = nullptr;
    for (int i = 0; i < check->findings()->count(); ++i) {
        if (check->findings()->item(i)->text().startsWith("formule.txt:3: nom attendu « éthanol »")) {
            finding = check->findings()->item(i);
        }
    }
    ASSERT_NE(finding, nullptr);
    QString opened;
    ModalCloser closer([&opened](QWidget* modal) {
        opened = modal->windowTitle();
        qobject_cast<QDialog*>(modal)->reject();
    });
    emit check->findings()->itemActivated(finding);
    EXPECT_TRUE(opened.startsWith(QStringLiteral("Corriger la ligne 3"))) << opened.toStdString();
    EXPECT_EQ(m_window->selectedLine(), std::optional<std::size_t>(3));
}

TEST_F(TeacherWindowTest, MakesOneSheetPerPupilAndOpensThePdf) {
    const QString pdfPath = m_dir.filePath(QStringLiteral("fiches alcools.pdf"));
    ModalCloser closer([&](QWidget* modal) {
        auto* dialog = qobject_cast<velinor::prof::SheetDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        chooseFamily(*dialog->family(), QStringLiteral("alcools"));
        EXPECT_EQ(dialog->count()->maximum(), 2);
        EXPECT_EQ(dialog->title()->text(), QStringLiteral("alcools"));
        dialog->count()->setValue(2);
        dialog->randomOrder()->setChecked(true);
        dialog->seed()->setValue(41);
        dialog->pupils()->setValue(3);
        dialog->title()->setText(QStringLiteral("Interrogation : alcools"));
        dialog->output()->setText(pdfPath);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("faire")),
                          Qt::LeftButton);
    });
    m_window->makeSheets();
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], pdfPath);
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Three pupils, each a page of questions and a page of answers.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 6);
}

TEST_F(TeacherWindowTest, ASheetThatCannotBeWrittenIsSaidAndNothingOpens) {
    QString said;
    ModalCloser closer([&](QWidget* modal) {
        auto* dialog = qobject_cast<velinor::prof::SheetDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->output()->setText(m_dir.filePath(QStringLiteral("pas de dossier/fiche.pdf")));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("faire")),
                          Qt::LeftButton);
        said = dialog->findChild<QLabel*>(QStringLiteral("message"))->text();
        dialog->reject();
    });
    m_window->makeSheets();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Ne peut écrire"))) << said.toStdString();
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(TeacherWindowTest, TheClassFolderChosenIsOpenedAtTheNextStart) {
    EXPECT_EQ(m_window->folder(), ownFolder());
    EXPECT_TRUE(m_window->windowTitle().contains(QStringLiteral("professeur")));
    m_window->openFolder(classFolder());
    restart();
    EXPECT_EQ(m_window->folder(), classFolder());
    EXPECT_TRUE(m_window->windowTitle().contains(QStringLiteral("Terminale 2")));
    m_window->openFolder(ownFolder());
    restart();
    EXPECT_EQ(m_window->folder(), ownFolder());
}

TEST_F(TeacherWindowTest, AFolderWithoutABankSaysWhatToDo) {
    const auto empty = std::filesystem::path(m_dir.path().toStdString()) / "vide";
    std::filesystem::create_directories(empty);
    m_window->openFolder(empty);
    EXPECT_EQ(m_window->moleculeList()->model()->rowCount(), 0);
    const auto* folderLabel = m_window->findChild<QLabel*>(QStringLiteral("dossier"));
    EXPECT_TRUE(folderLabel->text().contains(QStringLiteral("famille.txt")));
    EXPECT_TRUE(folderLabel->text().contains(QStringLiteral("Choisissez un autre dossier")));
    typeMolecule(QStringLiteral("CCC(O)CC"));
    EXPECT_FALSE(m_window->addPanel()->addButton()->isEnabled());
}

TEST_F(TeacherWindowTest, TheRuleForAcceptedNamesIsWrittenToTheFoldersSettings) {
    ModalCloser closer([](QWidget* modal) {
        auto* dialog = qobject_cast<velinor::prof::NameRuleDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->choice(velinor::NameRule::Systematic)->isChecked());
        dialog->choice(velinor::NameRule::Usual)->setChecked(true);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    m_window->chooseNameRule();
    QFile settings(QString::fromStdString((ownFolder() / "reglages.txt").string()));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), QByteArray("noms=usuels\r\n"));
}

TEST_F(TeacherWindowTest, PreparesAClassFolderWithTheOpenBankAndOpensIt) {
    const auto folder = std::filesystem::path(m_dir.path().toStdString()) / "Première S2";
    const QString group = QString::fromLocal8Bit(getgrgid(getgid())->gr_name);
    QStringList done;
    ModalCloser closer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<velinor::prof::ClassFolderDialog*>(modal)) {
            dialog->folderEdit()->setText(QString::fromStdString(folder.string()));
            dialog->group()->setCurrentText(group);
            EXPECT_TRUE(dialog->copyBank()->isChecked());
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("preparer")),
                              Qt::LeftButton);
            return;
        }
        done << modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        modal->close();
    });
    m_window->prepareClassFolder();
    ASSERT_EQ(m_window->folder(), folder);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "resultats" / "score.txt"));
    EXPECT_EQ(formulaFile(), bankText({"nom de la molécule!code de la formule"_w1252,
                                       "méthane!CH4V"_w1252, "butane!CH3_CH2_CH2_CH3V",
                                       "éthanol!CH3_CH2_o"_w1252, "propan-2-ol!CH3_*o*CH_CH3",
                                       "propanone!CH3_B_CH3"}));
    ASSERT_EQ(done.size(), 1);
    EXPECT_TRUE(done[0].contains(QStringLiteral("formule.txt copié"))) << done[0].toStdString();
    EXPECT_TRUE(done[0].contains(QStringLiteral("resultats/score.txt : table vide créée")))
        << done[0].toStdString();
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0750));
}

TEST_F(TeacherWindowTest, AClassFolderForAGroupThatDoesNotExistIsSaidAndNotOpened) {
    const auto folder = std::filesystem::path(m_dir.path().toStdString()) / "Terminale 5";
    QString said;
    ModalCloser closer([&](QWidget* modal) {
        auto* dialog = qobject_cast<velinor::prof::ClassFolderDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->folderEdit()->setText(QString::fromStdString(folder.string()));
        dialog->group()->setCurrentText(QStringLiteral("eleves-de-nulle-part"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("preparer")),
                          Qt::LeftButton);
        said = dialog->findChild<QLabel*>(QStringLiteral("message"))->text();
        dialog->reject();
    });
    m_window->prepareClassFolder();
    EXPECT_EQ(said, QStringLiteral("le groupe « eleves-de-nulle-part » n'existe pas"));
    EXPECT_EQ(m_window->folder(), ownFolder());
    EXPECT_FALSE(std::filesystem::exists(folder));
}
