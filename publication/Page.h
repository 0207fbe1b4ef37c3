// The frame every page of a published site shares: the document head (UTF-8, language, phone
// viewport, the site's style sheet), the competition's banner, the links between pages, the
// page's own content and its foot.
#pragma once

#include "publication/DonneesSite.h"

#include <string>
#include <string_view>
#include <vector>

namespace plio {

struct LienPage {
    std::string adresse;
    std::string texte;
    std::string relation; // "prev", "next" or empty
};

// "fr" or "en", the lang attribute of the pages.
std::string_view CodeLangue(std::string_view langue);

// `titre` is plain text (the window title of the page); `corps` is the HTML of the content.
std::string PageHtml(const DonneesSite& site, std::string_view titre,
    const std::vector<LienPage>& liens, std::string_view corps);

// The links of every page: the ranking's page and the quality of play's.
std::vector<LienPage> LiensGeneraux(std::string_view langue);

} // namespace plio
