/*
 * Turns a competition into the text of the program's PBN file and writes it out. A copy of the
 * competition is first put into English notation. Redacteur then writes the header with the pair
 * list, followed by one block per deal with its deal line, optimum tables and score table. Fields
 * are flattened so that no line break or stray space can shift what follows. The caller's
 * competition changes only in EtatFichier, and only after a successful write.
 */
#include "pbn/EcritureDialecte.h"

#include "model/Score.h"
#include "model/Textes.h"
#include "pbn/ChiffresFeuilles.h"
#include "pbn/ConvertitNotation.h"
#include "pbn/FeuilleValide.h"
#include "pbn/FichierTexte.h"
#include "pbn/LigneNom.h"

#include <algorithm>

namespace plio {

namespace {

// Every line ends in CR LF, the last one included.
constexpr std::string_view FinDeLigne = "\r\n";
constexpr std::array<const char*, 5> LettresSieges { "", "S", "W", "N", "E" };
constexpr std::array<const char*, 6> LettresStrains { "", "C", "D", "H", "S", "NT" };

// A line break inside a field would shift every line after it.
std::string UneLigne(std::string_view texte)
{
    std::string t(texte);
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    return t;
}

// Sheet fields are separated by spaces: one inside a field would shift the fields after it.
std::string Champ(std::string_view texte)
{
    std::string t = UneLigne(texte);
    std::replace(t.begin(), t.end(), ' ', '_');
    return t;
}

// Builds the file text in texte_ one line at a time. It holds references, so the competition must
// outlive it.
class Redacteur {
public:
    explicit Redacteur(const Competition& competition)
        : competition_(competition)
        , tournoi_(competition.Tournoi)
    {
    }

    std::string Texte()
    {
        Entete();
        for (int b = 1;
             b <= tournoi_.NombreDonnes && b < static_cast<int>(competition_.Donnes.size()); ++b)
            Bloc(competition_.Donnes[static_cast<std::size_t>(b)]);
        // The text is moved out of texte_, so Texte is called once per Redacteur.
        return std::move(texte_);
    }

private:
    void Ligne(std::string_view ligne)
    {
        texte_ += ligne;
        texte_ += FinDeLigne;
    }

    void Tag(std::string_view nom, std::string_view valeur)
    {
        // For example, nom Pairs and valeur 12 give [Pairs "12"].
        Ligne("[" + std::string(nom) + " \"" + UneLigne(valeur) + "\"]");
    }

    void Entete()
    {
        // The competition's type and name share the Event tag, joined by a dash.
        Tag("Event", tournoi_.TypeCompetition + "-" + tournoi_.NomCompetition);
        Tag("Site", tournoi_.Lieu);
        Tag("Date", tournoi_.DateCompetition);
        // Pairs holds the table count. Two pairs per table follow, three lines each: number, first
        // player, second player.
        Tag("Pairs", std::to_string(tournoi_.NombreTables));
        const Tpaires vide;
        for (int p = 1; p <= 2 * tournoi_.NombreTables; ++p) {
            // A pair missing from the list is written as number 0 with empty names, which keeps
            // three lines per pair.
            const Tpaires& paire = p < static_cast<int>(tournoi_.Paires.size())
                ? tournoi_.Paires[static_cast<std::size_t>(p)]
                : vide;
            Ligne(std::to_string(paire.Numero));
            Ligne(LigneDeNom(UneLigne(paire.Joueur1)));
            Ligne(LigneDeNom(UneLigne(paire.Joueur2)));
        }
    }

    void Bloc(const board& donne)
    {
        Tag("Board", std::to_string(donne.NumeroEtui));
        // The seat tags, like the scoring, declarer, contract and result tags below, are written
        // empty.
        for (const char* siege : { "West", "North", "East", "South" })
            Tag(siege, "");
        Tag("Dealer", donne.Donneur);
        Tag("Vulnerable", donne.Vulnerabilite);
        // The deal line is copied as stored, with its breaks flattened.
        Ligne(UneLigne(donne.LigneDonne));
        for (const char* tag : { "Scoring", "Declarer", "Contract", "Result" })
            Tag(tag, "");

        Ligne("[OptimumPlayTable ]");
        // Twenty lines, by leader 1..4 then strain 1..5, each holding four numbers (one per suit)
        // with a space after each.
        for (std::size_t entameur = 1; entameur <= 4; ++entameur)
            for (std::size_t strain = 1; strain <= 5; ++strain) {
                std::string ligne;
                for (std::size_t couleur = 1; couleur <= 4; ++couleur)
                    ligne
                        += std::to_string(donne.EntamesCorrectes[entameur][strain][couleur]) + " ";
                Ligne(ligne);
            }

        // The par contract and side come first, then each seat's best-contract code, then the
        // score of that contract.
        std::string par = "[OptimumResultTable " + std::to_string(donne.ContratPar) + " "
            + std::to_string(donne.CampPar);
        for (std::size_t siege = 1; siege <= 4; ++siege)
            par += " " + std::to_string(donne.MeilleurContrat[siege]);
        for (std::size_t siege = 1; siege <= 4; ++siege) {
            // A code outside 1..35 has no contract: it reads as one no trump, as code 0 does.
            const int code = donne.MeilleurContrat[siege];
            const bool contrat = code >= 1 && code <= 35;
            // Codes run five per level, with strain 5 for no trump: code 12 gives strain 2, level
            // 3 (3D), and code 35 gives no trump at level 7.
            const std::size_t strain
                = contrat && code % 5 != 0 ? static_cast<std::size_t>(code % 5) : 5;
            const std::size_t niveau = contrat ? static_cast<std::size_t>((code - 1) / 5 + 1) : 1;
            par += " " + std::to_string(donne.ScoreContrat[siege][strain][niveau]);
        }
        Ligne(par + "]");
        // Then twenty lines of tricks, by declarer then strain, such as "S NT 9".
        for (std::size_t siege = 1; siege <= 4; ++siege)
            for (std::size_t strain = 1; strain <= 5; ++strain)
                Ligne(std::string(LettresSieges[siege]) + " " + LettresStrains[strain] + " "
                    + std::to_string(donne.Plis[siege][strain]));

        Ligne("[ScoreTable " + std::to_string(donne.NombreFeuilles) + "]");
        // Worked-out figures are written only when the sheet is flagged valid and they still
        // follow from its lines.
        const bool validee
            = donne.FeuillesValides && !PremierChiffreFaux(donne, tournoi_.TypeCompetition);
        for (int i = 1; i <= donne.NombreFeuilles; ++i) {
            const ResultsSheet vide;
            const ResultsSheet& f = i < static_cast<int>(donne.Feuilles.size())
                ? donne.Feuilles[static_cast<std::size_t>(i)]
                : vide;
            std::string ligne;
            // The seven fields come in this order: numbers as they are, and texts with spaces
            // turned to underscores.
            for (const std::string& champ : { std::to_string(f.PaireNS), std::to_string(f.PaireEO),
                     Champ(f.Contrat), Champ(f.Declarant), Champ(f.Resultat),
                     std::to_string(f.ScoreNS), std::to_string(f.ScoreEO) })
                ligne += champ + " ";
            // A sheet not validated keeps no worked-out figure, and reads back not validated;
            // an adjusted line's marks are the director's and stay.
            if (tournoi_.TypeCompetition == "MPQ")
                ligne += (validee ? std::to_string(donne.ResultatIMP) : std::string {}) + " ";
            else if (validee || f.Contrat == "A")
                ligne += Champ(PourcentDuFichier(f.PourcentNS)) + " "
                    + Champ(PourcentDuFichier(f.PourcentEO)) + " ";
            else
                ligne += "  ";
            // The lead comes last, after the two percentage fields (one IMP field in a match),
            // which keep their place even when empty.
            ligne += Champ(f.Entame) + " ";
            Ligne(ligne);
        }
    }

    const Competition& competition_;
    const Ttournoi& tournoi_;
    std::string texte_;
};

Competition EnNotationAnglaise(const Competition& competition, std::string_view langue)
{
    Competition copie = competition;
    ConvertitNotation(copie, "anglais", langue);
    return copie;
}

} // namespace

std::string TexteFichierPBN(const Competition& competition, std::string_view langue)
{
    return Redacteur(EnNotationAnglaise(competition, langue)).Texte();
}

ResultatFichier EcritFichierPBN(Competition& competition, const std::filesystem::path& chemin,
    Dialogues& dialogues, std::string_view langue)
{
    // The texts are converted in a copy, so the model keeps the interface notation whatever
    // happens to the file.
    const Competition anglais = EnNotationAnglaise(competition, langue);
    if (!EcritAtomiquement(chemin, Redacteur(anglais).Texte())) {
        ResultatFichier echec { IssueFichier::NonEcrite, 0, Message(28, langue) };
        dialogues.AfficheMessage(echec.message);
        return echec;
    }
    // The file's state is worked out from the English copy, since that copy is what the file now
    // holds.
    competition.EtatFichier = EtatDeFichier(DrapeauxCompetition(anglais));
    return {};
}

} // namespace plio
