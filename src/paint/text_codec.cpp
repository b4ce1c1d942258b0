#include "paint/text_codec.h"

#include "core/text/windows1252.h"

namespace velinor {

QString fromWindows1252(const std::string& bytes) {
    return QString::fromStdString(windows1252ToUtf8(bytes));
}

std::optional<std::string> toWindows1252(const QString& text) {
    auto converted = utf8ToWindows1252(text.toStdString());
    if (!converted.lossless) {
        return std::nullopt;
    }
    return std::move(converted.bytes);
}

std::string toWindows1252Lossy(const QString& text) {
    return utf8ToWindows1252(text.toStdString()).bytes;
}

} // namespace velinor
