#include "core/answer/answer_reason.h"

#include "core/answer/typed_name.h"
#include "core/text/windows1252_literal.h"

#include <algorithm>
#include <array>
#include <map>

namespace velinor {

namespace {

using namespace typed_name;

std::string quoted(std::string_view s) {
    return std::string("« "_w1252) + std::string(s) + " »"_w1252;
}

// The stretch of `s` between separators (and parentheses) that holds position `i`.
std::string_view wordAt(std::string_view s, std::size_t i) {
    const auto bound = [](char c) { return isSeparator(c) || c == '(' || c == ')'; };
    std::size_t begin = std::min(i, s.size());
    while (begin > 0 && !bound(s[begin - 1])) {
        --begin;
    }
    std::size_t end = std::min(i, s.size());
    while (end < s.size() && !bound(s[end])) {
        ++end;
    }
    return s.substr(begin, end - begin);
}

using Reason = std::optional<std::string>;

Reason caseReason(std::string_view answer, std::string_view expected) {
    if (answer.size() != expected.size() || lowered(answer) != lowered(expected)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (answer[i] == expected[i]) {
            continue;
        }
        if (isUpper(expected[i])) {
            return quoted(expected.substr(i, 1)) + " s'écrit en majuscule."_w1252;
        }
        return "Pas de majuscule ici : on écrit "_w1252 + quoted(wordAt(expected, i)) + ".";
    }
    return std::nullopt;
}

Reason accentReason(std::string_view answer, std::string_view expected) {
    if (answer.size() != expected.size() || folded(answer) != folded(expected)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const char typed = lowerByte(answer[i]);
        const char wanted = lowerByte(expected[i]);
        if (typed == wanted) {
            continue;
        }
        if (!isAccented(typed)) {
            return "Il manque un accent : on écrit "_w1252 + quoted(wordAt(expected, i)) + ".";
        }
        if (!isAccented(wanted)) {
            return "Accent en trop : on écrit "_w1252 + quoted(wordAt(expected, i)) + ".";
        }
        return "Mauvais accent : "_w1252 + quoted(std::string(1, wanted)) + " et non " +
               quoted(std::string(1, typed)) + " dans " + quoted(wordAt(expected, i)) + ".";
    }
    return std::nullopt;
}

// The separators met before each letter or digit, and after the last one.
struct SeparatorRun {
    std::string marks;
    std::size_t next = 0; // position of the letter or digit that follows, or the size
};

std::vector<SeparatorRun> separatorRuns(std::string_view s) {
    std::vector<SeparatorRun> runs(1);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (isSeparator(s[i])) {
            runs.back().marks += s[i];
        } else {
            runs.back().next = i;
            runs.emplace_back();
        }
    }
    runs.back().next = s.size();
    return runs;
}

bool holds(const std::string& marks, char c) {
    return marks.find(c) != std::string::npos;
}

Reason separatorReason(std::string_view answer, std::string_view expected) {
    const std::string typedFolded = folded(answer);
    const std::string expectedFolded = folded(expected);
    if (withoutSeparators(typedFolded) != withoutSeparators(expectedFolded)) {
        return std::nullopt;
    }
    const auto typedRuns = separatorRuns(answer);
    const auto expectedRuns = separatorRuns(expected);
    for (std::size_t k = 0; k < expectedRuns.size(); ++k) {
        const std::string& wanted = expectedRuns[k].marks;
        const std::string& typed = typedRuns[k].marks;
        if (wanted == typed) {
            continue;
        }
        if (k == 0 && wanted.empty()) {
            return holds(typed, ' ') ? "Espace en trop au début de la réponse."_w1252
                                     : "Signe en trop au début de la réponse."_w1252;
        }
        if (k + 1 == expectedRuns.size() && wanted.empty()) {
            return holds(typed, ' ') ? "Espace en trop à la fin de la réponse."_w1252
                                     : "Signe en trop à la fin de la réponse."_w1252;
        }
        // The expected text on both sides of the place that differs.
        const std::size_t at = expectedRuns[k].next;
        std::size_t begin = at - wanted.size();
        while (begin > 0 && !isSeparator(expected[begin - 1])) {
            --begin;
        }
        std::size_t end = at;
        while (end < expected.size() && !isSeparator(expected[end])) {
            ++end;
        }
        const std::string context = quoted(expected.substr(begin, end - begin)) + ".";
        if (holds(wanted, ',') && !holds(typed, ',')) {
            return "Deux locants se séparent par une virgule : "_w1252 + context;
        }
        if (holds(wanted, '\'') && !holds(typed, '\'')) {
            return "Il manque l'apostrophe : "_w1252 + context;
        }
        if (holds(wanted, '-') && !holds(typed, '-')) {
            return "Il manque un tiret : "_w1252 + context;
        }
        if (holds(wanted, ' ') && !holds(typed, ' ')) {
            return "Il manque une espace : "_w1252 + context;
        }
        if (holds(typed, ',') && !holds(wanted, ',')) {
            return "Virgule en trop : on écrit "_w1252 + context;
        }
        if (holds(typed, '-') && !holds(wanted, '-')) {
            return "Tiret en trop : on écrit "_w1252 + context;
        }
        if (holds(typed, ' ') && !holds(wanted, ' ')) {
            return "Espace en trop : on écrit "_w1252 + context;
        }
        return "Les signes entre les mots ne sont pas les bons : on écrit "_w1252 + context;
    }
    return std::nullopt;
}

// " d'" written out as " de ", so that an elision is the only thing left to compare.
std::string withoutElision(std::string_view foldedText) {
    std::string out;
    for (std::size_t i = 0; i < foldedText.size(); ++i) {
        if (foldedText.substr(i, 3) == " d'") {
            out += " de ";
            i += 2;
        } else {
            out += foldedText[i];
        }
    }
    return withoutSeparators(out);
}

Reason elisionReason(std::string_view answer, std::string_view expected) {
    if (withoutElision(folded(answer)) != withoutElision(folded(expected))) {
        return std::nullopt;
    }
    const auto elided = expected.find(" d'");
    if (elided != std::string_view::npos) {
        return "Devant une voyelle, « de » devient « d' » : "_w1252 +
               quoted("d'" + std::string(wordAt(expected, elided + 3))) + ".";
    }
    const auto full = expected.find(" de ");
    if (full != std::string_view::npos) {
        return "Devant une consonne, on écrit « de » en entier : "_w1252 +
               quoted(expected.substr(full + 1, wordAt(expected, full + 4).size() + 3)) + ".";
    }
    return std::nullopt;
}

// "benzoate éthyle", "chlorure benzoyle": the word that joins the two parts left out.
Reason linkReason(std::string_view answer, std::string_view expected) {
    const std::string wanted = folded(expected);
    for (const std::string_view link : {" de ", " d'"}) {
        const auto at = wanted.find(link);
        if (at == std::string::npos) {
            continue;
        }
        std::string without = wanted;
        without.replace(at, link.size(), " ");
        if (withoutSeparators(folded(answer)) == withoutSeparators(without)) {
            return "Il manque "_w1252 + quoted(expected.substr(at + 1, 2)) + " : on écrit "_w1252 +
                   quoted(expected) + ".";
        }
    }
    return std::nullopt;
}

// One "e" too many or too few, the commonest slip: "éthyl" for "éthyle", "propan-1,2,3-triol"
// for "propane-1,2,3-triol", "propan-2-ole".
Reason letterEReason(std::string_view answer, std::string_view expected) {
    const std::string typed = withoutElision(folded(answer));
    const std::string wanted = withoutElision(folded(expected));
    const bool missing = typed.size() + 1 == wanted.size();
    const bool extra = wanted.size() + 1 == typed.size();
    if (!missing && !extra) {
        return std::nullopt;
    }
    const std::string& longer = missing ? wanted : typed;
    const std::string& shorter = missing ? typed : wanted;
    std::size_t at = 0;
    while (at < shorter.size() && shorter[at] == longer[at]) {
        ++at;
    }
    if (longer[at] != 'e' || longer.compare(at + 1, std::string::npos, shorter, at) != 0) {
        return std::nullopt;
    }
    // The same place in the expected text, separators included.
    const std::string expectedFolded = folded(expected);
    std::size_t letters = 0;
    std::size_t place = 0;
    while (place < expectedFolded.size() && letters < at) {
        letters += isSeparator(expectedFolded[place]) ? 0 : 1;
        ++place;
    }
    while (place < expectedFolded.size() && isSeparator(expectedFolded[place])) {
        ++place;
    }
    if (missing) {
        return "Il manque un « e » : on écrit "_w1252 + quoted(wordAt(expected, place)) + ".";
    }
    return "Le « e » est en trop : on écrit "_w1252 +
           quoted(wordAt(expected, place > 0 ? place - 1 : 0)) + ".";
}

// Other correct names of the same molecule, each written as the form the bank's names
// use: a pupil who typed one of them is told so rather than sent to another molecule.
constexpr std::array<std::pair<const char*, const char*>, 60> kSameMolecule{{
    {"propan-2-one", "propanone"},
    {"prop-2-enal", "propenal"},
    {"prop-2-enoique", "propenoique"},
    {"prop-2-enoate", "propenoate"},
    {"prop-2-enoyle", "propenoyle"},
    {"prop-2-enamide", "propenamide"},
    {"butan-2-one", "butanone"},
    {"prop-1-ene", "propene"},
    {"propan-2-yle", "1-methylethyle"},
    {"isopropyle", "1-methylethyle"},
    {"2-methylpropan-2-yle", "1,1-dimethylethyle"},
    {"tert-butyle", "1,1-dimethylethyle"},
    {"butan-2-yle", "1-methylpropyle"},
    {"sec-butyle", "1-methylpropyle"},
    {"isobutyle", "2-methylpropyle"},
    {"acetone", "propanone"},
    {"acide acetique", "acide ethanoique"},
    {"acide formique", "acide methanoique"},
    {"formaldehyde", "methanal"},
    {"acetaldehyde", "ethanal"},
    {"toluene", "methylbenzene"},
    {"acetate de ", "ethanoate de "},
    {"formiate de ", "methanoate de "},
    {"anhydride acetique", "anhydride ethanoique"},
    {"chlorure de acetyle", "chlorure de ethanoyle"},
    {"acetamide", "ethanamide"},
    {"ethylene", "ethene"},
    {"glycerol", "propane-1,2,3-triol"},
    {"trimethylamine", "n,n-dimethylmethanamine"},
    {"triethylamine", "n,n-diethylethanamine"},
    {"dimethylamine", "n-methylmethanamine"},
    {"diethylamine", "n-ethylethanamine"},
    {"methylamine", "methanamine"},
    {"ethylamine", "ethanamine"},
    {"propylamine", "propan-1-amine"},
    {"butylamine", "butan-1-amine"},
    {"hexylamine", "hexan-1-amine"},
    {"cyclopentylamine", "cyclopentanamine"},
    {"cyclohexylamine", "cyclohexanamine"},
    {"formamide", "methanamide"},
    {"benzenecarboxylique", "benzoique"},
    {"benzenecarbaldehyde", "benzaldehyde"},
    {"benzenecarboxylate", "benzoate"},
    {"benzenecarbonyle", "benzoyle"},
    {"benzenecarboxamide", "benzamide"},
    {"acetophenone", "1-phenylethanone"},
    {"acide acrylique", "acide propenoique"},
    {"acrylate de ", "propenoate de "},
    {"acide methacrylique", "acide 2-methylpropenoique"},
    {"methacrylate de ", "2-methylpropenoate de "},
    {"acroleine", "propenal"},
    {"acide crotonique", "acide (e)-but-2-enoique"},
    {"crotonate de ", "(e)-but-2-enoate de "},
    {"crotonaldehyde", "(e)-but-2-enal"},
    {"alcool allylique", "prop-2-en-1-ol"},
    {"chloroforme", "trichloromethane"},
    {"chlorure de methylene", "dichloromethane"},
    {"trichloroethylene", "1,1,2-trichloroethene"},
    {"tetrachloroethylene", "tetrachloroethene"},
    {"tetrachlorure de carbone", "tetrachloromethane"},
}};

// A halide named by its alkyl group, once that group is in the form the table above
// gives: "bromure de tert-butyle" is "2-bromo-2-méthylpropane". Each group stands for a
// whole chain whose carbon 1 bears the halogen, so the substituted name is certain.
constexpr std::array<std::pair<const char*, const char*>, 4> kHalides{{
    {"chlorure de ", "chloro"},
    {"bromure de ", "bromo"},
    {"iodure de ", "iodo"},
    {"fluorure de ", "fluoro"},
}};

struct HalideAlkyl {
    const char* group;
    const char* before; // the substituted name is before + halogen prefix + after
    const char* after;
};

constexpr std::array<HalideAlkyl, 14> kHalideAlkyls{{
    {"cyclopentyle", "", "cyclopentane"},
    {"cyclohexyle", "", "cyclohexane"},
    {"vinyle", "", "ethene"},
    {"allyle", "3-", "prop-1-ene"},
    {"methyle", "", "methane"},
    {"ethyle", "", "ethane"},
    {"propyle", "1-", "propane"},
    {"butyle", "1-", "butane"},
    {"pentyle", "1-", "pentane"},
    {"hexyle", "1-", "hexane"},
    {"1-methylethyle", "2-", "propane"},
    {"1,1-dimethylethyle", "2-", "-2-methylpropane"},
    {"1-methylpropyle", "2-", "butane"},
    {"2-methylpropyle", "1-", "-2-methylpropane"},
}};

std::string substitutedHalide(const std::string& s) {
    for (const auto& [word, prefix] : kHalides) {
        if (!s.starts_with(word)) {
            continue;
        }
        for (const auto& alkyl : kHalideAlkyls) {
            if (s.substr(std::string_view(word).size()) == alkyl.group) {
                return std::string(alkyl.before) + prefix + alkyl.after;
            }
        }
    }
    return s;
}

// On a chain of two carbons the group of the suffix is on carbon 1: once a prefix with its
// locant stands on the chain, "2-chloroéthan-1-ol" (2013) and "2-chloroéthanol" (1993) are
// one name.
std::string withoutEthaneLocant(const std::string& s) {
    for (const std::string_view ending : {"ethan-1-ol", "ethan-1-one", "ethan-1-amine"}) {
        const std::string_view prefixes = std::string_view(s).substr(0, s.size() - ending.size());
        if (endsWith(s, ending) && !prefixes.empty() && isLetter(prefixes.back()) &&
            std::any_of(prefixes.begin(), prefixes.end(), isDigit)) {
            return s.substr(0, s.size() - ending.size()) + "ethan" +
                   std::string(ending.substr(ending.rfind('-') + 1));
        }
    }
    return s;
}

// Every hydrogen of an ethene or an ethane replaced by one halogen: the locants may be
// written or left out, nothing being ambiguous.
std::string withoutFullLocants(const std::string& s) {
    for (const char* halogen : {"chloro", "bromo", "iodo", "fluoro"}) {
        for (const auto& [locants, parent] :
             {std::pair{"1,1,2,2-tetra", "ethene"}, std::pair{"1,1,1,2,2,2-hexa", "ethane"}}) {
            const std::string_view full = locants;
            if (s == std::string(full) + halogen + parent) {
                return s.substr(full.find('-') + 1);
            }
        }
    }
    return s;
}

std::string sameMoleculeForm(std::string_view typed) {
    std::string s;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed.substr(i, 3) == " d'") {
            s += " de ";
            i += 2;
        } else {
            s += typed[i];
        }
    }
    // "(2E)-" and "(E)-" name the same configuration when 2 is the double bond's locant.
    const std::size_t open = s.starts_with("acide (") ? 6 : 0;
    if (s.size() > open && s[open] == '(') {
        const auto close = s.find(')', open);
        if (close != std::string::npos) {
            const std::string inside = s.substr(open + 1, close - open - 1);
            std::string letters;
            std::string digits;
            for (char c : inside) {
                (isDigit(c) ? digits : letters) += c;
            }
            if (!digits.empty() && s.find("-" + digits + "-en", close) != std::string::npos) {
                s = s.substr(0, open + 1) + letters + s.substr(close);
            }
        }
    }
    for (const auto& [other, usual] : kSameMolecule) {
        const std::string_view from = other;
        const auto at = s.find(from);
        // A substituent prefix may stand before the word: "N,N-diméthylformamide".
        const bool wordStart =
            at != std::string::npos &&
            (at == 0 || !isLetter(s[at - 1]) || std::string_view(s).substr(0, at).ends_with("yl"));
        const bool wordEnd =
            at != std::string::npos &&
            (at + from.size() == s.size() || !isLetter(s[at + from.size()]) || from.back() == ' ');
        if (wordStart && wordEnd) {
            s.replace(at, from.size(), usual);
        }
    }
    return withoutFullLocants(substitutedHalide(withoutEthaneLocant(s)));
}

Reason sameMoleculeReason(std::string_view answer, std::string_view expected) {
    if (sameMoleculeForm(folded(answer)) != sameMoleculeForm(folded(expected))) {
        return std::nullopt;
    }
    return "C'est aussi un nom correct, mais ici on attend "_w1252 + quoted(expected) + ".";
}

struct Family {
    const char* key;
    const char* noun;
    const char* ending;
};

constexpr std::array<Family, 13> kFamilies{{
    {"ol", "un alcool", "-ol"},
    {"al", "un aldéhyde", "-al"},
    {"one", "une cétone", "-one"},
    {"oique", "un acide carboxylique", "acide …-oïque"},
    {"oate", "un ester", "…-oate de …-yle"},
    {"amide", "un amide", "-amide"},
    {"amine", "une amine", "-amine"},
    {"oyle", "un chlorure d'acyle", "chlorure de …-oyle"},
    {"anhydride", "un anhydride d'acide", "anhydride …-oïque"},
    {"ane", "un alcane", "-ane"},
    {"ene", "un alcène", "-ène"},
    {"yne", "un alcyne", "-yne"},
    {"benzene", "un dérivé du benzène", "benzène"},
}};

const Family* familyOf(std::string_view key) {
    for (const auto& family : kFamilies) {
        if (key == family.key) {
            return &family;
        }
    }
    return nullptr;
}

std::string w1252(std::string_view utf8) {
    return utf8ToWindows1252(utf8).bytes;
}

std::string familyText(const Family& family) {
    return w1252(family.noun) + " (" + quoted(w1252(family.ending)) + ")";
}

std::size_t locantCount(const std::vector<std::string>& groups) {
    std::size_t count = 0;
    for (const auto& group : groups) {
        count += static_cast<std::size_t>(std::count(group.begin(), group.end(), ',')) + 1;
    }
    return count;
}

std::string listed(const std::vector<std::string>& groups) {
    std::string out;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) {
            out += i + 1 == groups.size() ? " et " : ", ";
        }
        out += groups[i];
    }
    return out;
}

// A ring with a single group, as a suffix or as a prefix: "cyclohexanol",
// "méthylcyclopentane", "méthylbenzène". Its one group needs no locant.
bool oneGroupOnARing(const ReadName& name) {
    const bool cyclic = name.ring || (name.root != nullptr && name.root->carbons == 0);
    if (!cyclic || !name.prefixesRead) {
        return false;
    }
    const bool hydrocarbon =
        name.family == "ane" || name.family == "ene" || name.family == "benzene";
    const auto counts = substituentCounts(name);
    const int prefixes = counts.empty() ? 0 : counts.begin()->second;
    return counts.size() <= 1 && prefixes + (hydrocarbon ? 0 : 1) == 1;
}

Reason locantReason(const ReadName& typed, std::string_view answer, const ReadName& expected,
                    std::string_view name) {
    if (withoutLocants(typed) != withoutLocants(expected)) {
        return std::nullopt;
    }
    const auto wanted = locantGroups(expected, name);
    const auto given = locantGroups(typed, answer);
    if (wanted == given) {
        return withoutSeparators(typed.text) == withoutSeparators(expected.text)
                   ? std::nullopt
                   : Reason("Les locants sont bons mais mal placés : on écrit "_w1252 +
                            quoted(name) + ".");
    }
    if (wanted.empty()) {
        return oneGroupOnARing(expected)
                   ? "Un cycle qui ne porte qu'un groupe ne prend pas de locant."_w1252
                   : "Ce nom ne prend pas de locant."_w1252;
    }
    const auto within = [](const std::vector<std::string>& part,
                           const std::vector<std::string>& whole) {
        std::size_t k = 0;
        for (const auto& group : whole) {
            k += k < part.size() && part[k] == group ? 1 : 0;
        }
        return k == part.size() && part.size() < whole.size();
    };
    // "N-diméthyl" for "N,N-diméthyl": one locant of a group left out.
    const auto each = [](const std::vector<std::string>& groups) {
        std::vector<std::string> locants;
        for (const auto& group : groups) {
            std::size_t from = 0;
            for (auto comma = group.find(','); from <= group.size();
                 comma = group.find(',', from)) {
                locants.push_back(lowered(group.substr(from, comma - from)));
                from = comma == std::string::npos ? group.size() + 1 : comma + 1;
            }
        }
        return locants;
    };
    if (!given.empty() && (within(given, wanted) || within(each(given), each(wanted)))) {
        return "Il manque un locant : on attend "_w1252 + listed(wanted) + ".";
    }
    if (within(wanted, given)) {
        return "Locant en trop : on attend seulement "_w1252 + listed(wanted) + ".";
    }
    const bool one = locantCount(wanted) == 1;
    if (given.empty()) {
        return (one ? "Il manque le locant : on attend "_w1252
                    : "Il manque les locants : on attend "_w1252) +
               listed(wanted) + ".";
    }
    return (one ? "Le locant attendu est "_w1252 : "Les locants attendus sont "_w1252) +
           listed(wanted) + ", pas " + listed(given) + ".";
}

std::string stereoLetters(std::string_view stereo) {
    std::string letters;
    std::copy_if(stereo.begin(), stereo.end(), std::back_inserter(letters),
                 [](char c) { return c == 'e' || c == 'z'; });
    return letters;
}

std::string upper(std::string letters) {
    for (char& c : letters) {
        c = static_cast<char>(c - 0x20);
    }
    return letters;
}

// The name as a chain of letters and digits, its (E)/(Z) left out.
std::string bareOfStereo(const ReadName& name) {
    return withoutSeparators(withoutStereo(name));
}

Reason stereoReason(const ReadName& typed, const ReadName& expected, std::string_view name) {
    const std::string written(
        name.substr(expected.stereoBegin, expected.stereoEnd - expected.stereoBegin));
    // "E-but-2-ène": the letter typed where the parentheses belong.
    const std::size_t letterAt = typed.acidWord ? typed.mainBegin : 0;
    const std::string_view text = typed.text;
    if (!expected.stereo.empty() && typed.stereo.empty() && text.size() > letterAt + 2 &&
        (text[letterAt] == 'e' || text[letterAt] == 'z') && isSeparator(text[letterAt + 1])) {
        std::string rest(text);
        rest.erase(letterAt, 2);
        if (withoutSeparators(rest) == bareOfStereo(expected)) {
            return "La configuration s'écrit entre parenthèses : "_w1252 + quoted(written) + ".";
        }
    }
    // "trans-but-2-ène": the descriptors of the lycée are (E) and (Z).
    for (const std::string_view old : {"cis", "trans"}) {
        const std::string_view rest = text.substr(letterAt);
        if (!expected.stereo.empty() && typed.stereo.empty() && rest.starts_with(old) &&
            rest.size() > old.size() && isSeparator(rest[old.size()])) {
            std::string without(text);
            without.erase(letterAt, old.size() + 1);
            if (withoutSeparators(without) == bareOfStereo(expected)) {
                return "La configuration se note (E) ou (Z), pas "_w1252 + quoted(old) + " : ici " +
                       quoted(written) + ".";
            }
        }
    }
    if (bareOfStereo(typed) != bareOfStereo(expected)) {
        return std::nullopt;
    }
    if (typed.stereo == expected.stereo) {
        if (typed.stereo.empty() || typed.stereoBegin == expected.stereoBegin) {
            return std::nullopt;
        }
        return "La configuration s'écrit devant le nom de la chaîne : "_w1252 + quoted(name) + ".";
    }
    if (expected.stereo.empty()) {
        return "Cette molécule n'a pas de configuration (E) ou (Z) à donner."_w1252;
    }
    if (typed.stereo.empty()) {
        return "Il manque la configuration de la double liaison : "_w1252 + quoted(written) + ".";
    }
    const std::string wanted = stereoLetters(expected.stereo);
    const std::string given = stereoLetters(typed.stereo);
    if (wanted != given) {
        std::string swapped = given;
        for (char& c : swapped) {
            c = c == 'e' ? 'z' : 'e';
        }
        return (swapped == wanted ? "Configuration inversée : c'est ("_w1252
                                  : "Configuration inexacte : c'est ("_w1252) +
               upper(wanted) + "), pas (" + upper(given) + ").";
    }
    return "La configuration s'écrit ici "_w1252 + quoted(written) + ".";
}

Reason anhydrideReason(const ReadName& typed, const ReadName& expected, std::string_view name) {
    if (typed.family != "anhydride" || expected.family != "anhydride") {
        return std::nullopt;
    }
    const auto words = [](std::string_view text) {
        const auto space = text.find(' ');
        return space == std::string_view::npos ? std::pair<std::string, std::string>{}
                                               : std::pair{std::string(text.substr(0, space)),
                                                           std::string(text.substr(space + 1))};
    };
    const std::string_view typedAcids = std::string_view(typed.text).substr(typed.mainBegin);
    const std::string_view expectedAcids =
        std::string_view(expected.text).substr(expected.mainBegin);
    const auto [first, second] = words(typedAcids);
    const auto [wantedFirst, wantedSecond] = words(expectedAcids);
    if (first.empty() || wantedFirst.empty() || first != wantedSecond || second != wantedFirst) {
        return std::nullopt;
    }
    const std::string shown(name.substr(expected.mainBegin));
    const auto space = shown.find(' ');
    return "Les deux acides se citent par ordre alphabétique : "_w1252 +
           quoted(shown.substr(0, space)) + " avant " + quoted(shown.substr(space + 1)) + ".";
}

// Letters and digits only, what parentheses hold left out: "(E)-" moves with its word.
std::string lettersOutsideParentheses(std::string_view s) {
    std::string out;
    int depth = 0;
    for (char c : s) {
        depth += c == '(' ? 1 : 0;
        if (depth == 0 && !isSeparator(c)) {
            out += c;
        }
        depth -= c == ')' && depth > 0 ? 1 : 0;
    }
    return out;
}

// "éthyl benzoate", "benzoyle chlorure": the two parts of the name in English order.
Reason wordOrderReason(const ReadName& typed, const ReadName& expected, std::string_view name) {
    const std::string_view s = expected.text;
    for (const std::string_view link : {" de ", " d'"}) {
        const auto at = s.find(link);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string first = lettersOutsideParentheses(s.substr(0, at));
        const std::string second = lettersOutsideParentheses(s.substr(at + link.size()));
        const std::string given = lettersOutsideParentheses(typed.text);
        const bool englishGroup =
            endsWith(second, "e") && given == second.substr(0, second.size() - 1) + first;
        if (given != second + first && !englishGroup) {
            return std::nullopt;
        }
        return (expected.family == "oate" ? "En français, l'acide se nomme en premier : "_w1252
                                          : "Les deux mots sont inversés : on écrit "_w1252) +
               quoted(name) + ".";
    }
    return std::nullopt;
}

// The ring of a benzoate and that of a phenyl ester are one and the same stem.
std::string esterStem(const std::string& stem) {
    return stem == "phen" ? "benz" : stem;
}

Reason esterReason(const ReadName& typed, const ReadName& expected, std::string_view name) {
    if (typed.family != "oate" || expected.family != "oate" ||
        esterStem(typed.acidStem) != esterStem(expected.alkylStem) ||
        esterStem(typed.alkylStem) != esterStem(expected.acidStem) ||
        esterStem(typed.acidStem) == esterStem(typed.alkylStem)) {
        return std::nullopt;
    }
    const std::string acid(name.substr(expected.body, expected.mainEnd - expected.body));
    const std::size_t alkyl = name.find(' ', expected.mainEnd + 1);
    const std::string alcohol(alkyl == std::string_view::npos ? name.substr(expected.mainEnd + 3)
                                                              : name.substr(alkyl + 1));
    return "Les deux parties de l'ester sont inversées : l'acide donne "_w1252 + quoted(acid) +
           ", l'alcool " + quoted(alcohol.starts_with("d'") ? alcohol.substr(2) : alcohol) + ".";
}

Reason ringReason(const ReadName& typed, const ReadName& expected, std::string_view name) {
    if (typed.root == nullptr || expected.root == nullptr) {
        return std::nullopt;
    }
    // "cyclopentylméthane", "acide phénylméthanoïque": the ring taken for a substituent.
    if (expected.ring || expected.root->carbons == 0) {
        const std::string asPrefix =
            expected.ring ? std::string("cyclo") + expected.root->text + "yl" : "phenyl";
        for (const auto& prefix : typed.prefixes) {
            if (prefix.name == asPrefix) {
                return "Le cycle est la chaîne principale : on écrit "_w1252 + quoted(name) + ".";
            }
        }
    }
    if (typed.root == expected.root && typed.ring != expected.ring) {
        std::string given = withoutLocants(typed);
        std::string wanted = withoutLocants(expected);
        std::string& ringed = expected.ring ? wanted : given;
        const auto cyclo = ringed.find("cyclo");
        if (cyclo != std::string::npos) {
            ringed.erase(cyclo, 5);
        }
        if (given != wanted) {
            return std::nullopt;
        }
        if (!expected.ring) {
            return "Pas de cycle ici : la chaîne principale est ouverte, sans « cyclo »."_w1252;
        }
        return "Il manque « cyclo » : les "_w1252 + std::to_string(expected.root->carbons) +
               " carbones de la chaîne principale forment un cycle."_w1252;
    }
    if (typed.ring && expected.ring && typed.root == expected.root &&
        typed.family == expected.family && expected.carbonOutside && !typed.carbonOutside) {
        return "Le carbone du groupe n'est pas dans le cycle : on écrit "_w1252 + quoted(name) +
               ".";
    }
    return std::nullopt;
}

std::string shownName(const std::string& folded) {
    const char* shown = shownSubstituent(folded);
    return shown != nullptr ? w1252(shown) : folded;
}

Reason prefixReason(const ReadName& typed, const ReadName& expected, std::string_view name) {
    if (!typed.prefixesRead || !expected.prefixesRead || typed.root != expected.root ||
        typed.family != expected.family ||
        substituentCounts(typed) != substituentCounts(expected)) {
        return std::nullopt;
    }
    const auto expectedItem = [&](const std::string& substituent, bool withLocants) {
        for (const auto& prefix : expected.prefixes) {
            if (prefix.name == substituent) {
                const std::size_t from = withLocants ? prefix.begin : prefix.multiplierBegin;
                return quoted(name.substr(from, prefix.end - from));
            }
        }
        return quoted(substituent);
    };
    std::map<std::string, int> seen;
    for (const auto& prefix : typed.prefixes) {
        if (++seen[prefix.name] == 2) {
            return "Les groupes identiques se regroupent : on écrit "_w1252 +
                   expectedItem(prefix.name, true) + ".";
        }
    }
    for (const auto& prefix : typed.prefixes) {
        if (prefix.multiplier == 1 && substituentCounts(expected)[prefix.name] > 1) {
            return "Il manque le préfixe multiplicatif : on écrit "_w1252 +
                   expectedItem(prefix.name, false) + ".";
        }
    }
    for (std::size_t i = 1; i < typed.prefixes.size(); ++i) {
        const std::string& before = typed.prefixes[i - 1].name;
        const std::string& after = typed.prefixes[i].name;
        const auto key = [](const std::string& s) {
            std::string k;
            std::copy_if(s.begin(), s.end(), std::back_inserter(k), isLetter);
            return k;
        };
        if (key(after) < key(before)) {
            return "Les préfixes se citent par ordre alphabétique : "_w1252 +
                   quoted(shownName(after)) + " avant " + quoted(shownName(before)) + ".";
        }
    }
    return std::nullopt;
}

// "chlorométhane" for "dichlorométhane", "2-méthylbutane" for "2,3-diméthylbutane": the
// same groups on the same chain, one of them counted wrong.
Reason countReason(const ReadName& typed, const ReadName& expected, std::string_view name) {
    if (!typed.prefixesRead || !expected.prefixesRead || typed.root != expected.root ||
        typed.ring != expected.ring || typed.family != expected.family) {
        return std::nullopt;
    }
    const auto given = substituentCounts(typed);
    const auto wanted = substituentCounts(expected);
    if (given.size() != wanted.size() || given == wanted) {
        return std::nullopt;
    }
    for (const auto& [substituent, count] : wanted) {
        const auto typedCount = given.find(substituent);
        if (typedCount == given.end()) {
            return std::nullopt;
        }
    }
    for (const auto& prefix : expected.prefixes) {
        const int count = wanted.at(prefix.name);
        const int typedCount = given.at(prefix.name);
        if (count == typedCount) {
            continue;
        }
        const std::string group = quoted(shownName(prefix.name));
        return (count == 1
                    ? "La molécule porte un seul groupe "_w1252 + group
                    : "La molécule porte "_w1252 + std::to_string(count) + " groupes " + group) +
               ", pas " + std::to_string(typedCount) + " : on écrit "_w1252 +
               quoted(name.substr(prefix.begin, prefix.end - prefix.begin)) + ".";
    }
    return std::nullopt;
}

// Multipliers left out of a name without its locants, for an ending such as "diol".
std::string withoutMultipliers(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool starts = i == 0 || !isLetter(s[i - 1]) || endsWith(s.substr(0, i), "an") ||
                            endsWith(s.substr(0, i), "ane") || endsWith(s.substr(0, i), "yl");
        const std::size_t length = starts ? multiplierAt(s, i) : 0;
        if (length > 0) {
            i += length - 1;
        } else {
            out += s[i];
        }
    }
    return out;
}

Reason endingMultiplierReason(const ReadName& typed, const ReadName& expected,
                              std::string_view name) {
    const std::string given = withoutLocants(typed);
    const std::string wanted = withoutLocants(expected);
    if (given == wanted || withoutMultipliers(given) != withoutMultipliers(wanted)) {
        return std::nullopt;
    }
    const std::string_view s = expected.text;
    for (std::size_t i = expected.body + 1; i < s.size(); ++i) {
        const bool starts = !isLetter(s[i - 1]) || endsWith(s.substr(0, i), "an") ||
                            endsWith(s.substr(0, i), "ane") || endsWith(s.substr(0, i), "yl");
        if (starts && multiplierAt(s, i) > 0) {
            return "Il manque le préfixe multiplicatif : on écrit "_w1252 +
                   quoted(wordAt(name, i)) + ".";
        }
    }
    return std::nullopt;
}

Reason familyReason(const ReadName& typed, const ReadName& expected) {
    if (expected.family == "oique" && !typed.acidWord &&
        (endsWith(typed.text, "oique") || endsWith(typed.text, "carboxylique"))) {
        return "Il manque le mot « acide » devant le nom."_w1252;
    }
    if (typed.family == expected.family) {
        return std::nullopt;
    }
    // A halide named by a group this reading does not know has no ending to blame.
    for (const auto& halide : kHalides) {
        if (typed.text.starts_with(halide.first)) {
            return std::nullopt;
        }
    }
    const Family* wanted = familyOf(expected.family);
    if (wanted == nullptr) {
        return std::nullopt;
    }
    const Family* given = familyOf(typed.family);
    if (given == nullptr) {
        return "Mauvaise terminaison : c'est "_w1252 + familyText(*wanted) + ".";
    }
    return "Mauvaise terminaison : c'est "_w1252 + familyText(*wanted) + ", pas " +
           familyText(*given) + ".";
}

Reason chainReason(const ReadName& typed, const ReadName& expected) {
    if (typed.root == nullptr || expected.root == nullptr || typed.root == expected.root ||
        typed.root->carbons == 0 || expected.root->carbons == 0 || typed.ring != expected.ring) {
        return std::nullopt;
    }
    // A chain counted wrong keeps its substituents; a chain chosen wrong moves carbons
    // into them. Any other change of the chain makes another molecule, better said so.
    const auto typedCounts = substituentCounts(typed);
    const bool miscounted = typedCounts == substituentCounts(expected);
    const bool misplaced = !typedCounts.empty() && carbonCount(typed) == carbonCount(expected);
    if (!miscounted && !misplaced) {
        return std::nullopt;
    }
    const std::string cyclo = expected.ring ? "cyclo" : "";
    const auto shown = [&cyclo](const Root& root) {
        return " (" + quoted(cyclo + w1252(root.shown)) + ")";
    };
    return (expected.ring ? "Le cycle a "_w1252 : "La chaîne principale a "_w1252) +
           std::to_string(expected.root->carbons) +
           (expected.root->carbons > 1 ? " carbones" : " carbone") + shown(*expected.root) +
           ", pas " + std::to_string(typed.root->carbons) + shown(*typed.root) + ".";
}

// The reason against one correct name, with its rank: the lower, the closer the answer.
std::pair<int, std::string> reasonAgainst(std::string_view answer, std::string_view name) {
    int rank = 0;
    const auto attempt = [&rank](Reason reason) {
        ++rank;
        return reason;
    };
    if (auto r = attempt(caseReason(answer, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(accentReason(answer, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(separatorReason(answer, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(elisionReason(answer, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(linkReason(answer, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(letterEReason(answer, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(sameMoleculeReason(answer, name))) {
        return {rank, *r};
    }
    // An answer whose chain or ending cannot be read ("bromure de propyle", "acide
    // acétique") is read in the form the bank's names use, so that what differs is said in
    // the bank's words. Other answers are read as typed, locants and all.
    const ReadName asTyped = readName(answer);
    const bool readable = asTyped.root != nullptr && !asTyped.family.empty();
    const std::string reread = readable ? std::string(answer) : sameMoleculeForm(folded(answer));
    const ReadName typed = readable ? asTyped : readName(reread);
    const ReadName expected = readName(name);
    if (auto r = attempt(stereoReason(typed, expected, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(locantReason(typed, reread, expected, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(wordOrderReason(typed, expected, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(esterReason(typed, expected, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(anhydrideReason(typed, expected, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(ringReason(typed, expected, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(prefixReason(typed, expected, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(countReason(typed, expected, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(endingMultiplierReason(typed, expected, name))) {
        return {rank, *r};
    }
    if (auto r = attempt(familyReason(typed, expected))) {
        return {rank, *r};
    }
    if (auto r = attempt(chainReason(typed, expected))) {
        return {rank, *r};
    }
    return {rank + 1, "Ce nom désigne une autre molécule."_w1252};
}

// Between two names equally close by their reasons, the one fewer keystrokes away.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string acceptedFormSentence(std::string_view answer) {
    return "Bonne réponse : "_w1252 + quoted(answer) + " est aussi un nom correct.";
}

std::string wrongAnswerReason(const std::optional<std::string>& answer, std::string_view expected,
                              const std::vector<std::string>& otherForms) {
    if (!answer) {
        return "Ta réponse contient un caractère qui n'a pas sa place dans un nom."_w1252;
    }
    if (answer->empty()) {
        return "Tu n'as rien écrit."_w1252;
    }
    auto best = reasonAgainst(*answer, expected);
    std::size_t bestDistance = editDistance(*answer, expected);
    for (const auto& form : otherForms) {
        auto other = reasonAgainst(*answer, form);
        const std::size_t distance = editDistance(*answer, form);
        if (other.first < best.first || (other.first == best.first && distance < bestDistance)) {
            best = std::move(other);
            bestDistance = distance;
        }
    }
    return best.second;
}

} // namespace velinor
