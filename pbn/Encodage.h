// Character encodings of competition files: the program writes UTF-8; files from elsewhere may
// be in Windows-1252 (or Latin-1), or hold UTF-8 text that was encoded a second time.
#pragma once

#include <string>
#include <string_view>

namespace plio {

bool Utf8Valide(std::string_view octets);

// Any byte of a text file: not a control character other than the blanks and line ends (and the
// end-of-file mark some old editors leave).
bool OctetDeTexte(unsigned char c);

// The text of a file's bytes: UTF-8 as it is, any other bytes read as Windows-1252, without the
// byte order mark some editors put before UTF-8 text (it would hide the first tag). Stray control
// characters read as blanks, so that no value taken from the file can carry them into the files
// the program writes.
std::string TexteDuFichier(std::string_view octets);

// Each byte read as Windows-1252 (the five bytes that code page leaves undefined are kept as the
// code points of the same value, as Windows does), written back as UTF-8.
std::string Windows1252VersUtf8(std::string_view octets);

// A piece of UTF-8 text cut by byte positions without the bytes of a character cut at either
// end, so that the piece is UTF-8 text on its own.
std::string_view SansCaractereCoupe(std::string_view texte);

// UTF-8 text whose characters are the bytes of UTF-8 text read as Windows-1252 or Latin-1
// ("JosÃ©" for "José") comes back to the text it was; any other text is returned unchanged.
std::string RepareDoubleEncodage(std::string_view texte);

} // namespace plio
