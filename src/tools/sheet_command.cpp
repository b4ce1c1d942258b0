#include "tools/tool_commands.h"

#include "core/bank/question_bank.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"
#include "paint/text_codec.h"
#include "teacher/worksheet.h"
#include "tools/output_file.h"
#include "tools/text_faults.h"
#include "tools/tool_options.h"

#include <QString>

#include <filesystem>
#include <iostream>

namespace velinor::tool {

namespace {

struct SheetRequest {
    std::filesystem::path folder = ".";
    int familyNumber = 0;
    std::string output;
};

SheetRequest parseRequest(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--family", true}, {"-o", true}};
    const ToolOptions options(args, kOptions);
    options.require("--family");
    options.require("-o");
    options.operandCount(0, 1, "un dossier");
    SheetRequest request;
    if (!options.operands().empty()) {
        request.folder = options.operands()[0];
    }
    request.familyNumber = options.number("--family");
    request.output = options.value("-o");
    if (!request.output.ends_with(".pdf") && !request.output.ends_with(".png")) {
        throw BadArgument("la fiche s'écrit en .pdf ou en .png, pas dans " +
                          inGuillemets(request.output));
    }
    return request;
}

bool writeSheet(const teacher::Worksheet& sheet, const std::filesystem::path& path,
                const QString& title) {
    if (path.extension() == ".png") {
        return writePngFile(teacher::worksheetImage(sheet), path);
    }
    const QByteArray pdf = teacher::worksheetPdf(sheet, title, QStringLiteral("velinor-tool"));
    return !pdf.isEmpty() &&
           writeOutputFile(path,
                           std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

int runSheet(const Arguments& args) {
    const SheetRequest request = parseRequest(args);
    QuestionBank bank;
    try {
        bank = loadQuestionBank(request.folder);
        warnTextFaults(bank.textFaults);
    } catch (const VelinorError& error) {
        std::cerr << windows1252ToUtf8(error.what()) << '\n';
        return 1;
    }
    const int families = static_cast<int>(bank.familyLabels.size());
    if (request.familyNumber < 1 || request.familyNumber > families) {
        throw BadArgument("il n'y a pas de famille " + std::to_string(request.familyNumber) +
                          " : " + kFamilyFileName + " en compte " + std::to_string(families) +
                          ", numérotées à partir de 1");
    }
    const auto familyIndex = static_cast<std::size_t>(request.familyNumber - 1);
    const QString label = fromWindows1252(bank.familyLabels[familyIndex]);
    auto entries = teacher::chooseSheetEntries(bank, familyIndex, 0, std::nullopt);
    if (entries.empty()) {
        std::cerr << "velinor-tool sheet : la famille « " << label.toStdString()
                  << " » n'a aucune molécule\n";
        return 1;
    }
    std::vector<teacher::Sheet> sheets{{label, QString(), std::move(entries)}};
    const teacher::Worksheet sheet(std::move(sheets), true);
    const bool written = writeSheet(sheet, request.output, label);
    if (!written) {
        std::cerr << "velinor-tool sheet : ne peut écrire la fiche " << request.output << '\n';
        return 1;
    }
    return 0;
}

} // namespace

const ToolCommand kSheetCommand{
    "sheet", runSheet,
    "velinor-tool sheet [DOSSIER] --family N -o FICHIER.pdf|FICHIER.png\n"
    "  N compte les familles de famille.txt à partir de 1, comme les lignes de\n"
    "  score.txt. En PDF, des pages A4 de dix molécules puis le corrigé ; en PNG, les\n"
    "  mêmes pages l'une sous l'autre.\n",
    true, "Fait une fiche d'exercices d'une famille, avec son corrigé."};

} // namespace velinor::tool
