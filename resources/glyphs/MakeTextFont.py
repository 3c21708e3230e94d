"""Makes one weight of the game's text face: the installed CJK face cut down to the characters of the game's
own texts and of everyday Chinese, under a family name of its own. The build runs it:

    MakeTextFont.py CHARACTERS_FILE STYLE OUTPUT_FILE

The whole collection is some 20 MB, of which the glyphs of a few hundred characters keep half resident: their
outlines and subroutines lie scattered over it, and the kernel maps the pages around every one it brings in.
The cut-down face is a few megabytes. It holds all of GB 2312, so that the font database counts it as a face
for Simplified Chinese and picks it for Han text; what players write beyond that falls back to the whole face,
whose glyphs are the same.

The glyphs of the game's own characters come first in the face, one after another, so that the pages that
drawing them brings in hold little else; in the installed order they are spread over all of the face's pages.
"""

import subprocess
import sys

from fontTools import subset

INSTALLED_FAMILY = "Noto Sans CJK SC"
FAMILY = "Dawnport Sans"
# Latin-1, the general punctuation, the CJK symbols and the full-width forms, beside the game's own texts.
RANGES = [(0x0020, 0x00FF), (0x2000, 0x206F), (0x3000, 0x303F), (0xFF00, 0xFFEF)]


def gb2312():
    """Every character of GB 2312, which is what the font database asks of a Simplified Chinese face."""
    characters = set()
    for high in range(0xA1, 0xF8):
        for low in range(0xA1, 0xFF):
            try:
                characters.add(bytes([high, low]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return characters


def installed_face(style):
    """The file and the index in it of the installed face, as the font configuration finds it."""
    found = subprocess.run(
        ["fc-match", "--format=%{family[0]}\n%{file}\n%{index}", f"{INSTALLED_FAMILY}:style={style}"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout.split("\n")
    if found[0] != INSTALLED_FAMILY:
        sys.exit(f"MakeTextFont: {INSTALLED_FAMILY} {style} is not installed; found {found[0]}")
    return found[1], int(found[2])


def rename(font, style):
    """Gives the face the game's family name in every language, so that it stands apart from the whole."""
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID == 4:
            record.string = f"{FAMILY} {style}"
        elif record.nameID in (3, 6):
            record.string = f"{FAMILY.replace(' ', '')}-{style}"


def put_first(font, characters):
    """Moves the glyphs of the characters to the front of the face, behind .notdef, each part in the order it
    had. The outlines are compiled in the new order, and the tables that name glyphs are written with the new
    numbers.
    """
    font.ensureDecompiled()
    cmap = font.getBestCmap()
    first = {cmap[ord(character)] for character in characters if ord(character) in cmap}
    old = font.getGlyphOrder()
    rest = old[1:]
    order = old[:1] + [name for name in rest if name in first] + [name for name in rest if name not in first]
    top = font["CFF "].cff.topDictIndex[0]
    outlines = top.CharStrings
    places = [outlines.charStrings[name] for name in order]
    outlines.charStringsIndex.items = [outlines.charStringsIndex[place] for place in places]
    outlines.charStrings = {name: place for place, name in enumerate(order)}
    if hasattr(top, "FDSelect"):
        top.FDSelect.format = None
        top.FDSelect.gidArray = [top.FDSelect.gidArray[place] for place in places]
    top.charset = order
    font.setGlyphOrder(order)
    sort_coverages(font)


def sort_coverages(font):
    """Puts the glyphs that the layout tables cover back in the order of their numbers, as the format asks. Of
    the subtables that put_first leaves out of order, only single positionings are known: one value for all,
    or one per glyph of the coverage. Any other stops the build rather than make a face with a broken layout.
    """
    number = font.getGlyphID
    for tag in ("GSUB", "GPOS"):
        for lookup in font[tag].table.LookupList.Lookup:
            for subtable in lookup.SubTable:
                subtable = getattr(subtable, "ExtSubTable", subtable)
                coverages = [getattr(subtable, "Coverage", None)]
                for name in ("Mark", "Base", "Ligature", "Mark1", "Mark2"):
                    coverages.append(getattr(subtable, name + "Coverage", None))
                for name in ("InputCoverage", "LookAheadCoverage", "BacktrackCoverage"):
                    coverages += getattr(subtable, name, [])
                for coverage in filter(None, coverages):
                    numbers = [number(name) for name in coverage.glyphs]
                    if numbers == sorted(numbers):
                        continue
                    if type(subtable).__name__ != "SinglePos" or coverage is not subtable.Coverage:
                        kind = type(subtable).__name__
                        sys.exit(f"MakeTextFont: a {kind} of {tag} covers glyphs out of order")
                    if subtable.Format == 2:
                        pairs = zip(coverage.glyphs, subtable.Value)
                        pairs = sorted(pairs, key=lambda pair: number(pair[0]))
                        coverage.glyphs = [glyph for glyph, _ in pairs]
                        subtable.Value = [value for _, value in pairs]
                    else:
                        coverage.glyphs.sort(key=number)


def main(characters_file, style, output):
    path, index = installed_face(style)
    with open(characters_file, encoding="utf-8") as file:
        own = set(file.read())
    characters = own | gb2312()
    for first, last in RANGES:
        characters.update(chr(point) for point in range(first, last + 1))

    # Everything but the glyphs left out stays as it is: layout features, hints and names.
    options = subset.Options()
    options.font_number = index
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.prune_unicode_ranges = False
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(character) for character in characters])
    subsetter.subset(font)
    put_first(font, own)
    rename(font, style)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
