#include "core/files/class_folder_init.h"

#include "core/files/class_folder.h"

namespace velinor {

namespace {

std::string utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace

std::vector<std::string> windowsShareCommands(const std::filesystem::path& folder,
                                              const std::string& group) {
    // The folder's own rights replace what it inherits, so that nobody the share's parent
    // lets in writes there; its files take the folder's rights again (/reset).
    // Written for a Windows prompt whatever the system the tool runs on.
    const std::string base = utf8Of(folder);
    const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    const std::string records = base + "\\" + std::string(kRecordsFolderName);
    const std::string owners =
        std::string("\"*S-1-5-32-544:(OI)(CI)F\" \"*S-1-5-18:(OI)(CI)F\" \"") + kTeachersGroupName +
        ":(OI)(CI)F\"";
    return {
        "icacls " + quoted(base) + " /inheritance:r /grant:r " + owners + " " +
            quoted(group + ":(OI)(CI)RX"),
        "icacls " + quoted(base + "\\*") + " /reset",
        "icacls " + quoted(records) + " /inheritance:r /grant:r " + owners + " " +
            quoted(group + ":(OI)(CI)M"),
        "icacls " + quoted(records + "\\*") + " /reset",
    };
}

} // namespace velinor
