#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A name as a pupil types it, read well enough to say which of its parts differ from
// another: its letters without case or accent, its separators, its (E)/(Z), its locants,
// its substituent prefixes, its main chain and its family's ending. Windows-1252 bytes.
namespace velinor::typed_name {

char lowerByte(char c);
// The letter without its accent, in lower case: one byte for one byte, so that a position
// in a folded text is the same position in the text as typed.
char plainByte(char c);
bool isUpper(char c);
bool isAccented(char c);
bool isSeparator(char c); // space, hyphen, comma, apostrophe
bool isLetter(char c);
bool isDigit(char c);
std::string lowered(std::string_view s);
std::string folded(std::string_view s);
std::string withoutSeparators(std::string_view s);
bool startsWith(std::string_view s, std::size_t at, std::string_view word);
bool endsWith(std::string_view s, std::string_view end);

// A multiplier (di, tri, tetra) at `at` that begins a substituent or an ending: its
// length, or 0; `count` gets its value.
std::size_t multiplierAt(std::string_view s, std::size_t at, int* count = nullptr);
// A group of locants at `at` ("2", "2,3", "n,n", "n,2") ended by a hyphen: its length with
// that hyphen, or 0; `count` gets how many locants it holds.
std::size_t locantsAt(std::string_view s, std::size_t at, int* count = nullptr);
// A substituent prefix as written with its accents, or nothing for an unknown one.
const char* shownSubstituent(std::string_view folded);

struct Root {
    const char* text;
    int carbons; // 0 for the benzene ring
    const char* shown;
};

struct Prefix {
    std::string name; // folded, without locants nor multiplier
    int multiplier = 1;
    int locants = 0;
    std::size_t begin = 0; // in the whole text, locants included
    std::size_t multiplierBegin = 0;
    std::size_t nameBegin = 0;
    std::size_t end = 0;
};

// A name read well enough to say which of its parts differ. Positions index the folded
// text, which are those of the text as typed.
struct ReadName {
    std::string text;     // folded, lower case
    std::string stereo;   // what the parentheses of (E)/(Z) hold, "" without them
    std::size_t body = 0; // after a leading (E)/(Z) and its hyphen
    // The (E)/(Z) with its hyphen, wherever it stands: at the start, or after "acide " as
    // in "acide (E)-but-2-énoïque". Empty when the name has none.
    std::size_t stereoBegin = 0, stereoEnd = 0;
    std::string family; // the key of the family's ending, "" when unknown
    bool acidWord = false;
    std::size_t mainBegin = 0, mainEnd = 0; // the part named on the main chain
    const Root* root = nullptr;
    std::size_t rootAt = 0;
    bool ring = false; // "cyclo" stands before the root
    // The carbon of the principal group is outside the ring: "-carboxylique", "-carbaldéhyde".
    bool carbonOutside = false;
    bool prefixesRead = false;
    std::vector<Prefix> prefixes;
    std::string acidStem, alkylStem; // esters
};

ReadName readName(std::string_view typed);

// The text without its (E)/(Z) and the hyphen after it.
std::string withoutStereo(const ReadName& name);
// Locants, (E)/(Z) and separators left out: what stays when only the locants differ.
std::string withoutLocants(const ReadName& name);
// The locant groups of a name as `written`, in order.
std::vector<std::string> locantGroups(const ReadName& name, std::string_view written);
// How many of each substituent, multipliers and locants counted.
std::map<std::string, int> substituentCounts(const ReadName& name);
// The carbons of the main chain and of its substituents, -1 when a part is unknown.
int carbonCount(const ReadName& name);

} // namespace velinor::typed_name
