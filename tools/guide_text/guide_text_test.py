"""The guide's Markdown turns into text with no markup left."""

import os
import sys
import unittest

# The test runs from the source tree, which it leaves as it found it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from guide_text import MarkupError, to_plain_text  # noqa: E402


class ToPlainText(unittest.TestCase):
    def test_cases(self):
        cases = [
            # headings: underlined as wide as they show, a Chinese character two columns
            ("# pairlink 使用说明", "pairlink 使用说明\n=================\n"),
            ("## 快速上手", "快速上手\n--------\n"),
            ("## 点“开始”", "点“开始”\n----------\n"),
            ("## 用 `F4` 开始", "用 F4 开始\n----------\n"),
            # code spans lose their backticks, nothing else: a player types what is left
            ("输入 `pairlink.exe --report` 回车", "输入 pairlink.exe --report 回车\n"),
            ("``a`b`` 和 `*x*`", "a`b 和 *x*\n"),
            # emphasis
            ("**注意**：先关掉面板", "注意：先关掉面板\n"),
            ("*斜体* 与 **粗体里的 `code`**", "斜体 与 粗体里的 code\n"),
            # links and escapes
            ("见 [说明](guide.zh-CN.md)", "见 说明 (guide.zh-CN.md)\n"),
            ("[https://example.org](https://example.org)", "https://example.org\n"),
            ("<https://example.org/a>", "https://example.org/a\n"),
            ("100\\% 与 \\*号\\*", "100% 与 *号*\n"),
            ("[1] 不是链接", "[1] 不是链接\n"),
            # lists keep their markers and indentation; lines keep their breaks
            ("- 一\n  接着一\n  - 二\n* 三\n1. 四", "- 一\n  接着一\n  - 二\n- 三\n1. 四\n"),
            # fenced code: the fences go, the lines are indented
            ("在命令窗口里输入：\n\n```\npairlink.exe --report\n```\n", "在命令窗口里输入：\n\n    pairlink.exe --report\n"),
            ("  ```sh\n  a *b*\n  ```", "      a *b*\n"),
            # trailing blanks (Markdown's hard breaks) go
            ("行尾  \n下一行", "行尾\n下一行\n"),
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
            ("文字\n![图](a.png)", "line 2"),
            ("`没有结尾", "line 1"),
            ("**跨行的\n粗体**", "line 1"),
            ("```\n没有结尾的代码块", "does not close"),
        ]
        for markdown, where in cases:
            with self.subTest(markdown=markdown):
                with self.assertRaisesRegex(MarkupError, where):
                    to_plain_text(markdown)

    def test_the_guide_itself_converts_with_no_markup_left(self):
        guide = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "guide.zh-CN.md")
        with open(guide, encoding="utf-8") as source:
            text = to_plain_text(source.read())
        for markup in ("`", "*", "](", "\n#"):
            self.assertNotIn(markup, text)


if __name__ == "__main__":
    unittest.main()
