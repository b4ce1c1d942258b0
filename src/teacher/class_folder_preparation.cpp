#include "teacher/class_folder_preparation.h"

#include "core/files/atomic_file.h"
#include "core/files/class_folder_init.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include <system_error>

namespace velinor::teacher {

std::vector<std::string> prepareClassFolder(const std::filesystem::path& bank,
                                            const std::filesystem::path& folder,
                                            const std::string& group) {
    namespace fs = std::filesystem;
    std::vector<std::string> done;
    std::vector<fs::path> copied;
    std::error_code error;
    const bool folderWasThere = fs::exists(fs::symlink_status(folder, error));
    try {
        if (!bank.empty() && bank != folder) {
            fs::create_directories(folder, error);
            for (const char* name : kTeacherFileNames) {
                const fs::path source = bank / name;
                const fs::path target = folder / name;
                if (!fs::exists(fs::symlink_status(source)) ||
                    fs::exists(fs::symlink_status(target))) {
                    continue;
                }
                writeFileAtomically(target, readFileBytes(source, source.string()),
                                    target.string());
                copied.push_back(target);
                done.push_back(std::string(name) + " copié de " + bank.string());
            }
        }
        // The lines of init are UTF-8 already, as the paths they name.
        for (auto& line : initClassFolder(folder, group)) {
            done.push_back(std::move(line));
        }
        return done;
    } catch (const VelinorError&) {
        // A folder that could not be laid out is left as it was found, not half a class
        // folder with the bank in it.
        for (const auto& file : copied) {
            fs::remove(file, error);
        }
        if (!folderWasThere) {
            fs::remove(folder, error);
        }
        throw;
    }
}

} // namespace velinor::teacher
