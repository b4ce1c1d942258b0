#include "core/text/velinor_error.h"

#include "core/text/windows1252_literal.h"

namespace velinor {

VelinorError cannotOpenFile(const std::string& fileName) {
    return VelinorError("Ne peut ouvrir le fichier " + fileName);
}

VelinorError cannotCreateFile(const std::string& fileName) {
    return VelinorError("Ne peut créer le fichier "_w1252 + fileName);
}

VelinorError listIndexOutOfBounds() {
    return VelinorError("Index liste hors bornes");
}

VelinorError notAnInteger(const std::string& text) {
    return VelinorError("'" + text + "' n'est pas une valeur entière correcte"_w1252);
}

} // namespace velinor
