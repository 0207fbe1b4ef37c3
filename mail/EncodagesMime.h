// The encodings a mail message needs to carry any bytes and any name through SMTP, which only
// promises short lines of 7-bit text: base64, quoted-printable, encoded words in headers and
// extended parameter values.
#pragma once

#include <string>
#include <string_view>

namespace plio {

// Base64 in lines of 76 characters, each ended by CR LF.
std::string Base64EnLignes(std::string_view octets);

// Quoted-printable of a text whose lines end with "\n": lines end with CR LF, no line is longer
// than 76 characters, and blanks at the end of a line survive.
std::string QuotedPrintable(std::string_view texte);

// A phrase of a header (a display name): as it is when it is plain ASCII with no special
// character, quoted when it has some, otherwise encoded words in UTF-8.
std::string PhraseEnTete(std::string_view texte);

// A parameter of a MIME header, e.g. filename="Club.pbn"; a value that is not plain ASCII, or
// holds a quote or a backslash, takes the extended form filename*=UTF-8''%C3%89t%C3%A9.pbn.
std::string ParametreEnTete(std::string_view nom, std::string_view valeur);

} // namespace plio
