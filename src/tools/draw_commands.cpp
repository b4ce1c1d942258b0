#include "tools/tool_commands.h"

#include "core/formula_renderer.h"
#include "core/recording_surface.h"
#include "core/velinor_error.h"
#include "core/windows1252.h"
#include "paint/qt_drawing_surface.h"

#include <QFontMetrics>
#include <QString>

#include <cstdio>
#include <iostream>

namespace velinor::tool {

namespace {

std::string codeFromArgument(const std::string& utf8) {
    return utf8ToWindows1252(utf8).bytes;
}

// Real font widths, taken from the surface the program draws on.
TextMetrics realFontMetrics() {
    return [surface = std::make_shared<QtDrawingSurface>()](const std::string& text, int points) {
        surface->setFontSize(points);
        return surface->textWidth(text);
    };
}

} // namespace

int runRender(const Arguments& args) {
    std::vector<std::string> codes;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else {
            codes.push_back(codeFromArgument(args[i]));
        }
    }
    if (output.empty() || codes.empty()) {
        std::cerr << "usage: velinor-tool render CODE... -o FILE.png\n";
        return 2;
    }
    QtDrawingSurface surface;
    FormulaRenderer renderer(surface);
    for (const auto& code : codes) {
        try {
            drawFormulaPicture(renderer, surface, code);
        } catch (const VelinorError& error) {
            std::cerr << windows1252ToUtf8(error.what()) << '\n';
        }
    }
    if (!surface.image().save(QString::fromStdString(output), "PNG")) {
        std::cerr << "cannot write " << output << '\n';
        return 1;
    }
    return 0;
}

int runTrace(const Arguments& args) {
    bool fixedMetrics = false;
    std::vector<std::string> codes;
    for (const auto& arg : args) {
        if (arg == "--fixed-metrics") {
            fixedMetrics = true;
        } else {
            codes.push_back(codeFromArgument(arg));
        }
    }
    RecordingSurface surface(fixedMetrics ? TextMetrics(fixedTextWidth) : realFontMetrics());
    FormulaRenderer renderer(surface);
    for (const auto& code : codes) {
        std::string error;
        try {
            drawFormulaPicture(renderer, surface, code);
        } catch (const VelinorError& e) {
            error = e.what();
        }
        // The clearing of the picture is not part of the trace.
        for (std::size_t i = 1; i < surface.ops().size(); ++i) {
            std::cout << formatDrawOp(surface.ops()[i]) << '\n';
        }
        surface.clearOps();
        if (!error.empty()) {
            DrawOp message;
            message.text = error;
            // Reuse the text quoting of the trace for the message.
            const std::string line = formatDrawOp(message);
            std::cout << "error " << line.substr(line.find('"')) << '\n';
        }
        const Point end = renderer.chainPos();
        std::cout << "end " << end.x << ' ' << end.y << '\n';
    }
    return 0;
}

} // namespace velinor::tool
