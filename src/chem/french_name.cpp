#include "chem/french_name.h"

#include "chem/functional_groups.h"
#include "chem/molecule_graph.h"
#include "chem/name_assembly.h"
#include "chem/parent_chain.h"
#include "chem/programme_elements.h"

#include <algorithm>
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

ChainWords writeChain(const NumberedChain& chain, Suffix suffix,
                      const std::vector<Prefix>& nitrogenPrefixes) {
    const int length = static_cast<int>(chain.atoms.size());
    const int principal = static_cast<int>(chain.principalLocants.size());
    const int onChain = principal + static_cast<int>(chain.prefixes.size());
    bool chainLocants = length > 2 || (length == 2 && onChain > 1);
    if (length == 1 && !chain.prefixes.empty() && !nitrogenPrefixes.empty()) {
        unnamable("préfixes sur le carbone et sur l'azote d'un seul carbone");
    }
    bool doubleBondLocants = length > 2;
    bool suffixLocants = chainLocants && !terminal(suffix) && suffix != Suffix::None;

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

// The acyclic carbons bonded to `start` through carbons, `start` included.
void markCarbonComponent(const MoleculeGraph& graph, int start, std::vector<bool>& usable) {
    std::vector<int> stack = {start};
    usable[at(start)] = true;
    while (!stack.empty()) {
        const int atom = stack.back();
        stack.pop_back();
        for (const auto& neighbor : graph.neighbors[at(atom)]) {
            const int other = neighbor.atom;
            if (graph.element[at(other)] == 6 && !graph.aromatic[at(other)] && !usable[at(other)]) {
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

// An alkyl or phenyl group on the O of an ester or the N of an amine or amide.
Prefix groupOn(const MoleculeGraph& graph, int carbon, int heteroatom) {
    if (graph.aromatic[at(carbon)]) {
        if (!isPhenyl(graph, carbon, heteroatom)) {
            unnamable("cycle benzénique substitué dans un substituant");
        }
        return Prefix{0, "phényl", false};
    }
    return alkylPrefix(graph, carbon, heteroatom);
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

// Hydrocarbons, halogenoalkanes, and the groups named on one carbon skeleton: acids,
// aldehydes, ketones, alcohols, primary amines.
std::string nameSkeleton(const MoleculeGraph& graph, const std::vector<Group>& groups,
                         std::optional<GroupKind> principal) {
    const auto rings = benzeneRingAtoms(graph);
    if (!principal && rings.size() == 1) {
        const auto prefixes = benzenePrefixes(graph, benzeneRing(graph, rings[0]));
        return writePrefixes(prefixes, prefixes.size() > 1) + "benzène";
    }
    ChainContext context = emptyContext(graph);
    int components = 0;
    for (int atom = 0; atom < graph.size(); ++atom) {
        if (graph.element[at(atom)] == 6 && !graph.aromatic[at(atom)] &&
            !context.usable[at(atom)]) {
            markCarbonComponent(graph, atom, context.usable);
            ++components;
        }
    }
    if (components == 0) {
        unnamable(principal ? "groupe caractéristique porté par un cycle benzénique"
                            : "cycles benzéniques liés directement");
    }
    if (components > 1) {
        unnamable("chaînes séparées par un cycle benzénique");
    }
    if (principal) {
        ownGroups(groups, *principal, context);
    }
    const NumberedChain chain = choosePrincipalChain(context);
    const ChainWords words =
        writeChain(chain, principal ? traitsOf(*principal).suffix : Suffix::None, {});
    const std::string name = words.stereo + words.body;
    return principal == GroupKind::Acid ? "acide " + name : name;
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

std::string nameEster(const MoleculeGraph& graph, const std::vector<Group>& groups,
                      const Group& ester) {
    const ChainWords acid = writeChain(acylChain(graph, groups, ester), Suffix::Oate, {});
    const Prefix alkyl = groupOn(graph, ester.partner, ester.heteroatom);
    return acid.stereo + acid.body + " " + deBefore(alkyl.name + "e");
}

std::string nameAcylHalide(const MoleculeGraph& graph, const std::vector<Group>& groups,
                           const Group& halide) {
    const ChainWords acyl = writeChain(acylChain(graph, groups, halide), Suffix::Oyl, {});
    return std::string(programmeElement(graph.element[at(halide.heteroatom)])->acylHalide) + " " +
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
    const NumberedChain chain = acylChain(graph, groups, amide);
    const ChainWords words =
        writeChain(chain, Suffix::Amide, nitrogenPrefixes(graph, amide.heteroatom, {amide.carbon}));
    return words.stereo + words.body;
}

std::string nameAnhydride(const MoleculeGraph& graph, const std::vector<Group>& groups,
                          const Group& anhydride) {
    std::vector<std::string> acids;
    for (const int carbon : {anhydride.carbon, anhydride.partner}) {
        Group half = anhydride;
        half.carbon = carbon;
        const ChainWords words = writeChain(acylChain(graph, groups, half), Suffix::Oic, {});
        if (!words.stereo.empty()) {
            unnamable("anhydride portant une liaison C=C stéréogène");
        }
        acids.push_back(words.body);
    }
    if (acids[0] == acids[1]) {
        return "anhydride " + acids[0];
    }
    std::sort(acids.begin(), acids.end(), [](const auto& a, const auto& b) {
        return std::make_pair(alphabeticalKey(a), a) < std::make_pair(alphabeticalKey(b), b);
    });
    return "anhydride " + acids[0] + " " + acids[1];
}

// A secondary or tertiary amine: the senior chain among the groups on N is the parent,
// the others are its N-substituents.
std::string nameSubstitutedAmine(const MoleculeGraph& graph, const Group& amine) {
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
            unnamable("fonctions " + std::string(traitsOf(principal).name) + " et " +
                      std::string(traitsOf(group.kind).name) +
                      " : la seconde ne se nomme pas en préfixe au lycée");
        }
    }
    // A substituted amine is named from its N: there is one N to name from.
    const bool single = traitsOf(principal).single || senior->carbon < 0;
    if (single) {
        for (const auto& group : groups) {
            if (group.kind == principal && &group != &*senior) {
                unnamable("plusieurs groupes " + std::string(traitsOf(principal).name));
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
