/*
 * Writes the texts of judged cards for the commands. TexteCarte takes rank 0 to 12 ('2' to 'A')
 * and suit 1 to 4 (C, D, H, S), so rank 10 of suit 4 is "QS"; NomRefus folds the refusal kinds
 * into three messages; CartesEnJson lists each judged card with its seat, card, tricks and cost.
 */
#include "cli/CartesJugees.h"

std::string TexteCarte(int couleur, int rang)
{
    return std::string(1, "23456789TJQKA"[rang]) + "?CDHS"[couleur];
}

std::string NomRefus(plio::RefusCarte refus, bool francais)
{
    switch (refus) {
    case plio::RefusCarte::PasEnMain:
    case plio::RefusCarte::PasSonTour:
        return francais ? "n'est pas dans la main qui joue" : "is not in the hand to play";
    case plio::RefusCarte::Renonce:
        return francais ? "est une renonce" : "is a revoke";
    default:
        // Every other refusal kind gets this text.
        return francais ? "vient après la dernière levée" : "comes after the last trick";
    }
}

nlohmann::ordered_json CartesEnJson(const plio::JeuJuge& jeu)
{
    nlohmann::ordered_json cartes = nlohmann::ordered_json::array();
    for (const plio::CarteJugee& c : jeu.Cartes)
        cartes.push_back({ { "seat", std::string(1, LettresSieges[c.Carte.Siege]) },
            { "card", TexteCarte(c.Carte.Couleur, c.Carte.Rang) }, { "tricks", c.Total },
            { "cost", c.Cout } });
    return cartes;
}
