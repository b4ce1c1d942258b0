#include "core/velinor_error.h"

namespace velinor {

VelinorError cannotOpenFile(const std::string& fileName) {
    return VelinorError("Ne peut ouvrir le fichier " + fileName);
}

VelinorError cannotCreateFile(const std::string& fileName) {
    // "créer" with é as the single Windows-1252 byte 0xE9.
    return VelinorError("Ne peut cr\xE9" "er le fichier " + fileName);
}

VelinorError listIndexOutOfBounds() { return VelinorError("Index liste hors bornes"); }

VelinorError notAnInteger(const std::string& text) {
    return VelinorError("'" + text + "' n'est pas une valeur enti\xE8" "re correcte");
}

} // namespace velinor
