#!/usr/bin/env python3
"""Turns the user guide's Markdown into plain text that reads as it is in Notepad.

    python3 tools/guide_text/guide_text.py GUIDE.md > GUIDE.txt

Only what the guide uses is understood: headings of two levels, lists,
paragraphs, code spans and fenced code, bold and italic, links and backslash
escapes. Lines keep their breaks and their indentation, so that the text keeps
the source's short lines in an editor that does not wrap. Anything else
(tables, quotes, images, HTML, deeper headings) stops the conversion with the
line's number, rather than reaching a player as markup.
"""

import re
import string
import sys
import unicodedata

_HEADING = re.compile(r"^(#+)\s+(.*?)\s*#*\s*$")
_FENCE = re.compile(r"^(\s*)(```+|~~~+)")
_BULLET = re.compile(r"^(\s*)[*+](\s+)")
_UNSUPPORTED_BLOCK = re.compile(r"^\s*(>|\||<[A-Za-z][A-Za-z0-9]*[\s/>]|<[!/])")
_UNDERLINES = {1: "=", 2: "-"}
# Every ASCII punctuation character may be escaped.
_ESCAPABLE = set(string.punctuation)


class MarkupError(ValueError):
    """The guide uses Markdown that this converter does not turn into text."""


def display_width(text):
    """Columns in a fixed-pitch editor: a wide (Chinese) character takes two,
    and so do the quotes and other characters of ambiguous width, which a
    Chinese font draws wide."""
    return sum(2 if unicodedata.east_asian_width(ch) in "WFA" else 1 for ch in text)


def _inline(text, line_number):
    out = []
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "\\" and i + 1 < len(text) and text[i + 1] in _ESCAPABLE:
            out.append(text[i + 1])
            i += 2
        elif ch == "`":
            ticks = re.match(r"`+", text[i:]).group()
            end = text.find(ticks, i + len(ticks))
            if end < 0:
                raise MarkupError(f"line {line_number}: a code span does not close on its line")
            code = text[i + len(ticks) : end]
            out.append(code.strip() if code.strip() else code)
            i = end + len(ticks)
        elif ch == "*":
            stars = re.match(r"\*+", text[i:]).group()
            end = text.find(stars, i + len(stars))
            if len(stars) > 2 or end < 0 or end == i + len(stars):
                raise MarkupError(f"line {line_number}: an emphasis does not close on its line")
            out.append(_inline(text[i + len(stars) : end], line_number))
            i = end + len(stars)
        elif ch == "!" and text.startswith("![", i):
            raise MarkupError(f"line {line_number}: a picture cannot be shown as text")
        elif ch == "[":
            link = re.match(r"\[([^\]]*)\]\(([^)\s]*)\)", text[i:])
            if not link:
                out.append(ch)
                i += 1
                continue
            label = _inline(link.group(1), line_number)
            target = link.group(2)
            out.append(target if label == target else f"{label} ({target})")
            i += link.end()
        elif ch == "<" and re.match(r"<(https?://[^>\s]+)>", text[i:]):
            autolink = re.match(r"<(https?://[^>\s]+)>", text[i:])
            out.append(autolink.group(1))
            i += autolink.end()
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def to_plain_text(markdown):
    """The guide's Markdown as plain text, one output line per input line
    (a heading gets its underline below it)."""
    lines = []
    fence = None
    for number, line in enumerate(markdown.splitlines(), start=1):
        opening = _FENCE.match(line)
        if fence is not None:
            if opening and opening.group(2).startswith(fence[1]):
                fence = None
            else:
                lines.append(fence[0] + "    " + line[len(fence[0]) :].rstrip())
            continue
        if opening:
            fence = (opening.group(1), opening.group(2))
            continue
        heading = _HEADING.match(line)
        if heading:
            level = len(heading.group(1))
            if level not in _UNDERLINES:
                raise MarkupError(f"line {number}: only headings of levels 1 and 2 are known")
            title = _inline(heading.group(2), number)
            lines.append(title)
            lines.append(_UNDERLINES[level] * display_width(title))
            continue
        if _UNSUPPORTED_BLOCK.match(line):
            raise MarkupError(f"line {number}: quotes, tables and HTML cannot be shown as text")
        line = _BULLET.sub(r"\1-\2", line)
        lines.append(_inline(line, number).rstrip())
    if fence is not None:
        raise MarkupError("a fenced code block does not close")
    return "".join(line + "\n" for line in lines)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: guide_text.py GUIDE.md\n")
        return 2
    with open(argv[1], encoding="utf-8") as source:
        markdown = source.read()
    try:
        text = to_plain_text(markdown)
    except MarkupError as error:
        sys.stderr.write(f"{argv[1]}: {error}\n")
        return 1
    sys.stdout.buffer.write(text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
