/*
 * Turns save failures into a message on standard error and a false result, so that callers only
 * have to choose an exit code. Images are encoded to bytes, then take the same path as other
 * output.
 */
#include "tools/output_file.h"

#include "core/files/atomic_file.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"

#include <QBuffer>
#include <QImage>

#include <iostream>

namespace velinor::tool {

bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes) {
    try {
        writeFileAtomically(path, bytes, path.string());
        return true;
    } catch (const VelinorError& error) {
        std::cerr << windows1252ToUtf8(error.what()) << '\n';
        return false;
    }
}

bool writePngFile(const QImage& image, const std::filesystem::path& path) {
    // The PNG is built in memory first, so a failed encoding returns before the target is touched.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        std::cerr << "cannot encode " << path.string() << '\n';
        return false;
    }
    return writeOutputFile(path,
                           std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

} // namespace velinor::tool
