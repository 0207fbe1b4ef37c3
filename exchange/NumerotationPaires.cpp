#include "exchange/NumerotationPaires.h"

#include "model/VariablesGlobales.h"

#include <algorithm>
#include <array>
#include <set>

namespace plio::importation {

namespace {

constexpr int NumeroMaximal = 999;

bool NommeLesDeuxCamps(const Rangee& r)
{
    return !r.cleNS.empty() && !r.cleEO.empty();
}

// Every row in an open or a closed room, each room once a board, the same two teams throughout.
bool MatchParSalles(const SessionLue& s)
{
    std::set<std::pair<std::string, std::string>> equipes;
    std::set<std::pair<std::size_t, std::string>> salles;
    for (const Rangee& r : s.rangees) {
        if (!NommeLesDeuxCamps(r)) continue;
        const std::string salle = Majuscules(r.partie.salle);
        if ((salle != "OPEN" && salle != "CLOSED") || !salles.insert({ r.donne, salle }).second)
            return false;
        equipes.insert({ r.domicile, r.visiteurs });
    }
    return equipes.size() == 1;
}

// Two sides only, meeting at most twice a board with their seats swapped (and twice at least
// once), in a file scored in IMPs or calling itself a teams competition.
bool MatchDeDeuxEquipes(const SessionLue& s)
{
    if (!s.equipes && s.bareme != Bareme::IMP) return false;
    std::set<std::string> cles;
    std::map<std::size_t, std::vector<const Rangee*>> parDonne;
    for (const Rangee& r : s.rangees) {
        if (!NommeLesDeuxCamps(r)) continue;
        cles.insert(r.cleNS);
        cles.insert(r.cleEO);
        parDonne[r.donne].push_back(&r);
    }
    if (cles.size() != 2) return false;
    const auto deuxSalles = [](const auto& donne) { return donne.second.size() == 2; };
    return std::ranges::any_of(parDonne, deuxSalles)
        && std::ranges::all_of(parDonne, [&](const auto& donne) {
               const auto& rangees = donne.second;
               return rangees.size() == 1
                   || (deuxSalles(donne) && rangees[0]->cleNS != rangees[1]->cleNS);
           });
}

// The names of a pair: those of the published totals, else of the first row that names it.
NomsDePaire NomsDe(const SessionLue& s, const std::string& cle)
{
    if (const auto total = s.totaux.find(cle);
        total != s.totaux.end() && !total->second.noms.joueur1.empty())
        return total->second.noms;
    for (const Rangee& r : s.rangees) {
        if (r.cleNS == cle && !r.nomsNS.joueur1.empty()) return r.nomsNS;
        if (r.cleEO == cle && !r.nomsEO.joueur1.empty()) return r.nomsEO;
    }
    return {};
}

std::string Joints(const std::vector<std::string>& noms)
{
    std::string texte;
    for (const std::string& nom : noms)
        texte += (texte.empty() ? "" : ", ") + nom;
    return texte;
}

// The home team plays North-South in the open room, East-West in the closed one.
NumerotationPaires ParSalles(SessionLue& s)
{
    NumerotationPaires n;
    n.match = true;
    std::array<std::vector<std::string>, 3> joueurs;
    std::array<std::string, 3> equipes;
    std::array<std::string, 3> numerosDuFichier; // a team's key when the file numbers it
    for (Rangee& r : s.rangees) {
        if (!NommeLesDeuxCamps(r)) continue;
        equipes[1] = r.domicile;
        equipes[2] = r.visiteurs;
        const int ns = Majuscules(r.partie.salle) == "OPEN" ? 1 : 2;
        if (r.cleNS.starts_with("#")) numerosDuFichier[static_cast<std::size_t>(ns)] = r.cleNS;
        if (r.cleEO.starts_with("#")) numerosDuFichier[static_cast<std::size_t>(3 - ns)] = r.cleEO;
        const auto ajoute = [&](int equipe, int siege) {
            const std::string& nom = r.partie.joueurs[static_cast<std::size_t>(siege)];
            auto& liste = joueurs[static_cast<std::size_t>(equipe)];
            if (!nom.empty() && std::ranges::find(liste, nom) == liste.end()) liste.push_back(nom);
        };
        for (const int siege : { Nord, Sud })
            ajoute(ns, siege);
        for (const int siege : { Est, Ouest })
            ajoute(3 - ns, siege);
        r.cleNS = "&" + std::to_string(ns);
        r.cleEO = "&" + std::to_string(3 - ns);
    }
    for (int equipe = 1; equipe <= 2; ++equipe) {
        n.numeros["&" + std::to_string(equipe)] = equipe;
        const auto e = static_cast<std::size_t>(equipe);
        const std::string membres = Joints(joueurs[e]);
        if (!equipes[e].empty())
            n.noms[equipe] = { equipes[e], membres };
        else if (!numerosDuFichier[e].empty())
            n.noms[equipe] = NomsDe(s, numerosDuFichier[e]);
        else
            n.noms[equipe] = { membres, {} };
    }
    return n;
}

// Team 1 is the one playing North-South in the first row.
NumerotationPaires DeuxEquipes(const SessionLue& s)
{
    NumerotationPaires n;
    n.match = true;
    const auto premiere = std::ranges::find_if(s.rangees, NommeLesDeuxCamps);
    n.numeros = { { premiere->cleNS, 1 }, { premiere->cleEO, 2 } };
    for (const auto& [cle, numero] : n.numeros)
        n.noms[numero] = NomsDe(s, cle);
    return n;
}

// The file's numbers are kept when they tell the pairs apart; pairs of sections that share
// numbers go by hundreds (section B from 101), and pairs known only by their players, or by a
// text that is no number, take the free numbers in order of appearance.
NumerotationPaires Paires(const SessionLue& s, std::vector<std::string>& notes)
{
    NumerotationPaires n;
    std::vector<std::string> ordre;
    std::map<std::string, int> ids;
    for (const Rangee& r : s.rangees)
        for (const auto& [cle, id] : { std::pair { r.cleNS, r.idNS }, { r.cleEO, r.idEO } }) {
            // A pair that never gives a line (named only by unreadable rows) is none of the
            // session's.
            if (!DonneUneLigne(r)) continue;
            if (cle.empty() || std::ranges::find(ordre, cle) != ordre.end()) continue;
            ordre.push_back(cle);
            if (id != 0) ids[cle] = id;
        }
    std::vector<std::string> sections;
    std::set<int> distincts;
    int plusGrand = 0;
    for (const std::string& cle : ordre) {
        const auto id = ids.find(cle);
        if (id == ids.end()) continue;
        const std::string section = cle.substr(1, cle.rfind('/') - 1);
        if (std::ranges::find(sections, section) == sections.end()) sections.push_back(section);
        distincts.insert(id->second);
        plusGrand = std::max(plusGrand, id->second);
    }
    const bool uniques = distincts.size() == ids.size();
    const bool parCentaines = !uniques && sections.size() <= 9 && plusGrand < 100;
    std::set<int> pris;
    for (const std::string& cle : ordre) {
        const auto id = ids.find(cle);
        if (id == ids.end() || (!uniques && !parCentaines)) continue;
        const std::string section = cle.substr(1, cle.rfind('/') - 1);
        const auto rang = std::ranges::find(sections, section) - sections.begin();
        const int numero = uniques ? id->second : static_cast<int>(100 * rang) + id->second;
        n.numeros[cle] = numero;
        pris.insert(numero);
    }
    int suivant = 1;
    for (const std::string& cle : ordre) {
        if (n.numeros.contains(cle)) continue;
        while (pris.contains(suivant))
            ++suivant;
        if (suivant > NumeroMaximal) break;
        n.numeros[cle] = suivant;
        pris.insert(suivant);
    }
    for (const auto& [cle, numero] : n.numeros)
        n.noms[numero] = NomsDe(s, cle);

    if (parCentaines)
        notes.push_back("sections share pair numbers: the pairs of the second section are "
                        "numbered from 101, of the third from 201, and so on");
    else if (!uniques)
        notes.push_back("sections share pair numbers: pairs numbered in order of appearance");
    if (n.numeros.size() < ordre.size())
        notes.push_back(
            "more than " + std::to_string(NumeroMaximal) + " pairs: the others left out");
    return n;
}

} // namespace

int NumerotationPaires::Numero(const std::string& cle) const
{
    const auto trouve = numeros.find(cle);
    return trouve == numeros.end() ? 0 : trouve->second;
}

NumerotationPaires NumerotePaires(SessionLue& session, std::vector<std::string>& notes)
{
    if (MatchParSalles(session)) return ParSalles(session);
    if (MatchDeDeuxEquipes(session)) return DeuxEquipes(session);
    return Paires(session, notes);
}

} // namespace plio::importation
