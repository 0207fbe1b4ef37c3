// What a window offers the others without their knowing its class; the navigator finds the
// window that offers a service (Navigateur::Offre).
#pragma once

#include "entry/Navigation.h"
#include "entry/SaisieDonne.h"
#include "mail/Courriel.h"

#include <string>
#include <vector>

namespace plio {

// The file chooser.
class ChoixDeFichier {
public:
    virtual ~ChoixDeFichier() = default;
    // Opening mode: the chosen competition file (a ".pbn" from elsewhere is first copied into the
    // competition folder), or empty when nothing was chosen. Nothing is read.
    virtual std::string ChoisitCompetition() = 0;
    // Mail mode: 1 the full path of a file to send, 2 the name of a recipient list; empty when
    // nothing was chosen. The competition in memory is never touched.
    virtual std::string ChoisitFichierMail(int mode) = 0;
};

// The feedback window: short modal notices.
class MessagesRetour {
public:
    virtual ~MessagesRetour() = default;
    // The outcome of a sending, near the centre of the screen.
    virtual void MessageMail(const std::string& texte) = 0;
    // A notice over the deal window, in a memo or in a label.
    virtual void MessageMemo(const std::string& texte) = 0;
    virtual void MessageLabel(const std::string& texte) = 0;
};

// The sending window.
class EnvoiDeCourriel {
public:
    virtual ~EnvoiDeCourriel() = default;
    // Sends the courriel's file to its recipients with the stored sender settings, off the
    // interface thread while the sending window shows; true when the server accepted it. A
    // failure has been shown as message 37.
    virtual bool EnvoieCourriel(const TCourriel& courriel) = 0;
};

// The sender configuration window.
class ConfigurationCourriel {
public:
    virtual ~ConfigurationCourriel() = default;
    // Shows the stored sender settings for the user to change, and returns once the window
    // is closed.
    virtual void ModifieConfiguration() = 0;
};

// The deal window's card table, which the current-deal window's keyboard box fills, and the
// start and end of the entry of a competition.
class TableDeSaisie {
public:
    virtual ~TableDeSaisie() = default;
    // A line typed for the hand and suit of the entry position, which moves on as the entry
    // goes; a refusal is told.
    virtual void TapeLigne(PositionSaisie& position, const std::string& texte) = 0;
    // The "Valider" and "Initialiser" buttons of the keyboard box: the deal validated, or every
    // card back in the pool.
    virtual void ValideDonne() = 0;
    virtual void InitialiseTapis() = 0;
    // A new competition whose deals are to be typed: board 1 current, every card in the pool.
    virtual void CommenceSaisie() = 0;
    // Back to the title window, once what was typed is stored or given up by the user.
    virtual void QuitteSaisie() = 0;
};

// The result sheet window's commands, which the other entry windows run too.
class CommandesFeuille {
public:
    virtual ~CommandesFeuille() = default;
    // Moves among the boards and shows the board reached in every entry window.
    virtual void Navigue(CommandeNavigation commande) = 0;
    virtual void DonneParticuliere() = 0; // the go-to box
    // The board caption's click: the current board's number asked alone.
    virtual void NumeroDeLaDonne() = 0;
    // The deal window's modify (any tag) and complete-players (tag 2) commands.
    virtual void SpeedButton5Click(int tag) = 0;
    // The points of the sheet's lines, after the board's vulnerability changed.
    virtual void VerifiePointsApresChangementDeVulnerabilite() = 0;
};

// The names window, opened on what the pair list holds.
class NomsDesJoueurs {
public:
    virtual ~NomsDesJoueurs() = default;
    virtual void Complete() = 0;
};

// The help document, which every help button opens.
class Aide {
public:
    virtual ~Aide() = default;
    virtual void OuvreAide() = 0;
};

// The deal analysis window, opened on one deal of the competition.
class AnalyseDeDonne {
public:
    virtual ~AnalyseDeDonne() = default;
    // Prepares the window for deal d (1..NombreDonnes) and shows it.
    virtual void AnalyseLaDonne(int d) = 0;
};

// The random deals window: the lines of the last estimation's sample, shown modally.
class ListeDonnesAleatoires {
public:
    virtual ~ListeDonnesAleatoires() = default;
    virtual void MontreEchantillon(const std::vector<std::string>& lignes) = 0;
};

// The route sheet window.
class FeuillesDeRoute {
public:
    virtual ~FeuillesDeRoute() = default;
    // Shows the route sheet of the pair (or team) with that number, which exists in the
    // analysed competition.
    virtual void AfficheFeuilleDeRoute(int numeroPaire) = 0;
};

// The quality of play window.
class QualitesDuJeu {
public:
    virtual ~QualitesDuJeu() = default;
    // Shows the quality grids of the analysed competition, the rows of that pair highlighted
    // (0: none).
    virtual void AfficheQualites(int paireSelectionnee) = 0;
};

} // namespace plio
