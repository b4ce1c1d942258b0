#pragma once

#include <filesystem>
#include <string_view>

class QImage;

namespace velinor::tool {

// Every file velinor-tool writes goes through the drill's own atomic save: a unique
// temporary beside the target, flushed to the disk and renamed over it, so that a
// reader never finds half a file and a planted name never redirects the write. On
// failure the French message goes to standard error and the old file stays as it was.
bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes);

// The image as PNG, by writeOutputFile.
bool writePngFile(const QImage& image, const std::filesystem::path& path);

} // namespace velinor::tool
