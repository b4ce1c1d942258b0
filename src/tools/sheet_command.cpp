/*
 * Builds the exercise sheets of one question family and writes them as PDF or PNG. parseRequest
 * validates the options into a SheetRequest, then runSheet loads the bank, resolves the family to
 * an index, has the pupils' sheets drawn and passes them to writeSheet. Option errors are thrown
 * before the bank is read, while an unknown family can only be detected after it. Both reach
 * runCommand as BadArgument, which prints the usage; bank and write failures return 1.
 */
#include "tools/tool_commands.h"

#include "core/bank/question_bank.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"
#include "paint/text_codec.h"
#include "teacher/worksheet.h"
#include "tools/output_file.h"
#include "tools/text_faults.h"
#include "tools/tool_folder.h"
#include "tools/tool_options.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace velinor::tool {

namespace {

// A class or two at once; more is a mistyped number, not a printing.
constexpr int kMaxPupils = 100;

// The checked options of one run. A count of 0 means that --count was not given, and an empty seed
// that --seed was not. An empty title is replaced by the family's label in runSheet.
struct SheetRequest {
    std::vector<std::string> folders;
    std::string family; // a label of famille.txt, or its number from 1
    std::size_t count = 0;
    std::optional<std::uint32_t> seed;
    int pupils = 1;
    std::string title;
    std::string output;
};

SheetRequest parseRequest(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--family", true}, {"--count", true},
                                              {"--seed", true},   {"--pupils", true},
                                              {"--title", true},  {"-o", true}};
    const ToolOptions options(args, kOptions);
    options.require("--family");
    options.require("-o");
    options.operandCount(0, 1, "un dossier");
    SheetRequest request;
    request.folders = options.operands();
    request.family = options.value("--family");
    if (options.has("--count")) {
        const int count = options.number("--count");
        // Refusing 0 here keeps it free to mean "no --count" in the request.
        if (count < 1) {
            throw BadArgument("--count compte les molécules de chaque fiche, au moins 1");
        }
        request.count = static_cast<std::size_t>(count);
    }
    if (options.has("--seed")) {
        const int seed = options.number("--seed");
        // Tested before the cast, which would turn -1 into 4294967295 and accept it as a seed.
        if (seed < 0) {
            throw BadArgument("--seed est un nombre entier positif ou nul");
        }
        request.seed = static_cast<std::uint32_t>(seed);
    }
    if (options.has("--pupils")) {
        request.pupils = options.number("--pupils");
        if (request.pupils < 1 || request.pupils > kMaxPupils) {
            throw BadArgument("--pupils compte les fiches à faire, une par élève, de 1 à " +
                              std::to_string(kMaxPupils));
        }
        // The rule applies as soon as --pupils is given, even with 1. Without the option, the
        // single default sheet needs no seed.
        if (!request.seed) {
            throw BadArgument("--pupils donne à chaque élève un ordre tiré au hasard : "
                              "ajoutez --seed NOMBRE, qui refait les mêmes fiches");
        }
    }
    request.title = options.value("--title");
    request.output = options.value("-o");
    // The comparison is case-sensitive: "fiche.PDF" is refused. writeSheet relies on this check,
    // since it writes a PDF for whatever extension is not ".png".
    if (!request.output.ends_with(".pdf") && !request.output.ends_with(".png")) {
        throw BadArgument("la fiche s'écrit en .pdf ou en .png, pas dans " +
                          inGuillemets(request.output));
    }
    return request;
}

// The family the teacher named, by its label as famille.txt writes it or by its number.
std::size_t familyIndexOf(const QuestionBank& bank, const std::string& family) {
    // Labels come before numbers, so a family whose label is made of digits is still found by that
    // label.
    if (const auto byLabel = teacher::familyByLabel(bank, family)) {
        return *byLabel;
    }
    const std::size_t families = bank.familyLabels.size();
    // At most three digits keeps std::stoul far from overflow. The empty test matters because
    // all_of is true on an empty string, on which std::stoul would throw.
    const bool digits =
        !family.empty() && family.size() < 4 &&
        std::all_of(family.begin(), family.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits && std::stoul(family) >= 1 && std::stoul(family) <= families) {
        // Teachers count from 1 and the bank from 0: "3" gives index 2. "0" fails the range test
        // above and gets the message below.
        return std::stoul(family) - 1;
    }
    // A number out of range is told how many families there are; other text gets the list of
    // labels instead.
    if (digits) {
        throw BadArgument("il n'y a pas de famille " + family + " : " + kFamilyFileName +
                          " en compte " + std::to_string(families) + ", numérotées à partir de 1");
    }
    std::string labels;
    for (const auto& label : bank.familyLabels) {
        // The first label is introduced by a colon and the next ones by commas, so labels A and B
        // give " : A, B", each in guillemets. With no label, nothing is added.
        labels += (labels.empty() ? " : " : ", ") + inGuillemets(windows1252ToUtf8(label));
    }
    throw BadArgument("il n'y a pas de famille " + inGuillemets(family) + " dans " +
                      kFamilyFileName + labels);
}

bool writeSheet(const teacher::Worksheet& sheet, const std::filesystem::path& path,
                const QString& title) {
    if (path.extension() == ".png") {
        return writePngFile(teacher::worksheetImage(sheet), path);
    }
    // An empty result means there is no PDF to save, so the function returns false without calling
    // writeOutputFile.
    const QByteArray pdf = teacher::worksheetPdf(sheet, title, QStringLiteral("velinor-tool"));
    return !pdf.isEmpty() &&
           writeOutputFile(path,
                           std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

int runSheet(const Arguments& args) {
    const SheetRequest request = parseRequest(args);
    QuestionBank bank;
    // Only loading is inside the try. The BadArgument that familyIndexOf may throw is meant for
    // runCommand, which adds the command's usage.
    try {
        bank = loadQuestionBank(bankFolderToRead(request.folders));
        warnTextFaults(bank.textFaults);
    } catch (const VelinorError& error) {
        std::cerr << windows1252ToUtf8(error.what()) << '\n';
        return 1;
    }
    const std::size_t familyIndex = familyIndexOf(bank, request.family);
    // The bank keeps its labels in Windows-1252, while a title from the command line is decoded as
    // UTF-8.
    const QString label = fromWindows1252(bank.familyLabels[familyIndex]);
    const QString title = request.title.empty() ? label : QString::fromStdString(request.title);
    auto sheets =
        teacher::pupilSheets(bank, familyIndex, request.count, request.seed, request.pupils, title);
    // The emptiness of the list is tested first, since front() on an empty vector is undefined.
    if (sheets.empty() || sheets.front().entries.empty()) {
        std::cerr << "velinor-tool sheet : la famille « " << label.toStdString()
                  << " » n'a aucune molécule\n";
        return 1;
    }
    // The sheets are moved into the worksheet, so the vector must not be read after this line.
    const teacher::Worksheet sheet(std::move(sheets), true);
    const bool written = writeSheet(sheet, request.output, title);
    if (!written) {
        // When saving the bytes failed, writeOutputFile has already printed its reason; this line
        // adds the command and the path given.
        std::cerr << "velinor-tool sheet : ne peut écrire la fiche " << request.output << '\n';
        return 1;
    }
    return 0;
}

} // namespace

// The true makes runCommand create the QGuiApplication before runSheet, as laying out text needs
// the system's fonts.
const ToolCommand kSheetCommand{
    "sheet", runSheet,
    "velinor-tool sheet [DOSSIER] --family FAMILLE [--count N] [--seed S] [--pupils P] "
    "[--title TITRE] -o FICHIER.pdf|FICHIER.png\n"
    "  FAMILLE est le nom d'une famille tel que famille.txt l'écrit (« alcools ») ou\n"
    "  son numéro, à partir de 1. En PDF, des pages A4 de dix molécules puis le\n"
    "  corrigé ; en PNG, les mêmes pages l'une sous l'autre.\n"
    "  --count N    N molécules par fiche au plus (toutes sans elle)\n"
    "  --seed S     les molécules dans un ordre tiré au hasard, le même pour le même S\n"
    "  --pupils P   P fiches, une par élève, chacune tirée à son tour (S, S+1...) avec\n"
    "               son corrigé ; le pied de page dit le tirage pour la refaire\n"
    "  --title TITRE  le titre des fiches (le nom de la famille sans elle)\n",
    true, "Fait une fiche d'exercices d'une famille, avec son corrigé."};

} // namespace velinor::tool
