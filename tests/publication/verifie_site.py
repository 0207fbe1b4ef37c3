#!/usr/bin/python3
"""Checks a site written by `plioscope-cli publish`, as a browser and a web server would see it.

Usage: verifie_site.py SITE_FOLDER LANG [RANK_JSON]

- every file name is ASCII, every page is UTF-8 and parses as HTML without a single error;
- every page has the lang attribute LANG ("fr" or "en") and declares its UTF-8 encoding;
- every link and resource address is relative, stays inside the site and names a written file;
  nothing is fetched from elsewhere (no scheme, no absolute path, no "..", no @import or url());
- every page can be reached from index.html;
- with RANK_JSON (the output of `plioscope-cli rank --json`), the ranking table of index.html
  has the same captions and the same rows, cell for cell.
Prints the number of checks passed and failed; exits 1 when one failed.
"""
import json
import os
import re
import sys
import urllib.parse

import html5lib

reussis = 0
rates = 0


def constate(condition, description):
    global reussis, rates
    if condition:
        reussis += 1
    else:
        rates += 1
        print("FAILED: " + description)


def texte(element):
    """The text of an element as a reader sees it: runs of white space are one space."""
    return " ".join("".join(element.itertext()).split())


def adresses(document):
    for element in document.iter():
        for attribut in ("href", "src", "srcset", "action", "data", "poster"):
            valeur = element.get(attribut)
            if valeur is not None:
                yield element.tag, attribut, valeur


def cible_locale(dossier, page, adresse):
    """The file an address names, or None when it leaves the site."""
    decoupee = urllib.parse.urlsplit(adresse)
    if decoupee.scheme or decoupee.netloc or adresse.startswith("/"):
        return None
    chemin = urllib.parse.unquote(decoupee.path)
    if not chemin:
        return page
    cible = os.path.normpath(os.path.join(os.path.dirname(page), chemin))
    if cible.startswith("..") or os.path.isabs(cible):
        return None
    return cible


def verifie_classement(document, rang_json):
    with open(rang_json, encoding="utf-8") as f:
        attendu = json.load(f)
    tables = [t for t in document.iter("{http://www.w3.org/1999/xhtml}table")
              if "classement" in (t.get("class") or "").split()]
    constate(len(tables) == 1, "index.html has one ranking table")
    if len(tables) != 1:
        return
    ns = "{http://www.w3.org/1999/xhtml}"
    rangees = [[texte(c) for c in tr if c.tag in (ns + "th", ns + "td")]
               for tr in tables[0].iter(ns + "tr")]
    normalise = lambda cellules: [" ".join(c.split()) for c in cellules]
    constate(rangees[0] == normalise(attendu["columns"]),
             f"ranking captions {rangees[0]} == {attendu['columns']}")
    constate(len(rangees) - 1 == len(attendu["rows"]), "one ranking row per pair")
    for obtenue, voulue in zip(rangees[1:], attendu["rows"]):
        constate(obtenue == normalise(voulue), f"ranking row {obtenue} == {voulue}")


def main(arguments):
    if len(arguments) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    dossier, langue = arguments[0], arguments[1]
    fichiers = sorted(os.listdir(dossier))
    pages = [f for f in fichiers if f.endswith(".html")]
    constate("index.html" in pages, "index.html is written")
    liens = {}
    for nom in fichiers:
        constate(nom.isascii() and re.fullmatch(r"[A-Za-z0-9._-]+", nom) is not None,
                 f"file name {nom!r} is plain ASCII")
    for nom in fichiers:
        if nom.endswith(".css"):
            with open(os.path.join(dossier, nom), encoding="utf-8") as f:
                style = f.read()
            constate("@import" not in style and "url(" not in style,
                     f"{nom} fetches nothing")
    for page in pages:
        with open(os.path.join(dossier, page), "rb") as f:
            octets = f.read()
        try:
            octets.decode("utf-8")
            utf8 = True
        except UnicodeDecodeError:
            utf8 = False
        constate(utf8, f"{page} is UTF-8")
        analyseur = html5lib.HTMLParser(strict=False, namespaceHTMLElements=True)
        document = analyseur.parse(octets, transport_encoding="utf-8")
        constate(not analyseur.errors,
                 f"{page} parses without errors: " + "; ".join(
                     f"line {p[0]} col {p[1]}: {e} {v}" for p, e, v in analyseur.errors[:5]))
        constate(document.get("lang") == langue, f"{page} has lang=\"{langue}\"")
        ns = "{http://www.w3.org/1999/xhtml}"
        constate(any((m.get("charset") or "").lower() == "utf-8" for m in document.iter(ns + "meta")),
                 f"{page} declares UTF-8")
        liens[page] = set()
        for balise, attribut, adresse in adresses(document):
            cible = cible_locale(dossier, page, adresse)
            constate(cible is not None, f"{page}: {attribut}={adresse!r} stays in the site")
            if cible is None:
                continue
            constate(os.path.isfile(os.path.join(dossier, cible)),
                     f"{page}: {attribut}={adresse!r} names a written file")
            liens[page].add(cible)
        if page == "index.html" and len(arguments) == 3:
            verifie_classement(document, arguments[2])
    atteintes, a_voir = set(), ["index.html"]
    while a_voir:
        page = a_voir.pop()
        if page in atteintes:
            continue
        atteintes.add(page)
        a_voir.extend(c for c in liens.get(page, ()) if c.endswith(".html"))
    for page in pages:
        constate(page in atteintes, f"{page} can be reached from index.html")
    print(f"{reussis} passed, {rates} failed")
    return 1 if rates else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
