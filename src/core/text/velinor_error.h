#pragma once

#include <stdexcept>
#include <string>

namespace velinor {

// An error of the drill, carrying the French message that the pupil is shown in
// the standard error box. The event that raised it ends there; the program goes on.
class VelinorError : public std::runtime_error {
public:
    explicit VelinorError(const std::string& message) : std::runtime_error(message) {}
};

// Messages are Windows-1252 bytes, like every text of the drill.
VelinorError cannotOpenFile(const std::string& fileName);
VelinorError cannotCreateFile(const std::string& fileName);
VelinorError listIndexOutOfBounds();
VelinorError notAnInteger(const std::string& text);

} // namespace velinor
