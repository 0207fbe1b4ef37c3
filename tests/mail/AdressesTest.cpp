/*
 * Tests the address checks used by the mailing-list editor. AdresseValide checks one address,
 * NomListeValide checks a list file name, DecoupeAdresses splits a comma list, and LitBoiteMail
 * separates a display name from its address. The failure message quotes each input so that blanks
 * and empty texts show.
 */
#include "mail/Adresses.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

TEST(AdresseValide, AcceptsAndRefusesAsTheListEditorNeeds)
{
    struct Cas {
        const char* texte;
        bool valide;
    };
    // A valid address has exactly one at sign with text before it, and a domain holding a dot that
    // is neither first nor last. It has no blank or line end anywhere, and only one final ";" or
    // "," is allowed.
    const Cas cas[] = {
        { "jean@club.fr", true }, { "jean.dupont@mail.club.fr", true },
        { "jean@club.fr;", true }, // a final ";" is ignored
        { "jean@club.fr,", true }, // and so is a final ","
        { "", false }, { ";", false }, { "jean@club", false }, // a domain without "."
        { "jean.dupont@club", false }, // a "." before the at sign is not in the domain
        { "jean@.fr", false }, { "jean@club.", false }, { "jean dupont@club.fr", false }, // a space
        { "jean@club.fr ", false }, { "jean\t@club.fr", false },
        { "jean@club.fr\nBcc: x@y.fr", false }, // a line end would open a header
        { "jean@@club.fr", false }, // two at signs
        { "jean@club@club.fr", false }, { "@club.fr", false }, // nothing before the at sign
        { "jean.club.fr", false }, // no at sign
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AdresseValide(c.texte), c.valide) << '"' << c.texte << '"';
}

TEST(NomListeValide, NeedsATxtExtensionInAnyCaseAndNoForbiddenCharacter)
{
    struct Cas {
        const char* texte;
        bool valide;
    };
    // ".txt" must be the last extension, in any case, with a non-empty name before it; "txt" alone
    // has no extension.
    const Cas cas[] = {
        { "Club.txt", true },
        { "Club.TXT", true },
        { "Club.Txt", true },
        { "Mon club du jeudi.txt", true },
        { "Club.pbn", false },
        { "Club.txt.bak", false },
        { "Club", false },
        { "txt", false },
        { "", false },
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NomListeValide(c.texte), c.valide) << '"' << c.texte << '"';
    // Each forbidden character, placed inside an otherwise valid name such as "Cl<ub.txt", makes
    // the name refused.
    for (char interdit : std::string("<>\":/\\|?!*")) {
        const std::string nom = std::string("Cl") + interdit + "ub.txt";
        EXPECT_FALSE(NomListeValide(nom)) << nom;
    }
}

TEST(DecoupeAdresses, SplitsOnCommasDropsEmptyEntriesAndTrimsBlanks)
{
    using V = std::vector<std::string>;
    // A trailing comma gives no empty entry.
    EXPECT_EQ(DecoupeAdresses("a@x.fr,b@y.fr,"), (V { "a@x.fr", "b@y.fr" }));
    // Blanks around entries and the final CR LF are trimmed.
    EXPECT_EQ(DecoupeAdresses(" a@x.fr , b@y.fr ,\r\n"), (V { "a@x.fr", "b@y.fr" }));
    EXPECT_EQ(DecoupeAdresses("a@x.fr,,b@y.fr"), (V { "a@x.fr", "b@y.fr" }));
    EXPECT_EQ(DecoupeAdresses("a@x.fr"), (V { "a@x.fr" }));
    // An empty text, or one of only commas and blanks, gives an empty list.
    EXPECT_EQ(DecoupeAdresses(""), V {});
    EXPECT_EQ(DecoupeAdresses(" , ,"), V {});
}

TEST(LitBoiteMail, SeparatesTheDisplayNameFromTheAddress)
{
    struct Cas {
        const char* texte;
        const char* nom;
        const char* adresse;
    };
    // A display name comes before angle brackets, and its quotes are removed. A bare or bracketed
    // address gives an empty name, and outer blanks are trimmed.
    const Cas cas[] = {
        { "jean@club.fr", "", "jean@club.fr" },
        { " jean@club.fr ", "", "jean@club.fr" },
        { "Jean Dupré <jean@club.fr>", "Jean Dupré", "jean@club.fr" },
        { "\"Dupré, Jean\" <jean@club.fr>", "Dupré, Jean", "jean@club.fr" },
        { "<jean@club.fr>", "", "jean@club.fr" },
    };
    for (const Cas& c : cas) {
        const BoiteMail boite = LitBoiteMail(c.texte);
        EXPECT_EQ(boite.nom, c.nom) << c.texte;
        EXPECT_EQ(boite.adresse, c.adresse) << c.texte;
    }
}

} // namespace
} // namespace plio
