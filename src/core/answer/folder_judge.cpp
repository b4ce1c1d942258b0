#include "core/answer/folder_judge.h"

#include "core/text/velinor_error.h"

#include <optional>

namespace velinor {

void setUpJudge(AnswerJudge& judge, const std::filesystem::path& folder,
                std::vector<std::string>& faults) {
    // Each file is taken or refused on its own: a variantes.txt that cannot be read
    // leaves the folder's rule in force, and the other way round.
    std::optional<VelinorError> failure;
    try {
        judge.setRule(loadFolderSettings(folder, faults).names);
    } catch (const VelinorError& error) {
        failure = error;
    }
    try {
        AcceptedForms forms = loadAcceptedForms(folder);
        for (const BankFinding& fault : forms.textFaults()) {
            faults.push_back(formatFinding(fault));
        }
        if (std::string skipped = tooLongLinesMessage(forms); !skipped.empty()) {
            faults.push_back(std::move(skipped));
        }
        judge.setAcceptedForms(std::move(forms));
    } catch (const VelinorError& error) {
        if (!failure) {
            failure = error;
        }
    }
    if (failure) {
        throw *failure;
    }
}

} // namespace velinor
