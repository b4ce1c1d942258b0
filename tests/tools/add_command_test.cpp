#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velinor::testing {
namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The preview of a line added lands in a temporary folder of the test's own, not in the
// shared one where tests run side by side would write the same name.
class PreviewFolder {
public:
    PreviewFolder() { setenv("TMPDIR", m_folder.path().c_str(), 1); }
    ~PreviewFolder() { unsetenv("TMPDIR"); }
    PreviewFolder(const PreviewFolder&) = delete;
    PreviewFolder& operator=(const PreviewFolder&) = delete;

    const std::filesystem::path& path() const { return m_folder.path(); }
    // The previews left in the folder (the GUI library keeps a runtime folder there too).
    int previewsLeft() const {
        int left = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
            left += entry.path().filename().string().starts_with("velinor-ligne-") ? 1 : 0;
        }
        return left;
    }

private:
    BankFolder m_folder;
};

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

const std::string kCleanFormulas = "nom!code\r\npropane!CH3_CH2_CH3V\r\n\xE9thanol!CH3_CH2_o\r\n";

TEST(AddCommand, AppendsTheNamedDrawnMoleculeInTheBanksBytesAndShowsIt) {
    PreviewFolder previews;
    BankFolder folder;
    writeCleanBank(folder);
    // Propan-2-ol, from its structure alone: the name and the code are the tool's to find.
    const auto added = runTool("add " + folder.quoted() + " --smiles 'CC(O)C'");
    ASSERT_EQ(added.status, 0) << added.out;
    const std::string bank = bytesOf(folder.path() / "formule.txt");
    ASSERT_EQ(bank.rfind(kCleanFormulas, 0), 0u);
    const std::string line = bank.substr(kCleanFormulas.size());
    EXPECT_EQ(line.rfind("propan-2-ol!", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    // The line lands in the alcohols and reads back as the same molecule.
    const std::string code = line.substr(12, line.size() - 14);
    EXPECT_NE(code.find('o'), std::string::npos) << code;
    EXPECT_EQ(runTool("structure --smiles '" + code + "'").out, "CC(C)O\n");
    EXPECT_EQ(runTool("check " + folder.quoted()).status, 0);
    // The preview's path first, then the line added; the preview was the command's own
    // and is gone with it.
    const auto newline = added.out.find('\n');
    ASSERT_NE(newline, std::string::npos);
    const std::filesystem::path preview = added.out.substr(0, newline);
    EXPECT_EQ(preview.parent_path(), previews.path());
    EXPECT_EQ(preview.extension(), ".png");
    EXPECT_EQ(added.out.substr(newline + 1), "propan-2-ol!" + code + "\n");
    EXPECT_EQ(previews.previewsLeft(), 0);
}

TEST(AddCommand, PreviewAskedForStaysWhereTheTeacherSaid) {
    PreviewFolder previews;
    BankFolder folder;
    writeCleanBank(folder);
    const auto preview = folder.path() / "aperçu propanol.png";
    const auto added =
        runTool("add " + folder.quoted() + " --smiles CCCO --apercu '" + preview.string() + "'");
    ASSERT_EQ(added.status, 0) << added.out;
    EXPECT_EQ(firstLine(added.out), preview.string());
    EXPECT_EQ(bytesOf(preview).substr(0, 8), "\x89PNG\r\n\x1A\n");
    EXPECT_EQ(previews.previewsLeft(), 0);
}

TEST(AddCommand, TwoBanksAddingTheSameLineGetPreviewsOfTheirOwnAndLeaveNone) {
    PreviewFolder previews;
    std::vector<std::string> shown;
    for (const char* smiles : {"CCCO", "CCCCO"}) {
        BankFolder folder;
        writeCleanBank(folder);
        const auto added = runTool("add " + folder.quoted() + " --smiles " + smiles);
        ASSERT_EQ(added.status, 0) << added.out;
        shown.push_back(firstLine(added.out));
    }
    // Both added line 4; neither preview took the other's name, and neither is left.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(previews.previewsLeft(), 0);
}

TEST(AddCommand, PreviewThatIsNoPngIsABadArgument) {
    BankFolder folder;
    writeCleanBank(folder);
    const auto refused = runTool("add " + folder.quoted() + " --smiles CCCO --apercu a.txt");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(firstLine(refused.err), "velinor-tool add : l'aper\xC3\xA7u s'\xC3\xA9"
                                      "crit en .png, pas dans \xC2\xAB a.txt \xC2\xBB");
    EXPECT_EQ(bytesOf(folder.path() / "formule.txt"), kCleanFormulas);
}

// The shipped bank's line that holds `name` (UTF-8), counted from 1.
std::size_t shippedLineOf(const std::string& name) {
    const std::string bank = bytesOf(std::filesystem::path(VELINOR_DATA_DIR) / "formule.txt");
    std::size_t line = 1;
    for (std::size_t start = 0; start < bank.size(); ++line) {
        const std::size_t end = bank.find("\r\n", start);
        if (bank.compare(start, name.size() + 1, name + "!") == 0) {
            return line;
        }
        start = end == std::string::npos ? bank.size() : end + 2;
    }
    return 0;
}

struct Duplicate {
    const char* label;
    const char* smiles;
    const char* shippedName; // Windows-1252, as the bank writes it
};

// A failing row is named, not dumped as bytes.
void PrintTo(const Duplicate& row, std::ostream* out) {
    *out << row.label;
}

class AddDuplicate : public ::testing::TestWithParam<Duplicate> {};

// The molecule is compared as it will be drawn, after what the drawing cannot show, so
// that `add` never writes a line `check` then finds twice.
TEST_P(AddDuplicate, IsRefusedWithTheLineThatAlreadyDrawsIt) {
    PreviewFolder previews;
    BankFolder folder;
    for (const char* file : {"famille.txt", "formule.txt", "score.txt"}) {
        folder.write(file, bytesOf(std::filesystem::path(VELINOR_DATA_DIR) / file));
    }
    const std::string before = bytesOf(folder.path() / "formule.txt");
    const std::size_t line = shippedLineOf(GetParam().shippedName);
    ASSERT_GT(line, 1u) << GetParam().shippedName;
    const auto refused =
        runTool("add " + folder.quoted() + " --smiles '" + GetParam().smiles + "'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out.rfind(
                  "d\xC3\xA9j\xC3\xA0 dans la banque, ligne " + std::to_string(line) + " : ", 0),
              0u)
        << refused.out;
    EXPECT_EQ(bytesOf(folder.path() / "formule.txt"), before);
    EXPECT_EQ(runTool(std::string("check ") + folder.quoted()).status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedBank, AddDuplicate,
    ::testing::Values(
        // A drawing shows no R/S: (S)-2-chlorobutane is drawn as 2-chlorobutane.
        Duplicate{"WithRS", "CC[C@H](Cl)C", "2-chlorobutane"},
        // 2-methylbut-2-ene has no E/Z to give, whatever the SMILES writes.
        Duplicate{"WithEZWhereTheBankHasNone", "C/C(C)=C/C", "2-m\xE9thylbut-2-\xE8ne"},
        // Ethanol written from the other end.
        Duplicate{"AnotherSmilesOfTheSameMolecule", "OCC", "\xE9thanol"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AddCommand, AcceptsTheGeneratedNameWrittenByTheTeacher) {
    PreviewFolder previews;
    BankFolder folder;
    writeCleanBank(folder);
    const auto added = runTool("add " + folder.quoted() + " --smiles CCCO --name 'propan-1-ol'");
    EXPECT_EQ(added.status, 0) << added.out;
    EXPECT_NE(bytesOf(folder.path() / "formule.txt").find("propan-1-ol!"), std::string::npos);
}

struct Refusal {
    const char* label;
    const char* arguments;
    const char* start; // of the one line printed
};

class AddRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(AddRefusal, LeavesTheBankByteForByte) {
    BankFolder folder;
    writeCleanBank(folder);
    const auto refused = runTool("add " + folder.quoted() + " " + GetParam().arguments);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out.rfind(GetParam().start, 0), 0u) << refused.out;
    EXPECT_EQ(bytesOf(folder.path() / "formule.txt"), kCleanFormulas);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddRefusal,
    ::testing::Values(
        // Ethanol is line 3 of the bank, written another way round.
        Refusal{"SameStructure", "--smiles OCC", "d\xC3\xA9j\xC3\xA0 dans la banque, ligne 3"},
        Refusal{"WrongName", "--smiles CCCO --name 'propan-2-ol'",
                "nom \xC2\xAB propan-2-ol \xC2\xBB refus\xC3\xA9 : le nom attendu est \xC2\xAB "
                "propan-1-ol \xC2\xBB"},
        Refusal{"CannotBeDrawn", "--smiles C/C=C/C/C=C/C", "ne peut \xC3\xAAtre dessin\xC3\xA9 : "},
        Refusal{"OutsideTheProgramme", "--smiles 'C1CCCCCC1'",
                "hors du champ : cycle autre que le benz\xC3\xA8ne, le cyclopentane et le "
                "cyclohexane\n"},
        Refusal{"UnreadableSmiles", "--smiles 'C(C'", "SMILES illisible"},
        Refusal{"NameOfNoMolecule", "--nom 'propanne'",
                "nom illisible : terminaison inconnue : \xC2\xAB -anne \xC2\xBB\n"},
        Refusal{"NameOfTwoMolecules", "--nom 'propanol'", "nom illisible : il manque un locant"},
        Refusal{"NameOfTheSameStructure", "--nom 'alcool éthylique'",
                "d\xC3\xA9j\xC3\xA0 dans la banque, ligne 3"},
        Refusal{"NameOutsideTheProgramme", "--nom cyclohexène", "hors du champ : "}),
    [](const auto& info) { return std::string(info.param.label); });

// A molecule given by its French name, as a pupil would type it: the bank gets the
// generated name and the code that draws it.
TEST(AddCommand, TakesAMoleculeByItsFrenchName) {
    PreviewFolder previews;
    BankFolder folder;
    writeCleanBank(folder);
    const auto added = runTool("add " + folder.quoted() + " --nom 'isopropanol'");
    ASSERT_EQ(added.status, 0) << added.out;
    const std::string line = bytesOf(folder.path() / "formule.txt").substr(kCleanFormulas.size());
    EXPECT_EQ(line.rfind("propan-2-ol!", 0), 0u) << line;
    const std::string code = line.substr(12, line.size() - 14);
    EXPECT_EQ(runTool("structure --smiles '" + code + "'").out, "CC(C)O\n");
    EXPECT_EQ(runTool("add " + folder.quoted() + " --nom 'propan-2-ol' --smiles CCO").status, 2);
}

TEST(AddCommand, AcceptedAlternativeNameIsTakenAsTyped) {
    PreviewFolder previews;
    BankFolder folder;
    writeCleanBank(folder);
    folder.write("variantes.txt", "propan-1-ol!alcool propylique\r\n");
    const auto added =
        runTool("add " + folder.quoted() + " --smiles CCCO --name 'alcool propylique'");
    EXPECT_EQ(added.status, 0) << added.out;
    EXPECT_NE(bytesOf(folder.path() / "formule.txt").find("alcool propylique!"), std::string::npos);
}

TEST(AddCommand, MissingOrUnwritableBankIsReportedInFrenchAndLeftAlone) {
    BankFolder folder;
    const auto missing = runTool("add " + folder.quoted() + " --smiles CCCO");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out.rfind("Ne peut ouvrir le fichier", 0), 0u) << missing.out;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "formule.txt"));

    writeCleanBank(folder);
    const auto formulas = folder.path() / "formule.txt";
    ASSERT_EQ(chmod(formulas.c_str(), 0444), 0);
    const auto readOnly = runTool("add " + folder.quoted() + " --smiles CCCO");
    EXPECT_EQ(readOnly.status, 1);
    EXPECT_EQ(readOnly.out.rfind("Ne peut cr\xC3\xA9"
                                 "er le fichier",
                                 0),
              0u)
        << readOnly.out;
    EXPECT_EQ(bytesOf(formulas), kCleanFormulas);
    chmod(formulas.c_str(), 0644);
}

// Two teachers adding to one bank at once, each as a user of their own where the test
// runs as root: every line printed is in the bank, and one molecule is added once.
class TwoAddsAtOnce : public ::testing::Test {
protected:
    // The duplicate search reads every line of the bank: a long bank keeps each add
    // between its reading and its writing long enough for the other to come in between.
    static constexpr int kBankLines = 400;

    void SetUp() override {
        writeCleanBank(m_folder);
        std::string formulas = kCleanFormulas;
        for (int i = 3; i < kBankLines; ++i) {
            formulas += "\xE9thanol!CH3_CH2_o\r\n";
        }
        m_folder.write("formule.txt", formulas);
        if (geteuid() == 0) {
            chmod(m_folder.path().c_str(), 0777);
            chmod((m_folder.path() / "formule.txt").c_str(), 0666);
            chmod(m_previews.path().c_str(), 01777);
            m_as[0] = "setpriv --reuid=42421 --regid=42421 --clear-groups ";
            m_as[1] = "setpriv --reuid=42422 --regid=42422 --clear-groups ";
        }
    }

    struct Added {
        int status = -1;
        std::string out;
    };

    std::vector<Added> addBoth(const std::string& first, const std::string& second) {
        const std::string smiles[2] = {first, second};
        std::string command;
        for (int i = 0; i < 2; ++i) {
            const auto out = m_outputs.path() / ("out" + std::to_string(i));
            command += "(" + m_as[i] + "'" + VELINOR_TOOL + "' add " + m_folder.quoted() +
                       " --smiles '" + smiles[i] + "' > '" + out.string() +
                       "' 2>/dev/null; echo $? > '" + out.string() + ".status') & ";
        }
        command += "wait";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::vector<Added> added(2);
        for (int i = 0; i < 2; ++i) {
            const auto out = m_outputs.path() / ("out" + std::to_string(i));
            added[i].out = bytesOf(out);
            added[i].status = std::atoi(bytesOf(out.string() + ".status").c_str());
        }
        return added;
    }

    std::string bank() const { return bytesOf(m_folder.path() / "formule.txt"); }
    long bankLines() const {
        const std::string bytes = bank();
        return static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n'));
    }

    PreviewFolder m_previews;
    BankFolder m_folder;
    BankFolder m_outputs;
    std::string m_as[2];
};

TEST_F(TwoAddsAtOnce, BothKeepTheirLine) {
    // Names without accents: the line printed in UTF-8 is the line written.
    long lines = kBankLines;
    for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
             {"CCCO", "CCCCO"}, {"CC(O)C", "CCCC"}, {"CCCCC", "CCCCCC"}}) {
        for (const Added& added : addBoth(first, second)) {
            ASSERT_EQ(added.status, 0) << added.out;
            const std::string line = added.out.substr(added.out.find('\n') + 1);
            EXPECT_NE(bank().find(line.substr(0, line.size() - 1) + "\r\n"), std::string::npos)
                << line;
            ++lines;
        }
        EXPECT_EQ(bankLines(), lines);
    }
}

TEST_F(TwoAddsAtOnce, TheSameMoleculeIsAddedOnceAndRefusedOnce) {
    const auto added = addBoth("CCCCCO", "OCCCCC");
    EXPECT_EQ(added[0].status + added[1].status, 1) << added[0].out << added[1].out;
    const Added& refused = added[0].status == 1 ? added[0] : added[1];
    EXPECT_EQ(refused.out.rfind(
                  "d\xC3\xA9j\xC3\xA0 dans la banque, ligne " + std::to_string(kBankLines + 1), 0),
              0u)
        << refused.out;
    EXPECT_EQ(bankLines(), kBankLines + 1);
}

TEST(AddCommand, WithoutSmilesPrintsTheUsage) {
    EXPECT_EQ(runTool("add").status, 2);
    EXPECT_EQ(runTool("add . --name x").status, 2);
}

} // namespace
} // namespace velinor::testing
