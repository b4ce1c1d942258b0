#include "nomenclature/name_reading.h"

#include "nomenclature/canonical_form.h"
#include "nomenclature/molecule_builder.h"
#include "nomenclature/name_checks.h"
#include "nomenclature/name_parser.h"

#include <algorithm>

namespace velinor::nomenclature {

bool NameReading::has(BreachKind kind) const {
    return std::any_of(breaches.begin(), breaches.end(),
                       [&](const Breach& b) { return b.kind == kind; });
}

bool NameReading::has(FormKind kind) const {
    return std::any_of(forms.begin(), forms.end(), [&](const Form& f) { return f.kind == kind; });
}

bool NameReading::has(SlipKind kind) const {
    return std::any_of(slips.begin(), slips.end(), [&](const Slip& s) { return s.kind == kind; });
}

namespace {

constexpr int kMaxAtoms = 90;
// The readings of a name whose locants are left out, each checked; more means locants
// are missing beyond doubt.
constexpr int kMaxReadings = 400;

struct Candidate {
    Molecule mol;
    std::vector<Breach> breaches;
};

// One reading of the parts, with the choices the chooser gives.
Candidate assemble(const ParsedName& parsed, Chooser& chooser) {
    Candidate candidate;
    Molecule& mol = candidate.mol;
    MoleculeBuilder builder(mol, chooser);
    const auto singleAcyl = [&](const BuiltParent& built, std::size_t at) {
        if (built.acyl.size() != 1) {
            throw ReadError{FailureKind::OutOfField, at,
                            "plusieurs groupes dans une seule moitié du nom"};
        }
        return built.acyl.front();
    };
    using Shape = ParsedName::Shape;
    BuiltParent main;
    switch (parsed.shape) {
    case Shape::Substitutive:
    case Shape::Acid:
        main = builder.build(parsed.main);
        break;
    case Shape::Anhydride: {
        main = builder.build(parsed.main, true);
        const BuiltParent other = builder.build(parsed.second ? *parsed.second : parsed.main, true);
        const int oxygen = mol.addAtom(Element::O);
        mol.addBond(singleAcyl(main, parsed.main.at), oxygen);
        mol.addBond(singleAcyl(other, parsed.main.at), oxygen);
        break;
    }
    case Shape::AcylHalide: {
        main = builder.build(parsed.main);
        mol.addBond(singleAcyl(main, parsed.main.at), mol.addAtom(parsed.halogen));
        break;
    }
    case Shape::AlkylHalide: {
        const BuiltParent group = builder.build(parsed.main);
        mol.addBond(group.attach, mol.addAtom(parsed.halogen));
        break;
    }
    case Shape::AlkylAlcohol: {
        const BuiltParent group = builder.build(parsed.main);
        mol.addBond(group.attach, mol.addAtom(Element::O));
        break;
    }
    case Shape::Ester: {
        main = builder.build(parsed.main);
        const BuiltParent group = builder.build(*parsed.second);
        const int oxygen = mol.addAtom(Element::O);
        mol.addBond(singleAcyl(main, parsed.main.at), oxygen);
        mol.addBond(oxygen, group.attach);
        break;
    }
    }
    for (const int carbon : main.ketones) {
        const auto& around = mol.neighbors(carbon);
        if (std::count_if(around.begin(), around.end(), [&](const Neighbor& n) {
                return mol.element(n.atom) == Element::C;
            }) < 2) {
            throw Impossible{"« -one » au bout d'une chaîne : ce serait un aldéhyde"_w1252};
        }
    }
    if (mol.atomCount() > kMaxAtoms) {
        throw ReadError{FailureKind::OutOfField, 0, "molécule trop grande pour le programme"_w1252};
    }
    for (int a = 0; a < mol.atomCount(); ++a) {
        if (mol.hydrogens(a) < 0) {
            throw Impossible{std::string(mol.element(a) == Element::C ? "un carbone" : "un atome") +
                             " porterait trop de liaisons"};
        }
    }
    if (builder.applyStereo() > 0) {
        candidate.breaches.push_back({BreachKind::NeedlessStereo, ""});
    }
    if (parsed.shape != Shape::AlkylHalide && parsed.shape != Shape::AlkylAlcohol) {
        const auto breaches = parentBreaches(mol, parsed.main, main);
        candidate.breaches.insert(candidate.breaches.end(), breaches.begin(), breaches.end());
    }
    if (missingStereo(mol)) {
        candidate.breaches.push_back({BreachKind::MissingStereo, ""});
    }
    return candidate;
}

// A reading whose parent or numbering the rules would not have chosen: a locant left
// out never stands for it.
bool breaksParentRules(const Candidate& c) {
    return std::any_of(c.breaches.begin(), c.breaches.end(), [](const Breach& b) {
        return b.kind == BreachKind::LongestChain || b.kind == BreachKind::MostSubstituted ||
               b.kind == BreachKind::LowestLocants;
    });
}

struct Chosen {
    Candidate candidate;
    bool leftOut = false; // only the rules of the parent's choice made the reading single
};

Chosen choose(const ParsedName& parsed) {
    Chooser chooser;
    std::vector<Candidate> candidates;
    std::optional<std::string> impossible;
    int readings = 0;
    do {
        if (++readings > kMaxReadings) {
            throw ReadError{FailureKind::Unreadable, 0,
                            "il manque des locants : ce nom peut désigner trop de molécules"_w1252};
        }
        try {
            candidates.push_back(assemble(parsed, chooser));
        } catch (const Impossible& e) {
            if (!impossible) {
                impossible = e.reason;
            }
        }
    } while (chooser.advance());
    if (candidates.empty()) {
        throw ReadError{FailureKind::Unreadable, 0, impossible.value_or("nom sans molécule")};
    }
    if (candidates.size() == 1) {
        return {std::move(candidates.front()), false};
    }
    std::vector<std::string> forms;
    for (const auto& c : candidates) {
        const auto form = canonicalForm(c.mol);
        if (!form) {
            throw ReadError{FailureKind::OutOfField, 0, "molécule trop symétrique"_w1252};
        }
        forms.push_back(*form);
    }
    const bool allSame = std::all_of(forms.begin(), forms.end(),
                                     [&](const std::string& f) { return f == forms.front(); });
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (!breaksParentRules(candidates[k])) {
            kept.push_back(k);
        }
    }
    if (kept.empty()) {
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            kept.push_back(k);
        }
    }
    for (const std::size_t k : kept) {
        if (forms[k] != forms[kept.front()]) {
            throw ReadError{FailureKind::Unreadable, 0,
                            "il manque un locant : ce nom désigne plusieurs molécules"_w1252};
        }
    }
    // The reading that breaks the fewest rules: the locants the name would have.
    std::size_t best = kept.front();
    for (const std::size_t k : kept) {
        if (candidates[k].breaches.size() < candidates[best].breaches.size()) {
            best = k;
        }
    }
    return {std::move(candidates[best]), !allSame};
}

} // namespace

NameReading readName(std::string_view name) {
    NameReading reading;
    if (name.size() > kMaxNameBytes) {
        reading.failure = Failure{FailureKind::Unreadable, kMaxNameBytes,
                                  "nom trop long pour une molécule du programme"_w1252};
        return reading;
    }
    const TypedText text = typedText(name);
    for (const auto at : text.apostrophes) {
        reading.slips.push_back({SlipKind::CurlyApostrophe, at});
    }
    for (const auto at : text.fullStops) {
        reading.slips.push_back({SlipKind::FullStop, at});
    }
    for (const auto at : text.dashes) {
        reading.slips.push_back({SlipKind::Dash, at});
    }
    for (const auto at : text.blanks) {
        reading.slips.push_back({SlipKind::Blank, at});
    }
    if (text.plain.empty()) {
        reading.failure = Failure{FailureKind::Unreadable, 0, "nom vide"};
        return reading;
    }
    try {
        const ParsedName parsed = parseName(text, reading.slips, reading.forms);
        Chosen chosen = choose(parsed);
        if (parsed.missingMultiplier) {
            reading.breaches.push_back({BreachKind::MissingMultiplier, ""});
        }
        if (chosen.leftOut) {
            reading.forms.push_back({FormKind::LocantLeftOut, ""});
        }
        for (auto& breach : chosen.candidate.breaches) {
            if (!(chosen.leftOut && breach.kind == BreachKind::LowestLocants)) {
                reading.breaches.push_back(std::move(breach));
            }
        }
        reading.molecule = std::move(chosen.candidate.mol);
    } catch (const ReadError& e) {
        const std::size_t at = e.at < text.typed.size() ? text.typed[e.at] : name.size();
        reading.failure = Failure{e.kind, at, e.reason};
    }
    return reading;
}

} // namespace velinor::nomenclature
