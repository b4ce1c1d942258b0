#include "core/answer/answer_judge.h"

#include "core/answer/verdict_wording.h"
#include "core/text/windows1252.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velinor {
namespace {

// A pupil's answer, as met in lycée exercises, and what the drill should tell.
// Texts are written in UTF-8 here and given to the drill in Windows-1252.
struct PupilError {
    const char* row;
    const char* expected;
    const char* typed;
    const char* reason;
    std::vector<const char*> otherForms = {};
};

void PrintTo(const PupilError& error, std::ostream* out) {
    *out << error.row;
}

std::string w1252(const char* utf8) {
    return utf8ToWindows1252(utf8).bytes;
}

Verdict judged(const PupilError& error, NameRule rule = NameRule::Systematic) {
    std::vector<std::string> lines;
    for (const char* form : error.otherForms) {
        lines.push_back(w1252(error.expected) + "!" + w1252(form));
    }
    AnswerJudge judge;
    judge.setRule(rule);
    judge.setAcceptedForms(AcceptedForms(lines));
    return judge.judge(w1252(error.expected), w1252(error.typed));
}

class WrongAnswerReason : public testing::TestWithParam<PupilError> {};

TEST_P(WrongAnswerReason, SaysWhatDiffers) {
    const Verdict verdict = judged(GetParam());
    EXPECT_EQ(windows1252ToUtf8(verdictSentence(verdict)), GetParam().reason);
}

const PupilError kPupilErrors[] = {
    // Accents.
    {"accent_missing_on_e", "éthanol", "ethanol", "Il manque un accent : on écrit « éthanol »."},
    {"accent_missing_in_prefix", "2-méthylbutane", "2-methylbutane",
     "Il manque un accent : on écrit « méthylbutane »."},
    {"accent_grave_for_acute", "but-1-ène", "but-1-éne",
     "Mauvais accent : « è » et non « é » dans « ène »."},
    {"accent_missing_on_ene", "propène", "propene", "Il manque un accent : on écrit « propène »."},
    {"trema_missing", "acide éthanoïque", "acide éthanoique",
     "Il manque un accent : on écrit « éthanoïque »."},
    {"accent_on_plain_letter", "propanal", "propanàl", "Accent en trop : on écrit « propanal »."},
    {"accent_missing_on_benzene", "méthylbenzène", "méthylbenzene",
     "Il manque un accent : on écrit « méthylbenzène »."},
    {"accent_missing_on_ester", "éthanoate de méthyle", "éthanoate de methyle",
     "Il manque un accent : on écrit « méthyle »."},
    {"accent_missing_in_ketone", "pentan-3-one", "pentan-3-oné",
     "Accent en trop : on écrit « one »."},
    // Case.
    {"capital_first_letter", "éthanol", "Éthanol", "Pas de majuscule ici : on écrit « éthanol »."},
    {"lower_case_n_locant", "N-méthyléthanamide", "n-méthyléthanamide",
     "« N » s'écrit en majuscule."},
    {"lower_case_stereo_letter", "(Z)-but-2-ène", "(z)-but-2-ène", "« Z » s'écrit en majuscule."},
    {"capital_in_the_middle", "acide propanoïque", "acide Propanoïque",
     "Pas de majuscule ici : on écrit « propanoïque »."},
    // Spaces, hyphens, commas, apostrophes.
    {"hyphens_left_out", "propan-2-ol", "propan2ol", "Il manque un tiret : « propan-2 »."},
    {"space_for_hyphen", "butan-2-one", "butan 2-one", "Il manque un tiret : « butan-2 »."},
    {"hyphen_between_locants", "2,3-diméthylbutane", "2-3-diméthylbutane",
     "Deux locants se séparent par une virgule : « 2,3 »."},
    {"space_between_locants", "2,2-diméthylpropane", "2 2-diméthylpropane",
     "Deux locants se séparent par une virgule : « 2,2 »."},
    {"space_inside_name", "2-méthylpropane", "2-méthyl propane",
     "Espace en trop : on écrit « méthylpropane »."},
    {"hyphen_inside_name", "2-méthylpropane", "2-méthyl-propane",
     "Tiret en trop : on écrit « méthylpropane »."},
    {"acid_words_joined", "acide méthanoïque", "acideméthanoïque",
     "Il manque une espace : « acide méthanoïque »."},
    {"trailing_space", "propanone", "propanone ", "Espace en trop à la fin de la réponse."},
    {"leading_space", "éthanal", " éthanal", "Espace en trop au début de la réponse."},
    {"missing_hyphen_after_prefix", "3-éthyl-2-méthylpentane", "3-éthyl2-méthylpentane",
     "Il manque un tiret : « éthyl-2 »."},
    {"apostrophe_left_out", "chlorure d'éthanoyle", "chlorure d éthanoyle",
     "Il manque l'apostrophe : « d'éthanoyle »."},
    {"de_not_elided", "éthanoate d'éthyle", "éthanoate de éthyle",
     "Devant une voyelle, « de » devient « d' » : « d'éthyle »."},
    {"de_elided_before_consonant", "méthanoate de propyle", "méthanoate d'propyle",
     "Devant une consonne, on écrit « de » en entier : « de propyle »."},
    // (E)/(Z).
    {"stereo_missing", "(Z)-but-2-ène", "but-2-ène",
     "Il manque la configuration de la double liaison : « (Z)- »."},
    {"stereo_inverted", "(E)-pent-2-ène", "(Z)-pent-2-ène",
     "Configuration inversée : c'est (E), pas (Z)."},
    {"stereo_inverted_with_substituent", "(Z)-3-méthylpent-2-ène", "(E)-3-méthylpent-2-ène",
     "Configuration inversée : c'est (Z), pas (E)."},
    {"stereo_given_where_none", "but-1-ène", "(E)-but-1-ène",
     "Cette molécule n'a pas de configuration (E) ou (Z) à donner."},
    {"stereo_with_locant", "(E)-hex-3-ène", "(2E)-hex-3-ène",
     "La configuration s'écrit ici « (E)- »."},
    {"stereo_missing_chloro", "(E)-2-chlorobut-2-ène", "2-chlorobut-2-ène",
     "Il manque la configuration de la double liaison : « (E)- »."},
    // Locants.
    {"locant_missing_alcohol", "propan-2-ol", "propanol", "Il manque le locant : on attend 2."},
    {"locant_wrong_alcohol", "butan-2-ol", "butan-3-ol", "Le locant attendu est 2, pas 3."},
    {"locants_not_lowest", "2,3-diméthylbutane", "3,4-diméthylbutane",
     "Les locants attendus sont 2,3, pas 3,4."},
    {"locants_missing_everywhere", "2-méthylbutan-2-ol", "méthylbutanol",
     "Il manque les locants : on attend 2 et 2."},
    {"locant_of_double_bond", "pent-1-ène", "pent-2-ène", "Le locant attendu est 1, pas 2."},
    {"locant_of_ketone", "pentan-2-one", "pentan-4-one", "Le locant attendu est 2, pas 4."},
    {"locants_numbered_from_wrong_end", "4-méthylpentan-2-ol", "2-méthylpentan-4-ol",
     "Les locants attendus sont 4 et 2, pas 2 et 4."},
    {"n_locant_missing", "N-méthyléthanamide", "méthyléthanamide",
     "Il manque le locant : on attend N."},
    {"locant_on_butanal", "butanal", "butan-1-al", "Ce nom ne prend pas de locant."},
    {"old_place_of_the_locant", "butan-2-ol", "2-butanol",
     "Les locants sont bons mais mal placés : on écrit « butan-2-ol »."},
    {"diol_locants", "éthane-1,2-diol", "éthanediol", "Il manque les locants : on attend 1,2."},
    {"one_locant_of_two_missing", "2-méthylpropan-1-ol", "2-méthylpropanol",
     "Il manque un locant : on attend 2 et 1."},
    {"locant_one_of_an_aldehyde", "3-méthylbutanal", "3-méthylbutan-1-al",
     "Locant en trop : on attend seulement 3."},
    {"locant_of_chloro", "1-chloropropane", "3-chloropropane", "Le locant attendu est 1, pas 3."},
    // Alphabetical order of the prefixes.
    {"methyl_before_ethyl", "3-éthyl-2-méthylpentane", "2-méthyl-3-éthylpentane",
     "Les préfixes se citent par ordre alphabétique : « éthyl » avant « méthyl »."},
    {"order_ignores_di", "3-éthyl-2,2-diméthylpentane", "2,2-diméthyl-3-éthylpentane",
     "Les préfixes se citent par ordre alphabétique : « éthyl » avant « méthyl »."},
    {"methyl_before_chloro", "2-chloro-3-méthylbutane", "3-méthyl-2-chlorobutane",
     "Les préfixes se citent par ordre alphabétique : « chloro » avant « méthyl »."},
    {"benzene_substituents", "1-éthyl-4-méthylbenzène", "1-méthyl-4-éthylbenzène",
     "Les préfixes se citent par ordre alphabétique : « éthyl » avant « méthyl »."},
    {"n_substituents", "N-éthyl-N-méthyléthanamine", "N-méthyl-N-éthyléthanamine",
     "Les préfixes se citent par ordre alphabétique : « éthyl » avant « méthyl »."},
    // Multiplying prefixes.
    {"di_missing", "2,3-diméthylbutane", "2,3-méthylbutane",
     "Il manque le préfixe multiplicatif : on écrit « diméthyl »."},
    {"tri_missing", "2,2,4-triméthylpentane", "2,2,4-méthylpentane",
     "Il manque le préfixe multiplicatif : on écrit « triméthyl »."},
    {"same_group_written_twice", "2,3-diméthylbutane", "2-méthyl-3-méthylbutane",
     "Les groupes identiques se regroupent : on écrit « 2,3-diméthyl »."},
    {"di_missing_on_n", "N,N-diméthylméthanamine", "N,N-méthylméthanamine",
     "Il manque le préfixe multiplicatif : on écrit « diméthyl »."},
    {"di_missing_in_ending", "éthane-1,2-diol", "éthane-1,2-ol",
     "Il manque le préfixe multiplicatif : on écrit « diol »."},
    {"di_missing_chloro", "1,2-dichloroéthane", "1,2-chloroéthane",
     "Il manque le préfixe multiplicatif : on écrit « dichloro »."},
    // Main chain length.
    {"chain_one_too_short", "2-méthylpentane", "2-méthylbutane",
     "La chaîne principale a 5 carbones (« pent- »), pas 4 (« but- »)."},
    {"ethyl_branch_kept_in_chain", "3-méthylpentane", "2-éthylbutane",
     "La chaîne principale a 5 carbones (« pent- »), pas 4 (« but- »)."},
    {"chain_of_alcohol", "hexan-1-ol", "pentan-1-ol",
     "La chaîne principale a 6 carbones (« hex- »), pas 5 (« pent- »)."},
    {"chain_of_acid", "acide butanoïque", "acide propanoïque",
     "La chaîne principale a 4 carbones (« but- »), pas 3 (« prop- »)."},
    {"chain_of_one_carbon", "méthanal", "éthanal",
     "La chaîne principale a 1 carbone (« méth- »), pas 2 (« éth- »)."},
    // Family endings.
    {"aldehyde_for_ketone", "propanone", "propanal",
     "Mauvaise terminaison : c'est une cétone (« -one »), pas un aldéhyde (« -al »)."},
    {"alcohol_for_aldehyde", "éthanal", "éthanol",
     "Mauvaise terminaison : c'est un aldéhyde (« -al »), pas un alcool (« -ol »)."},
    {"amine_for_amide", "éthanamide", "éthanamine",
     "Mauvaise terminaison : c'est un amide (« -amide »), pas une amine (« -amine »)."},
    {"amide_for_amine", "propan-1-amine", "propanamide",
     "Mauvaise terminaison : c'est une amine (« -amine »), pas un amide (« -amide »)."},
    {"acid_word_missing", "acide éthanoïque", "éthanoïque",
     "Il manque le mot « acide » devant le nom."},
    {"ester_named_as_acid", "éthanoate de méthyle", "acide éthanoïque",
     "Mauvaise terminaison : c'est un ester (« …-oate de …-yle »), pas un acide carboxylique "
     "(« acide …-oïque »)."},
    {"alkene_for_alkane", "propane", "propène",
     "Mauvaise terminaison : c'est un alcane (« -ane »), pas un alcène (« -ène »)."},
    {"ketone_for_alcohol", "butan-2-ol", "butan-2-one",
     "Mauvaise terminaison : c'est un alcool (« -ol »), pas une cétone (« -one »)."},
    {"unknown_ending", "butanal", "butanil", "Mauvaise terminaison : c'est un aldéhyde (« -al »)."},
    // Esters.
    {"ester_parts_swapped", "éthanoate de méthyle", "méthanoate d'éthyle",
     "Les deux parties de l'ester sont inversées : l'acide donne « éthanoate », l'alcool "
     "« méthyle »."},
    {"ester_parts_swapped_branched", "éthanoate de 3-méthylbutyle", "3-méthylbutanoate d'éthyle",
     "Les deux parties de l'ester sont inversées : l'acide donne « éthanoate », l'alcool "
     "« 3-méthylbutyle »."},
    {"ester_parts_swapped_propyl", "propanoate de méthyle", "méthanoate de propyle",
     "Les deux parties de l'ester sont inversées : l'acide donne « propanoate », l'alcool "
     "« méthyle »."},
    {"anhydride_acids_in_order", "anhydride éthanoïque propanoïque",
     "anhydride propanoïque éthanoïque",
     "Les deux acides se citent par ordre alphabétique : « éthanoïque » avant « propanoïque »."},
    // One "e" too few or too many.
    {"final_e_of_the_alkyl_group", "éthanoate d'éthyle", "éthanoate d'éthyl",
     "Il manque un « e » : on écrit « éthyle »."},
    {"final_e_of_the_acyl_group", "chlorure d'éthanoyle", "chlorure d'éthanoyl",
     "Il manque un « e » : on écrit « éthanoyle »."},
    {"e_kept_before_a_consonant", "propane-1,2,3-triol", "propan-1,2,3-triol",
     "Il manque un « e » : on écrit « propane »."},
    {"e_added_to_the_ending", "propan-2-ol", "propan-2-ole",
     "Le « e » est en trop : on écrit « ol »."},
    {"e_kept_before_a_vowel", "butan-1-ol", "butane-1-ol",
     "Le « e » est en trop : on écrit « butan »."},
    // Another correct name that the bank does not take.
    {"locant_on_propanone", "propanone", "propan-2-one",
     "C'est aussi un nom correct, mais ici on attend « propanone »."},
    {"isopropyl_for_methylethyl", "éthanoate de 1-méthyléthyle", "éthanoate d'isopropyle",
     "C'est aussi un nom correct, mais ici on attend « éthanoate de 1-méthyléthyle »."},
    {"functional_class_name", "chlorométhane", "chlorure de méthyle",
     "C'est aussi un nom correct, mais ici on attend « chlorométhane »."},
    {"usual_name", "acide éthanoïque", "acide acétique",
     "C'est aussi un nom correct, mais ici on attend « acide éthanoïque »."},
    {"stereo_locant_of_2013", "(E)-pent-2-ène", "(2E)-pent-2-ène",
     "C'est aussi un nom correct, mais ici on attend « (E)-pent-2-ène »."},
    {"stereo_without_parentheses", "(E)-but-2-ène", "E-but-2-ène",
     "La configuration s'écrit entre parenthèses : « (E)- »."},
    // Rings.
    {"locant_on_a_ring_alcohol", "cyclohexanol", "cyclohexan-1-ol",
     "Un cycle qui ne porte qu'un groupe ne prend pas de locant."},
    {"locant_before_a_ring_alcohol", "cyclohexanol", "1-cyclohexanol",
     "Un cycle qui ne porte qu'un groupe ne prend pas de locant."},
    {"locant_on_a_ring_ketone", "cyclohexanone", "cyclohexan-1-one",
     "Un cycle qui ne porte qu'un groupe ne prend pas de locant."},
    {"locant_on_a_ring_substituent", "méthylcyclopentane", "1-méthylcyclopentane",
     "Un cycle qui ne porte qu'un groupe ne prend pas de locant."},
    {"locant_on_toluene", "méthylbenzène", "1-méthylbenzène",
     "Un cycle qui ne porte qu'un groupe ne prend pas de locant."},
    {"ring_forgotten", "cyclohexanol", "hexanol",
     "Il manque « cyclo » : les 6 carbones de la chaîne principale forment un cycle."},
    {"ring_forgotten_with_locant", "cyclohexanol", "hexan-1-ol",
     "Il manque « cyclo » : les 6 carbones de la chaîne principale forment un cycle."},
    {"ring_forgotten_substituted", "méthylcyclopentane", "méthylpentane",
     "Il manque « cyclo » : les 5 carbones de la chaîne principale forment un cycle."},
    {"ring_where_the_chain_is_open", "hexan-1-ol", "cyclohexanol",
     "Pas de cycle ici : la chaîne principale est ouverte, sans « cyclo »."},
    {"ring_size", "cyclopentanol", "cyclohexanol",
     "Le cycle a 5 carbones (« cyclopent- »), pas 6 (« cyclohex- »)."},
    {"ring_named_as_a_substituent", "méthylcyclopentane", "cyclopentylméthane",
     "Le cycle est la chaîne principale : on écrit « méthylcyclopentane »."},
    {"aldehyde_ending_on_a_ring_ketone", "cyclohexanone", "cyclohexanal",
     "Mauvaise terminaison : c'est une cétone (« -one »), pas un aldéhyde (« -al »)."},
    {"ring_ketone_named_as_alcohol", "cyclohexanone", "cyclohexanol",
     "Mauvaise terminaison : c'est une cétone (« -one »), pas un alcool (« -ol »)."},
    {"ketone_locant_left_out_on_a_substituted_ring", "2-méthylcyclohexan-1-one",
     "2-méthylcyclohexanone", "Il manque un locant : on attend 2 et 1."},
    {"ring_numbered_the_long_way", "2-méthylcyclohexan-1-one", "6-méthylcyclohexan-1-one",
     "Les locants attendus sont 2 et 1, pas 6 et 1."},
    {"carboxyl_carbon_counted_in_the_ring", "acide cyclohexanecarboxylique",
     "acide cyclohexanoïque",
     "Le carbone du groupe n'est pas dans le cycle : on écrit « acide cyclohexanecarboxylique »."},
    {"e_of_cyclohexane_left_out", "acide cyclohexanecarboxylique", "acide cyclohexancarboxylique",
     "Il manque un « e » : on écrit « cyclohexanecarboxylique »."},
    {"cyclohexylamine", "cyclohexanamine", "cyclohexylamine",
     "C'est aussi un nom correct, mais ici on attend « cyclohexanamine »."},
    // Benzene carbonyl compounds.
    {"ester_link_left_out", "benzoate d'éthyle", "benzoate éthyle",
     "Il manque « d' » : on écrit « benzoate d'éthyle »."},
    {"acyl_chloride_link_left_out", "chlorure de benzoyle", "chlorure benzoyle",
     "Il manque « de » : on écrit « chlorure de benzoyle »."},
    {"ester_in_english_order", "benzoate d'éthyle", "éthyl benzoate",
     "En français, l'acide se nomme en premier : « benzoate d'éthyle »."},
    {"ester_in_english_order_with_e", "benzoate de méthyle", "méthyle benzoate",
     "En français, l'acide se nomme en premier : « benzoate de méthyle »."},
    {"de_not_elided_before_ethyle", "benzoate d'éthyle", "benzoate de éthyle",
     "Devant une voyelle, « de » devient « d' » : « d'éthyle »."},
    {"trema_of_benzoic", "acide benzoïque", "acide benzoique",
     "Il manque un accent : on écrit « benzoïque »."},
    {"benzenecarboxylic_acid", "acide benzoïque", "acide benzènecarboxylique",
     "C'est aussi un nom correct, mais ici on attend « acide benzoïque »."},
    {"benzenecarbaldehyde", "benzaldéhyde", "benzènecarbaldéhyde",
     "C'est aussi un nom correct, mais ici on attend « benzaldéhyde »."},
    {"benzenecarboxylate", "benzoate d'éthyle", "benzènecarboxylate d'éthyle",
     "C'est aussi un nom correct, mais ici on attend « benzoate d'éthyle »."},
    {"ring_on_the_alcohol_side", "benzoate d'éthyle", "éthanoate de phényle",
     "Les deux parties de l'ester sont inversées : l'acide donne « benzoate », l'alcool "
     "« éthyle »."},
    {"acid_named_as_aldehyde", "acide benzoïque", "benzaldéhyde",
     "Mauvaise terminaison : c'est un acide carboxylique (« acide …-oïque »), pas un aldéhyde "
     "(« -al »)."},
    {"n_of_benzamide_left_out", "N-méthylbenzamide", "méthylbenzamide",
     "Il manque le locant : on attend N."},
    {"final_e_of_benzoyle", "chlorure de benzoyle", "chlorure de benzoyl",
     "Il manque un « e » : on écrit « benzoyle »."},
    {"acyl_chloride_in_english_order", "chlorure de benzoyle", "benzoyle chlorure",
     "Les deux mots sont inversés : on écrit « chlorure de benzoyle »."},
    {"ester_in_english_order_with_stereo", "(E)-but-2-énoate de méthyle", "méthyl (E)-but-2-énoate",
     "En français, l'acide se nomme en premier : « (E)-but-2-énoate de méthyle »."},
    {"ring_of_benzoic_acid_named_as_a_substituent", "acide benzoïque", "acide phénylméthanoïque",
     "Le cycle est la chaîne principale : on écrit « acide benzoïque »."},
    {"acide_left_out_of_a_ring_acid", "acide cyclohexanecarboxylique", "cyclohexanecarboxylique",
     "Il manque le mot « acide » devant le nom."},
    // N,N-disubstituted amides.
    {"one_n_of_two", "N,N-diméthyléthanamide", "N-diméthyléthanamide",
     "Il manque un locant : on attend N,N."},
    {"amine_for_disubstituted_amide", "N,N-diméthyléthanamide", "N,N-diméthyléthanamine",
     "Mauvaise terminaison : c'est un amide (« -amide »), pas une amine (« -amine »)."},
    {"both_n_left_out", "N,N-diméthyléthanamide", "diméthyléthanamide",
     "Il manque les locants : on attend N,N."},
    {"di_missing_on_amide", "N,N-diméthyléthanamide", "N,N-méthyléthanamide",
     "Il manque le préfixe multiplicatif : on écrit « diméthyl »."},
    {"n_groups_in_order", "N-éthyl-N-méthylpropanamide", "N-méthyl-N-éthylpropanamide",
     "Les préfixes se citent par ordre alphabétique : « éthyl » avant « méthyl »."},
    {"dimethylformamide", "N,N-diméthylméthanamide", "N,N-diméthylformamide",
     "C'est aussi un nom correct, mais ici on attend « N,N-diméthylméthanamide »."},
    {"hyphen_after_dimethyl", "N,N-diméthyléthanamide", "N,N-diméthyl-éthanamide",
     "Tiret en trop : on écrit « diméthyléthanamide »."},
    // Bromo compounds.
    {"methyl_before_bromo", "2-bromo-2-méthylpropane", "2-méthyl-2-bromopropane",
     "Les préfixes se citent par ordre alphabétique : « bromo » avant « méthyl »."},
    {"hyphen_before_the_chain", "1-bromobutane", "1-bromo-butane",
     "Tiret en trop : on écrit « bromobutane »."},
    {"locant_of_bromo_left_out", "1-bromobutane", "bromobutane",
     "Il manque le locant : on attend 1."},
    {"locant_on_bromomethane", "bromométhane", "1-bromométhane", "Ce nom ne prend pas de locant."},
    {"bromide_of_isopropyl", "2-bromopropane", "bromure d'isopropyle",
     "C'est aussi un nom correct, mais ici on attend « 2-bromopropane »."},
    {"bromide_of_tert_butyl", "2-bromo-2-méthylpropane", "bromure de tert-butyle",
     "C'est aussi un nom correct, mais ici on attend « 2-bromo-2-méthylpropane »."},
    {"chloride_of_ethyl", "chloroéthane", "chlorure d'éthyle",
     "C'est aussi un nom correct, mais ici on attend « chloroéthane »."},
    {"bromide_of_the_wrong_chain", "1-bromobutane", "bromure de propyle",
     "La chaîne principale a 4 carbones (« but- »), pas 3 (« prop- »)."},
    {"chain_of_a_tertiary_bromide", "2-bromo-2-méthylbutane", "2-bromo-2-méthylpropane",
     "La chaîne principale a 4 carbones (« but- »), pas 3 (« prop- »)."},
    {"di_missing_on_bromo", "1,2-dibromoéthane", "1,2-bromoéthane",
     "Il manque le préfixe multiplicatif : on écrit « dibromo »."},
    {"chloride_of_cyclohexyl", "chlorocyclohexane", "chlorure de cyclohexyle",
     "C'est aussi un nom correct, mais ici on attend « chlorocyclohexane »."},
    {"halide_of_an_unknown_group", "1-bromobutane", "bromure de butène",
     "Ce nom désigne une autre molécule."},
    // Unsaturated acids, alcohols, aldehydes, ketones and esters.
    {"stereo_missing_in_an_acid", "acide (E)-but-2-énoïque", "acide but-2-énoïque",
     "Il manque la configuration de la double liaison : « (E)- »."},
    {"stereo_inverted_in_an_acid", "acide (E)-but-2-énoïque", "acide (Z)-but-2-énoïque",
     "Configuration inversée : c'est (E), pas (Z)."},
    {"stereo_before_acide", "acide (E)-but-2-énoïque", "(E)-acide but-2-énoïque",
     "La configuration s'écrit devant le nom de la chaîne : « acide (E)-but-2-énoïque »."},
    {"stereo_without_parentheses_in_an_acid", "acide (E)-but-2-énoïque", "acide E-but-2-énoïque",
     "La configuration s'écrit entre parenthèses : « (E)- »."},
    {"stereo_locant_in_an_acid", "acide (E)-but-2-énoïque", "acide (2E)-but-2-énoïque",
     "C'est aussi un nom correct, mais ici on attend « acide (E)-but-2-énoïque »."},
    {"crotonic_acid", "acide (E)-but-2-énoïque", "acide crotonique",
     "C'est aussi un nom correct, mais ici on attend « acide (E)-but-2-énoïque »."},
    {"locant_of_the_acid_double_bond", "acide pent-4-énoïque", "acide pent-1-énoïque",
     "Le locant attendu est 4, pas 1."},
    {"locant_of_the_acid_double_bond_left_out", "acide pent-4-énoïque", "acide penténoïque",
     "Il manque le locant : on attend 4."},
    {"locants_of_an_unsaturated_alcohol", "prop-2-én-1-ol", "propénol",
     "Il manque les locants : on attend 2 et 1."},
    {"unsaturated_alcohol_numbered_from_the_wrong_end", "prop-2-én-1-ol", "prop-1-én-3-ol",
     "Les locants attendus sont 2 et 1, pas 1 et 3."},
    {"e_of_ene_before_a_vowel", "prop-2-én-1-ol", "prop-2-ène-1-ol",
     "Le « e » est en trop : on écrit « én »."},
    {"unsaturated_ketone_locants", "but-3-én-2-one", "but-1-én-3-one",
     "Les locants attendus sont 3 et 2, pas 1 et 3."},
    {"stereo_missing_in_an_ester", "(E)-but-2-énoate de méthyle", "but-2-énoate de méthyle",
     "Il manque la configuration de la double liaison : « (E)- »."},
    {"grave_accent_in_enal", "(E)-but-2-énal", "(E)-but-2-ènal",
     "Mauvais accent : « é » et non « è » dans « énal »."},
    {"acrylic_acid", "acide prop-2-énoïque", "acide acrylique",
     "C'est aussi un nom correct, mais ici on attend « acide prop-2-énoïque »."},
    {"propenal_without_locant", "prop-2-énal", "propénal",
     "C'est aussi un nom correct, mais ici on attend « prop-2-énal »."},
    {"acetophenone", "1-phényléthan-1-one", "acétophénone",
     "C'est aussi un nom correct, mais ici on attend « 1-phényléthan-1-one »."},
    {"trans_for_e", "(E)-but-2-ène", "trans-but-2-ène",
     "La configuration se note (E) ou (Z), pas « trans » : ici « (E)- »."},
    {"cis_for_z_in_an_acid", "acide (Z)-but-2-énoïque", "acide cis-but-2-énoïque",
     "La configuration se note (E) ou (Z), pas « cis » : ici « (Z)- »."},
    {"methyl_methacrylate", "2-méthylprop-2-énoate de méthyle", "méthacrylate de méthyle",
     "C'est aussi un nom correct, mais ici on attend « 2-méthylprop-2-énoate de méthyle »."},
    {"ethanol_locant_of_1993", "2-phényléthan-1-ol", "2-phényléthanol",
     "C'est aussi un nom correct, mais ici on attend « 2-phényléthan-1-ol »."},
    {"usual_name_of_another_chain", "acide propanoïque", "acide acétique",
     "La chaîne principale a 3 carbones (« prop- »), pas 2 (« éth- »)."},
    // Chloromethanes and chloroethenes.
    {"hyphen_in_trichloromethane", "trichlorométhane", "trichloro-méthane",
     "Tiret en trop : on écrit « trichlorométhane »."},
    {"chloroform", "trichlorométhane", "chloroforme",
     "C'est aussi un nom correct, mais ici on attend « trichlorométhane »."},
    {"carbon_tetrachloride", "tétrachlorométhane", "tétrachlorure de carbone",
     "C'est aussi un nom correct, mais ici on attend « tétrachlorométhane »."},
    {"methylene_chloride", "dichlorométhane", "chlorure de méthylène",
     "C'est aussi un nom correct, mais ici on attend « dichlorométhane »."},
    {"trichloroethylene", "1,1,2-trichloroéthène", "trichloroéthylène",
     "C'est aussi un nom correct, mais ici on attend « 1,1,2-trichloroéthène »."},
    {"locants_on_trichloromethane", "trichlorométhane", "1,1,1-trichlorométhane",
     "Ce nom ne prend pas de locant."},
    {"chlorines_counted_wrong", "dichlorométhane", "chlorométhane",
     "La molécule porte 2 groupes « chloro », pas 1 : on écrit « dichloro »."},
    {"chlorines_counted_wrong_again", "trichlorométhane", "tétrachlorométhane",
     "La molécule porte 3 groupes « chloro », pas 4 : on écrit « trichloro »."},
    {"methyl_counted_wrong", "2,3-diméthylbutane", "2-méthylbutane",
     "La molécule porte 2 groupes « méthyl », pas 1 : on écrit « 2,3-diméthyl »."},
    {"locants_of_tetrachloroethene", "tétrachloroéthène", "1,1,2,2-tétrachloroéthène",
     "C'est aussi un nom correct, mais ici on attend « tétrachloroéthène »."},
    {"tetrachloroethene_without_its_locants", "1,1,2,2-tétrachloroéthène", "tétrachloroéthène",
     "C'est aussi un nom correct, mais ici on attend « 1,1,2,2-tétrachloroéthène »."},
    {"some_locants_of_tetrachloroethene", "tétrachloroéthène", "1,2-tétrachloroéthène",
     "Ce nom ne prend pas de locant."},
    // Another molecule.
    {"other_molecule", "2-méthylpropane", "butane", "Ce nom désigne une autre molécule."},
    {"other_substituent", "2-chloropropane", "2-bromopropane",
     "Ce nom désigne une autre molécule."},
    {"nothing_typed", "éthanol", "", "Tu n'as rien écrit."},
    // Accepted forms: the answer is held to the closest correct name.
    {"closest_form_speaks",
     "éthanoate de 1-méthyléthyle",
     "ethanoate de propan-2-yle",
     "Il manque un accent : on écrit « éthanoate ».",
     {"éthanoate de propan-2-yle"}},
    {"closest_form_stereo",
     "(E)-pent-2-ène",
     "(2Z)-pent-2-ène",
     "Configuration inversée : c'est (E), pas (Z).",
     {"(2E)-pent-2-ène"}},
    {"closest_form_locant",
     "propanone",
     "propan-1-one",
     "Le locant attendu est 2, pas 1.",
     {"propan-2-one"}},
};

INSTANTIATE_TEST_SUITE_P(PupilErrors, WrongAnswerReason, testing::ValuesIn(kPupilErrors),
                         [](const testing::TestParamInfo<PupilError>& info) {
                             return std::string(info.param.row);
                         });

TEST(WrongAnswerReason, AnswerWithACharacterOutsideWindows1252) {
    const Verdict verdict = AnswerJudge().judge(w1252("éthanol"), std::nullopt);
    EXPECT_EQ(verdict.kind, VerdictKind::Unwritable);
    EXPECT_EQ(windows1252ToUtf8(verdictSentence(verdict)),
              "Ta réponse contient un caractère qui n'a pas sa place dans un nom.");
}

} // namespace
} // namespace velinor
