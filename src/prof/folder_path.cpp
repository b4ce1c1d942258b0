/*
 * Turns the text of a folder field into a filesystem path, and a path into text to show, where
 * Windows paths get backslashes whatever separators they held.
 */
#include "prof/folder_path.h"

#include <QDir>
#include <QFile>

namespace velinor::prof {

std::filesystem::path filePath(const QString& path) {
#if defined(_WIN32)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString displayPath(const std::filesystem::path& path) {
#if defined(_WIN32)
    return QDir::toNativeSeparators(QString::fromStdWString(path.wstring()));
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

} // namespace velinor::prof
