/*
 * Tests the MIME encoders and the composition of a tournament message. Base64EnLignes,
 * QuotedPrintable, PhraseEnTete and ParametreEnTete each encode one kind of content or header
 * text. ComposeMessage assembles headers and parts from a MessageTournoi and an imprint.
 * NouvelleEmpreinte makes that imprint: a date, a message identifier and a boundary.
 */
#include "mail/EncodagesMime.h"
#include "mail/MessageTournoi.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

TEST(Base64EnLignes, TheVectorsOfRfc4648)
{
    EXPECT_EQ(Base64EnLignes(""), "");
    EXPECT_EQ(Base64EnLignes("f"), "Zg==\r\n");
    EXPECT_EQ(Base64EnLignes("fo"), "Zm8=\r\n");
    EXPECT_EQ(Base64EnLignes("foo"), "Zm9v\r\n");
    EXPECT_EQ(Base64EnLignes("foob"), "Zm9vYg==\r\n");
    EXPECT_EQ(Base64EnLignes("fooba"), "Zm9vYmE=\r\n");
    EXPECT_EQ(Base64EnLignes("foobar"), "Zm9vYmFy\r\n");
    // A NUL and a 0xff byte are encoded as raw bytes; the explicit length keeps the NUL.
    EXPECT_EQ(Base64EnLignes(std::string("\0\xff", 2)), "AP8=\r\n");
}

TEST(Base64EnLignes, LinesOfSeventySixCharacters)
{
    const std::string texte = Base64EnLignes(std::string(100, 'x'));
    // 100 bytes make 34 groups of 4, so 136 characters. They are cut into lines of 76 and 60, each
    // ending with CR LF, for 140.
    EXPECT_EQ(texte.size(), 136u + 2 * 2);
    EXPECT_EQ(texte.find("\r\n"), 76u);
    EXPECT_EQ(texte.substr(texte.size() - 2), "\r\n");
}

TEST(QuotedPrintable, KeepsFinalBlanksEncodesEightBitAndBreaksLongLines)
{
    // A blank just before a line end becomes =20, and the LF becomes CR LF.
    EXPECT_EQ(QuotedPrintable("suivant: \nx"), "suivant:=20\r\nx");
    // "=" itself becomes =3D, and each UTF-8 byte of é is encoded.
    EXPECT_EQ(QuotedPrintable("été = 1\n"), "=C3=A9t=C3=A9 =3D 1\r\n");
    // Only the tab at the very end is encoded; the inner one stays.
    EXPECT_EQ(QuotedPrintable("a\tb\t"), "a\tb=09");
    const std::string longue = QuotedPrintable(std::string(100, 'a'));
    // The soft break "=" comes after 75 characters, so no encoded line passes 76.
    EXPECT_EQ(longue, std::string(75, 'a') + "=\r\n" + std::string(25, 'a'));
    // An encoded character is never cut by a soft line break.
    const std::string accents = QuotedPrintable(std::string(74, 'a') + "é");
    // 74 a followed by "=C3" would pass 75, so the break comes before the whole =C3=A9.
    EXPECT_EQ(accents, std::string(74, 'a') + "=\r\n=C3=A9");
}

TEST(PhraseEnTete, PlainQuotedOrEncodedWords)
{
    EXPECT_EQ(PhraseEnTete("Jean Dupont"), "Jean Dupont");
    // A comma forces quotes, an inner quote is escaped, and any non-ASCII character makes the
    // phrase an encoded word.
    EXPECT_EQ(PhraseEnTete("Dupont, Jean"), "\"Dupont, Jean\"");
    EXPECT_EQ(PhraseEnTete("Le \"Club\""), "\"Le \\\"Club\\\"\"");
    EXPECT_EQ(PhraseEnTete("Dupré"), "=?UTF-8?B?RHVwcsOp?=");
    // Long names are cut into words of at most 75 characters, never inside a character.
    const std::string mots = PhraseEnTete(std::string(44, 'a') + "é" + std::string(60, 'b'));
    std::size_t debut = 0;
    // The comma operator keeps the condition true, so the loop ends by break once the last word,
    // where find gave npos, has been checked.
    for (std::size_t fin; (fin = mots.find(' ', debut)), true; debut = fin + 1) {
        const std::string mot = mots.substr(debut, fin - debut);
        EXPECT_LE(mot.size(), 75u) << mot;
        EXPECT_TRUE(mot.starts_with("=?UTF-8?B?") && mot.ends_with("?=")) << mot;
        if (fin == std::string::npos) break;
    }
    // 44 bytes give 15 base64 groups, 60 characters, plus 12 for the markers: 72. Adding é's two
    // bytes would give 64 + 12 = 76, above 75.
    EXPECT_NE(mots.find("=?UTF-8?B?"
                        "YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWE=?="),
        std::string::npos)
        << "the 44 a are a word of their own, the é starts the next";
}

TEST(ParametreEnTete, QuotedOrExtendedValue)
{
    // Plain ASCII is quoted. A non-ASCII character or a quote switches to the UTF-8'' form, which
    // percent-encodes blanks, apostrophes, quotes and each UTF-8 byte.
    EXPECT_EQ(ParametreEnTete("filename", "Club.pbn"), "filename=\"Club.pbn\"");
    EXPECT_EQ(ParametreEnTete("filename", "Club d'été.pbn"),
        "filename*=UTF-8''Club%20d%27%C3%A9t%C3%A9.pbn");
    EXPECT_EQ(ParametreEnTete("name", "a\"b.pbn"), "name*=UTF-8''a%22b.pbn");
}

TEST(MessageTournoi, HeadersAndPartsInTheirOrder)
{
    MessageTournoi m;
    m.expediteur = "Jean Dupré <jean@club.fr>";
    m.destinataires = { "anne@club.fr", "paul@club.fr" };
    m.signature = "Jean";
    m.nomFichier = "Club.pbn";
    m.octetsFichier = "foobar";
    // A fixed date, boundary and identifier make the output exactly predictable.
    const std::string texte
        = ComposeMessage(m, { "Thu, 12 Mar 2026 18:30:00 +0000", "=_F", "<1@club.fr>" });
    // The headers come in this order. The sender's non-ASCII name becomes an encoded word while
    // the address stays plain, and the boundary is quoted in the content type.
    EXPECT_TRUE(texte.starts_with("From: =?UTF-8?B?SmVhbiBEdXByw6k=?= <jean@club.fr>\r\n"
                                  "To: anne@club.fr, paul@club.fr\r\n"
                                  "Subject: tournoi\r\n"
                                  "Date: Thu, 12 Mar 2026 18:30:00 +0000\r\n"
                                  "Message-ID: <1@club.fr>\r\n"
                                  "MIME-Version: 1.0\r\n"
                                  "Content-Type: multipart/mixed; boundary=\"=_F\"\r\n\r\n--=_F\r\n"
                                  "Content-Type: text/plain; charset=UTF-8\r\n"))
        << texte;
    // The attachment is the last part, "foobar" in base64, followed by the closing boundary with
    // its trailing "--".
    EXPECT_TRUE(texte.ends_with("Content-Disposition: attachment; filename=\"Club.pbn\"\r\n"
                                "Content-Transfer-Encoding: base64\r\n\r\nZm9vYmFy\r\n--=_F--\r\n"))
        << texte;
    // The text starts with "From", so p - 1 is always inside it.
    for (std::size_t p = 0; (p = texte.find('\n', p)) != std::string::npos; ++p)
        ASSERT_EQ(texte[p - 1], '\r') << "every line ends with CR LF";
}

TEST(MessageTournoi, ManyRecipientsAreFoldedIntoShortLines)
{
    MessageTournoi m;
    m.expediteur = "jean@club.fr";
    for (int i = 0; i < 12; ++i)
        m.destinataires.push_back("joueur" + std::to_string(i) + "@club-de-bridge.fr");
    const std::string texte = ComposeMessage(m, NouvelleEmpreinte("jean@club.fr", {}));
    const auto debut = texte.find("To: ");
    const auto fin = texte.find("\r\nSubject:");
    const std::string to = texte.substr(debut, fin - debut);
    std::size_t lignes = 0;
    // Walks the To header line by line; capping q at the size covers the last line, which has no
    // CR LF.
    for (std::size_t p = 0, q; p <= to.size(); p = q + 2, ++lignes) {
        q = std::min(to.find("\r\n", p), to.size());
        EXPECT_LE(q - p, 78u);
        if (p > 0) {
            EXPECT_EQ(to[p], ' ') << "a folded line starts with a blank";
        }
    }
    // Twelve addresses of about 25 characters, with separators, cannot fit in three lines of 78.
    EXPECT_GT(lignes, 3u);
}

TEST(NouvelleEmpreinte, DateOfRfc5322AndAnIdentifierInTheSendersDomain)
{
    const auto empreinte = NouvelleEmpreinte("Jean <jean@club.fr>",
        std::chrono::system_clock::time_point(std::chrono::seconds(1773340200)));
    // 1773340200 seconds after the epoch, written in UTC.
    EXPECT_EQ(empreinte.date, "Thu, 12 Mar 2026 18:30:00 +0000");
    EXPECT_TRUE(empreinte.identifiant.starts_with("<")) << empreinte.identifiant;
    EXPECT_TRUE(empreinte.identifiant.ends_with("@club.fr>")) << empreinte.identifiant;
    // Each call draws a new boundary, so two messages never share one.
    EXPECT_NE(NouvelleEmpreinte("jean@club.fr", {}).frontiere,
        NouvelleEmpreinte("jean@club.fr", {}).frontiere);
}

} // namespace
} // namespace plio
