// picture_trace FORMULE.TXT: the drawing operations of every code of the file, one a
// line, then where its chain ends, exactly as `velinor-tool trace CODE...` prints them
// on Linux, but measured with the fonts the drill paints with on this system. The two
// outputs compared show that the formulas are drawn alike on both systems.
#include "core/files/file_read.h"
#include "core/bank/formula_lines.h"
#include "core/drawing/formula_renderer.h"
#include "core/drawing/recording_surface.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "paint/qt_drawing_surface.h"

#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage : picture_trace FORMULE.TXT\n";
        return 2;
    }
    auto painted = std::make_shared<velinor::QtDrawingSurface>();
    velinor::RecordingSurface surface([painted](const std::string& text, int points) {
        painted->setFontSize(points);
        return painted->textWidth(text);
    });
    velinor::FormulaRenderer renderer(surface);
    const auto lines = velinor::splitLines(velinor::readRegularFile(argv[1], "formule.txt"));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string code(velinor::splitFormulaLine(lines[i]).code);
        std::string error;
        try {
            velinor::drawFormulaPicture(renderer, surface, code);
        } catch (const velinor::VelinorError& e) {
            error = e.what();
        }
        // The clearing of the picture is not part of the trace.
        for (std::size_t op = 1; op < surface.ops().size(); ++op) {
            std::cout << velinor::formatDrawOp(surface.ops()[op]) << '\n';
        }
        surface.clearOps();
        if (!error.empty()) {
            velinor::DrawOp message;
            message.text = error;
            const std::string line = velinor::formatDrawOp(message);
            std::cout << "error " << line.substr(line.find('"')) << '\n';
        }
        const velinor::Point end = renderer.chainPos();
        std::cout << "end " << end.x << ' ' << end.y << '\n';
    }
    std::cout.flush();
    return 0;
}
