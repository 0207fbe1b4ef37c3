/*
 * Deals the boards of a competition from a seeded generator, then writes the competition and reads
 * the file back. GenereDonnes draws every board in turn from one std::mt19937, so the seed alone
 * fixes the deals. The boards read back replace the dealt ones.
 */
#include "entry/DonnesAleatoires.h"

#include "competition/CreationCompetition.h"
#include "competition/Enregistrement.h"
#include "model/CycleDonnes.h"
#include "model/DonneAleatoire.h"
#include "pbn/LectureFichier.h"
#include "pbn/LigneDonne.h"

namespace plio {

void GenereDonneAleatoire(board& donne, int k, std::mt19937& generateur)
{
    // Number, dealer and vulnerability all follow from k, whatever the board held before.
    donne.NumeroEtui = k;
    donne.Donneur = DonneurDeLaDonne(k);
    donne.Vulnerabilite = VulnerabiliteDeLaDonne(k);
    donne.Vulnerable = DrapeauxVulnerabilite(donne.Vulnerabilite);
    // Every seat gets thirteen cards drawn uniformly; which seat is dealt first changes nothing
    // to that, and the line must begin with the dealer.
    donne.LigneDonne
        = LigneDonneDeCouleurs(SiegeDeLettre(donne.Donneur[0]), DistribueAuHasard(generateur));
    donne.DonneValide = LitDonne(donne);
}

ResultatFichier GenereDonnes(
    Competition& competition, unsigned graine, Dialogues& dialogues, std::string_view langue)
{
    Ttournoi& t = competition.Tournoi;
    t.DonnesAleatoires = 1;
    if (t.NomCompetition == "XX")
        t.NomCompetition = t.TypeCompetition == "TPP" ? "Tournoi_XX" : "Match_XX";
    std::mt19937 generateur(graine);
    // The loop is also bounded by the list's size, so a NombreDonnes larger than the list leaves
    // the extra deals undealt.
    for (int k = 1; k <= t.NombreDonnes && k < static_cast<int>(competition.Donnes.size()); ++k)
        GenereDonneAleatoire(competition.Donnes[static_cast<std::size_t>(k)], k, generateur);

    const ResultatFichier ecriture = EnregistreCompetition(competition, dialogues, langue);
    if (!ecriture.reussi()) return ecriture;
    LectureFichier relue = LitFichierPBN(t.NomFichier, langue);
    if (!relue.resultat.reussi()) {
        dialogues.AfficheMessage(relue.resultat.message);
        return relue.resultat;
    }
    // Only the boards and the file state are taken from the copy read back; the tournament's
    // fields stay those in memory.
    competition.Donnes = std::move(relue.competition.Donnes);
    competition.EtatFichier = relue.competition.EtatFichier;
    return ecriture;
}

} // namespace plio
