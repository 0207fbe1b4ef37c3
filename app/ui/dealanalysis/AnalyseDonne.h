// The deal analysis window: a contract and a declarer chosen for one deal, then either played
// card by card against the double-dummy solver with every card judged, or estimated on random
// deals for the defenders' unseen cards. The solves run off the interface thread: a judged card
// shows its verdict at once, and the next card waits for the solve of its position.
#pragma once

#include "app/ui/Services.h"
#include "app/ui/shell/Fenetre.h"
#include "dealanalysis/Estimation.h"
#include "dealanalysis/PartieJugee.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QToolButton;

namespace plio {

class LecteurSons;

class PanneauMain;
class TapisDeJeu;
class ZoneHistogramme;

class TForm11 final : public Fenetre, public AnalyseDeDonne {
public:
    explicit TForm11(Contexte& contexte);
    ~TForm11() override;

    void FaitLangue() override;
    void Reinitialise() override;
    // "RETOUR": back to the tournament analysis window.
    void Retour() override;

    void AnalyseLaDonne(int d) override;

    // Preparing the window for a deal of the competition.
    void Button1Click(int d);
    void ChoixContrat(int tag);
    void ChoixDeclarant(int tag);
    void SpeedButton40Click(); // validation
    void SpeedButton42Click(); // "INITIALISER"
    void SpeedButton67Click(); // "QUITTER"
    void SpeedButton43Click(); // sound on and off
    void SpeedButton111Click(); // help

    // Card play
    void PoseCarteManuel(int siege, int tag);
    void RetourCarte(int tag);
    void SpeedButton41Click(); // the computer plays a correct card
    void SpeedButton98Click(); // automatic play
    void SpeedButton108Click(); // take back the last card
    void SpeedButton109Click(); // show the correct cards
    void SpeedButton113Click(); // hide them
    void SpeedButton112Click(); // back to the opening lead

    // Estimation on random deals
    void SpeedButton44Click(); // sample size
    void SpeedButton45Click(); // run
    void SpeedButton106Click(); // list the sample deals
    void ArretEstimation();

    // A solve or an estimation is running off the interface thread.
    bool CalculEnCours() const { return travail.joinable(); }
    const PartieJugee* Partie() const { return partie.get(); }
    // The deal the window works on, a copy of the competition's.
    const board& DonneEnCours() const { return donne; }
    const ResultatEstimation& Echantillon() const { return echantillon; }
    // The generator of the sample deals and of the sounds; seeded from the clock.
    void FixeGraine(unsigned graine) { generateur.seed(graine); }

    bool ContratEnJeu = false;
    bool ModeEchantillon = false;
    bool EchantillonPret = false;
    bool SonActif = true;
    bool MontrerCorrectes = false;
    int TailleEchantillon = 100;
    std::string SignalTapis; // the last picture of the table's signal
    // Plays a sound file, false when it cannot; the tests put theirs.
    std::function<bool(const std::string& chemin)> joueSon;

    std::array<QToolButton*, 36> BoutonsContrat {}; // by contract code
    std::array<QToolButton*, 5> BoutonsDeclarant {}; // by seat
    std::array<PanneauMain*, 5> Panneaux {}; // Panel1..Panel4 by seat
    TapisDeJeu* Panel5;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label35;
    QLabel* Image1;
    QLabel* Panel10;
    QLabel* Panel28;
    QPlainTextEdit* Memo11;
    QToolButton* SpeedButton40;
    QToolButton* SpeedButton41;
    QToolButton* SpeedButton42;
    QToolButton* SpeedButton43;
    QToolButton* SpeedButton44;
    QToolButton* SpeedButton45;
    QToolButton* SpeedButton67;
    QToolButton* SpeedButton98;
    QToolButton* SpeedButton106;
    QToolButton* SpeedButton108;
    QToolButton* SpeedButton109;
    QToolButton* SpeedButton110;
    QToolButton* SpeedButton111;
    QToolButton* SpeedButton112;
    QToolButton* SpeedButton113;
    QToolButton* BoutonArret;
    std::array<QLabel*, 30> TablePlis {}; // 6 rows x 5 columns of the tricks table
    ZoneHistogramme* PaintBox1;
    QLabel* Label1;
    QProgressBar* ProgressBar1;

private:
    void PrepareDonne();
    void ColorePanneaux();
    void AfficheMains();
    void AfficheMain(int siege);
    void AfficheTablePlis();
    void MetAJourBoutons();
    void MontreCartesCorrectes();
    void AfficheSignal(const std::string& image, int siege);
    void JoueSonVerdict(const Verdict& verdict);
    void JoueSonFichier(const std::string& son);
    void JoueSon(const std::string& chemin);
    void CoupeSon();
    void ApresCarte(const Verdict& verdict);
    void AfficheLevees();
    void AfficheTapis();
    void AfficheResultat();
    void RestaureTextes();
    void JoueCarteOrdinateur();
    void ContinueAutomatique();
    void ResoutSiNecessaire();
    void FinResolution();
    void AbandonneCalcul();
    void FinEstimation();
    void ReleveEstimation();

    QString DossierCartes() const;
    int HauteurCarte() const;

    board donne; // the deal as opened
    int indiceDonne = 0;
    int Declarant = 0;
    int Atout = 0;
    int Niveau = 0;
    int CodeContratJeu = 0;
    std::string VulnerabiliteJeu = "Personne";
    int cartesAutomatiques = 0; // cards still to play automatically
    enum class Calcul { Aucun, Resolution, Estimation };
    Calcul calcul = Calcul::Aucun;

    std::unique_ptr<PartieJugee> partie;
    std::unique_ptr<SolveurDoubleMort> solveur;
    std::mt19937 generateur;

    // The work off the interface thread: one solve of the play, or an estimation.
    std::thread travail;
    std::atomic<bool> travailFini { false };
    std::atomic<bool> annulation { false };
    // The work failed (no memory left, no thread to be had): it is given up and the user told.
    std::atomic<bool> travailEchoue { false };
    TfutursPlis resolution;
    QTimer* releve;
    LecteurSons* lecteurSons;
    // The estimation's progress, written by its thread.
    std::mutex verrou;
    int faites = 0;
    std::optional<tDonneAlea> derniere;
    ResultatEstimation echantillon;
};

} // namespace plio
