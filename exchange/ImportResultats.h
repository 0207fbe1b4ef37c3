// The results of a session scored by another program, read from the ordinary PBN file it wrote,
// in either layout such files use: a results table per board ([ScoreTable], with the published
// totals in [TotalScoreTable]), or one game per table result ([Board] blocks with the players,
// contract, declarer, result and play, and Room for a team match). They become a competition as
// the program's files hold it, every table's result kept beside it, with a report of what was
// read differently from the file, adjusted, missing or unreadable.
#pragma once

#include "dealanalysis/JeuPbn.h"
#include "model/VariablesGlobales.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plio {

// How the other program scored the session, as its file says.
enum class Bareme {
    NonDit,
    PointsDeMatch, // matchpoints (percentages): what the program ranks pairs by
    IMP, // IMPs across the field, Butler: imported as a pairs tournament ranked by matchpoints
};

// One table's result as the file gives it, with what became of it: who sat where, what was
// played, and the sheet it gave. Kept so that the session can be reviewed player by player.
struct PartieImportee {
    int ligne = 0; // the file's line (from 1) of the row, or of the game's first tag
    std::string etui; // the board number as written
    int donne = 0; // position of its deal in the competition; 0 when the board was left out
    int feuille = 0; // its sheet in that deal; 0 when it gave none (sit-out, unreadable)
    std::string section;
    std::string table;
    std::string tour;
    std::string salle; // "Open", "Closed" or as written; empty outside team matches
    int paireNS = 0; // pair (or team) numbers in the competition; 0 when not known
    int paireEO = 0;
    std::array<std::string, 5> joueurs {}; // by seat, 1 South .. 4 East, from the player tags
    // In the files' notation: "4S", "3NTX"; "PA" passed out; "A" adjusted; empty when the row
    // holds no contract or one that cannot be read.
    std::string contrat;
    std::string declarant; // "N", "E", "S" or "W"; empty when none
    std::optional<int> plis; // tricks taken by declarer
    std::string entame; // rank then suit ("QS"); empty when not known
    std::optional<int> scoreFichierNS; // the score the file gives North-South (negative: EW's)
    std::optional<double> pourcentFichierNS; // the percentages the file gives, when it does
    std::optional<double> pourcentFichierEO;
    // The deal, contract, declarer, result and play record as written, ready for JeuDePartie.
    PartiePbn jeu;
};

enum class GenreRemarque {
    ScoreDifferent, // the file's score is not the one the result gives: the line has ours
    Ajustee, // an adjusted row: a line with the percentages its marks give
    Absence, // a pair sat out (a bye, a missing pair): no line
    Illisible, // a row that cannot be read: no line
    EntameRefusee, // a lead the opening leader did not hold: the lead is left unknown
    MoinsDeLignes, // a board with fewer lines than others
    DonneSansResultat, // a board without any line: left out of the competition
    Note, // about the whole file (scoring, numbering)
};

struct Remarque {
    GenreRemarque genre = GenreRemarque::Note;
    int ligne = 0; // the file's line, 0 when about the whole file
    std::string etui; // the board, empty when about the whole file
    std::string texte; // what, in English
};

// A pair's total as its program published it, and the program's own from the same lines.
struct TotalPublie {
    int paire = 0;
    double publie = 0;
    std::optional<double> calcule; // nothing when the pair has no line
};

struct BilanImport {
    Bareme bareme = Bareme::NonDit;
    int donnes = 0;
    int tables = 0; // the most lines a board has
    int paires = 0;
    int lignes = 0; // sheet lines made (played, passed out, adjusted)
    int passees = 0;
    int ajustees = 0;
    int scoresDifferents = 0;
    int absences = 0;
    int illisibles = 0;
    int entamesInconnues = 0; // played lines whose lead the file does not give
    int donnesSansResultat = 0;
    std::vector<Remarque> remarques; // in file order, the whole file's first
    std::vector<TotalPublie> totaux; // percentages published in [TotalScoreTable], by pair
};

struct ImportResultats {
    // The file holds at least one table's result that gives a line: otherwise it is a hand
    // record, no PBN, or results that cannot be read (the report says why).
    bool resultats = false;
    // The competition: "TPP" or "MPQ", sheets in the files' English notation, percentages or
    // IMPs computed by the program's scoring, EtatFichier as its file would be; no file name.
    Competition competition;
    std::vector<PartieImportee> parties; // every row or game with a result, in file order
    BilanImport bilan;
};

// Imports the lines of an ordinary PBN file; `nomParDefaut` names a competition whose file has
// no event name.
ImportResultats ImporteResultats(
    const std::vector<std::string>& lignes, std::string_view nomParDefaut);

enum class IssueImport {
    Importe,
    Illisible, // the file cannot be read
    DuProgramme, // a competition file of the program itself: nothing to import
    SansResultats, // no table's result: a hand record, or no PBN at all
};

struct ImportFichier {
    IssueImport issue = IssueImport::Illisible;
    ImportResultats import;
};

// Reads and imports a file (UTF-8, or Windows-1252 for anything else), without writing
// anything; the sheet texts in the notation of the language.
ImportFichier ImporteFichier(const std::filesystem::path& chemin, std::string_view langue);

// The competition file written beside an imported one: Club.pbn gives Club_plioscope.pbn.
std::filesystem::path FichierImporte(const std::filesystem::path& source);
// The other way: the source a competition file was imported from, when its name says so
// (Club_plioscope.pbn gives Club.pbn) and that file is there.
std::optional<std::filesystem::path> SourceImportee(const std::filesystem::path& competition);

// The largest difference between a published total and the program's; nothing when the file
// published none.
std::optional<double> EcartMaximal(const BilanImport& bilan);

} // namespace plio
