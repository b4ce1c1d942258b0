#include "core/answer/typed_name.h"

#include <algorithm>
#include <array>

namespace velinor::typed_name {

namespace {

unsigned char byteOf(char c) {
    return static_cast<unsigned char>(c);
}

} // namespace

char lowerByte(char c) {
    const unsigned char b = byteOf(c);
    if (b >= 'A' && b <= 'Z') {
        return static_cast<char>(b + 0x20);
    }
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) {
        return static_cast<char>(b + 0x20);
    }
    return c;
}

// The Windows-1252 letter without its accent, in lower case: one byte for one byte, so
// that a position in a folded text is the same position in the text as typed.
char plainByte(char c) {
    const unsigned char b = byteOf(lowerByte(c));
    if (b >= 0xE0 && b <= 0xE5) {
        return 'a';
    }
    if (b == 0xE7) {
        return 'c';
    }
    if (b >= 0xE8 && b <= 0xEB) {
        return 'e';
    }
    if (b >= 0xEC && b <= 0xEF) {
        return 'i';
    }
    if (b == 0xF1) {
        return 'n';
    }
    if (b >= 0xF2 && b <= 0xF6) {
        return 'o';
    }
    if (b >= 0xF9 && b <= 0xFC) {
        return 'u';
    }
    if (b == 0xFD || b == 0xFF) {
        return 'y';
    }
    return static_cast<char>(b);
}

bool isUpper(char c) {
    return lowerByte(c) != c;
}

bool isAccented(char c) {
    return plainByte(c) != lowerByte(c);
}

bool isSeparator(char c) {
    return c == ' ' || c == '-' || c == ',' || c == '\'';
}

bool isLetter(char c) {
    const char p = plainByte(c);
    return p >= 'a' && p <= 'z';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), lowerByte);
    return out;
}

std::string folded(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), plainByte);
    return out;
}

std::string withoutSeparators(std::string_view s) {
    std::string out;
    std::copy_if(s.begin(), s.end(), std::back_inserter(out),
                 [](char c) { return !isSeparator(c); });
    return out;
}

namespace {

// Longest first where one begins another.
constexpr std::array<Root, 13> kRoots{{
    {"undec", 11, "undéc-"},
    {"dodec", 12, "dodéc-"},
    {"meth", 1, "méth-"},
    {"eth", 2, "éth-"},
    {"prop", 3, "prop-"},
    {"but", 4, "but-"},
    {"pent", 5, "pent-"},
    {"hept", 7, "hept-"},
    {"hex", 6, "hex-"},
    {"oct", 8, "oct-"},
    {"non", 9, "non-"},
    {"dec", 10, "déc-"},
    {"benz", 0, "benz-"},
}};

} // namespace

namespace {

struct Substituent {
    const char* text;
    const char* shown;
    int carbons;
};

} // namespace

namespace {

constexpr std::array<Substituent, 22> kSubstituents{{
    {"tert-butyl", "tert-butyl", 4},
    {"sec-butyl", "sec-butyl", 4},
    {"cyclopentyl", "cyclopentyl", 5},
    {"cyclohexyl", "cyclohexyl", 6},
    {"isopropyl", "isopropyl", 3},
    {"isobutyl", "isobutyl", 4},
    {"methyl", "méthyl", 1},
    {"ethyl", "éthyl", 2},
    {"propyl", "propyl", 3},
    {"butyl", "butyl", 4},
    {"pentyl", "pentyl", 5},
    {"hexyl", "hexyl", 6},
    {"heptyl", "heptyl", 7},
    {"octyl", "octyl", 8},
    {"phenyl", "phényl", 6},
    {"chloro", "chloro", 0},
    {"bromo", "bromo", 0},
    {"iodo", "iodo", 0},
    {"fluoro", "fluoro", 0},
    {"hydroxy", "hydroxy", 0},
    {"amino", "amino", 0},
    {"nitro", "nitro", 0},
}};

} // namespace

namespace {

struct Multiplier {
    const char* text;
    int count;
};

} // namespace

namespace {

constexpr std::array<Multiplier, 3> kMultipliers{{{"tetra", 4}, {"tri", 3}, {"di", 2}}};

} // namespace

namespace {

// The endings a multiplier may stand before, beside the substituents.
constexpr std::array<const char*, 9> kMultipliedEndings{
    {"ol", "one", "al", "ene", "yne", "amine", "amide", "oique", "oate"}};

} // namespace

bool startsWith(std::string_view s, std::size_t at, std::string_view word) {
    return s.substr(at, word.size()) == word;
}

namespace {

std::size_t substituentAt(std::string_view s, std::size_t at) {
    std::size_t best = 0;
    for (const auto& substituent : kSubstituents) {
        const std::string_view text = substituent.text;
        if (startsWith(s, at, text) && text.size() > best) {
            best = text.size();
        }
    }
    if (best == 0 && at < s.size() && s[at] == '(') {
        const auto close = s.find(')', at);
        if (close != std::string_view::npos) {
            best = close + 1 - at;
        }
    }
    return best;
}

} // namespace

const char* shownSubstituent(std::string_view text) {
    for (const auto& substituent : kSubstituents) {
        if (text == substituent.text) {
            return substituent.shown;
        }
    }
    return nullptr;
}

// A multiplier at `at` that begins a substituent or an ending: its length, or 0.
std::size_t multiplierAt(std::string_view s, std::size_t at, int* count) {
    for (const auto& multiplier : kMultipliers) {
        const std::string_view text = multiplier.text;
        if (!startsWith(s, at, text)) {
            continue;
        }
        const std::size_t after = at + text.size();
        bool begins = substituentAt(s, after) > 0;
        for (const char* ending : kMultipliedEndings) {
            begins = begins || startsWith(s, after, ending);
        }
        if (begins) {
            if (count != nullptr) {
                *count = multiplier.count;
            }
            return text.size();
        }
    }
    return 0;
}

// A group of locants at `at` ("2", "2,3", "n,n", "n,2"), ended by a hyphen: its length
// with that hyphen, or 0.
std::size_t locantsAt(std::string_view s, std::size_t at, int* count) {
    std::size_t i = at;
    int locants = 0;
    while (i < s.size()) {
        const std::size_t start = i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
        }
        if (i == start && i < s.size() && s[i] == 'n') {
            ++i;
        }
        if (i == start) {
            return 0;
        }
        ++locants;
        if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
        }
        break;
    }
    if (i >= s.size() || s[i] != '-') {
        return 0;
    }
    if (count != nullptr) {
        *count = locants;
    }
    return i + 1 - at;
}

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

namespace {

bool rootBoundary(std::string_view main, std::size_t at) {
    if (at == 0 || !isLetter(main[at - 1])) {
        return true;
    }
    const std::string_view before = main.substr(0, at);
    return endsWith(before, "yl") || endsWith(before, "o") || endsWith(before, "di") ||
           endsWith(before, "tri") || endsWith(before, "tetra");
}

} // namespace

namespace {

void findRoot(ReadName& name) {
    const std::string_view main =
        std::string_view(name.text).substr(name.mainBegin, name.mainEnd - name.mainBegin);
    for (std::size_t i = 0; i < main.size(); ++i) {
        for (const auto& root : kRoots) {
            const std::string_view text = root.text;
            if (startsWith(main, i, text) && rootBoundary(main, i) &&
                !startsWith(main, i + text.size(), "yl")) {
                name.root = &root;
                name.rootAt = name.mainBegin + i;
                name.ring = endsWith(main.substr(0, i), "cyclo");
                break;
            }
        }
    }
}

} // namespace

namespace {

void readPrefixes(ReadName& name) {
    const std::string_view s = name.text;
    std::size_t i = name.mainBegin;
    const std::size_t end = name.root == nullptr ? name.mainEnd
                            : name.ring          ? name.rootAt - 5
                                                 : name.rootAt;
    while (i < end) {
        if (s[i] == '-') {
            ++i;
            continue;
        }
        Prefix prefix;
        prefix.begin = i;
        i += locantsAt(s, i, &prefix.locants);
        prefix.multiplierBegin = i;
        i += multiplierAt(s, i, &prefix.multiplier);
        prefix.nameBegin = i;
        const std::size_t length = substituentAt(s, i);
        if (length == 0) {
            return;
        }
        prefix.name = std::string(s.substr(i, length));
        i += length;
        prefix.end = i;
        name.prefixes.push_back(prefix);
    }
    name.prefixesRead = true;
}

} // namespace

namespace {

std::string stemBefore(std::string_view part, std::string_view ending) {
    std::string stem = withoutSeparators(part);
    if (endsWith(stem, ending)) {
        stem.resize(stem.size() - ending.size());
    }
    if (endsWith(stem, "an")) {
        stem.resize(stem.size() - 2);
    }
    return stem;
}

} // namespace

namespace {

// An (E)/(Z) in parentheses at `at`: the position after it and its hyphen, or `at`.
std::size_t stereoAt(ReadName& name, std::size_t at) {
    const std::string_view s = name.text;
    if (at >= s.size() || s[at] != '(') {
        return at;
    }
    const auto close = s.find(')', at);
    if (close == std::string_view::npos) {
        return at;
    }
    name.stereo = std::string(s.substr(at + 1, close - at - 1));
    name.stereoBegin = at;
    name.stereoEnd = close + 1 < s.size() && s[close + 1] == '-' ? close + 2 : close + 1;
    return name.stereoEnd;
}

// The suffixes of a ring that name the group's carbon outside the ring, where "-oïque",
// "-al" ... would count it in the chain.
constexpr std::array<std::string_view, 5> kRingSuffixes{
    {"carboxylique", "carbaldehyde", "carboxylate", "carbonyle", "carboxamide"}};

} // namespace

ReadName readName(std::string_view typed) {
    ReadName name;
    name.text = folded(typed);
    const std::string_view s = name.text;
    name.body = stereoAt(name, 0);
    const std::string_view body = s.substr(name.body);
    name.mainBegin = name.body;
    name.mainEnd = s.size();
    // An ester's first word ends in "-ate" ("-oate", "-carboxylate") before "de" or "d'".
    const auto link = body.find("ate d");
    const std::size_t acidEnd = link == std::string_view::npos ? link : link + 3;
    const std::string_view firstWord = body.substr(0, std::min(acidEnd, body.size()));
    for (const auto& suffix : kRingSuffixes) {
        name.carbonOutside =
            name.carbonOutside || endsWith(body, suffix) || endsWith(firstWord, suffix);
    }
    if (body.starts_with("acide ")) {
        name.acidWord = true;
        name.mainBegin = stereoAt(name, name.mainBegin + 6);
        name.family = endsWith(body, "oique") || endsWith(body, "carboxylique") ? "oique" : "";
    } else if (body.starts_with("anhydride ")) {
        name.family = "anhydride";
        name.mainBegin += 10;
    } else if (body.starts_with("chlorure d")) {
        name.family = endsWith(body, "oyle") || endsWith(body, "carbonyle") ? "oyle" : "";
        name.mainBegin += body.starts_with("chlorure d'") ? 11 : 12;
    } else if (acidEnd != std::string_view::npos) {
        name.family = "oate";
        name.mainEnd = name.body + acidEnd;
        const bool elided = acidEnd + 2 < body.size() && body[acidEnd + 2] == '\'';
        const std::size_t alkyl = name.mainEnd + (elided ? 3 : 4);
        name.acidStem = stemBefore(s.substr(name.mainBegin, name.mainEnd - name.mainBegin), "oate");
        name.alkylStem = stemBefore(s.substr(std::min(alkyl, s.size())), "yle");
    } else {
        for (const char* ending : {"amide", "amine", "oique", "oate", "benzene", "al", "one", "ol",
                                   "ene", "yne", "ane"}) {
            if (endsWith(body, ending)) {
                name.family = ending;
                break;
            }
        }
        if (endsWith(body, "aldehyde")) {
            name.family = "al";
        }
    }
    if (name.mainBegin > name.mainEnd) {
        name.mainBegin = name.mainEnd;
    }
    findRoot(name);
    readPrefixes(name);
    return name;
}

std::string withoutStereo(const ReadName& name) {
    std::string out = name.text;
    out.erase(name.stereoBegin, name.stereoEnd - name.stereoBegin);
    return out;
}

// Locants, (E)/(Z) and separators left out: what stays when only the locants differ.
std::string withoutLocants(const ReadName& name) {
    const std::string bare = withoutStereo(name);
    const std::string_view s = bare;
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool starts = i == 0 || isSeparator(s[i - 1]) || s[i - 1] == '(';
        const std::size_t locants = starts ? locantsAt(s, i) : 0;
        if (locants > 0) {
            i += locants - 1;
        } else if (isDigit(s[i]) && (i == 0 || !isLetter(s[i - 1]))) {
            while (i + 1 < s.size() && (isDigit(s[i + 1]) || s[i + 1] == ',')) {
                ++i;
            }
        } else if (!isSeparator(s[i])) {
            out += s[i];
        }
    }
    return out;
}

// The locant groups of a name as written, in order.
std::vector<std::string> locantGroups(const ReadName& name, std::string_view written) {
    std::vector<std::string> groups;
    const std::string_view s = name.text;
    for (std::size_t i = name.body; i < s.size(); ++i) {
        if (i == name.stereoBegin && name.stereoEnd > i) {
            i = name.stereoEnd - 1;
            continue;
        }
        const bool starts = i == name.body || isSeparator(s[i - 1]);
        const std::size_t locants = starts ? locantsAt(s, i) : 0;
        if (locants > 0) {
            groups.emplace_back(written.substr(i, locants - 1));
            i += locants - 1;
        } else if (isDigit(s[i]) && starts) {
            std::size_t end = i;
            while (end < s.size() && (isDigit(s[end]) || s[end] == ',')) {
                ++end;
            }
            groups.emplace_back(written.substr(i, end - i));
            i = end;
        }
    }
    return groups;
}

// How many of each substituent, multipliers and locants counted.
std::map<std::string, int> substituentCounts(const ReadName& name) {
    std::map<std::string, int> counts;
    for (const auto& prefix : name.prefixes) {
        counts[prefix.name] += std::max({prefix.multiplier, prefix.locants, 1});
    }
    return counts;
}

// The carbons of the main chain and of its substituents, -1 when a part is unknown.
int carbonCount(const ReadName& name) {
    if (name.root == nullptr || !name.prefixesRead) {
        return -1;
    }
    int count = name.root->carbons;
    for (const auto& counted : substituentCounts(name)) {
        const auto known =
            std::find_if(kSubstituents.begin(), kSubstituents.end(),
                         [&](const Substituent& s) { return counted.first == s.text; });
        if (known == kSubstituents.end()) {
            return -1;
        }
        count += known->carbons * counted.second;
    }
    return count;
}

} // namespace velinor::typed_name
