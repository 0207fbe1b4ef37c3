#include "entry/ReglesFeuille.h"

#include "model/LectureNombres.h"
#include "model/Notation.h"
#include "pbn/ConvertitNotation.h"
#include "pbn/Validateurs.h"

namespace plio {

namespace {

bool Parmi(char c, std::string_view lettres)
{
    return lettres.find(c) != std::string_view::npos;
}

} // namespace

VerdictNumero RegleNumeroPaire(std::string_view texte, const board& donne, int ligne, bool nordSud)
{
    if (!EntreBornes(texte, 0, 1000)) return VerdictNumero::Refuse;
    const int n = *LitEntier(texte);
    for (int i = 1; i < ligne && i < static_cast<int>(donne.Feuilles.size()); ++i) {
        const ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(i)];
        if ((nordSud ? f.PaireNS : f.PaireEO) == n) return VerdictNumero::DejaUtilise;
    }
    return VerdictNumero::Accepte;
}

bool RegleContrat(std::string_view texte, std::string_view langue)
{
    if (texte == "A" || texte == "PA") return true;
    if (texte.size() < 2 || texte.size() > 5) return false;
    const std::string_view strains = langue == "french" ? "TKCPS" : "CDHSN";
    if (!Parmi(texte[0], "1234567") || !Parmi(texte[1], strains)) return false;
    if (texte.size() >= 3 && !Parmi(texte[2], "XAT")) return false;
    return (texte.size() < 4 || texte[3] == 'X') && (texte.size() < 5 || texte[4] == 'X');
}

bool RegleDeclarant(std::string_view texte, std::string_view contrat, std::string_view langue)
{
    if (contrat == "PA") return true;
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
    const bool francais = langue == "french";
    if (texte.size() != 2 || !Parmi(texte[0], francais ? "ARDVX23456789" : "AKQJT23456789")
        || !Parmi(texte[1], francais ? "TKCP" : "CDHS"))
        return false;
    const int declarantSiege = declarant.size() == 1 ? NumeroJoueur(declarant[0], langue) : 0;
    if (declarantSiege == 0) return true;
    const int entameur = Suivant[static_cast<std::size_t>(declarantSiege)];
    const int couleur = NumeroCouleur(texte[1], langue);
    const int rang = ValeurRang(texte[0]);
    for (int siege = 1; siege <= 4; ++siege)
        if (siege != entameur && donne.Cartes[siege][couleur][rang]) return false;
    return true;
}

bool ContratValideDansLaLangue(std::string_view contrat, std::string_view langue)
{
    if (contrat == "PA" || contrat == "A") return true;
    ResultsSheet feuille;
    feuille.Contrat = contrat;
    VersNotationFichier(feuille, langue);
    return ContratValide(feuille.Contrat);
}

} // namespace plio
