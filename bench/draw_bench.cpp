#include "core/bank/question_bank.h"
#include "core/drawing/formula_renderer.h"
#include "core/drawing/recording_surface.h"
#include "paint/qt_drawing_surface.h"
#include "paint/text_codec.h"

#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::string> shippedCodes() {
    const auto bank = velinor::loadQuestionBank(VELINOR_DATA_DIR);
    std::vector<std::string> codes;
    for (std::size_t i = 1; i < bank.formulaLines.size(); ++i) {
        codes.emplace_back(bank.formulaLines.at(i).code);
    }
    return codes;
}

// Every formula of the shipped bank drawn as the drill draws it, one picture each.
void BM_DrawFormula(benchmark::State& state) {
    const auto codes = shippedCodes();
    velinor::QtDrawingSurface surface;
    velinor::FormulaRenderer renderer(surface);
    for (auto _ : state) {
        for (const auto& code : codes) {
            velinor::drawFormulaPicture(renderer, surface, code);
            benchmark::DoNotOptimize(surface.image().constBits());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(codes.size()));
}
BENCHMARK(BM_DrawFormula)->Unit(benchmark::kMicrosecond);

// The floor: the same operations, recorded beforehand with their texts converted and
// measured, painted with one QPainter a picture and nothing else.
struct ReplayOp {
    velinor::DrawOp op;
    QString text;
    int width = 0;
};

struct ReplayFont {
    QFont font;
    int ascent = 0;
    int lineHeight = 0;
};

void BM_ReplayFormula(benchmark::State& state) {
    const auto codes = shippedCodes();
    velinor::QtDrawingSurface measure;
    std::map<int, ReplayFont> fonts;
    std::vector<std::vector<ReplayOp>> pictures;
    for (const auto& code : codes) {
        velinor::RecordingSurface recording([&measure](const std::string& text, int points) {
            measure.setFontSize(points);
            return measure.textWidth(text);
        });
        velinor::FormulaRenderer renderer(recording);
        velinor::drawFormulaPicture(renderer, recording, code);
        auto& ops = pictures.emplace_back();
        for (const auto& op : recording.ops()) {
            ReplayOp replay{op, {}, 0};
            if (op.kind == velinor::DrawOp::Kind::Text) {
                measure.setFontSize(op.fontSize);
                replay.text = velinor::fromWindows1252(op.text);
                replay.width = measure.textWidth(op.text);
                if (!fonts.contains(op.fontSize)) {
                    const QFontMetricsF metrics(measure.font(), &measure.image());
                    const int ascent = static_cast<int>(std::ceil(metrics.ascent()));
                    fonts[op.fontSize] = {measure.font(), ascent,
                                          ascent +
                                              static_cast<int>(std::lround(metrics.descent()))};
                }
            }
            ops.push_back(std::move(replay));
        }
    }
    QImage image = measure.image().copy();
    for (auto _ : state) {
        for (const auto& ops : pictures) {
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (const auto& [op, text, width] : ops) {
                switch (op.kind) {
                case velinor::DrawOp::Kind::Text: {
                    const ReplayFont& font = fonts[op.fontSize];
                    painter.setFont(font.font);
                    painter.fillRect(QRect(op.x1, op.y1, width, font.lineHeight), Qt::white);
                    painter.drawText(QPoint(op.x1, op.y1 + font.ascent), text);
                    break;
                }
                case velinor::DrawOp::Kind::Segment:
                    painter.drawLine(op.x1, op.y1, op.x2, op.y2);
                    break;
                case velinor::DrawOp::Kind::Ellipse:
                    painter.drawEllipse(QRect(op.x1, op.y1, op.x2 - op.x1 - 1, op.y2 - op.y1 - 1));
                    break;
                case velinor::DrawOp::Kind::Fill:
                    painter.fillRect(QRect(op.x1, op.y1, op.x2 - op.x1, op.y2 - op.y1), Qt::white);
                    break;
                }
            }
            painter.end();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(codes.size()));
}
BENCHMARK(BM_ReplayFormula)->Unit(benchmark::kMicrosecond);

} // namespace
