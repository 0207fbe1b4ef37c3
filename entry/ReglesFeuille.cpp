/*
 * Checks the text typed into each field of a result-sheet line and explains any refusal. Each
 * Regle function accepts or refuses one field (pair number, contract, declarer, result, lead) in
 * the interface language's letters. Its Raison counterpart gives the text to show. The rules for
 * later fields take the earlier fields as arguments, and a passed-out contract "PA" lets declarer,
 * result and lead pass whatever they hold. ContratValideDansLaLangue checks a whole contract in
 * the file's notation.
 */
#include "entry/ReglesFeuille.h"

#include "model/LectureNombres.h"
#include "model/Legendes.h"
#include "model/Notation.h"
#include "pbn/ConvertitNotation.h"
#include "pbn/Validateurs.h"

namespace plio {

namespace {

bool Parmi(char c, std::string_view lettres)
{
    return lettres.find(c) != std::string_view::npos;
}

bool FormeDeCarte(std::string_view texte, std::string_view langue)
{
    // Any language other than "french" uses the English letters.
    const bool francais = langue == "french";
    // Exactly two characters, so the ten is X or T, never "10": "RC" in French, "KH" in English.
    return texte.size() == 2 && Parmi(texte[0], francais ? "ARDVX23456789" : "AKQJT23456789")
        && Parmi(texte[1], francais ? "TKCP" : "CDHS");
}

constexpr Legende NumeroPaire { "Un numéro de paire est un nombre de 1 à 999",
    "A pair number is a number from 1 to 999" };
constexpr Legende Contrat { "Le contrat : un niveau de 1 à 7 et une couleur (T, K, C, P ou SA), "
                            "X ou XX s'il est contré ; PA si la donne est passée, A si elle est "
                            "ajustée",
    "The contract: a level from 1 to 7 and a strain (C, D, H, S or NT), X or XX when doubled; PA "
    "when the deal was passed out, A when it was adjusted" };
constexpr Legende Declarant { "Le déclarant : N, E, S ou O", "The declarer: N, E, S or W" };
constexpr Legende SansContrat { "Tapez d'abord le contrat de la ligne",
    "Type the line's contract first" };
constexpr Legende FormeResultat { "Le résultat : = si le contrat est juste, +n levées de mieux ou "
                                  "-n de chute",
    "The result: = when the contract made exactly, +n overtricks or -n undertricks" };
constexpr Legende TropDeLevees { "Plus de 13 levées : à ce contrat, au plus +",
    "More than 13 tricks: at this contract, at most +" };
constexpr Legende TropDeChute { "Plus de chute que de levées à perdre : à ce contrat, au plus -",
    "More down than tricks to lose: at this contract, at most -" };
constexpr Legende FormeEntame { "L'entame : le rang puis la couleur de la carte, par exemple RC",
    "The lead: the card's rank then its suit, for example KH" };
constexpr Legende EntameAilleurs { "Le joueur à l'entame n'a pas cette carte",
    "The player on lead does not hold this card" };

} // namespace

VerdictNumero RegleNumeroPaire(std::string_view texte, const board& donne, int ligne, bool nordSud)
{
    // LitEntier is dereferenced only once the bounds test has passed.
    if (!EntreBornes(texte, 0, 1000)) return VerdictNumero::Refuse;
    const int n = *LitEntier(texte);
    // Only the lines above are compared, so of two equal numbers the first is accepted and the
    // later one gets DejaUtilise; index 0 is skipped and the loop stays within Feuilles.
    for (int i = 1; i < ligne && i < static_cast<int>(donne.Feuilles.size()); ++i) {
        const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
        if ((nordSud ? f.PaireNS : f.PaireEO) == n) return VerdictNumero::DejaUtilise;
    }
    return VerdictNumero::Accepte;
}

bool RegleContrat(std::string_view texte, std::string_view langue)
{
    // The two words are tested before the length, since "A" is shorter than any contract.
    if (texte == "A" || texte == "PA") return true;
    // From "4P" (2 characters) to "6SAXX" (5).
    if (texte.size() < 2 || texte.size() > 5) return false;
    const std::string_view strains = langue == "french" ? "TKCPS" : "CDHSN";
    if (!Parmi(texte[0], "1234567") || !Parmi(texte[1], strains)) return false;
    // Traced: "3NTX" gives '3' level, 'N' strain, 'T' in "XAT", then 'X' as fourth; "6SAXX" passes
    // the same way with two X.
    if (texte.size() >= 3 && !Parmi(texte[2], "XAT")) return false;
    return (texte.size() < 4 || texte[3] == 'X') && (texte.size() < 5 || texte[4] == 'X');
}

bool RegleDeclarant(std::string_view texte, std::string_view contrat, std::string_view langue)
{
    if (contrat == "PA") return true;
    // "SONE" in French, O being West.
    return texte.size() == 1 && Parmi(texte[0], langue == "french" ? "SONE" : "SWNE");
}

bool RegleResultat(std::string_view texte, std::string_view contrat)
{
    return contrat == "PA" || ResultatValide(contrat, texte);
}

bool RegleEntame(std::string_view texte, std::string_view contrat, std::string_view declarant,
    const board& donne, std::string_view langue)
{
    if (contrat == "PA") return true;
    if (!FormeDeCarte(texte, langue)) return false;
    // When the declarer is not a single letter, or NumeroJoueur gives 0, only the card's form is
    // checked.
    const int declarantSiege = declarant.size() == 1 ? NumeroJoueur(declarant[0], langue) : 0;
    if (declarantSiege == 0) return true;
    // The player on lead is the seat after the declarer.
    const int entameur = Suivant[static_cast<std::size_t>(declarantSiege)];
    const int couleur = NumeroCouleur(texte[1], langue);
    const int rang = ValeurRang(texte[0]);
    // Only another seat holding the card refuses it; a card still in no hand passes.
    for (int siege = 1; siege <= 4; ++siege)
        if (siege != entameur && donne.Cartes[siege][couleur][rang]) return false;
    return true;
}

std::string RaisonNumeroPaire(std::string_view langue)
{
    return NumeroPaire.Texte(langue);
}

std::string RaisonContrat(std::string_view langue)
{
    return Contrat.Texte(langue);
}

std::string RaisonDeclarant(std::string_view langue)
{
    return Declarant.Texte(langue);
}

std::string RaisonResultat(
    std::string_view texte, std::string_view contrat, std::string_view langue)
{
    // "PA", "A" or an empty contract has no level to measure a result against.
    if (contrat.empty() || contrat[0] < '1' || contrat[0] > '7') return SansContrat.Texte(langue);
    const int niveau = contrat[0] - '0';
    // "=" counts as 0; any other text is whatever LitEntier reads, and nothing read means a bad
    // form.
    const auto ecart = texte == "=" ? std::optional<int>(0) : LitEntier(texte);
    if (!ecart) return FormeResultat.Texte(langue);
    // At level 4: at most 7 - 4 = 3 over (13 tricks) and 6 + 4 = 10 under. "+4" on "4P" gives this
    // message ending in 3.
    if (*ecart > 7 - niveau) return TropDeLevees.Texte(langue) + std::to_string(7 - niveau);
    if (*ecart < -(6 + niveau)) return TropDeChute.Texte(langue) + std::to_string(6 + niveau);
    // A count within range that was still refused gets the form message.
    return FormeResultat.Texte(langue);
}

std::string RaisonEntame(std::string_view texte, std::string_view langue)
{
    // A well-formed card can only have been refused because another seat holds it.
    return (FormeDeCarte(texte, langue) ? EntameAilleurs : FormeEntame).Texte(langue);
}

bool ContratValideDansLaLangue(std::string_view contrat, std::string_view langue)
{
    if (contrat == "PA" || contrat == "A") return true;
    // A scratch sheet carries the contract through VersNotationFichier, which works on a sheet; no
    // real sheet is touched.
    ResultsSheet feuille;
    feuille.Contrat = contrat;
    VersNotationFichier(feuille, langue);
    return ContratValide(feuille.Contrat);
}

} // namespace plio
