#pragma once

#include "core/answer/verdict.h"
#include "core/bank/accepted_forms.h"
#include "core/bank/folder_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace velinor {

// Finds another molecule's correct name (and a code drawing it) from its canonical form:
// the bank's own molecules for the drill, the namer on top of them for the teacher's tool.
class MoleculeNamer {
public:
    virtual ~MoleculeNamer() = default;
    virtual std::optional<KnownMolecule> known(const nomenclature::Molecule& molecule,
                                               const std::string& canonical) = 0;
};

// The one judge of the drill's answers: reads the answer into the molecule it names,
// holds it to the molecule asked and to the names the folder allows. Every text is
// Windows-1252. A judgement reads at most two names of bounded length and compares the
// answer with at most a few accepted forms, so it stays quick whatever the answer and
// whatever variantes.txt holds.
class AnswerJudge {
public:
    void setRule(NameRule rule) { m_rule = rule; }
    NameRule rule() const { return m_rule; }
    void setAcceptedForms(AcceptedForms forms) { m_forms = std::move(forms); }
    const AcceptedForms& acceptedForms() const { return m_forms; }
    // The namer of other molecules, or none; not owned.
    void setNamer(MoleculeNamer* namer) { m_namer = namer; }

    // `answer` is nothing when the pupil typed a character Windows-1252 cannot hold.
    Verdict judge(std::string_view expected, const std::optional<std::string>& answer) const;

private:
    NameRule m_rule = NameRule::Systematic;
    AcceptedForms m_forms;
    MoleculeNamer* m_namer = nullptr;
};

} // namespace velinor
