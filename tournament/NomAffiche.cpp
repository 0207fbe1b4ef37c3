#include "tournament/NomAffiche.h"

namespace plio {

namespace {

// Names are UTF-8: widths count characters, and a cut never splits one.
std::size_t DebutCaractere(std::string_view texte, std::size_t n)
{
    std::size_t octet = 0;
    for (std::size_t compte = 0; octet < texte.size() && compte < n; ++compte) {
        ++octet;
        while (octet < texte.size() && (static_cast<unsigned char>(texte[octet]) & 0xC0) == 0x80)
            ++octet;
    }
    return octet;
}

std::size_t NombreCaracteres(std::string_view texte)
{
    std::size_t n = 0;
    for (char c : texte)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string AjusteLargeur(std::string_view texte, std::size_t largeur)
{
    std::string resultat(texte.substr(0, DebutCaractere(texte, largeur)));
    resultat.append(largeur - NombreCaracteres(resultat), ' ');
    return resultat;
}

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

std::string NomAffiche(std::string_view nomStocke, std::string_view langue)
{
    const NomTitre decompose = Decompose(nomStocke, langue);
    // The title and the name always fill 16 characters.
    if (decompose.titre.empty()) return AjusteLargeur(decompose.nom, 16);
    return decompose.titre + " "
        + AjusteLargeur(decompose.nom, 15 - NombreCaracteres(decompose.titre));
}

std::string NomEntier(std::string_view nomStocke, std::string_view langue)
{
    return AvecTitre(Decompose(nomStocke, langue));
}

std::string NomsComplets(const Tpaires& paire, std::string_view langue)
{
    const std::string premier = NomEntier(paire.Joueur1, langue);
    const std::string second = NomEntier(paire.Joueur2, langue);
    if (premier.empty() || second.empty()) return premier + second;
    return premier + ", " + second;
}

std::string EtiquettePaire(const Tpaires& paire, std::string_view apresNumero,
    std::string_view entreJoueurs, std::string_view langue)
{
    std::string etiquette = std::to_string(paire.Numero);
    etiquette += apresNumero;
    etiquette += NomAffiche(paire.Joueur1, langue);
    etiquette += entreJoueurs;
    etiquette += NomAffiche(paire.Joueur2, langue);
    return etiquette;
}

std::string EtiquettePaireEntiere(const Tpaires& paire, std::string_view langue)
{
    std::string etiquette = std::to_string(paire.Numero);
    for (const std::string& nom :
        { NomEntier(paire.Joueur1, langue), NomEntier(paire.Joueur2, langue) })
        if (!nom.empty()) etiquette += "  " + nom;
    return etiquette;
}

} // namespace plio
