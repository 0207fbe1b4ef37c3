// The deal window: the card table where the four hands of the current board are dragged or
// typed, the dealer and vulnerability buttons, the competition's facts, and the commands back,
// analyse, modify the numbers and complete the players.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"
#include "entry/SaisieDonne.h"

#include <array>
#include <map>

class QButtonGroup;
class QLabel;
class QTableWidget;

namespace plio {

class PieceCarte;
class ZoneCartes;

class TForm2 final : public Fenetre, public TableDeSaisie {
public:
    explicit TForm2(Contexte& contexte);

    void FaitLangue() override;
    void Reinitialise() override;
    // Leaving the window is leaving the entry: the back button.
    void Retour() override;

    // The analyse button back to its picture and caption.
    void InitialiseExpositionDonne();
    // Every card in the pool, the working hands empty.
    void InitialiseTapisCentral();
    // Whether a card may be dropped on a place now (drag over), and the drop itself.
    bool DeplaceCarte(int carte, int place) const;
    void LacheCarte(int carte, int place);
    // The dealer buttons (tags 1 S, 2 W, 3 N, 4 E) and vulnerability buttons (1 None, 2 NS,
    // 3 EW, 4 Both).
    void FixeDonneur(int tag);
    void FixeVulnerabilite(int tag);
    // The current board's hands, dealer and vulnerability.
    void AfficheDonne();
    // The facts panel and the file caption.
    void RenseigneCadre();

    void SpeedButton1Click(); // back
    void SpeedButton2Click(); // analyse
    void SpeedButton3Click(); // starts the entry of a new competition
    void SpeedButton4Click(); // modify the numbers
    void SpeedButton5Click(); // complete the players

    // TableDeSaisie
    void TapeLigne(PositionSaisie& position, const std::string& texte) override;
    void ValideDonne() override;
    void InitialiseTapis() override;
    void CommenceSaisie() override { SpeedButton3Click(); }
    void QuitteSaisie() override { SpeedButton1Click(); }

    // The cards of the current board as they lie on the table.
    const SaisieDonne& Saisie() const { return TableCourante(); }
    ZoneCartes* Zone(int place) const { return zones[static_cast<std::size_t>(place)]; }
    PieceCarte* Piece(int carte) const { return pieces[static_cast<std::size_t>(carte)]; }

    std::array<QToolButton*, 5> BoutonsDonneur {}; // by tag
    std::array<QToolButton*, 5> BoutonsVulnerabilite {}; // by tag
    QTableWidget* StringGrid1; // the facts panel
    QLabel* LegendeFichier;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;

private:
    void PlaceControles();
    void ChargeCartes();
    // Each card's picture into its place, the places' card counts, RangeMains and RangeTapis.
    void RangeCartes();
    void ColoreZones();
    void MontreBoutons();
    // The current board, when the competition has one.
    const board* Courante() const;
    // Runs a rule on the current board through the document.
    template <class Regle> void SurLaCourante(Regle regle);

    SaisieDonne& TableCourante() const;

    // Each board's table as it was left: a deal half entered is found again on coming back,
    // and a board never touched shows every card in the pool.
    mutable std::map<int, SaisieDonne> tables;
    std::array<ZoneCartes*, 6> zones {}; // 1..5
    std::array<PieceCarte*, 52> pieces {};
    QButtonGroup* donneurs;
    QButtonGroup* vulnerabilites;
    TNLabel* cadreDonneur;
    TNLabel* cadreVulnerabilite;
    TNLabel* consigne;
    TNLabel* legendeCompetition;
};

} // namespace plio
