/*
 * Turns result texts written by other programs into the program's notation. Most readers
 * upper-case the text and drop every blank through MajusculesSansBlancs, so "4 s x" reads as
 * "4SX"; scores and numbers are only trimmed. A text that cannot be read gives an empty string or
 * nullopt.
 */
#include "exchange/ValeursResultats.h"

#include "dealanalysis/JeuPbn.h"
#include "exchange/PartiesPbn.h"
#include "model/Blancs.h"
#include "model/LectureNombres.h"
#include "pbn/Validateurs.h"

#include <array>
#include <cctype>

namespace plio {

namespace {

std::string MajusculesSansBlancs(std::string_view texte)
{
    std::string m = Majuscules(texte);
    std::erase_if(m, EstBlanc);
    return m;
}

} // namespace

ContratLu LitContrat(std::string_view texte)
{
    const std::string m = MajusculesSansBlancs(texte);
    if (m.empty() || m == "-") return { ContratLu::Genre::Aucun, {} };
    for (const char* passe : { "PASS", "P", "AP", "PASSED", "ALLPASS", "PASSEDOUT" })
        if (m == passe) return { ContratLu::Genre::Passe, {} };
    // Level, strain ("N" being no trump), then the doubling.
    std::string contrat = m.substr(0, 1);
    std::string_view reste = std::string_view(m).substr(1);
    // The first character is taken as the level, and an "N" or "NT" after it becomes "NT", so "3N"
    // and "3NT" both give "3NT". The rest (a suit letter, X or XX) follows unchanged, so "4SX"
    // stays "4SX".
    if (reste.starts_with("NT") || reste.starts_with("N")) {
        contrat += "NT";
        reste.remove_prefix(reste.starts_with("NT") ? 2 : 1);
    }
    contrat += reste;
    if (!ContratValide(contrat)) return { ContratLu::Genre::Illisible, {} };
    return { ContratLu::Genre::Joue, contrat };
}

std::string LitDeclarant(std::string_view texte)
{
    std::string m = MajusculesSansBlancs(texte);
    if (m.starts_with("^")) m.erase(0, 1);
    if (m.size() != 1 || std::string_view("NESW").find(m[0]) == std::string_view::npos) return {};
    return m;
}

std::optional<int> LitPlis(std::string_view texte, int niveau)
{
    const std::string m = MajusculesSansBlancs(texte);
    if (m.empty()) return std::nullopt;
    std::optional<int> plis;
    if (m == "=") {
        plis = 6 + niveau;
    } else if (m[0] == '+' || m[0] == '-') {
        // A sign must be followed by a digit, so "+" or "-" alone reads as nothing; "-2" at level
        // 4 gives 6 + 4 - 2 = 8 tricks.
        const auto ecart = m.size() > 1 && std::isdigit(static_cast<unsigned char>(m[1]))
            ? LitEntier(m)
            : std::nullopt;
        if (ecart) plis = 6 + niveau + *ecart;
    } else {
        plis = LitEntier(m);
    }
    // A result beyond the deal's 13 tricks reads as nothing, such as "+5" at level 4, which gives
    // 15.
    if (!plis || *plis < 0 || *plis > 13) return std::nullopt;
    return plis;
}

std::string TexteResultat(int plis, int niveau)
{
    const int ecart = plis - 6 - niveau;
    if (ecart == 0) return "=";
    // to_string supplies the minus sign: 8 tricks at level 4 give "-2", and 11 give "+1".
    return (ecart > 0 ? "+" : "") + std::to_string(ecart);
}

std::string LitEntame(std::string_view texte)
{
    const std::string m = MajusculesSansBlancs(texte);
    auto carte = LitCarte(m, true);
    // LitCarte is tried with true, then with false, and the first call that finds a card is used.
    // The result is rank then suit, each found by indexing its string with the card's value.
    if (!carte) carte = LitCarte(m, false);
    if (!carte) return {};
    static constexpr std::string_view Rangs = "23456789TJQKA";
    static constexpr std::string_view Couleurs = "?CDHS";
    return { Rangs[static_cast<std::size_t>(carte->second)],
        Couleurs[static_cast<std::size_t>(carte->first)] };
}

std::optional<int> LitScore(std::string_view texte)
{
    return LitEntier(SansBlancsAutour(texte));
}

std::optional<double> PourcentageAjuste(std::string_view texte)
{
    std::string m = MajusculesSansBlancs(texte);
    if (m == "A+" || m == "AVG+" || m == "AV+") return 60;
    if (m == "A=" || m == "A" || m == "AVG" || m == "AV" || m == "AVG=") return 50;
    if (m == "A-" || m == "AVG-" || m == "AV-") return 40;
    // Beyond the fixed marks, a number counts only with a leading "A" or a trailing "%": "A55%"
    // gives 55, a bare "55" gives nothing, and values outside 0..100 are refused.
    const bool marque = m.starts_with("A");
    if (marque) m.erase(0, 1);
    const bool pourcent = m.ends_with("%");
    if (pourcent) m.pop_back();
    if (!marque && !pourcent) return std::nullopt;
    const auto valeur = LitReel(m);
    if (!valeur || *valeur < 0 || *valeur > 100) return std::nullopt;
    return valeur;
}

bool EstAbsence(std::string_view texte)
{
    const std::string m = MajusculesSansBlancs(texte);
    return m == "BYE" || m == "SITOUT" || m == "SIT-OUT";
}

std::optional<double> LitNombre(std::string_view texte)
{
    return LitReel(SansBlancsAutour(texte));
}

NomsDePaire SepareNoms(std::string_view texte)
{
    texte = SansBlancsAutour(texte);
    // Separators are tried in this order, and the first one found splits the text. The spaces
    // around them keep hyphenated names such as "Jean-Pierre" whole.
    for (const std::string_view separateur : { " - ", " & ", " / ", " and " }) {
        const std::size_t position = texte.find(separateur);
        if (position == std::string_view::npos) continue;
        return { std::string(SansBlancsAutour(texte.substr(0, position))),
            std::string(SansBlancsAutour(texte.substr(position + separateur.size()))) };
    }
    return { std::string(texte), {} };
}

} // namespace plio
