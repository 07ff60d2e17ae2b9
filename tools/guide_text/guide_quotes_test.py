"""Every text that the program shows is quoted in the guide word for word, so
that a player who searches the guide for what is on the screen finds it; and
what the guide quotes is on a screen, so that a player can tell a text to look
for from the guide's own words."""

import os
import re
import sys
import unittest

# The test runs from the source tree, which it leaves as it found it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from guide_text import WIDTH, display_width, to_plain_text  # noqa: E402
from program_texts import TableError, literal_bytes, read_table  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# Texts that the program shows only with a number between the two: the guide
# quotes them with N where the number goes.
AROUND_A_NUMBER = {
    "kTipOddKindsBefore": "kTipOddKindsAfter",
    "kStatusOthersBefore": None,
}

# Texts of the table that the program never shows, and why.
UNUSED = "no part of the program shows it"
OFF_THE_PANEL = "its control lies beyond the panel's window"
GAMES_OWN = "the game's own name, by which the program finds it"
NEVER_SHOWN = {
    "kGameWindowTitle": GAMES_OWN,
    "kGameExecutableName": GAMES_OWN,
    "kTitleRetryWait": UNUSED,
    "kCaptureCaption": OFF_THE_PANEL,
    "kAnalyzeCaption": OFF_THE_PANEL,
    "kTestCaption": OFF_THE_PANEL,
}

# What the guide quotes of other programs' screens: Windows' and the game's.
OTHER_PROGRAMS_TEXTS = {
    "全部解压缩",  # Explorer's menu item for a zip
    "Windows 已保护你的电脑",  # SmartScreen
    "更多信息",
    "仍要运行",
    "保护历史记录",  # Windows Security
    "用户账户控制",  # the elevation prompt
    "确定",  # a message box's button
    "以管理员身份运行",  # Explorer's menu item
    "属性 → 兼容性 → 更改高 DPI 设置",
    "准备",  # the game's ready button
}

# Texts shown from outside the table: (file, the literal that holds the text).
OUTSIDE_THE_TABLE = [
    # The fatal error box, whose words follow this beginning.
    ("src/win32/fatal_error_win32.cpp", r"kPrefix = \"([^\"]*)\""),
]


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as source:
        return source.read()


def source_files():
    for folder, _, names in os.walk(os.path.join(ROOT, "src")):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, ROOT).replace(os.sep, "/"), read(path)


def shown_texts(table):
    """What the player sees of each text, by name: a text of several lines is
    seen line by line."""
    shown = {}
    after_numbers = set(name for name in AROUND_A_NUMBER.values() if name)
    for name, text in table.items():
        if name in NEVER_SHOWN or name in after_numbers:
            continue
        if name in AROUND_A_NUMBER:
            after = AROUND_A_NUMBER[name]
            text = text + "N" + (table[after] if after else "")
        shown[name] = [line.strip() for line in text.split("\r\n") if line.strip()]
    return shown


def pieces(text, room):
    """A text as a search must find it on one line of the plain guide: whole
    when it fits in `room` columns, else in the parts that end at its
    full-width punctuation, where the guide may break it."""
    if display_width(text) <= room:
        return [text]
    return [piece for piece in re.split(r"(?<=[，。、：；！？])", text) if piece]


class TheTextTable(unittest.TestCase):
    def test_reads_literals_as_c_does(self):
        cases = [
            (r"\xD2\xD1\xD7\xBC\xB1\xB8", "已准备".encode("gbk")),
            (r"F4 \xC8\xC8", b"F4 \xC8\xC8"),
            (r"a\r\nb", b"a\r\nb"),
            (r"\\\"", b'\\"'),
        ]
        for body, data in cases:
            with self.subTest(body=body):
                self.assertEqual(literal_bytes(body), data)
        # C reads \xB6B as one escape: the table splits the literal there.
        for body in (r"\xB6BUG", r"\q", "汉"):
            with self.subTest(body=body):
                with self.assertRaises(TableError):
                    literal_bytes(body)

    def test_reads_every_text_of_the_table(self):
        source = read("src/texts.h")
        table = read_table(source)
        self.assertEqual(len(table), len(re.findall(r"std::string_view\s+k\w+\s*=", source)))
        self.assertEqual(table["kTitleNoRound"], "游戏未进行")
        self.assertEqual(table["kNoticeCaption"], "2秒后阅读完毕自动消失")
        self.assertEqual(table["kUnitsLabel"], "秒消一对。\r\n\r\n毫秒消一对。")
        self.assertEqual(table["kStatusOthersBefore"], " +")
        with self.assertRaisesRegex(TableError, "kBroken"):
            read_table(source + 'inline constexpr std::string_view kBroken = "a" x;\n')


class TheGuide(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        markdown = read("docs/guide.zh-CN.md")
        cls.flow = to_plain_text(markdown, width=None)
        cls.lines = to_plain_text(markdown).splitlines()
        cls.table = read_table(read("src/texts.h"))
        # Room for a text on a line indented as deep as any in the guide.
        deepest = max(len(line) - len(line.lstrip(" ")) for line in cls.lines)
        cls.room = WIDTH - deepest

    def assert_quoted(self, text, what):
        quoted = f"“{text}”"
        self.assertIn(quoted, self.flow, f"{what} is not quoted in the guide")
        # Ctrl+F in Notepad finds only what stands on one line.
        for piece in pieces(quoted, self.room):
            whole = sum(line.count(piece) for line in self.lines)
            self.assertEqual(whole, self.flow.count(piece), f"{what}: {piece} is broken across lines")

    def test_quotes_every_text_that_the_program_shows(self):
        for name, lines in shown_texts(self.table).items():
            for line in lines:
                with self.subTest(name=name, line=line):
                    self.assert_quoted(line, name)

    def test_quotes_the_texts_shown_from_outside_the_table(self):
        for path, pattern in OUTSIDE_THE_TABLE:
            with self.subTest(path=path):
                literal = re.search(pattern, read(path))
                self.assertIsNotNone(literal, f"{pattern} is no longer in {path}")
                self.assert_quoted(literal.group(1).strip(), path)

    def test_quotes_nothing_but_texts_on_a_screen(self):
        on_screen = set(line for lines in shown_texts(self.table).values() for line in lines)
        for path, pattern in OUTSIDE_THE_TABLE:
            on_screen.add(re.search(pattern, read(path)).group(1).strip())
        quoted = set(re.findall(r"“([^“”]*)”", self.flow))
        self.assertGreater(len(quoted), len(OTHER_PROGRAMS_TEXTS))
        self.assertEqual(sorted(quoted - on_screen - OTHER_PROGRAMS_TEXTS), [])
        unquoted = sorted(OTHER_PROGRAMS_TEXTS - quoted)
        self.assertEqual(unquoted, [], "the list names a text the guide no longer quotes")

    def test_a_text_listed_as_never_shown_is_not_shown(self):
        layout = read("src/app/panel_layout.h")
        panel = re.search(r"kPanelRect\{(-?\d+), (-?\d+), (-?\d+), (-?\d+)\}", layout)
        left, top, right, bottom = map(int, panel.groups())
        for name, why in NEVER_SHOWN.items():
            with self.subTest(name=name):
                self.assertIn(name, self.table, "the list names a text the table no longer has")
                users = sorted(path for path, text in source_files() if re.search(rf"\b{name}\b", text))
                if why == GAMES_OWN:
                    # Not shown, but the guide says how the tool finds the game.
                    self.assertIn(self.table[name], self.flow)
                    continue
                if why == UNUSED:
                    self.assertEqual(users, ["src/texts.h"])
                    continue
                self.assertEqual(users, ["src/app/panel_layout.h", "src/texts.h"])
                row = re.search(rf"\{{[^{{}}]*?(-?\d+), (-?\d+), \d+, \d+, texts::{name}\b", layout)
                x, y = int(row.group(1)), int(row.group(2))
                self.assertTrue(x >= right - left or y >= bottom - top, f"{name} stands at ({x}, {y})")


if __name__ == "__main__":
    unittest.main()
