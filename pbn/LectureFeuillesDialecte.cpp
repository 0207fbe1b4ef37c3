#include "model/LectureNombres.h"
#include "model/Score.h"
#include "pbn/LecteurDialecte.h"
#include "pbn/Validateurs.h"

#include <algorithm>
#include <cctype>

namespace plio::dialecte {

namespace {

bool UnChiffreEtDesCentiemes(std::string_view texte)
{
    return texte.size() == 4 && std::isdigit(static_cast<unsigned char>(texte[0]))
        && texte[1] == ',';
}

// A percentage of one digit with the blank of its display form before it (" 5,00") splits into
// an empty field and the rest: both are one field again, the blank being the one space more
// than the line should have.
void RejointLesPourcentages(std::vector<std::string_view>& champs, std::size_t attendus)
{
    for (const std::size_t k : { std::size_t { 7 }, std::size_t { 8 } })
        if (champs.size() > attendus + 1 && champs[k].empty()
            && UnChiffreEtDesCentiemes(champs[k + 1])) {
            champs[k] = std::string_view(champs[k].data(), champs[k + 1].size() + 1);
            champs.erase(champs.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        }
}

constexpr int ScoreRefuse = 7601;
constexpr std::string_view ValeurDeMatchAbsente = "?";

} // namespace

void Lecteur::DonneFeuillesVides(int b, int n)
{
    board& donne = competition_.Donnes[static_cast<std::size_t>(b)];
    donne.NombreFeuilles = n;
    donne.Feuilles.assign(static_cast<std::size_t>(n) + 1, ResultsSheet {});
    diagnostic_.feuilles[static_cast<std::size_t>(b)].assign(static_cast<std::size_t>(n) + 1, {});
    // Only the sheets read from now on say who played the deal.
    for (std::size_t p = 1; p < tournoi_.Paires.size(); ++p)
        tournoi_.Paires[p].DonnesJouees[static_cast<std::size_t>(b)] = 0;
}

bool Lecteur::LitFeuilles(int b, std::size_t& i, std::size_t fin, Bloc& bloc)
{
    const std::string_view ligne = lignes_[i];
    const auto n = ligne.size() >= 13 && ligne.ends_with("]")
        ? LitEntier(Extrait(ligne, 12, ligne.size() - 1))
        : std::nullopt;
    // One sheet a table, and at most 499 tables.
    if (!n || *n < 0 || *n > 499) return Echec(i);
    const int nombre = *n;
    // A second table in the block replaces the sheets of the first, and what was said of them.
    DonneFeuillesVides(b, nombre);
    bloc.feuilles = true;
    // A table followed by no line at all, before the next deal or at the end of the file, is a
    // deal whose sheets are absent; one cut short by the end of the file was cut.
    const bool absentes = i + 1 >= fin;
    if (absentes) bloc.feuilles = false;
    for (int k = 1; k <= nombre && !absentes; ++k) {
        const std::size_t j = i + static_cast<std::size_t>(k);
        if (j >= lignes_.size()) return Echec(j);
        if (j >= fin) {
            bloc.feuilles = false;
            break;
        }
        if (!LitFeuille(b, k, j, bloc)) return false;
    }
    i = std::min(i + static_cast<std::size_t>(nombre), fin - 1);
    return true;
}

bool Lecteur::LitFeuille(int b, int k, std::size_t j, Bloc& bloc)
{
    const bool match = tournoi_.TypeCompetition == "MPQ";
    auto champs = Champs(lignes_[j]);
    const std::size_t attendus = match ? 9 : 10;
    if (champs.size() < attendus) return Echec(j);
    if (!match) RejointLesPourcentages(champs, attendus);

    board& donne = competition_.Donnes[static_cast<std::size_t>(b)];
    ResultsSheet& f = donne.Feuilles[static_cast<std::size_t>(k)];
    OrigineFeuille& origine
        = diagnostic_.feuilles[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
    origine.ligne = static_cast<int>(j + 1);
    const auto refuse = [&](int champ) {
        bloc.feuilles = false;
        if (origine.champInvalide == 0 || champ < origine.champInvalide) {
            origine.champInvalide = champ;
            origine.texte = champs[static_cast<std::size_t>(champ - 1)];
        }
    };

    if (EntreBornes(champs[0], 0, 1000)) {
        f.PaireNS = *LitEntier(champs[0]);
        f.NomsNS = NomsDeLaPaire(f.PaireNS, b);
    } else {
        refuse(1);
    }
    if (EntreBornes(champs[1], 0, 1000)) {
        f.PaireEO = *LitEntier(champs[1]);
        f.NomsEO = NomsDeLaPaire(f.PaireEO, b);
    } else {
        refuse(2);
    }

    const std::size_t champEntame = attendus - 1;
    const std::string_view entame = champs[champEntame];
    if (FeuilleSansJeu(champs[2], champs[3], champs[4], entame)) {
        f.Contrat = champs[2];
        f.Declarant = champs[3];
        f.Resultat = champs[4];
        f.Entame = entame;
    } else {
        if (ContratValide(champs[2]))
            f.Contrat = champs[2];
        else
            refuse(3);
        if (DeclarantValide(champs[3]))
            f.Declarant = champs[3];
        else
            refuse(4);
        if (ResultatValide(champs[2], champs[4]))
            f.Resultat = champs[4];
        else
            refuse(5);
        if (EntameValide(entame) || EntameInconnue(entame))
            f.Entame = entame;
        else
            refuse(static_cast<int>(champEntame + 1));
    }
    // A refused field leaves a value the sheet rules refuse too, so that the sheet stays invalid
    // once the file is rewritten from the model: an empty text, pair number 0, and for a score
    // the first number past the valid ones.
    for (const std::size_t c : { std::size_t { 5 }, std::size_t { 6 } }) {
        std::int32_t& score = c == 5 ? f.ScoreNS : f.ScoreEO;
        if (EntreBornes(champs[c], -ScoreRefuse, ScoreRefuse)) {
            score = *LitEntier(champs[c]);
        } else {
            score = ScoreRefuse;
            refuse(static_cast<int>(c + 1));
        }
    }
    if (match) {
        // The deal's IMP result; a refused one is kept as read (a mark when nothing was there),
        // and the writer then writes it back in place of the deal's result.
        if (ValeurDeMatchValide(champs[7])) {
            donne.ResultatIMP = *LitEntier(champs[7]);
            f.PourcentNS = std::to_string(donne.ResultatIMP);
        } else {
            f.PourcentNS
                = champs[7].empty() ? std::string(ValeurDeMatchAbsente) : std::string(champs[7]);
            refuse(8);
        }
    } else {
        f.PourcentNS = PourcentDuFichier(champs[7]);
        f.PourcentEO = PourcentDuFichier(champs[8]);
    }
    return true;
}

// Names of the pair with this number, as "first-second"; the deal counts as played by it.
std::string Lecteur::NomsDeLaPaire(int numero, int b)
{
    for (std::size_t p = 1; p < tournoi_.Paires.size(); ++p) {
        Tpaires& paire = tournoi_.Paires[p];
        if (paire.Numero != numero) continue;
        paire.DonnesJouees[static_cast<std::size_t>(b)] = 1;
        return paire.Joueur1 + "-" + paire.Joueur2;
    }
    return {};
}

std::optional<ChiffreLu> UnSeulResultatDeMatch(board& donne)
{
    std::optional<ChiffreLu> autre;
    for (std::size_t k = 1; k < donne.Feuilles.size(); ++k) {
        std::string& valeur = donne.Feuilles[k].PourcentNS;
        if (!valeur.empty() && !ValeurDeMatchValide(valeur)) continue;
        if (!autre && !valeur.empty() && LitEntier(valeur) != donne.ResultatIMP)
            autre = ChiffreLu { { static_cast<int>(k), 8 }, valeur };
        valeur = std::to_string(donne.ResultatIMP);
    }
    return autre;
}

} // namespace plio::dialecte
