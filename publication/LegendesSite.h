// Texts of the published site that no window has: its links between pages, the headings a page
// needs where a window has a picture or a frame, and the publication's own message.
#pragma once

#include "model/Legendes.h"

#include <array>

namespace plio::LegendesSite {

inline constexpr Legende Donnes { "Donnes", "Deals" };
inline constexpr Legende DonnePrecedente { "Donne précédente", "Previous deal" };
inline constexpr Legende DonneSuivante { "Donne suivante", "Next deal" };
inline constexpr Legende Vulnerabilite { "Vulnérabilité", "Vulnerability" };
inline constexpr Legende MeilleurContrat { "Meilleur contrat", "Best contract" };
inline constexpr Legende Resultats { "Résultats", "Results" };
// What the short captions of the results grid stand for, in the same order.
inline constexpr std::array<Legende, 10> SensColonnesResultats { {
    { "Paire Nord-Sud", "North-South pair" },
    { "Paire Est-Ouest", "East-West pair" },
    { "Contrat", "Contract" },
    { "Déclarant", "Declarer" },
    { "Résultat", "Result" },
    { "Entame", "Lead" },
    { "Points Nord-Sud", "North-South points" },
    { "Points Est-Ouest", "East-West points" },
    { "Pourcentage Nord-Sud", "North-South percentage" },
    { "Pourcentage Est-Ouest", "East-West percentage" },
} };
// The route sheet's vulnerability pictures, as text: North-South first, then East-West.
inline constexpr Legende Vulnerable { "V", "V" };
inline constexpr Legende NonVulnerable { "NV", "NV" };
inline constexpr Legende PubliePar { "Publié avec Plioscope", "Published with Plioscope" };
inline constexpr Legende DossierNonEcrit { "Impossible d'écrire dans le dossier : ",
    "Cannot write into the folder: " };

} // namespace plio::LegendesSite
