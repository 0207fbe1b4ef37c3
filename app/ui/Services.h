// What a window offers the others without their knowing its class; the navigator finds the
// window that offers a service (Navigateur::Offre).
#pragma once

#include "mail/Courriel.h"

#include <string>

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

// The help document, which every help button opens.
class Aide {
public:
    virtual ~Aide() = default;
    virtual void OuvreAide() = 0;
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
