"""The guide's Markdown turns into plain text with no markup left, laid out for
Notepad with a Chinese font: 76 columns, nothing a player searches for broken
across lines, headings underlined to their width, paragraphs apart, lists two
levels deep at most; and the guide's reference finds its way by section
numbers."""

import os
import re
import sys
import unicodedata
import unittest

# The test runs from the source tree, which it leaves as it found it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from guide_text import NUMBER_WITH_UNIT, QUOTED, MarkupError, display_width, to_plain_text  # noqa: E402

GUIDE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "guide.zh-CN.md")


def columns(text):
    """Notepad's columns in a Chinese font such as 宋体: East Asian Wide,
    Fullwidth and Ambiguous take two (“ ” × → … ① too), everything else one."""
    return sum(2 if unicodedata.east_asian_width(ch) in ("W", "F", "A") else 1 for ch in text)


class Markup(unittest.TestCase):
    def test_cases(self):
        cases = [
            # headings: underlined as wide as they show, a Chinese character and
            # a curly quote two columns each
            ("# pairlink 使用说明", "pairlink 使用说明\n=================\n"),
            ("## 快速上手", "快速上手\n--------\n"),
            ("## 点“开始”", "点“开始”\n----------\n"),
            ("## 用 `F4` 开始", "用 F4 开始\n----------\n"),
            # code spans lose their backticks, nothing else: a player types what is left
            ("输入 `pairlink.exe --report` 回车", "输入 pairlink.exe --report 回车\n"),
            ("``a`b`` 和 `*x*`", "a`b 和 *x*\n"),
            # emphasis, also across the source's lines of one paragraph
            ("**注意**：先关掉面板", "注意：先关掉面板\n"),
            ("*斜体* 与 **粗体里的 `code`**", "斜体 与 粗体里的 code\n"),
            ("**跨行的\n粗体**", "跨行的粗体\n"),
            # links and escapes
            ("见 [说明](guide.zh-CN.md)", "见 说明 (guide.zh-CN.md)\n"),
            ("[https://example.org](https://example.org)", "https://example.org\n"),
            ("<https://example.org/a>", "https://example.org/a\n"),
            ("100\\% 与 \\*号\\*", "100% 与 *号*\n"),
            ("[1] 不是链接", "[1] 不是链接\n"),
            # lists keep their markers and indentation; a list's items follow each other
            ("- 一\n  接着一\n  - 二\n* 三\n1. 四", "- 一接着一\n  - 二\n- 三\n1. 四\n"),
            # two levels, as often as they come
            (
                "1. 一\n   - 二\n2. 三\n   - 四\n\n段落\n- 五\n  - 六",
                "1. 一\n   - 二\n2. 三\n   - 四\n\n段落\n\n- 五\n  - 六\n",
            ),
            # fenced code: the fences go, the lines are indented and kept as they are
            (
                "在命令窗口里输入：\n\n```\npairlink.exe --report\n```\n",
                "在命令窗口里输入：\n\n    pairlink.exe --report\n",
            ),
            ("  ```sh\n  a *b*\n  ```", "      a *b*\n"),
        ]
        for markdown, text in cases:
            with self.subTest(markdown=markdown):
                self.assertEqual(to_plain_text(markdown), text)

    def test_markup_it_cannot_render_stops_it(self):
        cases = [
            ("### 第三级", "line 1"),
            ("> 引用", "line 1"),
            ("| a | b |", "line 1"),
            ("<br>", "line 1"),
            ("文字\n\n![图](a.png)", "line 3"),
            ("`没有结尾", "line 1"),
            ("段落\n**没有结尾的粗体", "line 1"),
            ("```\n没有结尾的代码块", "does not close"),
            ("- 一\n  - 二\n    - 三", "line 3: a list is nested deeper"),
            ("1. 一\n   - 二\n\n     1. 三", "line 4: a list is nested deeper"),
        ]
        for markdown, where in cases:
            with self.subTest(markdown=markdown):
                with self.assertRaisesRegex(MarkupError, where):
                    to_plain_text(markdown)


class Layout(unittest.TestCase):
    def test_widths(self):
        cases = [
            ("点“开始”", 10),
            ("19 × 11", 8),
            ("F4，", 4),
            ("ａ", 2),
            ("‘a’…→·", 11),
            ("图中①", 6),
            ("", 0),
        ]
        for text, width in cases:
            with self.subTest(text=text):
                self.assertEqual(display_width(text), width)
                self.assertEqual(columns(text), width)

    def test_numbers_with_their_units(self):
        numbers = ["2 秒", "0.6 秒", "1000 毫秒", "100%", "19 × 11", "N 种", "+N 条", "32 位", "第12节"]
        for text in numbers:
            with self.subTest(text=text):
                self.assertEqual(NUMBER_WITH_UNIT.search(f"约 {text} 左右").group(), text)
        for text in ["F4 开始", "Wine 8", "v2 秒"]:
            with self.subTest(text=text):
                self.assertIsNone(NUMBER_WITH_UNIT.search(text))

    def test_paragraphs_are_joined_and_wrapped(self):
        cases = [
            # Chinese lines join without a space, ASCII words with one
            ("甲乙\n丙丁", 76, "甲乙丙丁\n"),
            ("按 F4\n开始", 76, "按 F4 开始\n"),
            ("开始，\nF4 键", 76, "开始，F4 键\n"),
            # a line breaks between Chinese characters, or at a space, which goes
            ("一二三四五六七", 8, "一二三四\n五六七\n"),
            ("ab cd ef", 5, "ab cd\nef\n"),
            # never before a closing mark nor after an opening one
            ("一二三，四五", 6, "一二\n三，四\n五\n"),
            ("一二“三四”", 6, "一二\n“三四”\n"),
            # never inside a quote, a code span or a number with its unit
            ("一“二三四五”六", 8, "一\n“二三四五”\n六\n"),
            ("按 `a b c` 键", 7, "按\na b c\n键\n"),
            ("等 0.6 秒再按", 7, "等\n0.6 秒\n再按\n"),
            # a quote wider than a line breaks only after its own punctuation
            ("“一二三，四五六七”", 12, "“一二三，\n四五六七”\n"),
            # list items hang; a long word that fits nowhere stands alone
            ("- 一二三四五六", 10, "- 一二三四\n  五六\n"),
            ("12. 一二三四五", 11, "12. 一二三\n    四五\n"),
            ("x abcdefghij y", 6, "x\nabcdefghij\ny\n"),
        ]
        for markdown, width, text in cases:
            with self.subTest(markdown=markdown, width=width):
                self.assertEqual(to_plain_text(markdown, width), text)

    def test_blocks_are_kept_apart_by_one_blank_line(self):
        cases = [
            ("# 题\n段落", "题\n==\n\n段落\n"),
            ("段落\n- 项\n- 项", "段落\n\n- 项\n- 项\n"),
            ("一\n\n\n\n二", "一\n\n二\n"),
            ("- 项\n\n  项里的段落\n- 项", "- 项\n\n  项里的段落\n\n- 项\n"),
        ]
        for markdown, text in cases:
            with self.subTest(markdown=markdown):
                self.assertEqual(to_plain_text(markdown), text)


class TheGuide(unittest.TestCase):
    """Each rule, on the guide as it is shipped."""

    @classmethod
    def setUpClass(cls):
        with open(GUIDE, encoding="utf-8") as source:
            cls.markdown = source.read()
        cls.text = to_plain_text(cls.markdown)
        cls.lines = cls.text.splitlines()
        # Each paragraph and list item on one line of its own.
        cls.flow = to_plain_text(cls.markdown, width=None)

    def test_no_markup_is_left(self):
        for markup in ("`", "*", "](", "\n#", "\ue000", "\ue001"):
            self.assertNotIn(markup, self.text)

    def test_every_line_fits_in_76_columns(self):
        wide = [f"{columns(line)}: {line}" for line in self.lines if columns(line) > 76]
        self.assertEqual(wide, [])

    def test_says_the_same_as_the_flowing_text(self):
        squeeze = lambda text: re.sub(r"\s+", "", text)  # noqa: E731
        self.assertEqual(squeeze(self.text), squeeze(self.flow))

    def occurrences_on_one_line(self, piece):
        return sum(line.count(piece) for line in self.lines)

    def test_no_quoted_text_is_broken_across_lines(self):
        deepest = max(len(line) - len(line.lstrip(" ")) for line in self.lines)
        quotes = QUOTED.findall(self.flow)
        self.assertGreater(len(quotes), 100)
        for quote in set(quotes):
            with self.subTest(quote=quote):
                if columns(quote) <= 76 - deepest:
                    pieces = [quote]
                else:
                    # Too wide for any line: each part up to its own punctuation stays whole.
                    pieces = [p for p in re.split(r"(?<=[，。、：；！？])", quote) if p]
                    self.assertGreater(len(pieces), 1)
                for piece in pieces:
                    self.assertEqual(self.occurrences_on_one_line(piece), self.flow.count(piece), piece)

    def test_no_number_is_parted_from_its_unit(self):
        numbers = set(match.group() for match in NUMBER_WITH_UNIT.finditer(self.flow))
        self.assertGreater(len([n for n in numbers if " " in n]), 5)
        for number in numbers:
            with self.subTest(number=number):
                self.assertEqual(self.occurrences_on_one_line(number), self.flow.count(number))

    def test_headings_are_underlined_to_their_width(self):
        headings = [
            (self.lines[i], self.lines[i + 1])
            for i in range(len(self.lines) - 1)
            if re.fullmatch(r"=+|-+", self.lines[i + 1])
        ]
        self.assertEqual(len(headings), len(re.findall(r"^#", self.markdown, re.M)))
        self.assertTrue(any("“" in heading for heading, _ in headings))
        for heading, underline in headings:
            with self.subTest(heading=heading):
                self.assertEqual(len(underline), columns(heading))

    def test_paragraphs_are_kept_apart_by_one_blank_line(self):
        # Outside fenced code, each run of lines between blank lines in the
        # source is one in the text.
        source_blocks = [b for b in re.split(r"\n\s*\n", self.markdown.strip()) if b.strip()]
        text_blocks = self.text.strip("\n").split("\n\n")
        self.assertEqual(len(text_blocks), len(source_blocks))
        self.assertNotIn("\n\n\n", self.text)
        self.assertFalse(self.text.startswith("\n"))
        self.assertTrue(self.text.endswith("\n") and not self.text.endswith("\n\n"))

    def test_no_list_is_deeper_than_two_levels(self):
        # An item of the second level hangs under the words of the item above
        # it, which stands at the margin.
        items = [re.match(r"( *)([-*+]|\d+\.) ", line) for line in self.lines]
        items = [(len(m.group(1)), len(m.group(0))) for m in items if m]
        self.assertGreater(len(items), 20)
        top_words = None
        for indent, words in items:
            with self.subTest(indent=indent):
                if indent == 0:
                    top_words = words
                else:
                    self.assertEqual(indent, top_words)

    def test_the_reference_is_found_by_section_numbers(self):
        sections = re.findall(r"^## (第(\d+)节 .*?)\s*$", self.markdown, re.M)
        self.assertGreater(len(sections), 5)
        self.assertEqual([int(n) for _, n in sections], list(range(1, len(sections) + 1)))
        # The table of contents lists every section, in order, as its heading says.
        contents = self.markdown.split("## 目录", 1)[1].split("\n## ", 1)[0]
        listed = re.findall(r"^- (.*?)\s*$", contents, re.M)
        self.assertEqual(listed, [title for title, _ in sections])
        # Every section a sentence names exists; none is named in quotes,
        # which are the screen's texts.
        named = re.findall(r"第(\d+)节", self.flow)
        self.assertGreater(len(named), 2 * len(sections))
        for number in set(named):
            with self.subTest(section=number):
                self.assertLessEqual(int(number), len(sections))
        self.assertEqual(re.findall(r"“[^”]*第\d+节[^”]*”", self.flow), [])
        # The table of contents and the sections come after the part for every player.
        self.assertLess(self.markdown.index("# 第一部分"), self.markdown.index("# 第二部分"))
        self.assertLess(self.markdown.index("# 第二部分"), self.markdown.index("## 目录"))


if __name__ == "__main__":
    unittest.main()
