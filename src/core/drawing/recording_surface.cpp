#include "core/drawing/recording_surface.h"

#include "core/text/windows1252.h"

#include <utility>

namespace velinor {

namespace {

std::string quoted(const std::string& bytes) {
    std::string out = "\"";
    for (const char c : windows1252ToUtf8(bytes)) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
    return out;
}

std::string fourInts(const char* word, const DrawOp& op) {
    return std::string(word) + ' ' + std::to_string(op.x1) + ' ' + std::to_string(op.y1) + ' ' +
           std::to_string(op.x2) + ' ' + std::to_string(op.y2);
}

} // namespace

std::string formatDrawOp(const DrawOp& op) {
    switch (op.kind) {
    case DrawOp::Kind::Text:
        return "text " + std::to_string(op.x1) + ' ' + std::to_string(op.y1) + ' ' +
               std::to_string(op.fontSize) + ' ' + quoted(op.text);
    case DrawOp::Kind::Segment:
        return fourInts("segment", op);
    case DrawOp::Kind::Ellipse:
        return fourInts("ellipse", op);
    case DrawOp::Kind::Fill:
        return fourInts("fill", op);
    }
    return {};
}

int fixedTextWidth(const std::string& text, int points) {
    const int perByte = points == kSubscriptFontPoints ? 6 : (points * 10 + 7) / 14;
    return static_cast<int>(text.size()) * perByte;
}

RecordingSurface::RecordingSurface(TextMetrics metrics) : m_metrics(std::move(metrics)) {}

void RecordingSurface::textOut(int x, int y, const std::string& text) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.fontSize = m_fontSize;
    op.text = text;
    m_ops.push_back(std::move(op));
}

int RecordingSurface::textWidth(const std::string& text) { return m_metrics(text, m_fontSize); }

void RecordingSurface::segment(int x1, int y1, int x2, int y2) {
    m_ops.push_back({DrawOp::Kind::Segment, x1, y1, x2, y2, 0, {}});
}

void RecordingSurface::ellipse(int x1, int y1, int x2, int y2) {
    m_ops.push_back({DrawOp::Kind::Ellipse, x1, y1, x2, y2, 0, {}});
}

void RecordingSurface::fillRect(int x1, int y1, int x2, int y2) {
    m_ops.push_back({DrawOp::Kind::Fill, x1, y1, x2, y2, 0, {}});
}

void RecordingSurface::setFontSize(int points) { m_fontSize = points; }

} // namespace velinor
