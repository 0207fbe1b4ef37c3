// The tournament analysis window: an analysed competition examined deal by deal. For the deal
// shown: the four hands, the tricks each player takes as declarer in each strain, the deal's
// frame, its par, the correct leads on request and the results of every table (or the IMPs of a
// team match). From here the user opens the deal analysis, the ranking, a pair's route sheet and
// the quality of play.
#pragma once

#include "app/ui/shell/Fenetre.h"

#include <array>

class QLabel;
class QTableWidget;
class QToolButton;

namespace plio {

class MainAffichee;
class TNLabel;

class TForm10 final : public Fenetre {
public:
    explicit TForm10(Contexte& contexte);

    void FaitLangue() override;
    // Empties the hands, the tricks, the frame and both grids: no deal is shown.
    void Reinitialise() override;
    // Back to the title window, closing the report windows opened from here.
    void Retour() override;

    // Index of the deal shown, 1..NombreDonnes; 0 when there is none.
    int DonneCourante() const { return donneCourante; }

    // Shows the current deal as the competition holds it now.
    void FaitDonne();
    // A click on a lead box (10000 x player on lead + 1000 x strain): the box is highlighted
    // and the correct leads coloured in the hand of the player on lead.
    void FaitEntames(int tag);
    // Every lead box back to its rest colour.
    void EffaceEntames();
    // Highlights the box of code tag div 1000 (11..45).
    void SelectionneEntame(int code);

    void SpeedButton10Click(); // first deal
    void SpeedButton11Click(); // previous deal
    void SpeedButton12Click(); // go to a deal
    void SpeedButton13Click(); // next deal
    void SpeedButton14Click(); // last deal
    void SpeedButton15Click(); // "Analyser la donne"
    void SpeedButton16Click(); // "Classement général"
    void SpeedButton17Click(); // "Feuille de route"
    void SpeedButton18Click(); // "Qualité du jeu"
    void SpeedButton19Click(); // "Aide"
    // "Publier": the competition as a web site in a folder the user chooses, written off the
    // interface thread, then offered to the browser.
    void SpeedButton21Click();

    MainAffichee* Main(int siege) const;
    QLabel* LabelPlis(int declarant, int strain) const;
    QLabel* Boite(int code) const;
    QColor CouleurBoite(int code) const;

    QToolButton* SpeedButton10;
    QToolButton* SpeedButton11;
    QToolButton* SpeedButton12;
    QToolButton* SpeedButton13;
    QToolButton* SpeedButton14;
    QToolButton* SpeedButton15;
    QToolButton* SpeedButton16;
    QToolButton* SpeedButton17;
    QToolButton* SpeedButton18;
    QToolButton* SpeedButton19;
    QToolButton* SpeedButton20; // "RETOUR"
    QToolButton* SpeedButton21; // "Publier"
    QLabel* LabelDonne; // the deal frame
    QLabel* LabelDonneur;
    QLabel* LabelTables;
    QLabel* LabelIndice; // the two small labels at the table's centre
    QLabel* LabelDonneurCourt;
    QLabel* LabelPar;
    QTableWidget* StringGrid1; // results of every table
    QTableWidget* StringGrid2; // the IMPs of a team match

private:
    void PlaceMains();
    void PlacePlis();
    void PlaceCadreEtNavigation();
    void PlaceEntames();
    void PlaceResultats();
    void PlaceBoutons();
    void MontreResultats();
    // The ranking, route sheets and quality of play need valid sheets; otherwise the user is
    // told so and false is returned.
    bool RapportsPossibles() const;
    void Deplace(int donne);

    int donneCourante = 0;
    std::array<MainAffichee*, 5> mains {};
    std::array<QLabel*, 5> couleursMains {}; // the suit pictures beside each hand
    std::array<std::array<QLabel*, 6>, 5> plis {}; // [declarer][strain]
    std::array<QToolButton*, 5> declarants {}; // row buttons of the tricks table
    QToolButton* sansAtout; // the no trump column's caption
    TNLabel* cadreNavigation;
    TNLabel* cadreEntames;
    QLabel* titreEntames;
    std::array<QLabel*, 5> lignesEntames {};
    std::array<std::array<QLabel*, 6>, 5> boites {}; // [player on lead][strain]
};

} // namespace plio
