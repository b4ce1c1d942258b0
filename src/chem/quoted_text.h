#pragma once

#include "core/text/windows1252.h"

#include <string>

namespace velinor::chem {

// A text of the picture (Windows-1252) between French quotes, for a message in UTF-8.
inline std::string guillemets(const std::string& bytes) {
    return "« " + windows1252ToUtf8(bytes) + " »";
}

} // namespace velinor::chem
