#pragma once

#include <QString>

#include <optional>
#include <string>

namespace velinor {

// The one place where the drill's Windows-1252 bytes and Qt's strings meet.
QString fromWindows1252(const std::string& bytes);

// The pupil's text as Windows-1252 bytes; nothing when it holds a character that
// Windows-1252 cannot.
std::optional<std::string> toWindows1252(const QString& text);

// As above, with every such character replaced by "?".
std::string toWindows1252Lossy(const QString& text);

} // namespace velinor
