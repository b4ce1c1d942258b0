/*
 * Turns a nomenclature molecule into a sanitized RDKit molecule, and from that into canonical
 * SMILES. Atoms and bonds are added in their original order, since bond ends and configurations
 * refer to them by index.
 */
#include "chem/floor_molecule.h"

#include "chem/molecule_io.h"

#include <GraphMol/MolOps.h>

namespace velinor::chem {

std::unique_ptr<RDKit::RWMol> toRdkit(const nomenclature::Molecule& mol) {
    auto rd = std::make_unique<RDKit::RWMol>();
    for (int a = 0; a < mol.atomCount(); ++a) {
        auto* atom = new RDKit::Atom(nomenclature::atomicNumber(mol.element(a)));
        atom->setIsAromatic(mol.aromatic(a));
        rd->addAtom(atom, /*updateLabel=*/false, /*takeOwnership=*/true);
    }
    for (const auto& bond : mol.bonds()) {
        RDKit::Bond::BondType type = RDKit::Bond::SINGLE;
        if (bond.order == nomenclature::BondOrder::Double) {
            type = RDKit::Bond::DOUBLE;
        } else if (bond.order == nomenclature::BondOrder::Aromatic) {
            type = RDKit::Bond::AROMATIC;
        }
        // RDKit's addBond returns the new number of bonds, so the bond just added has index count
        // - 1.
        const auto count =
            rd->addBond(static_cast<unsigned>(bond.from), static_cast<unsigned>(bond.to), type);
        if (type == RDKit::Bond::AROMATIC) {
            rd->getBondWithIdx(count - 1)->setIsAromatic(true);
        }
    }
    RDKit::MolOps::sanitizeMol(*rd);
    for (const auto& config : mol.configs()) {
        auto* bond = rd->getBondWithIdx(static_cast<unsigned>(config.bond));
        // The reference neighbours must be set before the stereo value: RDKit's cis and trans say
        // on which sides of the double bond these two atoms lie.
        bond->setStereoAtoms(static_cast<unsigned>(config.fromNeighbor),
                             static_cast<unsigned>(config.toNeighbor));
        bond->setStereo(config.sameSide ? RDKit::Bond::STEREOCIS : RDKit::Bond::STEREOTRANS);
    }
    // The configurations are set: perceiving them again from bond directions, which this
    // molecule has none of, would clear them.
    rd->setProp(RDKit::common_properties::_StereochemDone, 1, /*computed=*/true);
    return rd;
}

std::string isomericSmiles(const nomenclature::Molecule& mol) {
    return canonicalSmiles(*toRdkit(mol));
}

} // namespace velinor::chem
