#!/usr/bin/env python3
"""Turns the user guide's Markdown into plain text that reads well in Notepad.

    python3 tools/guide_text/guide_text.py GUIDE.md > GUIDE.txt

Only what the guide uses is understood: headings of two levels, lists of two
levels, paragraphs, code spans and fenced code, bold and italic, links and
backslash escapes. Anything else (tables, quotes, images, HTML, deeper headings
or lists) stops the conversion with the line's number, rather than reaching a
player as markup.

The text is laid out for a window of 76 columns as Notepad shows it in a
Chinese font:

- Width: a character whose East Asian Width is Wide, Fullwidth or Ambiguous
  takes two columns, every other character one. Wide and Fullwidth are the
  Chinese characters and the full-width punctuation ，。：（）; Ambiguous are
  the quotes “ ” ‘ ’, × → … · and the circled numbers ①②③, which a Chinese
  font such as 宋体 draws as wide as a Chinese character.
- Each paragraph and list item is one flow of text: the source's line breaks
  inside it go (a space is kept between two lines only where one of them meets
  the other with an ASCII character and neither with a full-width punctuation
  mark), and it is wrapped again at 76 columns, list items with a hanging
  indent. A line breaks at a space, or between two characters of which one is
  wide, but never before a closing mark (，。”） and the like) nor after an
  opening one (“（ and the like).
- Never inside what a player may search for: a text in quotes “…” (the
  program's own texts are quoted so), a code span, or a number with its unit
  (2 秒, 0.6 秒, 1000 毫秒, 100%, 19 × 11, 第12节). A quoted text too wide for a line
  of its own breaks only right after one of its own full-width punctuation
  marks, so that each part is what the screen shows up to such a mark.
- Headings are underlined to their width, = for the first level and - for the
  second. A blank line stands between every two paragraphs, lists, headings
  and code blocks; the items of one list follow each other as in the source.
- Fenced code keeps its lines as they are, indented four columns.
"""

import re
import string
import sys
import unicodedata

WIDTH = 76

_HEADING = re.compile(r"^(#+)\s+(.*?)\s*#*\s*$")
_FENCE = re.compile(r"^(\s*)(```+|~~~+)")
_ITEM = re.compile(r"^(\s*)([-*+]|\d+\.)(\s+)(\S.*)$")
_UNSUPPORTED_BLOCK = re.compile(r"^\s*(>|\||<[A-Za-z][A-Za-z0-9]*[\s/>]|<[!/])")
_UNDERLINES = {1: "=", 2: "-"}
# A list within a list within a list is more than a player follows.
MAX_LIST_DEPTH = 2
# Every ASCII punctuation character may be escaped.
_ESCAPABLE = set(string.punctuation)

# Marks around a code span while the text is laid out; never in the output.
_CODE_OPEN = "\ue000"
_CODE_CLOSE = "\ue001"

# A line never starts with these, nor ends with the opening ones.
_CLOSING = set("，。、：；！？）】》」』”’…%,.;:!?)]}")
_OPENING = set("（【《「『“‘([{")
# Where a quoted text too wide for a line may break: right after one of these.
_QUOTE_BREAKS = set("，。、：；！？")

# A number with its unit, the size of a grid, or a section of the guide named
# by its number, laid out as one word. N stands for a number the program
# fills in.
_NUMBER = r"(?:\d+(?:\.\d+)?|N)"
_UNIT = r"(?:毫秒|秒|分钟|%|％|ms|MB|GB|KB|位|次|条|种|块|个|对|格|列|行|核|倍)"
NUMBER_WITH_UNIT = re.compile(
    rf"(?<![A-Za-z0-9_.]){_NUMBER} × {_NUMBER}|第\d+节|(?<![A-Za-z0-9_.])[+-]?{_NUMBER} ?{_UNIT}"
)
QUOTED = re.compile(r"“[^“”]*”")


class MarkupError(ValueError):
    """The guide uses Markdown that this converter does not turn into text."""


def char_width(ch):
    """Columns that one character takes in Notepad with a Chinese font."""
    return 2 if unicodedata.east_asian_width(ch) in ("W", "F", "A") else 1


def display_width(text):
    """Columns that a line takes: Wide, Fullwidth and Ambiguous characters two,
    the rest one."""
    return sum(char_width(ch) for ch in text)


def _is_wide_punctuation(ch):
    return not ch.isascii() and unicodedata.category(ch).startswith("P")


def _join(lines):
    """The lines of one paragraph as one flow of text."""
    text = lines[0]
    for line in lines[1:]:
        before, after = text[-1], line[0]
        if _is_wide_punctuation(before) or _is_wide_punctuation(after):
            text += line
        elif before.isascii() or after.isascii():
            text += " " + line
        else:
            text += line
    return text


def _inline(text, line_number):
    """Markdown's inline marks turned into text; code spans between the code marks."""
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
                raise MarkupError(f"line {line_number}: a code span does not close")
            code = text[i + len(ticks) : end]
            out.append(_CODE_OPEN + (code.strip() if code.strip() else code) + _CODE_CLOSE)
            i = end + len(ticks)
        elif ch == "*":
            stars = re.match(r"\*+", text[i:]).group()
            end = text.find(stars, i + len(stars))
            if len(stars) > 2 or end < 0 or end == i + len(stars):
                raise MarkupError(f"line {line_number}: an emphasis does not close")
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
            out.append(target if _plain(label) == target else f"{label} ({target})")
            i += link.end()
        elif ch == "<" and re.match(r"<(https?://[^>\s]+)>", text[i:]):
            autolink = re.match(r"<(https?://[^>\s]+)>", text[i:])
            out.append(autolink.group(1))
            i += autolink.end()
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def _plain(text):
    return text.replace(_CODE_OPEN, "").replace(_CODE_CLOSE, "")


def _kept_together(marked, room):
    """The text without code marks, and for each place between two of its
    characters whether a line may break there."""
    text = []
    code_spans = []
    for ch in marked:
        if ch == _CODE_OPEN:
            start = len(text)
        elif ch == _CODE_CLOSE:
            code_spans.append((start, len(text)))
        else:
            text.append(ch)
    text = "".join(text)

    may_break = [False] * (len(text) + 1)
    for i in range(1, len(text)):
        before, after = text[i - 1], text[i]
        if after == " ":
            may_break[i] = before != " "
        elif before != " " and before not in _OPENING and after not in _CLOSING:
            may_break[i] = char_width(before) == 2 or char_width(after) == 2
            may_break[i] |= before in "”’" or after in "“‘"

    def keep(start, end, except_after=()):
        for i in range(start + 1, end):
            if text[i - 1] not in except_after:
                may_break[i] = False

    for start, end in code_spans:
        keep(start, end)
    for match in NUMBER_WITH_UNIT.finditer(text):
        keep(match.start(), match.end())
    for match in QUOTED.finditer(text):
        too_wide = display_width(match.group()) > room
        keep(match.start(), match.end(), _QUOTE_BREAKS if too_wide else ())
    return text, may_break


def _wrap(marked, first_prefix, rest_prefix, width):
    """The text laid out in lines of at most `width` columns, where it can be."""
    if width is None:
        return [first_prefix + _plain(marked)]
    text, may_break = _kept_together(marked, width - display_width(rest_prefix))
    lines = []
    prefix = first_prefix
    start = 0
    while True:
        while start < len(text) and text[start] == " ":
            start += 1
        if start >= len(text):
            return lines
        used = display_width(prefix)
        cut = None
        end = start
        while end < len(text):
            if end > start and may_break[end]:
                cut = end
            if text[end] != " ":
                if used + char_width(text[end]) > width and cut is not None:
                    break
            used += char_width(text[end])
            end += 1
        else:
            lines.append(prefix + text[start:].rstrip())
            return lines
        lines.append(prefix + text[start:cut].rstrip())
        prefix = rest_prefix
        start = cut


def _blocks(markdown):
    """The guide's blocks in order: headings, paragraphs, list items and code,
    each with whether a blank line stood before it in the source."""
    blocks = []
    current = None
    fence = None
    blank_before = False
    # The indentation of each list item that encloses the next line.
    open_items = []

    def close_items_from(indent):
        while open_items and open_items[-1] >= indent:
            open_items.pop()

    def begin(block):
        nonlocal current, blank_before
        block["blank_before"] = blank_before
        blank_before = False
        blocks.append(block)
        current = block if block["kind"] in ("paragraph", "item") else None

    for number, line in enumerate(markdown.splitlines(), start=1):
        opening = _FENCE.match(line)
        if fence is not None:
            if opening and opening.group(2).startswith(fence[1]):
                fence = None
            else:
                blocks[-1]["lines"].append(fence[0] + "    " + line[len(fence[0]) :].rstrip())
            continue
        if opening:
            fence = (opening.group(1), opening.group(2))
            begin({"kind": "code", "lines": []})
            continue
        if not line.strip():
            current = None
            blank_before = True
            continue
        heading = _HEADING.match(line)
        if heading:
            level = len(heading.group(1))
            if level not in _UNDERLINES:
                raise MarkupError(f"line {number}: only headings of levels 1 and 2 are known")
            open_items.clear()
            begin({"kind": "heading", "level": level, "text": heading.group(2), "line": number})
            continue
        if _UNSUPPORTED_BLOCK.match(line):
            raise MarkupError(f"line {number}: quotes, tables and HTML cannot be shown as text")
        item = _ITEM.match(line)
        if item:
            indent, marker, gap, content = item.groups()
            marker = "-" if marker in "*+" else marker
            close_items_from(len(indent))
            open_items.append(len(indent))
            if len(open_items) > MAX_LIST_DEPTH:
                raise MarkupError(
                    f"line {number}: a list is nested deeper than {MAX_LIST_DEPTH} levels"
                )
            begin(
                {
                    "kind": "item",
                    "first": indent + marker + gap,
                    "rest": " " * len(indent + marker + gap),
                    "lines": [content.strip()],
                    "line": number,
                }
            )
        elif current is not None:
            current["lines"].append(line.strip())
        else:
            indent = " " * (len(line) - len(line.lstrip()))
            close_items_from(len(indent))
            begin(
                {
                    "kind": "paragraph",
                    "first": indent,
                    "rest": indent,
                    "lines": [line.strip()],
                    "line": number,
                }
            )
    if fence is not None:
        raise MarkupError("a fenced code block does not close")
    return blocks


def to_plain_text(markdown, width=WIDTH):
    """The guide's Markdown as plain text in lines of at most `width` columns;
    with `width` None, each paragraph and list item on one line."""
    out = []
    previous = None
    for block in _blocks(markdown):
        if previous is not None and (
            block["blank_before"]
            or "paragraph" in (block["kind"], previous)
            or "heading" in (block["kind"], previous)
        ):
            out.append("")
        previous = block["kind"]
        if block["kind"] == "heading":
            title = _plain(_inline(block["text"], block["line"]))
            out.append(title)
            out.append(_UNDERLINES[block["level"]] * display_width(title))
        elif block["kind"] == "code":
            out.extend(block["lines"])
        else:
            marked = _inline(_join(block["lines"]), block["line"])
            out.extend(_wrap(marked, block["first"], block["rest"], width))
    return "".join(line + "\n" for line in out)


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
