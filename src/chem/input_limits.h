#pragma once

#include <GraphMol/ROMol.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velinor::chem {

// What the tools take on at all. Each limit is far above the bank and the programme,
// low enough that no input makes a tool work for minutes: what lies beyond is refused
// at once, with its French reason (UTF-8), before any costly step.

// A line of the bank draws one picture of 391 px: the longest code of the shipped bank
// has 42 characters, and no code of more than 255 draws inside the picture.
inline constexpr std::size_t kMaxCodeLength = 255;

// The largest molecules of the lycée programme (a triester of glycerol aside) have
// about twenty atoms other than hydrogen.
inline constexpr int kMaxHeavyAtoms = 40;

// Carbons a chain may have and still fit in the picture: eight fit in a straight line,
// eleven with both ends folded, and no layout holds twelve. The limit keeps longer
// chains from the layout search, whose tries grow with every carbon.
inline constexpr int kMaxChainCarbons = 12;

// A SMILES writes an atom in at most a few characters; a longer text is no lycée
// molecule, and it is refused before it is even read.
inline constexpr std::size_t kMaxSmilesLength = 8 * kMaxHeavyAtoms;

// Why a FormulaCode lies beyond the picture; nothing when it does not.
std::optional<std::string> codeBeyondLimits(std::string_view code);

// Why a SMILES text lies beyond the programme, judged on its length alone.
std::optional<std::string> smilesBeyondLimits(std::string_view smiles);

// Why a molecule lies beyond the programme: too many atoms other than hydrogen.
std::optional<std::string> moleculeBeyondLimits(const RDKit::ROMol& mol);

// Why a molecule cannot be drawn inside the picture: more carbons in one chain outside
// any ring than the picture holds. Linear in the size of the molecule.
std::optional<std::string> chainBeyondPicture(const RDKit::ROMol& mol);

// moleculeBeyondLimits, then chainBeyondPicture: what a tool checks before it looks
// for a drawing.
std::optional<std::string> drawingBeyondLimits(const RDKit::ROMol& mol);

} // namespace velinor::chem
