#include "chem/name_forms.h"

#include "chem/french_name.h"
#include "chem/name_assembly.h"

#include <GraphMol/Bond.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <regex>
#include <string_view>
#include <tuple>

namespace velinor::chem {

namespace {

using Forms = std::vector<std::string>;

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string replaceEnd(std::string_view s, std::string_view end, std::string_view by) {
    return std::string(s.substr(0, s.size() - end.size())) + std::string(by);
}

using nomenclature::kParentWords;

// "ène" and "én", as a regular expression's alternatives.
std::string eneWords() {
    return word(kParentWords.ene) + "|" + word(kParentWords.eneElided);
}

// A C=O on a chain of three or four carbons can only be on carbon 2: its locant may be
// written or left out.
Forms ketoneLocant(const std::string& name) {
    for (const int carbons : {3, 4}) {
        const std::string bare = parentWithSuffix(carbons, {}, false, Suffix::One, 1, {});
        const std::string numbered = parentWithSuffix(carbons, {}, false, Suffix::One, 1, {2});
        if (name == bare) {
            return {numbered};
        }
        if (name == numbered) {
            return {bare};
        }
    }
    return {};
}

// On a chain of two carbons the group of the suffix (-ol, -one, -amine) is on carbon 1:
// once a prefix with its locant stands on the chain, 2013 writes that locant
// ("2-phényléthan-1-ol", "1-phényléthan-1-one") and 1993 leaves it out ("2-phényléthanol",
// "1-phényléthanone"). A name whose prefixes are all on N ("N-méthyléthanamine") has none.
Forms ethaneSuffixLocant(const std::string& name) {
    for (const Suffix kind : {Suffix::Ol, Suffix::One, Suffix::Amine}) {
        const std::string suffix = word(nomenclature::suffixWord(kind).text);
        const std::string numbered = parentWithSuffix(2, {}, false, kind, 1, {1});
        const std::string bare = parentWithSuffix(2, {}, false, kind, 1, {});
        if (name.find(suffix) != name.rfind(suffix)) {
            continue;
        }
        for (const auto& [from, to] : {std::pair{numbered, bare}, std::pair{bare, numbered}}) {
            if (!endsWith(name, from)) {
                continue;
            }
            const std::string prefixes = name.substr(0, name.size() - from.size());
            const bool locant = std::any_of(prefixes.begin(), prefixes.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
            if (locant && !prefixes.empty() && prefixes.back() != ' ' && prefixes.back() != '-') {
                return {prefixes + to};
            }
        }
    }
    return {};
}

// A C=C in a chain of three carbons can only be between carbons 1 and 2, and only between
// carbons 2 and 3 when carbon 1 carries the principal group as a suffix that ends the
// chain (-al, -oïque, -oate, -oyle, -amide).
Forms propeneLocant(const std::string& name) {
    const std::string elided = word(kParentWords.eneElided);
    const std::string ene = word(kParentWords.ene);
    if (name.find(elided) != name.rfind(elided) || name.find(ene) != name.rfind(ene)) {
        return {};
    }
    const std::string bare = parentWithSuffix(3, {1}, false, Suffix::None, 0, {});
    const std::string numbered = parentWithSuffix(3, {1}, true, Suffix::None, 0, {});
    if (endsWith(name, bare)) {
        return {replaceEnd(name, bare, numbered)};
    }
    if (endsWith(name, numbered)) {
        return {replaceEnd(name, numbered, bare)};
    }
    static const std::regex kEnded = [] {
        std::string ends;
        for (const auto& row : nomenclature::kSuffixes) {
            if (row.endsChain) {
                ends += (ends.empty() ? "" : "|") + word(row.text);
            }
        }
        const std::string en = word(kParentWords.eneElided);
        return std::regex("^(.*" + alkaneStem(3) + ")(-2-" + en + "|" + en + ")(" + ends +
                          ")(.*)$");
    }();
    std::smatch match;
    if (!std::regex_match(name, match, kEnded)) {
        return {};
    }
    const std::string other = match[2].str() == elided ? "-2-" + elided : elided;
    return {match[1].str() + other + match[3].str() + match[4].str()};
}

int stereoDoubleBonds(const RDKit::ROMol& mol) {
    int count = 0;
    for (const auto* bond : mol.bonds()) {
        if (bond->getBondType() == RDKit::Bond::DOUBLE &&
            bond->getStereo() > RDKit::Bond::STEREOANY) {
            ++count;
        }
    }
    return count;
}

// With a single stereogenic C=C, its descriptor may carry the double bond's locant, as
// the 2013 recommendations write it: "(2E)-pent-2-ène", "acide (2E)-but-2-énoïque".
Forms stereoLocant(const std::string& name, const RDKit::ROMol& mol) {
    static const std::regex kNamed("^(" + std::string(nomenclature::kClassWords.acid) +
                                   R"( )?\(([EZ])\)-(.*?-([0-9]+)-(?:)" + eneWords() + ").*)$");
    static const std::regex kDoubleBond("-[0-9]+-(?:" + eneWords() + ")");
    std::smatch match;
    if (stereoDoubleBonds(mol) != 1 ||
        std::distance(std::sregex_iterator(name.begin(), name.end(), kDoubleBond),
                      std::sregex_iterator()) != 1 ||
        !std::regex_match(name, match, kNamed)) {
        return {};
    }
    return {match[1].str() + "(" + match[4].str() + match[2].str() + ")-" + match[3].str()};
}

// A carbonyl group on a benzene ring named by the retained stem "benzo-" or by the suffix
// that names the carbon outside the ring: "acide benzoïque" / "acide
// benzènecarboxylique", "benzaldéhyde" / "benzènecarbaldéhyde". The ring carbon that
// bears the group is carbon 1 in both, so any locant stays.
Forms benzeneSuffix(const std::string& name) {
    for (const auto& row : nomenclature::kBenzoylWords) {
        std::string retained = word(row.text);
        std::string systematic =
            word(nomenclature::kParentWords.benzene) +
            word(nomenclature::suffixWord(nomenclature::ringSuffix(row.suffix)).text);
        // An ester's acid part is its first word.
        if (row.suffix == Suffix::Oate) {
            retained += ' ';
            systematic += ' ';
        }
        const auto at = name.find(retained);
        if (at != std::string::npos && name.find(retained, at + 1) == std::string::npos &&
            (retained.back() == ' ' || at + retained.size() == name.size())) {
            return {name.substr(0, at) + systematic + name.substr(at + retained.size())};
        }
    }
    return {};
}

// Every hydrogen of an ethene or an ethane replaced by one halogen: 2013 leaves the
// locants out, and writing them all, as the CAS index names do, is just as certain.
Forms fullSubstitutionLocants(const std::string& name) {
    const std::string ethane = alkaneStem(2) + nomenclature::kParentWords.ane;
    const std::string ethene = alkaneStem(2) + word(nomenclature::kParentWords.ene);
    for (const auto& row : nomenclature::kPrefixes) {
        if (row.kind != nomenclature::PrefixKind::Halogen) {
            continue;
        }
        for (const auto& [count, locants, parent] :
             {std::tuple{4, "1,1,2,2-", ethene}, std::tuple{6, "1,1,1,2,2,2-", ethane}}) {
            const std::string bare =
                word(nomenclature::multiplierWord(count, false)) + word(row.text) + parent;
            if (name == bare) {
                return {locants + bare};
            }
            if (name == locants + bare) {
                return {bare};
            }
        }
    }
    return {};
}

// "de" before a consonant, "d'" before a vowel.
std::string ofGroup(std::string_view group) {
    return deBefore(std::string(group));
}

struct EsterParts {
    std::string acid;  // "éthanoate"
    std::string alkyl; // "1-méthyléthyle"
};

std::optional<EsterParts> esterParts(const std::string& name) {
    static const std::regex kEster("^(\\S+" + word(nomenclature::suffixWord(Suffix::Oate).text) +
                                   ") (?:" + nomenclature::kClassWords.of + " |" +
                                   nomenclature::kClassWords.ofElided + ")(\\S+" +
                                   kParentWords.ylEnd + ")$");
    std::smatch match;
    if (!std::regex_match(name, match, kEster)) {
        return std::nullopt;
    }
    return EsterParts{match[1].str(), match[2].str()};
}

// The same alkyl group named on its longest chain from the free valence (1993), on its
// parent alkane with the locant of the free valence (2013), or by the prefixes both keep
// for the unsubstituted group.
Forms esterAlkyl(const std::string& name) {
    const auto parts = esterParts(name);
    if (!parts) {
        return {};
    }
    const std::string end = "e";
    for (const auto& row : nomenclature::kPrefixes) {
        if (row.kind != nomenclature::PrefixKind::Named ||
            row.retained != nomenclature::Retained::Always ||
            parts->alkyl != word(row.systematic) + end) {
            continue;
        }
        Forms forms;
        if (row.form2013 != nullptr) {
            forms.push_back(parts->acid + " " + ofGroup(word(row.form2013) + end));
        }
        forms.push_back(parts->acid + " " + ofGroup(word(row.text) + end));
        return forms;
    }
    return {};
}

// Unbranched alkyl groups up to six carbons, and the two rings, by the parent that bears
// the amine on carbon 1: "propan-1-" gives "propyl".
struct ChainAlkyl {
    std::string parent;
    std::string alkyl;
};

const std::vector<ChainAlkyl>& amineParents() {
    static const std::vector<ChainAlkyl> parents = [] {
        using nomenclature::kParentWords;
        std::vector<ChainAlkyl> rows;
        for (int carbons = 1; carbons <= 6; ++carbons) {
            const std::string stem = alkaneStem(carbons);
            rows.push_back({stem + "an" + (carbons > 2 ? "-1-" : ""), stem + kParentWords.yl});
        }
        for (const int ring : {5, 6}) {
            const std::string stem = kParentWords.cyclo + alkaneStem(ring);
            rows.push_back({stem + "an", stem + kParentWords.yl});
        }
        return rows;
    }();
    return parents;
}

bool isStraightAlkyl(std::string_view s) {
    const auto& parents = amineParents();
    return std::any_of(parents.begin(), parents.end(),
                       [&](const ChainAlkyl& row) { return row.alkyl == s; });
}

// An amine whose nitrogen carries one, two or three times the same unbranched chain or ring,
// bound by its carbon 1, named by that alkyl group and "amine" (1993): "méthylamine",
// "N-éthyléthanamine" / "diéthylamine". Amines with different groups are left out: the
// recommendations do not agree on how to write them.
Forms alkylAmine(const std::string& name) {
    static const std::regex kAmine(
        R"(^(?:N-([a-zé]+yl)(?:-N-([a-zé]+yl))?|N,N-di([a-zé]+yl))?([a-zé]+(?:-1-)?)amine$)");
    std::smatch match;
    if (!std::regex_match(name, match, kAmine)) {
        return {};
    }
    const auto& parents = amineParents();
    const auto parent = std::find_if(parents.begin(), parents.end(), [&](const ChainAlkyl& chain) {
        return match[4].str() == chain.parent;
    });
    if (parent == parents.end()) {
        return {};
    }
    std::vector<std::string> groups{parent->alkyl};
    for (int i : {1, 2}) {
        if (match[i].matched) {
            groups.push_back(match[i].str());
        }
    }
    if (match[3].matched) {
        groups.insert(groups.end(), 2, match[3].str());
    }
    for (const auto& group : groups) {
        if (group != groups.front() || !isStraightAlkyl(group)) {
            return {};
        }
    }
    return {word(nomenclature::multiplierWord(static_cast<int>(groups.size()), false)) +
            groups.front() + nomenclature::kClassWords.amine};
}

// An amide, unsubstituted or substituted on its nitrogen only, keeps the usual name of its acid:
// "N,N-diméthylformamide", "N-méthylacétamide".
Forms usualAmide(const std::string& name) {
    static const std::regex kOnNitrogen(R"(^(N-[a-zé]+yl(?:-N-[a-zé]+yl)?|N,N-di[a-zé]+yl)?$)");
    for (const auto& row : nomenclature::kUsualNames) {
        const std::string systematic = word(row.systematic);
        if (row.place != nomenclature::UsualPlace::Amide || !name.ends_with(systematic)) {
            continue;
        }
        const std::string prefixes = name.substr(0, name.size() - systematic.size());
        if (std::regex_match(prefixes, kOnNitrogen)) {
            return {prefixes + word(row.usual)};
        }
    }
    return {};
}

// A usual name the namer gives: one a reading could not take for another molecule,
// of the recommendations or of every textbook.
bool offered(const nomenclature::UsualName& row) {
    return row.status == nomenclature::UsualStatus::Correct;
}

// The usual names of the generated name and of its systematic forms, so that a usual
// name is found whichever locants the generated name writes.
Forms usualNames(const std::string& name, const Forms& systematic) {
    Forms names{name};
    names.insert(names.end(), systematic.begin(), systematic.end());
    Forms forms;
    for (const auto& written : names) {
        const auto amide = usualAmide(written);
        forms.insert(forms.end(), amide.begin(), amide.end());
        for (const auto& row : nomenclature::kUsualNames) {
            if (row.place == nomenclature::UsualPlace::Whole && offered(row) &&
                written == word(row.systematic)) {
                forms.push_back(word(row.usual));
            }
            if (row.place != nomenclature::UsualPlace::AcylPart || !offered(row)) {
                continue;
            }
            // "chlorure d'éthanoyle" is "chlorure d'acétyle".
            for (const auto& halide : nomenclature::kHalides) {
                const std::string salt = word(halide.text) + " ";
                if (written == salt + deBefore(word(row.systematic))) {
                    forms.push_back(salt + deBefore(word(row.usual)));
                }
            }
        }
    }
    for (const auto& ester : names) {
        const auto parts = esterParts(ester);
        if (!parts) {
            continue;
        }
        for (const auto& row : nomenclature::kUsualNames) {
            const std::string acid = word(row.systematic);
            if (row.place == nomenclature::UsualPlace::AcidPart && offered(row) &&
                ester.starts_with(acid + " ")) {
                forms.push_back(word(row.usual) + ester.substr(acid.size()));
            }
        }
    }
    return forms;
}

} // namespace

std::vector<std::string> otherForms(const std::string& name, const RDKit::ROMol& mol,
                                    NameForms kinds) {
    Forms accepted;
    const auto add = [&](const Forms& forms) {
        for (const auto& form : forms) {
            if (form != name &&
                std::find(accepted.begin(), accepted.end(), form) == accepted.end()) {
                accepted.push_back(form);
            }
        }
    };
    add(ketoneLocant(name));
    add(ethaneSuffixLocant(name));
    add(propeneLocant(name));
    add(stereoLocant(name, mol));
    add(esterAlkyl(name));
    add(alkylAmine(name));
    add(benzeneSuffix(name));
    add(fullSubstitutionLocants(name));
    if (kinds == NameForms::WithUsualNames) {
        add(usualNames(name, accepted));
    }
    return accepted;
}

std::optional<AcceptedNames> acceptedNames(const RDKit::ROMol& mol, NameForms kinds) {
    const auto generated = frenchName(mol);
    const auto* name = std::get_if<std::string>(&generated);
    if (name == nullptr) {
        return std::nullopt;
    }
    return AcceptedNames{*name, otherForms(*name, mol, kinds)};
}

} // namespace velinor::chem
