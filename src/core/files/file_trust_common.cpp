/*
 * Turns the reason found by whyOthersMayChange into a French error, and puts that check ahead of
 * reading a teacher's file.
 */
#include "core/files/file_trust.h"

#include "core/text/text_lines.h"
#include "core/text/windows1252_literal.h"

namespace velinor {

VelinorError untrustedFile(const std::string& displayName, const std::string& why) {
    // Both arguments are joined in unconverted, so they must already be Windows-1252.
    return VelinorError(
        "Le fichier "_w1252 + displayName + " n'est pas utilisé : un élève a pu l'écrire ("_w1252 +
        why +
        "). L'enseignant refait le dossier avec « velinor-tool init DOSSIER "
        "--groupe GROUPE », puis le vérifie avec « velinor-tool check DOSSIER »."_w1252);
}

std::string readTeacherFile(const std::filesystem::path& path, const std::string& displayName) {
    if (const auto why = whyOthersMayChange(path)) {
        throw untrustedFile(displayName, *why);
    }
    // A name that leads to no file yields no reason above, so its error comes from this read.
    return readFileBytes(path, displayName);
}

} // namespace velinor
