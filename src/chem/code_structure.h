#pragma once

#include <GraphMol/RWMol.h>

#include <memory>
#include <string>
#include <vector>

namespace velinor::chem {

// Something a teacher should mend in a drawing. An error means the picture shows no
// molecule a chemist would accept; a warning means the picture is hard to read.
// The message is French, in UTF-8.
struct StructureFinding {
    bool warning = false;
    std::string message;
};

// The molecule a FormulaCode draws, as a chemist reads the picture, and what is wrong
// with the picture.
struct CodeStructure {
    // Null when an error prevents a molecule. Otherwise sanitized, with a 2D conformer
    // taken from the drawing (y pointing up) and the E/Z of each double bond as drawn,
    // so that its canonical isomeric SMILES carries the E/Z the pupil sees; double
    // bonds also carry the CIP label ("_CIPCode", "E" or "Z") of the new labeler.
    std::unique_ptr<RDKit::RWMol> mol;
    std::vector<StructureFinding> findings;

    bool hasError() const;
};

// Draws `code` (Windows-1252 bytes) with the drill's own renderer and font widths and
// reads the picture: texts are atoms with their written hydrogens, strokes are bonds,
// parallel strokes are multiple bonds, a circle in a hexagon is a benzene ring.
CodeStructure readCodeStructure(const std::string& code);

} // namespace velinor::chem
