#include "chem/french_name.h"

#include "chem/functional_groups.h"
#include "chem/molecule_graph.h"
#include "chem/name_assembly.h"
#include "chem/parent_chain.h"
#include "chem/programme_elements.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace velinor::chem {

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Groups that may stand as prefixes beside a more senior principal group.
bool namedAsPrefix(const Group& group) {
    return traitsOf(group.kind).prefix && group.carbon >= 0;
}

bool terminal(Suffix suffix) {
    return suffix == Suffix::Al || suffix == Suffix::Oic || suffix == Suffix::Oate ||
           suffix == Suffix::Oyl || suffix == Suffix::Amide;
}

// A chain and its suffix written out: the stereodescriptors apart, because "acide",
// "chlorure de" come before them.
struct ChainWords {
    std::string stereo;
    std::string body;
};

bool fullySubstituted(const NumberedChain& chain) {
    if (chain.prefixes.empty()) {
        return false;
    }
    for (const auto& prefix : chain.prefixes) {
        if (prefix.name != chain.prefixes.front().name) {
            return false;
        }
    }
    return chain.hydrogens == 0;
}

// Without locants, "bromochlorométhane" reads one way, but "cyclohexylphénylméthanone"
// would need parentheses the lycée does not write.
bool separableWithoutLocants(const std::vector<Prefix>& prefixes) {
    const std::set<std::string> names = [&] {
        std::set<std::string> result;
        for (const auto& prefix : prefixes) {
            result.insert(prefix.name);
        }
        return result;
    }();
    if (names.size() <= 1) {
        return true;
    }
    return std::all_of(names.begin(), names.end(), [](const std::string& name) {
        return std::any_of(kProgrammeElements.begin(), kProgrammeElements.end(),
                           [&](const ProgrammeElement& row) {
                               return row.halogen && halogenPrefixOf(row.atomicNumber) == name;
                           });
    });
}

ChainWords writeChain(const NumberedChain& chain, Suffix suffix,
                      const std::vector<Prefix>& nitrogenPrefixes) {
    const int length = static_cast<int>(chain.atoms.size());
    const int principal = static_cast<int>(chain.principalLocants.size());
    const int onChain = principal + static_cast<int>(chain.prefixes.size());
    bool chainLocants = length > 2 || (length == 2 && onChain > 1);
    // "N-méthyl-1-phénylméthanamine": beside a prefix on the N, those of the one carbon
    // take their locant, so that none reads as on the N.
    const bool oneCarbonAndNitrogen =
        length == 1 && !chain.prefixes.empty() && !nitrogenPrefixes.empty();
    if (length == 1 && !oneCarbonAndNitrogen && !separableWithoutLocants(chain.prefixes)) {
        unnamable("substituants d'un seul carbone à séparer par des parenthèses");
    }
    // Locants are left out when every hydrogen of the chain is replaced by one kind of
    // prefix (tétrachloroéthène, hexachloroéthane): no other constitution fits the name.
    if (principal == 0 && nitrogenPrefixes.empty() && fullySubstituted(chain)) {
        chainLocants = false;
    }
    bool doubleBondLocants = length > 2;
    bool suffixLocants = chainLocants && !terminal(suffix) && suffix != Suffix::None;
    chainLocants = chainLocants || oneCarbonAndNitrogen;

    ChainWords words;
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < chain.stereo.size(); ++i) {
        if (chain.stereo[i] != ' ') {
            labels.push_back(std::to_string(chain.doubleBondLocants[i]) + chain.stereo[i]);
        }
    }
    // One C=C in the chain: "(Z)-pent-2-ène"; several: each descriptor with its locant.
    if (labels.size() == 1 && chain.doubleBondLocants.size() == 1) {
        words.stereo = std::string("(") + labels[0].back() + ")-";
    } else if (!labels.empty()) {
        words.stereo = "(";
        for (std::size_t i = 0; i < labels.size(); ++i) {
            words.stereo += (i > 0 ? "," : "") + labels[i];
        }
        words.stereo += ")-";
    }

    // The forms of the lycée: propène, propanone, butanone, where nothing else is cited.
    const bool bare = chain.prefixes.empty() && nitrogenPrefixes.empty() && labels.empty();
    if (bare && length == 3 && suffix == Suffix::None && chain.doubleBondLocants.size() == 1) {
        doubleBondLocants = false;
    }
    if (bare && (length == 3 || length == 4) && suffix == Suffix::One && principal == 1 &&
        chain.doubleBondLocants.empty()) {
        suffixLocants = false;
    }

    std::vector<Prefix> prefixes = chain.prefixes;
    prefixes.insert(prefixes.end(), nitrogenPrefixes.begin(), nitrogenPrefixes.end());
    words.body =
        writePrefixes(prefixes, chainLocants) +
        parentWithSuffix(length, chain.doubleBondLocants, doubleBondLocants, suffix, principal,
                         suffixLocants ? chain.principalLocants : std::vector<int>{});
    return words;
}

ChainContext emptyContext(const MoleculeGraph& graph) {
    return ChainContext{graph, std::vector<bool>(at(graph.size()), false),
                        std::vector<int>(at(graph.size()), 0),
                        std::vector<bool>(at(graph.size()), false)};
}

// The acyclic carbons bonded to `start` through acyclic carbons, `start` included.
void markCarbonComponent(const MoleculeGraph& graph, int start, std::vector<bool>& usable) {
    std::vector<int> stack = {start};
    usable[at(start)] = true;
    while (!stack.empty()) {
        const int atom = stack.back();
        stack.pop_back();
        for (const auto& neighbor : graph.neighbors[at(atom)]) {
            const int other = neighbor.atom;
            if (graph.element[at(other)] == 6 && !graph.inRing(other) && !usable[at(other)]) {
                usable[at(other)] = true;
                stack.push_back(other);
            }
        }
    }
}

void ownGroups(const std::vector<Group>& groups, GroupKind kind, ChainContext& context) {
    for (const auto& group : groups) {
        if (group.kind != kind) {
            continue;
        }
        context.principal[at(group.carbon)] += 1;
        for (const int atom : group.owned) {
            context.owned[at(atom)] = true;
        }
    }
}

// An alkyl, alkenyl, phenyl or cycloalkyl group on the O of an ester or the N of an amine or amide.
Prefix groupOn(const MoleculeGraph& graph, int carbon, int heteroatom) {
    if (graph.inRing(carbon)) {
        return ringPrefix(graph, carbon, heteroatom);
    }
    return alkylPrefix(graph, carbon, heteroatom, true);
}

std::vector<int> benzeneRingAtoms(const MoleculeGraph& graph) {
    std::vector<int> firsts;
    std::set<int> seen;
    for (int atom = 0; atom < graph.size(); ++atom) {
        if (graph.aromatic[at(atom)] && !seen.contains(atom)) {
            for (const int member : benzeneRing(graph, atom)) {
                seen.insert(member);
            }
            firsts.push_back(atom);
        }
    }
    return firsts;
}

// The ring atom a group is named from when a ring is its parent: the ring carbon of an
// alcohol, a ketone or an amine, or the ring carbon bonded to the carbon of an acid,
// an aldehyde or a derivative ("cyclohexanecarboxylique", "benzoïque"); -1 otherwise.
int ringAttachment(const MoleculeGraph& graph, const Group& group) {
    if (group.carbon < 0) {
        return -1;
    }
    if (graph.inRing(group.carbon)) {
        return group.carbon;
    }
    if (!terminal(traitsOf(group.kind).suffix)) {
        return -1;
    }
    for (const auto& neighbor : graph.neighbors[at(group.carbon)]) {
        if (graph.inRing(neighbor.atom)) {
            return neighbor.atom;
        }
    }
    return -1;
}

using nomenclature::kParentWords;

std::string acidWord() {
    return std::string(nomenclature::kClassWords.acid) + " ";
}

std::string anhydrideWord() {
    return std::string(nomenclature::kClassWords.anhydride) + " ";
}

// The names French keeps for a benzene ring carrying one acyl group.
std::string benzoyl(Suffix suffix) {
    const char* text = nomenclature::benzoylWord(suffix);
    if (text == nullptr) {
        unnamable("groupe caractéristique porté par un cycle benzénique");
    }
    return word(text);
}

// A ring as the parent of the principal groups that hang on it (principalRing chose it);
// the chains on it are its prefixes. A benzene ring takes the names French keeps.
std::string writeRing(const MoleculeGraph& graph, const std::vector<const Group*>& groups,
                      Suffix suffix, const std::vector<Prefix>& nitrogenPrefixes) {
    // Those off the ring are prefixes of its substituents: "4-(hydroxyméthyl)cyclohexan-1-ol".
    std::vector<const Group*> principal;
    std::copy_if(groups.begin(), groups.end(), std::back_inserter(principal),
                 [&](const Group* group) { return ringAttachment(graph, *group) >= 0; });
    const int attachment = ringAttachment(graph, *principal.front());
    const std::vector<int> ring = ringOf(graph, attachment);
    ChainContext context = emptyContext(graph);
    bool outside = false;
    for (const Group* group : principal) {
        context.principal[at(ringAttachment(graph, *group))] += 1;
        for (const int atom : group->owned) {
            context.owned[at(atom)] = true;
        }
        if (!graph.inRing(group->carbon)) {
            context.owned[at(group->carbon)] = true;
            outside = true;
        }
        if (group->partner >= 0) {
            context.owned[at(group->partner)] = true;
        }
    }
    const bool benzene = graph.aromatic[at(attachment)];
    if (benzene && principal.size() > 1) {
        unnamable("plusieurs groupes " + groupName(principal.front()->kind) +
                  " sur un cycle benzénique");
    }
    const NumberedChain numbered = numberRing(context, ring, benzene ? attachment : -1, -1);
    std::vector<Prefix> prefixes = numbered.prefixes;
    prefixes.insert(prefixes.end(), nitrogenPrefixes.begin(), nitrogenPrefixes.end());
    if (benzene) {
        return writePrefixes(prefixes, true) + benzoyl(suffix);
    }
    const int onRing =
        static_cast<int>(numbered.principalLocants.size() + numbered.prefixes.size());
    const bool locants = onRing > 1;
    const Suffix ending = outside ? nomenclature::ringSuffix(suffix) : suffix;
    return writePrefixes(prefixes, locants) + kParentWords.cyclo +
           parentWithSuffix(static_cast<int>(ring.size()), {}, false, ending,
                            static_cast<int>(principal.size()),
                            locants ? numbered.principalLocants : std::vector<int>{});
}

// The ring that is the parent of the principal groups, or -1 when a chain is. A ring is
// senior to a chain that carries as many principal groups (IUPAC 2013, P-44.1.1 then
// P-44.1.2.2): the groups off the ring are then prefixes of its substituents. Throws
// when the groups lie on several rings, or more of them on a chain than on the ring.
int principalRing(const MoleculeGraph& graph, const std::vector<const Group*>& principal) {
    std::set<std::vector<int>> rings;
    std::map<int, int> onComponent; // principal groups per acyclic component, by its first atom
    int onRing = 0;
    for (const Group* group : principal) {
        const int attachment = ringAttachment(graph, *group);
        if (attachment < 0) {
            std::vector<bool> component(at(graph.size()), false);
            markCarbonComponent(graph, group->carbon, component);
            const auto first = std::find(component.begin(), component.end(), true);
            onComponent[static_cast<int>(first - component.begin())] += 1;
        } else {
            auto ring = ringOf(graph, attachment);
            std::sort(ring.begin(), ring.end());
            rings.insert(ring);
            ++onRing;
        }
    }
    if (rings.empty()) {
        return -1;
    }
    if (rings.size() > 1) {
        unnamable("groupes principaux sur plusieurs cycles");
    }
    for (const auto& entry : onComponent) {
        if (entry.second > onRing) {
            unnamable("groupes principaux plus nombreux sur une chaîne que sur le cycle");
        }
    }
    for (const Group* group : principal) {
        const int attachment = ringAttachment(graph, *group);
        if (attachment >= 0) {
            return attachment;
        }
    }
    return -1;
}

std::vector<const Group*> groupsOfKind(const std::vector<Group>& groups, GroupKind kind) {
    std::vector<const Group*> result;
    for (const auto& group : groups) {
        if (group.kind == kind) {
            result.push_back(&group);
        }
    }
    return result;
}

// A hydrocarbon or halogenoalkane whose parent is a ring. Among rings bonded to each
// other the senior one is the parent: benzene (more double bonds), else the larger ring
// ("cyclopentylcyclohexane").
std::string nameRingHydrocarbon(const MoleculeGraph& graph) {
    const auto benzenes = benzeneRingAtoms(graph);
    if (graph.saturatedRings.empty()) {
        const auto prefixes = benzenePrefixes(graph, benzeneRing(graph, benzenes[0]));
        return writePrefixes(prefixes, prefixes.size() > 1) + word(kParentWords.benzene);
    }
    if (benzenes.size() > 1) {
        unnamable("plusieurs cycles benzéniques dans une molécule qui comporte un cycle saturé");
    }
    std::vector<int> ring;
    if (!benzenes.empty()) {
        ring = benzeneRing(graph, benzenes[0]);
    } else {
        for (const auto& saturated : graph.saturatedRings) {
            if (saturated.size() == ring.size()) {
                unnamable("cycles saturés de même taille sans chaîne principale");
            }
            if (saturated.size() > ring.size()) {
                ring = saturated;
            }
        }
    }
    const NumberedChain numbered = numberRing(emptyContext(graph), ring, -1, -1);
    const std::string parent =
        benzenes.empty()
            ? kParentWords.cyclo + alkaneStem(static_cast<int>(ring.size())) + kParentWords.ane
            : word(kParentWords.benzene);
    return writePrefixes(numbered.prefixes, numbered.prefixes.size() > 1) + parent;
}

// Hydrocarbons, halogenoalkanes, and the groups named on one carbon skeleton: acids,
// aldehydes, ketones, alcohols, primary amines.
std::string nameSkeleton(const MoleculeGraph& graph, const std::vector<Group>& groups,
                         std::optional<GroupKind> principal) {
    const auto rings = benzeneRingAtoms(graph);
    if (!principal && (!graph.saturatedRings.empty() || rings.size() == 1)) {
        return nameRingHydrocarbon(graph);
    }
    ChainContext context = emptyContext(graph);
    if (principal) {
        const auto principalGroups = groupsOfKind(groups, *principal);
        if (principalRing(graph, principalGroups) >= 0) {
            const std::string name =
                writeRing(graph, principalGroups, traitsOf(*principal).suffix, {});
            return principal == GroupKind::Acid ? acidWord() + name : name;
        }
        // The chain runs through the principal groups; rings and what lies beyond them
        // are prefixes.
        for (const Group* group : principalGroups) {
            if (!context.usable[at(group->carbon)]) {
                if (std::any_of(context.usable.begin(), context.usable.end(),
                                [](bool usable) { return usable; })) {
                    unnamable("groupes principaux sur des chaînes séparées par un cycle");
                }
                markCarbonComponent(graph, group->carbon, context.usable);
            }
        }
        ownGroups(groups, *principal, context);
    } else {
        int components = 0;
        for (int atom = 0; atom < graph.size(); ++atom) {
            if (graph.element[at(atom)] == 6 && !graph.inRing(atom) && !context.usable[at(atom)]) {
                markCarbonComponent(graph, atom, context.usable);
                ++components;
            }
        }
        if (components == 0) {
            unnamable("cycles benzéniques liés directement");
        }
        if (components > 1) {
            unnamable("chaînes séparées par un cycle benzénique");
        }
    }
    const NumberedChain chain = choosePrincipalChain(context);
    const ChainWords words =
        writeChain(chain, principal ? traitsOf(*principal).suffix : Suffix::None, {});
    const std::string name = words.stereo + words.body;
    return principal == GroupKind::Acid ? acidWord() + name : name;
}

// The chain of an acyl group whose carbonyl carbon is `carbon`.
NumberedChain acylChain(const MoleculeGraph& graph, const std::vector<Group>& groups,
                        const Group& group) {
    ChainContext context = emptyContext(graph);
    markCarbonComponent(graph, group.carbon, context.usable);
    for (const auto& other : groups) {
        if (other.kind != group.kind && other.kind != GroupKind::Anhydride) {
            continue;
        }
        for (const int atom : other.owned) {
            context.owned[at(atom)] = true;
        }
    }
    context.principal[at(group.carbon)] = 1;
    if (group.kind == GroupKind::Anhydride) {
        // Both halves: the O between them and each C=O.
        for (const int acyl : {group.carbon, group.partner}) {
            for (const auto& neighbor : graph.neighbors[at(acyl)]) {
                if (graph.element[at(neighbor.atom)] == 8) {
                    context.owned[at(neighbor.atom)] = true;
                }
            }
        }
    }
    return choosePrincipalChain(context);
}

// The acyl part of an ester, an acyl halide, an amide or one half of an anhydride: on
// its chain, or on the ring its carbon hangs on.
ChainWords acylWords(const MoleculeGraph& graph, const std::vector<Group>& groups,
                     const Group& group, Suffix suffix,
                     const std::vector<Prefix>& nitrogenPrefixes) {
    if (ringAttachment(graph, group) >= 0) {
        Group half = group;
        if (group.kind == GroupKind::Anhydride) {
            half.owned.clear(); // the other half is no prefix of this one
        }
        return ChainWords{"", writeRing(graph, {&half}, suffix, nitrogenPrefixes)};
    }
    return writeChain(acylChain(graph, groups, group), suffix, nitrogenPrefixes);
}

std::string nameEster(const MoleculeGraph& graph, const std::vector<Group>& groups,
                      const Group& ester) {
    const ChainWords acid = acylWords(graph, groups, ester, Suffix::Oate, {});
    const Prefix alkyl = groupOn(graph, ester.partner, ester.heteroatom);
    return acid.stereo + acid.body + " " + deBefore(alkyl.name + "e");
}

// A diester of a diacid's chain: "butanedioate de diméthyle", "propanedioate d'éthyle et de
// méthyle" (the alkyl groups in alphabetical order, joined by "et"). The alkyl groups are
// unbranched and unsubstituted, whose names need no parentheses after "di".
std::string nameDiester(const MoleculeGraph& graph, const std::vector<Group>& groups,
                        const Group& first, const Group& second) {
    if (ringAttachment(graph, first) >= 0 || ringAttachment(graph, second) >= 0) {
        unnamable("plusieurs groupes ester sur un cycle");
    }
    ChainContext context = emptyContext(graph);
    markCarbonComponent(graph, first.carbon, context.usable);
    if (!context.usable[at(second.carbon)]) {
        unnamable("plusieurs groupes ester sur deux chaînes");
    }
    ownGroups(groups, GroupKind::Ester, context);
    const NumberedChain chain = choosePrincipalChain(context);
    if (chain.principalLocants.size() != 2) {
        unnamable("plusieurs groupes ester hors de la chaîne principale");
    }
    const ChainWords acid = writeChain(chain, Suffix::Oate, {});
    std::vector<std::string> alkyls;
    for (const Group* ester : {&first, &second}) {
        const std::string name = groupOn(graph, ester->partner, ester->heteroatom).name + "e";
        if (name.find_first_of("0123456789(") != std::string::npos) {
            unnamable("plusieurs groupes ester d'alkyles substitués");
        }
        alkyls.push_back(name);
    }
    std::sort(alkyls.begin(), alkyls.end(), [](const std::string& a, const std::string& b) {
        return alphabeticalKey(a) < alphabeticalKey(b);
    });
    const std::string alcohols = alkyls[0] == alkyls[1]
                                     ? deBefore("di" + alkyls[0])
                                     : deBefore(alkyls[0]) + " et " + deBefore(alkyls[1]);
    return acid.stereo + acid.body + " " + alcohols;
}

std::string nameAcylHalide(const MoleculeGraph& graph, const std::vector<Group>& groups,
                           const Group& halide) {
    const ChainWords acyl = acylWords(graph, groups, halide, Suffix::Oyl, {});
    return halideWordOf(graph.element[at(halide.heteroatom)]) + " " +
           deBefore(acyl.stereo + acyl.body);
}

std::vector<Prefix> nitrogenPrefixes(const MoleculeGraph& graph, int nitrogen,
                                     const std::set<int>& skipped) {
    std::vector<Prefix> prefixes;
    for (const auto& neighbor : graph.neighbors[at(nitrogen)]) {
        if (skipped.contains(neighbor.atom)) {
            continue;
        }
        Prefix prefix = groupOn(graph, neighbor.atom, nitrogen);
        prefix.locant = kNitrogenLocant;
        prefixes.push_back(prefix);
    }
    return prefixes;
}

std::string nameAmide(const MoleculeGraph& graph, const std::vector<Group>& groups,
                      const Group& amide) {
    const ChainWords words = acylWords(graph, groups, amide, Suffix::Amide,
                                       nitrogenPrefixes(graph, amide.heteroatom, {amide.carbon}));
    return words.stereo + words.body;
}

std::string nameAnhydride(const MoleculeGraph& graph, const std::vector<Group>& groups,
                          const Group& anhydride) {
    std::vector<std::string> acids;
    for (const int carbon : {anhydride.carbon, anhydride.partner}) {
        Group half = anhydride;
        half.carbon = carbon;
        half.partner = carbon == anhydride.carbon ? anhydride.partner : anhydride.carbon;
        const ChainWords words = acylWords(graph, groups, half, Suffix::Oic, {});
        if (!words.stereo.empty()) {
            unnamable("anhydride portant une liaison C=C stéréogène");
        }
        acids.push_back(words.body);
    }
    if (acids[0] == acids[1]) {
        return anhydrideWord() + acids[0];
    }
    std::sort(acids.begin(), acids.end(), [](const auto& a, const auto& b) {
        return std::make_pair(alphabeticalKey(a), a) < std::make_pair(alphabeticalKey(b), b);
    });
    return anhydrideWord() + acids[0] + " " + acids[1];
}

// A secondary or tertiary amine: a ring on the N is the parent, being senior to any
// chain; otherwise the senior chain among the groups on N is. The others are its
// N-substituents.
std::string nameSubstitutedAmine(const MoleculeGraph& graph, const Group& amine) {
    std::vector<int> ringCarbons;
    for (const auto& neighbor : graph.neighbors[at(amine.heteroatom)]) {
        if (graph.inRing(neighbor.atom)) {
            ringCarbons.push_back(neighbor.atom);
        }
    }
    if (ringCarbons.size() > 1) {
        unnamable("amine portant plusieurs cycles");
    }
    if (ringCarbons.size() == 1) {
        Group onRing = amine;
        onRing.carbon = ringCarbons[0];
        return writeRing(graph, {&onRing}, Suffix::Amine,
                         nitrogenPrefixes(graph, amine.heteroatom, {onRing.carbon}));
    }
    ChainContext context = emptyContext(graph);
    context.owned[at(amine.heteroatom)] = true;
    for (const auto& neighbor : graph.neighbors[at(amine.heteroatom)]) {
        markCarbonComponent(graph, neighbor.atom, context.usable);
        context.principal[at(neighbor.atom)] = 1;
    }
    const NumberedChain chain = choosePrincipalChain(context);
    const std::set<int> inChain(chain.atoms.begin(), chain.atoms.end());
    const ChainWords words =
        writeChain(chain, Suffix::Amine, nitrogenPrefixes(graph, amine.heteroatom, inChain));
    return words.stereo + words.body;
}

std::string nameMolecule(const MoleculeGraph& graph) {
    const std::vector<Group> groups = findGroups(graph);
    if (groups.empty()) {
        return nameSkeleton(graph, groups, std::nullopt);
    }
    const auto senior = std::min_element(
        groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.kind < b.kind; });
    const GroupKind principal = senior->kind;
    for (const auto& group : groups) {
        if (group.kind != principal && !namedAsPrefix(group)) {
            unnamable("fonctions " + groupName(principal) + " et " +
                      groupName(group.kind) +
                      " : la seconde ne se nomme pas en préfixe au lycée");
        }
    }
    // A substituted amine is named from its N: there is one N to name from.
    const bool single = traitsOf(principal).single || senior->carbon < 0;
    if (principal == GroupKind::Ester &&
        std::count_if(groups.begin(), groups.end(),
                      [](const Group& g) { return g.kind == GroupKind::Ester; }) == 2) {
        const auto second = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.kind == GroupKind::Ester && &g != &*senior;
        });
        return nameDiester(graph, groups, *senior, *second);
    }
    if (single) {
        for (const auto& group : groups) {
            if (group.kind == principal && &group != &*senior) {
                unnamable("plusieurs groupes " + groupName(principal));
            }
        }
    }
    switch (principal) {
    case GroupKind::Anhydride:
        return nameAnhydride(graph, groups, *senior);
    case GroupKind::Ester:
        return nameEster(graph, groups, *senior);
    case GroupKind::AcylHalide:
        return nameAcylHalide(graph, groups, *senior);
    case GroupKind::Amide:
        return nameAmide(graph, groups, *senior);
    case GroupKind::Amine:
        if (senior->carbon < 0) {
            return nameSubstitutedAmine(graph, *senior);
        }
        for (const auto& group : groups) {
            if (group.kind == GroupKind::Amine && group.carbon < 0) {
                unnamable("plusieurs groupes amine dont une substituée");
            }
        }
        [[fallthrough]];
    default:
        return nameSkeleton(graph, groups, principal);
    }
}

} // namespace

std::variant<std::string, OutOfScope> frenchName(const RDKit::ROMol& mol) {
    try {
        return nameMolecule(readMoleculeGraph(mol));
    } catch (const Unnamable& error) {
        return OutOfScope{error.reason};
    }
}

} // namespace velinor::chem
