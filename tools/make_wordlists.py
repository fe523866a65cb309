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

More rules drop what the sources list in lower case but what is not a word:

    All languages: a word without a vowel (A E I O U Y, Æ Ø Å, Ä Ö Ü) is an abbreviation
        (km, kg, cm, ft, bzw, lkw) and left out.
    English: Roman numerals (ii, xiv, clxi) are left out, except MI, MIX and XI, which are
        words as well.
    English, German: a 2-letter word is taken only when it is in TWO_LETTER_WORDS, a short
        list of the 2-letter words a child knows; the rest that the sources list in lower
        case are abbreviations, symbols and letter names (cu, yd, yr, em, nu; ca, co, sa).

Two lists per language, kept as data beside this tool, leave out the rest:

    tools/blocklist/da.txt, en.txt, de.txt: vulgar and sexual words, slurs, drug words and
        words that are chiefly an insult, by word family: an entry STEM* leaves out every
        word that begins with STEM (ARSE* takes ARSES, NEGER* with NEGR* takes NEGRE), an
        entry WORD only that word, and !WORD keeps an innocent word a family would catch.
    tools/notwords/da.txt, en.txt, de.txt: entries that are not words a child should be
        marked right for or find as a hidden target word: proper names (which the German
        source cannot tell from nouns), brands, abbreviations, letter names, and among the
        3-letter words foreign words and fragments.

Words are upper-cased letter by letter (ß has no capital and stays ß, as the Windows
ANSI upper-casing leaves byte 0xDF), made unique, sorted in the order a reader of the
language expects (see sort_key; the games file their lists the same way) and written as
code page 1252 with CR LF after every line.

A 2- or 3-letter file must not exceed MEMO_LIMIT bytes (the letter-grid game loads these
files whole into text boxes that hold no more). Should a list ever be larger, it is
trimmed deterministically: the words found in the most source files are kept first,
ties broken by byte order, up to as many words as fit; the kept words are then written
in byte order. With the current Debian lists no file needs trimming; the tool says so
when it trims.

For each file the tool prints its word count and size, then how many words of that length
each rule left out (the words themselves for the two lists above), so that a change of the
sources or the lists shows in its output.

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


TOOLS_DIR = os.path.dirname(os.path.abspath(__file__))


class Blocklist:
    """Words a children's game should not accept or draw as a target word (tools/blocklist).

    An entry is WORD (that word), STEM* (every word that begins with STEM: the word family)
    or !WORD (an innocent word that a family would catch, kept)."""

    def __init__(self, path):
        self.words, self.stems, self.kept = set(), [], set()
        for entry in read_entries(path):
            if entry.startswith("!"):
                self.kept.add(entry[1:])
            elif entry.endswith("*"):
                self.stems.append(entry[:-1])
            else:
                self.words.add(entry)

    def blocks(self, form):
        if form in self.kept:
            return False
        return form in self.words or any(form.startswith(stem) for stem in self.stems)


def read_entries(path):
    """The first field of every line that is neither blank nor a comment."""
    with open(path, encoding="utf-8") as f:
        return [line.split()[0] for line in f if line.strip() and not line.lstrip().startswith("#")]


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


class Language:
    def __init__(self, name, code, stem, sources, national_upper, national_lower_only,
                 take_capitalised, drop_roman_numerals=False):
        self.name = name
        self.code = code  # names the language's files in tools/blocklist and tools/notwords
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
    Language("Danish", "da", "bogstav", ("danish",), "ÆØÅ", "", take_capitalised=False),
    Language("English", "en", "letters", ("american-english", "british-english"), "", "",
             take_capitalised=False, drop_roman_numerals=True),
    Language("German", "de", "buchst", ("ngerman",), "ÄÖÜ", "ß", take_capitalised=True),
)


# The rules an entry can fail, in the order they are tried; the tool counts by them.
RULES = (
    ("letters", "not only tile letters"),
    ("case", "capitalised or all-capital"),
    ("vowel", "no vowel"),
    ("blocked", "blocklist"),
    ("notword", "name, brand, abbreviation"),
    ("two", "not a child's 2-letter word"),
    ("roman", "Roman numeral"),
)


def word_form(entry, lang, blocklist, notwords):
    """(the entry in capitals, None) when the language takes it, else (its form, the rule)."""
    if not entry or any(c not in lang.lowers and c not in lang.capitals for c in entry):
        return "".join(lang.to_capital.get(c, c) for c in entry), "letters"
    form = "".join(lang.to_capital.get(c, c) for c in entry)
    rest_lower = all(c in lang.lowers for c in entry[1:])
    if not rest_lower:
        return form, "case"  # all-capital or mixed: an abbreviation
    if entry[0] in lang.capitals and not lang.take_capitalised:
        return form, "case"  # capitalised: a proper name (the lower-case entry is taken if any)
    if not any(c in lang.vowels for c in entry.lower()):
        return form, "vowel"  # no vowel: a lower-case abbreviation (km, kg, cm, ft, bzw)
    if blocklist.blocks(form):
        return form, "blocked"  # not for a children's game
    if form in notwords:
        return form, "notword"  # a name, brand, abbreviation, letter name or foreign word
    if len(form) == 2 and lang.name in TWO_LETTER_WORDS and form not in TWO_LETTER_WORDS[lang.name]:
        return form, "two"  # an abbreviation, symbol or rare word, not a child's word
    if (lang.drop_roman_numerals and ROMAN_NUMERAL.fullmatch(form)
            and form not in ROMAN_NUMERALS_KEPT):
        return form, "roman"  # a number, not a word
    return form, None


def read_source(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f]


def collect(lang, dict_dir, blocklist, notwords):
    """Maps each taken word (as cp1252 bytes) to the number of source files that hold it,
    and each rule to the forms of 2 to 5 letters it left out."""
    found, left_out = {}, {rule: set() for rule, _ in RULES}
    for source in lang.sources:
        words = set()
        for entry in read_source(os.path.join(dict_dir, source)):
            form, rule = word_form(entry, lang, blocklist, notwords)
            if not LENGTHS[0] <= len(form) <= LENGTHS[-1]:
                continue
            if rule is None:
                words.add(form.encode("cp1252"))
            else:
                left_out[rule].add(form)
        for w in words:
            found[w] = found.get(w, 0) + 1
    # A form that another entry brought in (bob beside Bob) was not left out.
    taken = {w.decode("cp1252") for w in found}
    for rule in left_out:
        left_out[rule] -= taken
    return found, left_out


# The alphabetical order of each language, on code page 1252 bytes of capitals:
#   Danish: Æ, Ø, Å after Z, in that order.
#   German: Ä, Ö, Ü filed with A, O, U and ß as SS; a word so equal to another (APFEL,
#           ÄPFEL) comes after the one without the umlaut (the byte order breaks the tie).
#   English: A to Z.
DANISH_KEY = {0xC6: b"\x5B", 0xD8: b"\x5C", 0xC5: b"\x5D"}
GERMAN_KEY = {0xC4: b"A", 0xD6: b"O", 0xDC: b"U", 0xDF: b"SS"}


def sort_key(lang_name):
    table = {"Danish": DANISH_KEY, "German": GERMAN_KEY}.get(lang_name, {})

    def key(word):
        return (b"".join(table.get(c, bytes([c])) for c in word), word)
    return key


def fit_to_limit(words, sources_of, limit):
    """Keeps the words found in most sources (then by byte order) that fit into limit."""
    ranked = sorted(words, key=lambda w: (-sources_of[w], w))
    kept, size = [], 0
    for w in ranked:
        if size + len(w) + len(LINE_END) > limit:
            break
        kept.append(w)
        size += len(w) + len(LINE_END)
    return kept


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
        blocklist = Blocklist(os.path.join(TOOLS_DIR, "blocklist", lang.code + ".txt"))
        notwords = set(read_entries(os.path.join(TOOLS_DIR, "notwords", lang.code + ".txt")))
        found, left_out = collect(lang, args.dict_dir, blocklist, notwords)
        for length in LENGTHS:
            words = sorted(w for w in found if len(w) == length)
            total = len(words)
            if length <= 3:
                size = sum(len(w) + len(LINE_END) for w in words)
                if size > MEMO_LIMIT:
                    words = fit_to_limit(words, found, MEMO_LIMIT)
            words = sorted(words, key=sort_key(lang.name))
            data = b"".join(w + LINE_END for w in words)
            name = lang.file_name(length)
            with open(os.path.join(args.out, name), "wb") as f:
                f.write(data)
            note = f" (trimmed from {total})" if len(words) != total else ""
            print(f"{lang.name:8} {name:13} {len(words):6} words {len(data):7} bytes{note}")
            for rule, title in RULES:
                removed = sorted((w for w in left_out[rule] if len(w) == length),
                                 key=lambda w: sort_key(lang.name)(w.encode("cp1252")))
                if not removed:
                    continue
                listed = ": " + " ".join(removed) if rule in ("blocked", "notword") else ""
                print(f"{'':8} {'  left out, ' + title:38} {len(removed):6}{listed}")
        unused = sorted(w for w in notwords if w not in left_out["notword"])
        if unused:
            print(f"{'':8}   entries of tools/notwords/{lang.code}.txt that no taken word matches: "
                  + " ".join(unused))
    return 0


if __name__ == "__main__":
    sys.exit(main())
