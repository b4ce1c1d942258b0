#include "chem/name_assembly.h"

#include "core/text/windows1252.h"
#include "nomenclature/elision.h"

#include <algorithm>
#include <array>
#include <map>

namespace velinor::chem {

namespace {

std::string multiplier(std::size_t count, bool compound) {
    if (count > static_cast<std::size_t>(nomenclature::kMultipliers.back().count)) {
        unnamable("plus de 12 groupes identiques");
    }
    return word(nomenclature::multiplierWord(static_cast<int>(count), compound));
}

bool startsWithVowel(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    const char first = text[0];
    // Every accented letter of a name is a vowel: é, è, ï.
    return std::string("aeiouyAEIOUY").find(first) != std::string::npos ||
           static_cast<unsigned char>(first) == 0xC3;
}

// Enclosing marks nest as ( [ { : "2-[4-(2-chloroéthyl)phényl]".
std::string enclosed(const std::string& name) {
    if (name.find('[') != std::string::npos) {
        return "{" + name + "}";
    }
    if (name.find('(') != std::string::npos) {
        return "[" + name + "]";
    }
    return "(" + name + ")";
}

} // namespace

void unnamable(std::string reason) {
    throw Unnamable{std::move(reason)};
}

std::string word(const char* windows1252) {
    return windows1252ToUtf8(windows1252);
}

std::string alkaneStem(int carbons) {
    if (carbons < 1 || carbons > kMaxParentCarbons) {
        unnamable("chaîne de plus de 12 carbones");
    }
    return word(nomenclature::kRoots[static_cast<std::size_t>(carbons - 1)].text);
}

std::string locantList(std::vector<int> locants) {
    std::sort(locants.begin(), locants.end());
    std::string text;
    for (const int locant : locants) {
        if (!text.empty()) {
            text += ',';
        }
        text += locant == kNitrogenLocant ? std::string("N") : std::to_string(locant);
    }
    return text;
}

std::string alphabeticalKey(const std::string& name) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A stereodescriptor is no letter of the name: "(E)-but-2-ényl" goes under b.
        if (name.compare(i, 3, "(E)") == 0 || name.compare(i, 3, "(Z)") == 0) {
            i += 2;
            continue;
        }
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte == 0xC3 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[++i]);
            // Latin-1 letters à..ÿ: fold the accented vowels French names use.
            if (next >= 0xA0 && next <= 0xA5) {
                key += 'a';
            } else if (next == 0xA7) {
                key += 'c';
            } else if (next >= 0xA8 && next <= 0xAB) {
                key += 'e';
            } else if (next >= 0xAC && next <= 0xAF) {
                key += 'i';
            } else if (next >= 0xB2 && next <= 0xB6) {
                key += 'o';
            } else if (next >= 0xB9 && next <= 0xBC) {
                key += 'u';
            }
        } else if (byte >= 'a' && byte <= 'z') {
            key += static_cast<char>(byte);
        } else if (byte >= 'A' && byte <= 'Z') {
            key += static_cast<char>(byte - 'A' + 'a');
        }
    }
    return key;
}

std::string writePrefixes(const std::vector<Prefix>& prefixes, bool chainLocants) {
    struct Group {
        std::vector<int> locants;
        bool compound = false;
    };
    std::map<std::string, Group> groups;
    for (const auto& prefix : prefixes) {
        auto& group = groups[prefix.name];
        group.locants.push_back(prefix.locant);
        group.compound = prefix.compound;
    }
    std::vector<std::pair<std::string, Group>> ordered(groups.begin(), groups.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return alphabeticalKey(a.first) < alphabeticalKey(b.first);
    });
    std::string text;
    for (const auto& [name, group] : ordered) {
        const bool onNitrogen = std::any_of(group.locants.begin(), group.locants.end(),
                                            [](int locant) { return locant == kNitrogenLocant; });
        const bool withLocants = chainLocants || onNitrogen;
        if (!text.empty() && withLocants) {
            text += '-';
        }
        if (withLocants) {
            text += locantList(group.locants) + '-';
        }
        text += multiplier(group.locants.size(), group.compound);
        text += group.compound ? enclosed(name) : name;
    }
    return text;
}

std::vector<int> citationLocants(const std::vector<Prefix>& prefixes) {
    std::vector<std::pair<std::string, int>> cited;
    for (const auto& prefix : prefixes) {
        cited.emplace_back(alphabeticalKey(prefix.name), prefix.locant);
    }
    std::sort(cited.begin(), cited.end());
    std::vector<int> locants;
    for (const auto& entry : cited) {
        locants.push_back(entry.second);
    }
    return locants;
}

std::string parentWithSuffix(int carbons, const std::vector<int>& doubleBonds,
                             bool doubleBondLocants, Suffix suffix, int suffixCount,
                             const std::vector<int>& suffixLocants) {
    using nomenclature::kParentWords;
    std::string body = alkaneStem(carbons);
    if (doubleBonds.empty()) {
        body += kParentWords.ane;
    } else {
        if (doubleBonds.size() > 1) {
            body += kParentWords.dienes;
        }
        if (doubleBondLocants) {
            body += '-' + locantList(doubleBonds) + '-';
        }
        body += multiplier(doubleBonds.size(), false) + word(kParentWords.ene);
    }
    const std::string root = word(nomenclature::suffixWord(suffix).text);
    if (root.empty()) {
        return body;
    }
    std::string text = multiplier(static_cast<std::size_t>(suffixCount), false);
    // tétra + ol gives tétrol.
    if (!text.empty() && text.back() == 'a' && root[0] == 'o') {
        text.pop_back();
    }
    text += root;
    if (startsWithVowel(text)) {
        body.pop_back(); // the final e of -ane or -ène
        const std::string ene = word(kParentWords.ene);
        if (body.ends_with(ene.substr(0, ene.size() - 1))) {
            body.replace(body.size() - (ene.size() - 1), ene.size() - 1,
                         word(kParentWords.eneElided));
        }
    }
    if (!suffixLocants.empty()) {
        body += '-' + locantList(suffixLocants) + '-';
    }
    return body + text;
}

std::string deBefore(const std::string& text) {
    return windows1252ToUtf8(nomenclature::ofWord(utf8ToWindows1252(text).bytes));
}

} // namespace velinor::chem
