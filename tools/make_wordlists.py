#!/usr/bin/env python3
"""Builds the twelve shipped word-list files (data/*.wdl) from Debian's word lists.

For each language and each length from 2 to 5 letters the tool writes one file:

    Danish   2bogstav.wdl .. 5bogstav.wdl   from wdanish  (/usr/share/dict/danish)
    English  2letters.wdl .. 5letters.wdl   from wamerican + wbritish
                                            (/usr/share/dict/american-english,
                                             /usr/share/dict/british-english)
    German   2buchst.wdl  .. 5buchst.wdl    from wngerman (/usr/share/dict/ngerman)

A word is taken when every character is a letter that the language's tiles carry
(Danish A-Z Æ Ø Å, English A-Z, German A-Z Ä Ö Ü ß, in either case), so entries with
apostrophes (possessives such as "cat's"), hyphens, digits, blanks or other accented
letters (é, ñ, ...) are left out. Letter case decides further:

    English, Danish: only entries written wholly in lower case are taken. A word that the
        source has only capitalised is a proper name (Paris, Jens); all-capital and mixed
        entries are abbreviations (ABC, ADiCT). A word spelt both ways ("bob" and "Bob")
        is taken, from its lower-case entry.
    German: nouns are capitalised in German, so lower-case entries and entries with one
        capital followed by lower-case letters (Haus, Bär) are taken; all-capital and
        mixed entries (ABC, GmbH) are abbreviations and left out.

Two more rules drop what the sources list in lower case but what is not a word:

    All languages: a word without a vowel (A E I O U Y, Æ Ø Å, Ä Ö Ü) is an abbreviation
        (km, kg, cm, ft, bzw, lkw) and left out.
    English: Roman numerals (ii, xiv, clxi) are left out, except MI, MIX and XI, which are
        words as well.
    English, German: a 2-letter word is taken only when it is in TWO_LETTER_WORDS, a short
        list of the 2-letter words a child knows; the rest that the sources list in lower
        case are abbreviations, symbols and letter names (cu, yd, yr, em, nu; ca, co, sa).
    English, German: a short list of 3-letter abbreviations that have a vowel (ABBREVIATIONS:
        etc, adj, hwy; usw, okt, tel) is left out.

Words are upper-cased letter by letter (ß has no capital and stays ß, as the Windows
ANSI upper-casing leaves byte 0xDF), made unique, sorted by their code page 1252 bytes
and written as code page 1252 with CR LF after every line.

A 2- or 3-letter file must not exceed MEMO_LIMIT bytes (the letter-grid game loads these
files whole into text boxes that hold no more). Should a list ever be larger, it is
trimmed deterministically: the words found in the most source files are kept first,
ties broken by byte order, up to as many words as fit; the kept words are then written
in byte order. With the current Debian lists no file needs trimming; the tool says so
when it trims.

Usage, from the repository root:

    python3 tools/make_wordlists.py [--dict-dir /usr/share/dict] [--out data]
"""

import argparse
import os
import re
import sys

MEMO_LIMIT = 32758
LENGTHS = (2, 3, 4, 5)
LINE_END = b"\r\n"

ASCII_UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"

# A Roman numeral in its usual form (II, XIV, CLXI). The English sources list them in
# lower case; the few that are also words are kept.
ROMAN_NUMERAL = re.compile(r"M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})")
ROMAN_NUMERALS_KEPT = {"MI", "MIX", "XI"}


# Words a children's game should not accept or draw as a target word: vulgar words and
# slurs that the dictionaries list. Capitals, as in the files.
BLOCKED = {
    "Danish": {"FISSE", "KNEP", "KNEPE", "KUSSE", "LUDER", "LUDRE", "PIK", "PIKKE",
               "PIKS", "PIS", "PISSE", "NAZI", "NAZIS", "HORE", "HORER", "NEGER"},
    "English": {"ARSE", "ASS", "ASSES", "BITCH", "BONER", "COCK", "COCKS", "CUNT", "CUNTS",
                "DICK", "DICKS", "DIKE", "DIKES", "DILDO", "DYKE", "DYKES", "FAG", "FAGS",
                "FUCK", "FUCKS", "GOOK", "GOOKS", "HOMO", "JAP", "JAPS", "KIKE", "KIKES",
                "NAZI", "NAZIS", "PISS", "PORN", "PORNO", "PRICK", "SHIT", "SHITS",
                "SLUT", "SLUTS", "SPIC", "SPICS", "TIT", "TITS", "TWAT", "WANK", "WHORE", "CUM",
                "WOP", "WOPS", "CHINK", "DAGO", "DAGOS", "PUSSY", "TURD", "TURDS"},
    "German": {"ARSCH", "FICK", "FICKE", "FICKT", "FOTZE", "HURE", "HUREN", "KACKE",
               "MÖSE", "NAZI", "NAZIS", "NEGER", "PISSE", "TITTE", "WICHS"},
}


# The 2-letter words a child may be marked right for. The sources list many 2-letter
# entries in lower case that are abbreviations, symbols, letter names or rare loans
# (English cu, yd, yr, em, es, nu, xi; German ca, co, sa, ar), so a 2-letter word of
# these languages is taken only when it is also in this list. Capitals, as in the files.
TWO_LETTER_WORDS = {
    "English": {"AH", "AM", "AN", "AS", "AT", "AW", "AX", "BE", "BY", "DO", "GO", "HA", "HE",
                "HI", "IF", "IN", "IS", "IT", "MA", "ME", "MY", "NO", "OF", "OH", "ON", "OR",
                "OW", "OX", "PA", "SO", "TO", "UH", "UM", "UP", "US", "WE"},
    "German": {"AB", "AM", "AN", "AU", "Aß", "BÖ", "DA", "DU", "EH", "EI", "ER", "ES", "EX",
               "HE", "HI", "IM", "IN", "JA", "JE", "OB", "OH", "PO", "SO", "TU", "UM", "WO",
               "ZU", "ÖD", "ÖL"},
}


# 3-letter abbreviations that the sources list in lower case with a vowel, so that the
# rules above keep them; a child would be marked right for them, and the 3-letter lists
# are also the letter-grid game's pool of target words. Capitals, as in the files.
ABBREVIATIONS = {
    "Danish": set(),
    "English": {"ADJ", "ADV", "AMT", "AVG", "CAL", "CIS", "COL", "DOZ", "DPI", "EDS", "EMS",
                "ESP", "EST", "ETC", "GOV", "HES", "HOS", "HWY", "IDS", "INC", "IND", "INT",
                "LAT", "LIB", "MED", "MEG", "MES", "MIN", "NEG", "NOS", "OBJ", "PIS", "POL",
                "REV", "RTE", "SEC", "TEL", "VAR", "VIZ", "VOL", "XOR", "YRS"},
    "German": {"ABK", "ABT", "ANM", "ANZ", "BDE", "BES", "BEZ", "DEZ", "DIV", "DPI", "DTO",
               "ECU", "EMS", "ESC", "ETC", "EXT", "FEB", "JAN", "JUL", "MIO", "NOV", "OKT",
               "SEK", "TEL", "USW", "XON"},
}


class Language:
    def __init__(self, name, stem, sources, national_upper, national_lower_only,
                 take_capitalised, drop_roman_numerals=False):
        self.name = name
        self.stem = stem
        self.sources = sources
        # Lower-case letter -> its capital as written in the files.
        self.to_capital = {c.lower(): c for c in ASCII_UPPER + national_upper}
        for c in national_lower_only:  # letters without a capital form (ß)
            self.to_capital[c] = c
        self.capitals = set(ASCII_UPPER + national_upper)
        self.lowers = set(self.to_capital)
        self.take_capitalised = take_capitalised
        self.vowels = set("aeiouy" + national_upper.lower())
        self.drop_roman_numerals = drop_roman_numerals

    def file_name(self, length):
        return f"{length}{self.stem}.wdl"


LANGUAGES = (
    Language("Danish", "bogstav", ("danish",), "ÆØÅ", "", take_capitalised=False),
    Language("English", "letters", ("american-english", "british-english"), "", "",
             take_capitalised=False, drop_roman_numerals=True),
    Language("German", "buchst", ("ngerman",), "ÄÖÜ", "ß", take_capitalised=True),
)


def word_form(entry, lang):
    """The entry in capitals, or None when the language does not take it."""
    if not entry or any(c not in lang.lowers and c not in lang.capitals for c in entry):
        return None
    rest_lower = all(c in lang.lowers for c in entry[1:])
    if not rest_lower:
        return None  # all-capital or mixed: an abbreviation
    if entry[0] in lang.capitals and not lang.take_capitalised:
        return None  # capitalised: a proper name (the lower-case entry is taken if any)
    if not any(c in lang.vowels for c in entry.lower()):
        return None  # no vowel: a lower-case abbreviation (km, kg, cm, ft, bzw)
    form = "".join(lang.to_capital.get(c, c) for c in entry)
    if form in BLOCKED[lang.name]:
        return None  # not for a children's game
    if form in ABBREVIATIONS[lang.name]:
        return None  # an abbreviation (etc, adj, usw)
    if len(form) == 2 and lang.name in TWO_LETTER_WORDS and form not in TWO_LETTER_WORDS[lang.name]:
        return None  # an abbreviation, symbol or rare word, not a child's word
    if (lang.drop_roman_numerals and ROMAN_NUMERAL.fullmatch(form)
            and form not in ROMAN_NUMERALS_KEPT):
        return None  # a number, not a word
    return form


def read_source(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f]


def collect(lang, dict_dir):
    """Maps each taken word (as cp1252 bytes) to the number of source files that hold it."""
    found = {}
    for source in lang.sources:
        words = set()
        for entry in read_source(os.path.join(dict_dir, source)):
            form = word_form(entry, lang)
            if form is not None and LENGTHS[0] <= len(form) <= LENGTHS[-1]:
                words.add(form.encode("cp1252"))
        for w in words:
            found[w] = found.get(w, 0) + 1
    return found


def fit_to_limit(words, sources_of, limit):
    """Keeps the words found in most sources (then by byte order) that fit into limit."""
    ranked = sorted(words, key=lambda w: (-sources_of[w], w))
    kept, size = [], 0
    for w in ranked:
        if size + len(w) + len(LINE_END) > limit:
            break
        kept.append(w)
        size += len(w) + len(LINE_END)
    return sorted(kept)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dict-dir", default="/usr/share/dict",
                        help="folder with the Debian word lists (default: %(default)s)")
    parser.add_argument("--out", default="data",
                        help="folder the .wdl files are written to (default: %(default)s)")
    args = parser.parse_args(argv)

    missing = [os.path.join(args.dict_dir, s) for lang in LANGUAGES for s in lang.sources
               if not os.path.isfile(os.path.join(args.dict_dir, s))]
    if missing:
        print("missing word lists: " + ", ".join(missing), file=sys.stderr)
        print("install them with scripts/install-deps.sh (wdanish wngerman wamerican wbritish)",
              file=sys.stderr)
        return 1

    os.makedirs(args.out, exist_ok=True)
    for lang in LANGUAGES:
        found = collect(lang, args.dict_dir)
        for length in LENGTHS:
            words = sorted(w for w in found if len(w) == length)
            total = len(words)
            if length <= 3:
                size = sum(len(w) + len(LINE_END) for w in words)
                if size > MEMO_LIMIT:
                    words = fit_to_limit(words, found, MEMO_LIMIT)
            data = b"".join(w + LINE_END for w in words)
            name = lang.file_name(length)
            with open(os.path.join(args.out, name), "wb") as f:
                f.write(data)
            note = f" (trimmed from {total})" if len(words) != total else ""
            print(f"{lang.name:8} {name:13} {len(words):6} words {len(data):7} bytes{note}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
