/*
 * Holds the whole style sheet of a published site as one constant string and hands it out
 * unchanged. The generated pages refer to its classes: the compass grid of a deal, the table in
 * its middle, the route sheet's rows, the costly cards of the play and the quality grids. On
 * screen, wide tables scroll inside .defile and the banner lines up with a 72rem content column. A
 * narrow-screen block and a print block restyle the same classes.
 */
#include "publication/FeuilleDeStyle.h"

namespace plio {

namespace {

// Header rows in the windows' money green, data rows in their light yellows; hearts and
// diamonds in red; vulnerable sides in red, as on a board.
constexpr std::string_view Style = R"(:root {
  --vert: #c0dcc0;
  --vert-fonce: #24573a;
  --jaune: #ffffdd;
  --jaune-fonce: #ffffbb;
  --rouge: #c8102e;
  --encre: #1d1f1c;
  --trait: #c9d3c4;
  --fond: #f4f6f1;
}
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body {
  margin: 0;
  font-family: system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "DejaVu Sans", Arial, sans-serif;
  font-size: 16px;
  line-height: 1.4;
  color: var(--encre);
  background: var(--fond);
}
a { color: #1a5a8a; }
header.site { background: var(--vert-fonce); color: #fff; padding: .7rem 1rem; }
header.site p { margin: 0; }
header.site a { color: #fff; text-decoration: none; }
header.site .competition { font-size: 1.15rem; font-weight: 600; }
header.site .lieu { font-size: .9rem; opacity: .85; }
nav.liens {
  display: flex; flex-wrap: wrap; gap: .3rem .6rem;
  padding: .45rem 1rem; background: #e3ecdf; border-bottom: 1px solid var(--trait);
}
nav.liens a {
  display: inline-block; padding: .3rem .7rem; border-radius: 999px; background: #fff;
  border: 1px solid var(--trait); text-decoration: none; color: var(--vert-fonce); font-weight: 500;
}
nav.liens a:hover, nav.liens a:focus { background: var(--vert); }
/* The banner and the links line up with the page's content on a wide screen. */
header.site, nav.liens { padding-left: max(1rem, calc((100% - 72rem) / 2)); padding-right: max(1rem, calc((100% - 72rem) / 2)); }
main { max-width: 74rem; margin: 0 auto; padding: 1rem; }
footer { max-width: 74rem; margin: 0 auto; padding: 1rem; color: #6b7267; font-size: .8rem; }
h1 { font-size: 1.45rem; margin: .2rem 0 .8rem; }
h2 { font-size: 1.15rem; margin: 1.6rem 0 .5rem; }
.defile { overflow-x: auto; -webkit-overflow-scrolling: touch; max-width: 100%; margin-bottom: 1rem; }
table { border-collapse: collapse; background: #fff; font-variant-numeric: tabular-nums; }
caption { text-align: left; font-weight: 600; padding: 0 0 .35rem; caption-side: top; }
th, td { border: 1px solid var(--trait); padding: .3rem .55rem; text-align: center; white-space: nowrap; }
thead th, thead td { background: var(--vert); font-weight: 600; white-space: normal; }
thead a { color: inherit; }
tbody th { font-weight: 500; background: #f3f7f0; text-align: left; }
tbody tr:nth-child(odd) td { background: var(--jaune); }
tbody tr:nth-child(even) td { background: #fffff0; }
abbr[title] { text-decoration: none; cursor: help; }
.nom { text-align: left; }
td.total, th.total { font-weight: 600; }
.classement tbody th.nom { position: sticky; left: 0; z-index: 1; }
.classement td.total { background: var(--jaune-fonce); }
dl.faits { display: flex; flex-wrap: wrap; gap: .4rem 1.6rem; margin: 0 0 1rem; }
dl.faits div { min-width: 8rem; }
dl.faits dt { font-size: .8rem; color: #5d6659; }
dl.faits dd { margin: 0; font-weight: 600; }
ul.donnes { list-style: none; display: flex; flex-wrap: wrap; gap: .4rem; padding: 0; margin: 0; }
ul.donnes a {
  display: inline-block; min-width: 2.6rem; padding: .45rem .5rem; text-align: center;
  background: #fff; border: 1px solid var(--trait); border-radius: 6px; text-decoration: none;
  font-weight: 600; font-variant-numeric: tabular-nums;
}
ul.donnes a:hover, ul.donnes a:focus { background: var(--vert); }
.trefle, .pique { color: #111; }
.coeur, .carreau { color: var(--rouge); }
.planche { display: flex; flex-wrap: wrap; gap: 1rem 2rem; align-items: flex-start; margin-bottom: 1rem; }
.diagramme {
  display: grid; grid-template-columns: repeat(3, minmax(0, 9.5rem)); gap: .5rem;
  grid-template-areas: "cadre nord ." "ouest tapis est" ". sud .";
}
.diagramme .cadre { grid-area: cadre; font-size: .85rem; }
.diagramme .cadre p { margin: 0 0 .15rem; }
.nord { grid-area: nord; }
.ouest { grid-area: ouest; }
.est { grid-area: est; }
.sud { grid-area: sud; }
.main { background: #fff; border: 1px solid var(--trait); border-radius: 6px; padding: .35rem .55rem; }
.main h2 { margin: 0 0 .2rem; font-size: .85rem; font-weight: 600; color: var(--vert-fonce); }
.main.vulnerable h2 { color: var(--rouge); }
.main .donneur {
  font-size: .7rem; font-weight: 600; padding: 0 .3rem; border-radius: 3px;
  background: var(--vert-fonce); color: #fff; vertical-align: middle;
}
.main ul { list-style: none; margin: 0; padding: 0; font-size: 1.05rem; }
.main li { white-space: nowrap; }
.main .rangs { letter-spacing: .08em; font-weight: 500; white-space: normal; overflow-wrap: anywhere; }
.tapis {
  grid-area: tapis; align-self: center; justify-self: center; width: 5.5rem; height: 5.5rem;
  display: flex; align-items: center; justify-content: center; font-size: 1.6rem; font-weight: 700;
  background: #2f7a4b; color: #fff; border-radius: 6px;
  border: .45rem solid #1f5c36;
}
.tapis.ns-vulnerables { border-top-color: var(--rouge); border-bottom-color: var(--rouge); }
.tapis.eo-vulnerables { border-left-color: var(--rouge); border-right-color: var(--rouge); }
.analyse { flex: 1 1 26rem; display: flex; flex-direction: column; gap: .2rem; min-width: 0; }
.analyse caption { max-width: 26rem; }
.levees td, .entames td { min-width: 2.2rem; }
.entames td { white-space: normal; text-align: left; }
.entames td { min-width: 5.5rem; }
.resultats .nom { white-space: normal; min-width: 10rem; }
p.par { font-size: 1.05rem; font-weight: 600; margin: 0 0 1rem; }
.imp th { min-width: 6rem; }
.route tr.groupe td { background: var(--jaune-fonce); }
.route tr.contrat-par td { background: var(--vert); }
.vul { font-size: .75rem; font-weight: 600; margin-left: .2rem; }
.vul .v { color: var(--rouge); }
.vul .nv { color: #2f7a4b; }
.resume tbody td { min-width: 5rem; }
.plis td { white-space: nowrap; }
.plis td.couteuse { background: #f6c9c4; font-weight: bold; }
.plis sup { font-size: .7rem; }
.qualite tr.suite td { font-size: .85rem; color: #4b5347; }
.grilles-qualite { display: grid; grid-template-columns: repeat(auto-fill, minmax(min(100%, 34rem), 1fr)); gap: 0 2.5rem; }
.grilles-qualite section { min-width: 0; }
@media (max-width: 40rem) {
  main { padding: .7rem; }
  h1 { font-size: 1.2rem; }
  th, td { padding: .25rem .4rem; font-size: .9rem; }
  td.nom, tbody th.nom { white-space: normal; min-width: 8rem; }
  /* The opponents sit beyond the screen's edge: kept on one line, the rows stay short. */
  .route td.nom { white-space: nowrap; }
  .resultats .nom { min-width: 6.5rem; font-size: .8rem; }
  .resultats tbody th.nom, .route tbody th { position: sticky; left: 0; z-index: 1; }
  .entames td { min-width: 4.2rem; }
  .entames tbody th { white-space: normal; min-width: 5.5rem; }
  .diagramme { grid-template-columns: repeat(3, minmax(0, 1fr)); width: 100%; gap: .35rem; }
  .main { padding: .3rem .35rem; }
  .main ul { font-size: .95rem; }
  .tapis { width: 4rem; height: 4rem; font-size: 1.3rem; }
}
@media print {
  @page { size: A4; margin: 12mm; }
  /* Everything measured in rem shrinks with the root: hands and analysis side by side on A4. */
  html { font-size: 11px; }
  body { background: #fff; font-size: 11px; print-color-adjust: exact; -webkit-print-color-adjust: exact; }
  header.site { background: none; color: #000; padding: 0 0 .3rem; border-bottom: 1px solid #999; }
  header.site a { color: #000; }
  nav.liens, footer { display: none; }
  main { max-width: none; padding: 0; }
  a { color: inherit; text-decoration: none; }
  .defile { overflow: visible; }
  h2 { margin-top: .8rem; break-after: avoid; }
  .page-donne { break-after: page; }
  .planche, .diagramme, .analyse, table { break-inside: avoid; }
  th, td { padding: .15rem .35rem; }
}
)";

} // namespace

// The view points into a constant with static storage, so it stays valid for the program's whole
// run and the caller can write it to style.css as it is. Some class names form a contract with the
// page writers: .diagramme places cadre, nord, ouest, tapis, est and sud in a three-by-three grid;
// .tapis.ns-vulnerables reddens the top and bottom borders and .tapis.eo-vulnerables the left and
// right ones; .route rows take groupe or contrat-par; .plis td.couteuse marks a card that cost
// tricks; .vul .v and .vul .nv colour vulnerability words.
std::string_view FeuilleDeStyle()
{
    // In print, the root font size drops to 11px, so every rem-based width shrinks with it and the
    // hands and analysis fit side by side on A4. Each .page-donne is followed by a page break, and
    // planches, diagrams, analyses and tables are kept unbroken. The navigation and foot are
    // hidden, and colours are forced to print. Below 40rem, the diagram columns share the full
    // width, padding shrinks, and the name cells of the results and route tables stick to the left
    // edge while the rest scrolls.
    return Style;
}

} // namespace plio
