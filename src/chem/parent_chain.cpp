#include "chem/parent_chain.h"

#include "chem/programme_elements.h"

#include <algorithm>
#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace velinor::chem {

namespace {

using nomenclature::kParentWords;
using nomenclature::PrefixKind;
using nomenclature::prefixWord;

// C6H5-CH2-, which keeps its retained name.
const std::string kBenzylSystematic =
    std::string(prefixWord(PrefixKind::Phenyl)) + nomenclature::kRoots[0].text + kParentWords.yl;

Prefix halogenPrefix(int atomicNumber) {
    return Prefix{0, halogenPrefixOf(atomicNumber), false};
}

struct Candidate {
    NumberedChain chain;
    std::string fault; // why a prefix of this chain is outside the programme
};

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// What hangs on `atom` through `other`, named as a prefix, or the reason it cannot be.
std::optional<Prefix> prefixFor(const MoleculeGraph& graph, int atom, int other, int order,
                                std::string& fault) {
    const int z = graph.element[at(other)];
    if (graph.inRing(other)) {
        try {
            return ringPrefix(graph, other, atom);
        } catch (const Unnamable& error) {
            fault = error.reason;
            return std::nullopt;
        }
    }
    if (z == 6) {
        if (order != 1) {
            fault = "liaison double hors de la chaîne principale";
            return std::nullopt;
        }
        try {
            return alkylPrefix(graph, other, atom);
        } catch (const Unnamable& error) {
            fault = error.reason;
            return std::nullopt;
        }
    }
    if (graph.isHalogen(other)) {
        return halogenPrefix(z);
    }
    const auto degree = graph.neighbors[at(other)].size();
    if (z == 8 && order == 2) {
        return Prefix{0, word(prefixWord(PrefixKind::Oxo)), false};
    }
    if (z == 8 && degree == 1) {
        return Prefix{0, word(prefixWord(PrefixKind::Hydroxy)), false};
    }
    if (z == 7 && degree == 1) {
        return Prefix{0, word(prefixWord(PrefixKind::Amino)), false};
    }
    fault = "groupe caractéristique qui ne se nomme pas en préfixe au lycée";
    return std::nullopt;
}

Candidate numberPath(const ChainContext& context, const std::vector<int>& path, int from) {
    const MoleculeGraph& graph = context.graph;
    Candidate candidate;
    NumberedChain& chain = candidate.chain;
    chain.atoms = path;
    const std::set<int> inChain(path.begin(), path.end());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int atom = path[i];
        const int locant = static_cast<int>(i) + 1;
        chain.hydrogens += graph.hydrogens[at(atom)];
        for (int k = 0; k < context.principal[at(atom)]; ++k) {
            chain.principalLocants.push_back(locant);
        }
        if (i + 1 < path.size() && graph.bondOrder(atom, path[i + 1]) == 2) {
            chain.doubleBondLocants.push_back(locant);
            chain.stereo.push_back(graph.stereoLabel(atom, path[i + 1]));
        }
        for (const auto& neighbor : graph.neighbors[at(atom)]) {
            const int other = neighbor.atom;
            if (inChain.contains(other) || other == from || context.owned[at(other)]) {
                continue;
            }
            std::string fault;
            auto prefix = prefixFor(graph, atom, other, neighbor.order, fault);
            if (!prefix) {
                // Kept as an unnamed prefix: it still counts in the choice of the chain.
                prefix = Prefix{0, "", false};
                if (candidate.fault.empty()) {
                    candidate.fault = fault;
                }
            }
            prefix->locant = locant;
            chain.prefixes.push_back(*prefix);
        }
    }
    return candidate;
}

std::vector<int> sortedLocants(const std::vector<Prefix>& prefixes) {
    std::vector<int> locants;
    for (const auto& prefix : prefixes) {
        locants.push_back(prefix.locant);
    }
    std::sort(locants.begin(), locants.end());
    return locants;
}

// Every rule before the alphabetical one; lower is better.
auto structuralKey(const Candidate& candidate) {
    const NumberedChain& chain = candidate.chain;
    return std::make_tuple(-static_cast<int>(chain.principalLocants.size()),
                           -static_cast<int>(chain.doubleBondLocants.size()),
                           -static_cast<int>(chain.atoms.size()), chain.principalLocants,
                           chain.doubleBondLocants, -static_cast<int>(chain.prefixes.size()),
                           sortedLocants(chain.prefixes));
}

auto citationKey(const Candidate& candidate) {
    std::vector<int> stereo;
    for (const char label : candidate.chain.stereo) {
        stereo.push_back(label == 'Z' ? 0 : label == 'E' ? 1 : 2);
    }
    return std::make_pair(citationLocants(candidate.chain.prefixes), stereo);
}

// What the name says of a chain; two chains with the same signature name alike.
std::string signature(const NumberedChain& chain) {
    std::string text =
        writePrefixes(chain.prefixes, true) + '|' + std::to_string(chain.atoms.size()) + '|' +
        locantList(chain.principalLocants) + '|' + locantList(chain.doubleBondLocants) + '|';
    text.append(chain.stereo.begin(), chain.stereo.end());
    return text;
}

// The simple paths of the usable carbons from `start` to every end of the tree; -1
// starts from every end. The principal chain always runs from end to end.
std::vector<std::vector<int>> candidatePaths(const ChainContext& context, int start) {
    const MoleculeGraph& graph = context.graph;
    auto usableNeighbors = [&](int atom) {
        std::vector<int> result;
        for (const auto& neighbor : graph.neighbors[at(atom)]) {
            if (context.usable[at(neighbor.atom)]) {
                result.push_back(neighbor.atom);
            }
        }
        return result;
    };
    std::vector<int> ends;
    for (int atom = 0; atom < graph.size(); ++atom) {
        if (context.usable[at(atom)] && usableNeighbors(atom).size() <= 1) {
            ends.push_back(atom);
        }
    }
    std::vector<int> starts = start >= 0 ? std::vector<int>{start} : ends;
    std::vector<std::vector<int>> paths;
    for (const int first : starts) {
        std::vector<int> path = {first};
        bool extended = false;
        std::function<void(int, int)> walk = [&](int atom, int previous) {
            for (const int next : usableNeighbors(atom)) {
                if (next == previous) {
                    continue;
                }
                path.push_back(next);
                if (usableNeighbors(next).size() <= 1) {
                    paths.push_back(path);
                    extended = true;
                }
                walk(next, atom);
                path.pop_back();
            }
        };
        walk(first, -1);
        if (!extended) {
            paths.push_back(path);
        }
    }
    return paths;
}

// The first three rules of structuralKey, which need no substituent named: numbering
// only the paths that tie on them keeps a long branched chain from naming every
// substituent of every path.
std::tuple<int, int, int> sizeKey(const ChainContext& context, const std::vector<int>& path) {
    int principal = 0;
    int doubleBonds = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        principal += context.principal[at(path[i])];
        if (i + 1 < path.size() && context.graph.bondOrder(path[i], path[i + 1]) == 2) {
            ++doubleBonds;
        }
    }
    return {-principal, -doubleBonds, -static_cast<int>(path.size())};
}

NumberedChain chooseChain(const ChainContext& context, int start, int from) {
    const auto paths = candidatePaths(context, start);
    std::vector<std::tuple<int, int, int>> keys;
    keys.reserve(paths.size());
    for (const auto& path : paths) {
        keys.push_back(sizeKey(context, path));
    }
    std::vector<Candidate> candidates;
    if (!keys.empty()) {
        const auto bestSize = *std::min_element(keys.begin(), keys.end());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (keys[i] == bestSize) {
                candidates.push_back(numberPath(context, paths[i], from));
            }
        }
    }
    if (candidates.empty()) {
        unnamable("pas de chaîne carbonée");
    }
    const auto best = std::min_element(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return structuralKey(a) < structuralKey(b); });
    const auto bestKey = structuralKey(*best);
    std::vector<const Candidate*> tied;
    for (const auto& candidate : candidates) {
        if (structuralKey(candidate) == bestKey) {
            if (!candidate.fault.empty()) {
                unnamable(candidate.fault);
            }
            tied.push_back(&candidate);
        }
    }
    // Numbering: the alphabetical rule, then Z before E, within one set of atoms.
    auto betterNumbering = [](const Candidate* a, const Candidate* b) {
        return citationKey(*a) < citationKey(*b);
    };
    const auto first = *std::min_element(tied.begin(), tied.end(), betterNumbering);
    const std::string name = signature(first->chain);
    // Between different chains the rules go on with the sizes and branching of the
    // substituents, which the programme does not teach: a tie that would name the
    // molecule differently is left unnamed rather than settled alphabetically.
    std::map<std::set<int>, const Candidate*> bestPerChain;
    for (const auto* candidate : tied) {
        const std::set<int> atoms(candidate->chain.atoms.begin(), candidate->chain.atoms.end());
        auto [entry, added] = bestPerChain.emplace(atoms, candidate);
        if (!added && betterNumbering(candidate, entry->second)) {
            entry->second = candidate;
        }
    }
    for (const auto& entry : bestPerChain) {
        if (signature(entry.second->chain) != name) {
            unnamable("chaîne principale que les règles du lycée ne "
                      "départagent pas");
        }
    }
    if (static_cast<int>(first->chain.atoms.size()) > kMaxParentCarbons) {
        unnamable("chaîne de plus de 12 carbones");
    }
    return first->chain;
}

} // namespace

NumberedChain choosePrincipalChain(const ChainContext& context) {
    return chooseChain(context, -1, -1);
}

// An unsaturated group named on its chain from the free valence, as the 1993
// recommendations write it: "prop-2-ényl", "2-méthylprop-2-ényl", "(E)-but-2-ényl".
Prefix alkenylName(const NumberedChain& chain, int doubleBonds) {
    if (static_cast<int>(chain.doubleBondLocants.size()) != doubleBonds) {
        unnamable("substituant insaturé ramifié sur sa liaison double");
    }
    std::string stereo;
    for (const char label : chain.stereo) {
        if (label != ' ') {
            if (!stereo.empty() || doubleBonds > 1) {
                unnamable("substituant portant plusieurs liaisons C=C stéréogènes");
            }
            stereo = std::string("(") + label + ")-";
        }
    }
    const int length = static_cast<int>(chain.atoms.size());
    std::string body =
        parentWithSuffix(length, chain.doubleBondLocants, length > 2, Suffix::None, 0, {});
    const std::string ene = word(kParentWords.ene);
    body.replace(body.size() - ene.size(), ene.size(),
                 word(kParentWords.eneElided) + kParentWords.yl);
    return Prefix{0, stereo + writePrefixes(chain.prefixes, true) + body, true};
}

// Whether `root` is bonded to nothing but `from` and heteroatoms.
bool isLoneCarbon(const MoleculeGraph& graph, int root, int from) {
    const auto& neighbors = graph.neighbors[at(root)];
    return std::all_of(neighbors.begin(), neighbors.end(), [&](const auto& neighbor) {
        return neighbor.atom == from || graph.element[at(neighbor.atom)] != 6;
    });
}

// A benzene ring that carries nothing but the bond to `from`.
bool isBarePhenyl(const MoleculeGraph& graph, int ringAtom, int from) {
    if (!graph.aromatic[at(ringAtom)]) {
        return false;
    }
    const std::vector<int> ring = ringOf(graph, ringAtom);
    return std::all_of(ring.begin(), ring.end(), [&](int atom) {
        return graph.neighbors[at(atom)].size() == (atom == ringAtom ? 3u : 2u) &&
               (atom != ringAtom ||
                std::any_of(graph.neighbors[at(atom)].begin(), graph.neighbors[at(atom)].end(),
                            [&](const auto& n) { return n.atom == from; }));
    });
}

Prefix alkylPrefix(const MoleculeGraph& graph, int root, int from, bool alkenyl) {
    ChainContext context{graph, std::vector<bool>(at(graph.size()), false),
                         std::vector<int>(at(graph.size()), 0),
                         std::vector<bool>(at(graph.size()), false)};
    std::vector<int> stack = {root};
    context.usable[at(root)] = true;
    bool acyl = false;
    int doubleBonds = 0; // each counted from both ends
    std::vector<int> rings;
    while (!stack.empty()) {
        const int atom = stack.back();
        stack.pop_back();
        if (graph.element[at(atom)] != 6 || graph.inRing(atom)) {
            unnamable("substituant autre qu'un alkyle");
        }
        int heteroatoms = 0;
        for (const auto& neighbor : graph.neighbors[at(atom)]) {
            if (neighbor.atom == from && atom == root) {
                continue;
            }
            // A halogen stays a prefix of the substituent: "(chlorométhyl)".
            if (graph.isHalogen(neighbor.atom)) {
                continue;
            }
            // So do an OH, an NH2 or a C=O: "(hydroxyméthyl)", "formyl". A carbon with two
            // (an acid, an ester), an acyl group or a substituted N has no prefix the lycée
            // names.
            const int z = graph.element[at(neighbor.atom)];
            if (z == 7 || z == 8) {
                if (graph.neighbors[at(neighbor.atom)].size() != 1) {
                    unnamable("substituant portant un groupe caractéristique ou un cycle");
                }
                ++heteroatoms;
                acyl = acyl || (z == 8 && neighbor.order == 2 && atom == root);
                continue;
            }
            if (z != 6) {
                unnamable("substituant portant un groupe caractéristique ou un cycle");
            }
            // A ring stays a prefix of the substituent: "(2-phényléthyl)", "benzyl".
            if (graph.inRing(neighbor.atom)) {
                if (neighbor.order != 1) {
                    unnamable("substituant insaturé");
                }
                rings.push_back(neighbor.atom);
                continue;
            }
            if (neighbor.order != 1 && !alkenyl) {
                unnamable("substituant insaturé");
            }
            doubleBonds += neighbor.order == 2 ? 1 : 0;
            if (!context.usable[at(neighbor.atom)]) {
                context.usable[at(neighbor.atom)] = true;
                stack.push_back(neighbor.atom);
            }
        }
        if (heteroatoms > 1) {
            unnamable("substituant portant un groupe caractéristique ou un cycle");
        }
    }
    if (acyl) {
        if (!isLoneCarbon(graph, root, from) || graph.hydrogens[at(root)] != 1) {
            unnamable("groupe acyle en substituant");
        }
        return Prefix{0, word(prefixWord(PrefixKind::Formyl)), false};
    }
    if (doubleBonds > 0 && !rings.empty()) {
        unnamable("substituant insaturé portant un cycle");
    }
    // C6H5-CH2-: the name textbooks give, kept by the recommendations for the bare group.
    if (rings.size() == 1 && doubleBonds == 0 && graph.neighbors[at(root)].size() == 2 &&
        graph.hydrogens[at(root)] == 2 && isBarePhenyl(graph, rings.front(), root)) {
        return Prefix{0, word(nomenclature::retainedPrefix(kBenzylSystematic)), false};
    }
    const NumberedChain chain = chooseChain(context, root, from);
    if (doubleBonds > 0) {
        return alkenylName(chain, doubleBonds / 2);
    }
    const std::string stem = alkaneStem(static_cast<int>(chain.atoms.size())) + kParentWords.yl;
    if (chain.prefixes.empty()) {
        return Prefix{0, stem, false};
    }
    // One carbon leaves no doubt where its prefixes are: "trifluorométhyl".
    return Prefix{0, writePrefixes(chain.prefixes, chain.atoms.size() > 1) + stem, true};
}

NumberedChain numberRing(const ChainContext& context, const std::vector<int>& ring, int first,
                         int from) {
    const int size = static_cast<int>(ring.size());
    std::optional<Candidate> best;
    auto key = [](const Candidate& candidate) {
        return std::make_tuple(candidate.chain.principalLocants,
                               sortedLocants(candidate.chain.prefixes), citationKey(candidate));
    };
    for (int start = 0; start < size; ++start) {
        if (first >= 0 && ring[at(start)] != first) {
            continue;
        }
        for (const int step : {1, size - 1}) {
            std::vector<int> path;
            for (int k = 0; k < size; ++k) {
                path.push_back(ring[at((start + k * step) % size)]);
            }
            Candidate candidate = numberPath(context, path, from);
            if (!candidate.fault.empty()) {
                unnamable(candidate.fault);
            }
            if (!best || key(candidate) < key(*best)) {
                best = std::move(candidate);
            }
        }
    }
    if (!best) {
        unnamable("cycle sans atome de départ");
    }
    return best->chain;
}

std::vector<int> ringOf(const MoleculeGraph& graph, int atom) {
    if (graph.aromatic[at(atom)]) {
        return benzeneRing(graph, atom);
    }
    return graph.saturatedRings[at(graph.saturatedRing[at(atom)])];
}

std::string ringStem(const MoleculeGraph& graph, const std::vector<int>& ring) {
    if (graph.aromatic[at(ring.front())]) {
        return word(kParentWords.phenyl);
    }
    return kParentWords.cyclo + alkaneStem(static_cast<int>(ring.size())) + kParentWords.yl;
}

Prefix ringPrefix(const MoleculeGraph& graph, int ringAtom, int from) {
    const std::vector<int> ring = ringOf(graph, ringAtom);
    // Two alike rings bonded directly form a ring assembly ("biphényle"), a parent of
    // its own the lycée does not teach.
    if (graph.inRing(from) && graph.aromatic[at(from)] == graph.aromatic[at(ringAtom)] &&
        ringOf(graph, from).size() == ring.size()) {
        unnamable("cycles identiques liés directement");
    }
    ChainContext context{graph, std::vector<bool>(at(graph.size()), false),
                         std::vector<int>(at(graph.size()), 0),
                         std::vector<bool>(at(graph.size()), false)};
    const NumberedChain numbered = numberRing(context, ring, ringAtom, from);
    if (numbered.prefixes.empty()) {
        return Prefix{0, ringStem(graph, ring), false};
    }
    return Prefix{0, writePrefixes(numbered.prefixes, true) + ringStem(graph, ring), true};
}

std::vector<Prefix> benzenePrefixes(const MoleculeGraph& graph, const std::vector<int>& ring) {
    const std::set<int> members(ring.begin(), ring.end());
    std::vector<Prefix> best;
    std::optional<std::pair<std::vector<int>, std::vector<int>>> bestKey;
    const int size = static_cast<int>(ring.size());
    for (int first = 0; first < size; ++first) {
        for (const int step : {1, size - 1}) {
            std::vector<Prefix> prefixes;
            for (int k = 0; k < size; ++k) {
                const int atom = ring[at((first + k * step) % size)];
                for (const auto& neighbor : graph.neighbors[at(atom)]) {
                    if (members.contains(neighbor.atom)) {
                        continue;
                    }
                    Prefix prefix;
                    if (graph.isHalogen(neighbor.atom)) {
                        prefix = halogenPrefix(graph.element[at(neighbor.atom)]);
                    } else if (graph.element[at(neighbor.atom)] == 6 &&
                               !graph.aromatic[at(neighbor.atom)]) {
                        // The ring is senior to a chain (2013): an unsaturated chain on
                        // it is an alkenyl prefix, "éthénylbenzène".
                        prefix = alkylPrefix(graph, neighbor.atom, atom, true);
                        // "éthényl" is one word, as "éthyl" is; "(prop-1-ényl)" holds a locant.
                        // Where an E or Z stands inside a prefix the readers of names
                        // do not order it yet: left out of the field.
                        if (prefix.name.find(")-") != std::string::npos) {
                            unnamable("substituant insaturé stéréogène sur un cycle benzénique");
                        }
                        if (prefix.name.ends_with("ényl") &&
                            prefix.name.find_first_of("0123456789") == std::string::npos) {
                            prefix.compound = false;
                        }
                    } else {
                        unnamable("cycle benzénique portant un groupe hors du programme");
                    }
                    prefix.locant = k + 1;
                    prefixes.push_back(prefix);
                }
            }
            auto key = std::make_pair(sortedLocants(prefixes), citationLocants(prefixes));
            if (!bestKey || key < *bestKey) {
                bestKey = key;
                best = prefixes;
            }
        }
    }
    return best;
}

} // namespace velinor::chem
