/*
 * Splits a stored name into an optional title and the name after its two-character marker, then
 * builds display strings from it. NomEntier handles one player, NomsComplets joins two with a
 * comma, and EtiquettePaire puts the pair number first. A woman's title depends on the language,
 * while a man's is "Mr" in both.
 */
#include "tournament/NomAffiche.h"

namespace plio {

namespace {

struct NomTitre {
    std::string titre;
    std::string_view nom;
};

NomTitre Decompose(std::string_view nomStocke, std::string_view langue)
{
    // Names that came from elsewhere than the names window (teams, imported files) carry no
    // marker: they are kept whole, with no title; nor has an empty name any.
    const bool marque = nomStocke.starts_with("F$") || nomStocke.starts_with("H$");
    const std::string_view nom = NomSansMarque(nomStocke);
    // "F$Dupont" gives "Mme Dupont" in French and "Mrs Dupont" otherwise, but "F$" with nothing
    // after it gives an empty name with no title.
    if (!marque || nom.empty()) return { "", nom };
    if (nomStocke.starts_with("F$")) return { langue == "french" ? "Mme" : "Mrs", nom };
    return { "Mr", nom };
}

std::string AvecTitre(const NomTitre& nom)
{
    return nom.titre.empty() ? std::string(nom.nom) : nom.titre + " " + std::string(nom.nom);
}

} // namespace

std::string_view NomSansMarque(std::string_view nomStocke)
{
    const bool marque = nomStocke.starts_with("F$") || nomStocke.starts_with("H$");
    return marque ? nomStocke.substr(2) : nomStocke;
}

std::string NomEntier(std::string_view nomStocke, std::string_view langue)
{
    return AvecTitre(Decompose(nomStocke, langue));
}

std::string NomsComplets(const Tpaires& paire, std::string_view langue)
{
    const std::string premier = NomEntier(paire.Joueur1, langue);
    const std::string second = NomEntier(paire.Joueur2, langue);
    // When one name is empty, no comma is written: "Mr A" and "" give "Mr A".
    if (premier.empty() || second.empty()) return premier + second;
    return premier + ", " + second;
}

std::string EtiquettePaire(const Tpaires& paire, std::string_view apresNumero,
    std::string_view entreJoueurs, std::string_view langue)
{
    std::string etiquette = std::to_string(paire.Numero);
    std::string_view separateur = apresNumero;
    for (const std::string& nom :
        { NomEntier(paire.Joueur1, langue), NomEntier(paire.Joueur2, langue) }) {
        // The separator changes only after a printed name. For pair 7 with an empty first player
        // and "H$B" with apresNumero "    ", the result is "7    Mr B".
        if (nom.empty()) continue;
        etiquette += separateur;
        etiquette += nom;
        separateur = entreJoueurs;
    }
    return etiquette;
}

} // namespace plio
