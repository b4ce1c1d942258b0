#pragma once

#include <QString>

#include <filesystem>

namespace velinor::prof {

// Paths between Qt's strings and the standard library's, whatever the system's encoding
// of file names: UTF-16 on Windows, the locale's bytes elsewhere.
std::filesystem::path filePath(const QString& path);
QString displayPath(const std::filesystem::path& path);

} // namespace velinor::prof
