#include "chem/code_structure.h"

#include "chem/disjoint_sets.h"
#include "chem/drawn_picture.h"
#include "chem/input_limits.h"
#include "chem/programme_elements.h"
#include "chem/quoted_text.h"
#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_metrics.h"
#include "core/drawing/glyph_dimensions.h"
#include "core/drawing/text_cell.h"

#include <CIPLabeler/CIPLabeler.h>
#include <GraphMol/Conformer.h>
#include <GraphMol/MolOps.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

namespace velinor::chem {

bool CodeStructure::hasError() const {
    return std::any_of(findings.begin(), findings.end(),
                       [](const StructureFinding& f) { return !f.warning; });
}

namespace {

// A bond end belongs to the text or ring corner it stops at; the drawing leaves gaps
// of up to 4 px (the ester's O, the ends of a double bond).
constexpr double kAttachTolerance = 5.0;
// A letter written up to 3 px after another one on its line still reads with it
// ("N" and the "H" written after an amide).
constexpr double kLetterGap = 3.0;
// A ring corner this close to a text's cell lies under it (the cell's edge, rounded).
constexpr double kCornerUnderText = 0.5;
// Pixels of the picture per unit of the molecule's coordinates.
constexpr double kPixelsPerUnit = 20.0;
// The largest count a label may write after a symbol ("C2H5", "CH3").
constexpr int kMaxLabelCount = 99;

std::string plural(int count, const std::string& word) {
    return std::to_string(count) + " " + word + (count > 1 ? "s" : "");
}

// Consecutive texts of one line: "C", "H" and the subscript "3" make "CH3".
struct Label {
    double line = 0;
    double right = 0;
    std::vector<PictureText> pieces;
    std::string text() const {
        std::string all;
        for (const auto& p : pieces) {
            all += p.text;
        }
        return all;
    }
};

std::vector<Label> groupLabels(const std::vector<PictureText>& texts) {
    std::vector<Label> labels;
    for (const PictureText& t : texts) {
        const bool subscript = t.points != kFormulaFontPoints;
        const double line = subscript ? t.cell.top - kSubscriptDrop : t.cell.top;
        const double gap = subscript ? 1.0 : kLetterGap;
        const auto joined = std::find_if(labels.begin(), labels.end(), [&](const Label& l) {
            return std::abs(l.line - line) < 0.5 && t.cell.left >= l.right - 1 &&
                   t.cell.left <= l.right + gap;
        });
        if (joined != labels.end()) {
            joined->pieces.push_back(t);
            joined->right = t.cell.right;
        } else {
            labels.push_back(Label{line, t.cell.right, {t}});
        }
    }
    return labels;
}

struct Token {
    std::string symbol;
    int count = 1;
    bool counted = false;
    double left = 0;
    double right = 0;
};

struct GraphAtom {
    int atomicNumber = 6;
    int valence = 4;
    int hydrogens = 0;
    Vec position;
    std::string name; // the text it was read from, for messages (UTF-8, quoted)
    bool ringCorner = false;
    int dangling = 0;    // bonds drawn from it that reach nothing
    bool folded = false; // a written H that became a hydrogen of its neighbour
};

// "de « CH3 »", "d'un carbone du cycle benzénique"
std::string fromAtom(const GraphAtom& atom) {
    return atom.ringCorner ? "d'" + atom.name : "de " + atom.name;
}

// "l'atome C de « CH2 »", "un carbone du cycle benzénique"
std::string subject(const GraphAtom& atom) {
    if (atom.ringCorner) {
        return atom.name;
    }
    const auto e = std::find_if(
        kProgrammeElements.begin(), kProgrammeElements.end(),
        [&](const ProgrammeElement& row) { return row.atomicNumber == atom.atomicNumber; });
    return std::string("l'atome ") + std::string(e->symbol) + " de " + atom.name;
}

struct GraphBond {
    int a = 0;
    int b = 0;
    int order = 1;
};

// Where a bond may end: a text's cells (with the atom a bond there reaches) or a ring
// corner.
struct Target {
    std::vector<Box> cells;
    std::optional<Vec> corner;
    int atom = 0;
};

class StructureReader {
public:
    explicit StructureReader(CodeStructure& result) : m_result(result) {}

    void read(const std::string& code);

private:
    void error(std::string message) { m_result.findings.push_back({false, std::move(message)}); }
    std::optional<std::vector<Token>> tokenize(const Label& label);
    void addLabel(const Label& label);
    void addRing(const PictureRing& ring);
    void addBond(const PictureBond& bond);
    struct Attachment {
        int atom = 0;
        double distance = 0;
    };
    std::optional<Attachment> attach(const PictureBond& bond, bool toEnd) const;
    GraphAtom& atom(int index) { return m_atoms[static_cast<std::size_t>(index)]; }
    void foldHydrogens();
    void checkValences();
    void checkConnected();
    void buildMolecule();

    CodeStructure& m_result;
    std::vector<GraphAtom> m_atoms;
    std::vector<GraphBond> m_bonds;
    std::vector<Target> m_targets;
};

std::optional<std::vector<Token>> StructureReader::tokenize(const Label& label) {
    std::vector<Token> tokens;
    bool ok = true;
    for (const PictureText& piece : label.pieces) {
        double x = piece.cell.left;
        for (const char c : piece.text) {
            const double width = formulaTextWidth(std::string(1, c), piece.points);
            const auto uc = static_cast<unsigned char>(c);
            if (std::isupper(uc)) {
                tokens.push_back(Token{std::string(1, c), 1, false, x, x + width});
            } else if (std::islower(uc) && !tokens.empty() && !tokens.back().counted &&
                       tokens.back().symbol.size() == 1) {
                tokens.back().symbol += c;
                tokens.back().right = x + width;
            } else if (std::isdigit(uc) && !tokens.empty()) {
                Token& t = tokens.back();
                t.count = t.counted ? t.count * 10 + (c - '0') : c - '0';
                t.counted = true;
                // No label of a formula counts a hundred atoms; longer runs of digits
                // are a typing slip, and would overflow.
                if (t.count > kMaxLabelCount) {
                    error("l'indice de " + guillemets(t.symbol) + " dans " +
                          guillemets(label.text()) + " dépasse " + std::to_string(kMaxLabelCount));
                    return std::nullopt;
                }
            } else if (std::isdigit(uc)) {
                error("le chiffre " + guillemets(std::string(1, c)) + " n'indice aucun symbole");
                ok = false;
            } else if (std::isalpha(uc) || uc >= 0x80) {
                error("la lettre " + guillemets(std::string(1, c)) + " de " +
                      guillemets(label.text()) + " n'est pas un élément");
                ok = false;
            } else {
                error("le caractère " + guillemets(std::string(1, c)) +
                      " n'est ni un atome ni une liaison");
                ok = false;
            }
            x += width;
        }
    }
    for (const Token& t : tokens) {
        if (!elementWithSymbol(t.symbol)) {
            error(guillemets(t.symbol) + " n'est pas un élément que la lecture de la "
                                         "structure connaît");
            ok = false;
        }
    }
    if (!ok) {
        return std::nullopt;
    }
    return tokens;
}

void StructureReader::addLabel(const Label& label) {
    const auto tokens = tokenize(label);
    if (!tokens) {
        return;
    }
    const double centreY = label.line + kFormulaLineHeight / 2.0;
    std::vector<const Token*> heavy;
    int hydrogens = 0;
    for (const Token& t : *tokens) {
        if (t.symbol == "H") {
            hydrogens += t.count;
        } else {
            heavy.push_back(&t);
        }
    }
    Target target;
    for (const auto& p : label.pieces) {
        target.cells.push_back(p.cell);
    }
    target.atom = static_cast<int>(m_atoms.size());
    const std::string name = guillemets(label.text());

    if (heavy.empty() && tokens->size() == 1 && hydrogens == 1) {
        const Token& h = tokens->front();
        m_atoms.push_back(GraphAtom{1, 1, 0, {(h.left + h.right) / 2, centreY}, name});
        m_targets.push_back(target);
        return;
    }
    // C2H5 and its kin: an alkyl written as one formula, bonded by its first carbon.
    if (tokens->size() == 2 && heavy.size() == 1 && heavy[0]->symbol == "C" &&
        heavy[0] == &tokens->front() && heavy[0]->count >= 2 &&
        hydrogens == 2 * heavy[0]->count + 1) {
        const int n = heavy[0]->count;
        const double step = (label.right - heavy[0]->left) / n;
        for (int i = 0; i < n; ++i) {
            const int first = static_cast<int>(m_atoms.size());
            m_atoms.push_back(GraphAtom{
                6, 4, i + 1 == n ? 3 : 2, {heavy[0]->left + step * (i + 0.5), centreY}, name});
            if (i > 0) {
                m_bonds.push_back({first - 1, first, 1});
            }
        }
        m_targets.push_back(target);
        return;
    }
    if (heavy.size() != 1 || heavy[0]->count != 1) {
        error("le groupe " + name +
              " n'est pas un atome avec ses hydrogènes : la lecture de la structure ne "
              "le comprend pas");
        return;
    }
    const ProgrammeElement& e = *elementWithSymbol(heavy[0]->symbol);
    m_atoms.push_back(GraphAtom{e.atomicNumber,
                                e.valence,
                                hydrogens,
                                {(heavy[0]->left + heavy[0]->right) / 2, centreY},
                                name});
    m_targets.push_back(target);
}

void StructureReader::addRing(const PictureRing& ring) {
    const std::size_t size = ring.corners.size();
    std::vector<int> atoms;
    for (std::size_t i = 0; i < size; ++i) {
        const Vec at = ring.corners[i];
        // A text written over a saturated ring's corner is that corner's atom: the C of
        // a ketone on the ring.
        const auto covering =
            ring.aromatic
                ? m_targets.end()
                : std::find_if(m_targets.begin(), m_targets.end(), [&](const Target& t) {
                      return std::any_of(t.cells.begin(), t.cells.end(), [&](const Box& cell) {
                          return distance(at, cell) <= kCornerUnderText;
                      });
                  });
        if (covering != m_targets.end()) {
            if (std::find(atoms.begin(), atoms.end(), covering->atom) != atoms.end()) {
                error("le texte " + atom(covering->atom).name +
                      " couvre deux coins d'un même cycle");
                return;
            }
            atoms.push_back(covering->atom);
            continue;
        }
        GraphAtom corner{6, 4, 0, at,
                         ring.aromatic ? "un carbone du cycle benzénique" : "un carbone du cycle"};
        corner.ringCorner = true;
        atoms.push_back(static_cast<int>(m_atoms.size()));
        m_atoms.push_back(corner);
        Target target;
        target.corner = at;
        target.atom = atoms.back();
        m_targets.push_back(target);
    }
    // Kekulé bonds for benzene; sanitizing makes the ring aromatic.
    for (std::size_t i = 0; i < size; ++i) {
        const int order = ring.aromatic && i % 2 == 0 ? 2 : 1;
        m_bonds.push_back({atoms[i], atoms[(i + 1) % size], order});
    }
}

std::optional<StructureReader::Attachment> StructureReader::attach(const PictureBond& bond,
                                                                   bool toEnd) const {
    double best = kAttachTolerance;
    std::optional<Attachment> atom;
    for (const Target& target : m_targets) {
        for (const Stroke& s : bond.strokes) {
            const Vec end = toEnd ? s.to : s.from;
            double d = target.corner ? distance(end, *target.corner) : 1e9;
            for (const Box& cell : target.cells) {
                d = std::min(d, distance(end, cell));
            }
            if (d <= best) {
                best = d;
                atom = Attachment{target.atom, d};
            }
        }
    }
    return atom;
}

void StructureReader::addBond(const PictureBond& bond) {
    auto a = attach(bond, false);
    auto b = attach(bond, true);
    // A bond whose two ends reach one text runs past it: its far end reaches nothing.
    if (a && b && a->atom == b->atom) {
        (a->distance > b->distance ? a : b).reset();
    }
    if (!a && !b) {
        error("un trait ne relie aucun atome");
        return;
    }
    if (!a || !b) {
        GraphAtom& from = atom(a ? a->atom : b->atom);
        from.dangling += bond.order();
        error("une liaison partant " + fromAtom(from) + " ne mène à rien");
        return;
    }
    if (bond.order() > 3) {
        error("une liaison partant " + fromAtom(atom(a->atom)) + " a plus de trois traits");
        return;
    }
    for (const GraphBond& existing : m_bonds) {
        if ((existing.a == a->atom && existing.b == b->atom) ||
            (existing.a == b->atom && existing.b == a->atom)) {
            error("deux liaisons relient " + atom(a->atom).name + " et " + atom(b->atom).name);
            return;
        }
    }
    m_bonds.push_back({a->atom, b->atom, bond.order()});
}

// A written "H" bonded to an atom is one of its hydrogens.
void StructureReader::foldHydrogens() {
    for (std::size_t i = 0; i < m_atoms.size(); ++i) {
        if (m_atoms[i].atomicNumber != 1) {
            continue;
        }
        const int index = static_cast<int>(i);
        std::vector<std::size_t> own;
        for (std::size_t k = 0; k < m_bonds.size(); ++k) {
            if (m_bonds[k].a == index || m_bonds[k].b == index) {
                own.push_back(k);
            }
        }
        if (own.size() != 1 || m_bonds[own[0]].order != 1) {
            continue;
        }
        const GraphBond bond = m_bonds[own[0]];
        GraphAtom& neighbour = m_atoms[static_cast<std::size_t>(bond.a == index ? bond.b : bond.a)];
        if (neighbour.atomicNumber == 1) {
            continue;
        }
        ++neighbour.hydrogens;
        m_atoms[i].folded = true;
        m_bonds.erase(m_bonds.begin() + static_cast<std::ptrdiff_t>(own[0]));
    }
}

void StructureReader::checkValences() {
    for (std::size_t i = 0; i < m_atoms.size(); ++i) {
        GraphAtom& atom = m_atoms[i];
        if (atom.folded) {
            continue;
        }
        int bonds = atom.dangling;
        for (const GraphBond& b : m_bonds) {
            if (b.a == static_cast<int>(i) || b.b == static_cast<int>(i)) {
                bonds += b.order;
            }
        }
        if (atom.ringCorner && bonds <= atom.valence) {
            atom.hydrogens = atom.valence - bonds;
        }
        const int total = bonds + atom.hydrogens;
        if (total != atom.valence) {
            error("valence : " + subject(atom) + " compte " + plural(total, "liaison") +
                  " (hydrogènes compris) au lieu de " + std::to_string(atom.valence));
        }
    }
}

void StructureReader::checkConnected() {
    DisjointSets group(m_atoms.size());
    for (const GraphBond& b : m_bonds) {
        group.unite(static_cast<std::size_t>(b.a), static_cast<std::size_t>(b.b));
    }
    std::set<std::size_t> parts;
    for (std::size_t i = 0; i < m_atoms.size(); ++i) {
        if (!m_atoms[i].folded) {
            parts.insert(group.root(i));
        }
    }
    if (parts.empty()) {
        error("le dessin ne montre aucun atome");
    } else if (parts.size() > 1) {
        error("le dessin forme " + std::to_string(parts.size()) +
              " morceaux séparés, pas une seule molécule");
    }
}

void StructureReader::buildMolecule() {
    auto mol = std::make_unique<RDKit::RWMol>();
    std::map<int, unsigned> index;
    auto* conformer = new RDKit::Conformer();
    conformer->set3D(false);
    for (std::size_t i = 0; i < m_atoms.size(); ++i) {
        const GraphAtom& a = m_atoms[i];
        if (a.folded) {
            continue;
        }
        auto* atom = new RDKit::Atom(a.atomicNumber);
        atom->setNumExplicitHs(static_cast<unsigned>(a.hydrogens));
        atom->setNoImplicit(true);
        index[static_cast<int>(i)] =
            mol->addAtom(atom, /*updateLabel=*/true, /*takeOwnership=*/true);
        conformer->resize(mol->getNumAtoms());
        conformer->setAtomPos(
            index[static_cast<int>(i)],
            RDGeom::Point3D(a.position.x / kPixelsPerUnit, -a.position.y / kPixelsPerUnit, 0));
    }
    for (const GraphBond& b : m_bonds) {
        const auto type = b.order == 1   ? RDKit::Bond::SINGLE
                          : b.order == 2 ? RDKit::Bond::DOUBLE
                                         : RDKit::Bond::TRIPLE;
        mol->addBond(index.at(b.a), index.at(b.b), type);
    }
    mol->addConformer(conformer, /*assignId=*/true);
    try {
        RDKit::MolOps::sanitizeMol(*mol);
    } catch (const std::exception& e) {
        error(std::string("RDKit refuse la molécule : ") + e.what());
        return;
    }
    // The E/Z the pupil sees, from the coordinates of the drawing.
    RDKit::MolOps::detectBondStereochemistry(*mol);
    RDKit::MolOps::assignStereochemistry(*mol, /*cleanIt=*/true, /*force=*/true);
    try {
        RDKit::CIPLabeler::assignCIPLabels(*mol);
    } catch (const std::exception&) {
        // Without the new labels the legacy E/Z of assignStereochemistry stays.
    }
    m_result.mol = std::move(mol);
}

void StructureReader::read(const std::string& code) {
    DrawnPicture picture = readDrawnPicture(code);
    m_result.findings = std::move(picture.findings);
    for (const Label& label : groupLabels(picture.texts)) {
        addLabel(label);
    }
    for (const PictureRing& ring : picture.rings) {
        addRing(ring);
    }
    for (const PictureBond& bond : picture.bonds) {
        addBond(bond);
    }
    foldHydrogens();
    checkValences();
    checkConnected();
    if (!m_result.hasError()) {
        buildMolecule();
    }
}

} // namespace

CodeStructure readCodeStructure(const std::string& code) {
    CodeStructure result;
    // The picture is read by geometry, pairwise; a code too long for the picture is
    // refused before anything is drawn, so reading stays bounded on any line.
    if (auto beyond = codeBeyondLimits(code)) {
        result.findings.push_back({false, *beyond});
        return result;
    }
    StructureReader(result).read(code);
    // One fault seen from several strokes is told once.
    std::vector<StructureFinding> unique;
    for (auto& f : result.findings) {
        if (std::none_of(unique.begin(), unique.end(), [&](const StructureFinding& u) {
                return u.warning == f.warning && u.message == f.message;
            })) {
            unique.push_back(std::move(f));
        }
    }
    result.findings = std::move(unique);
    return result;
}

} // namespace velinor::chem
