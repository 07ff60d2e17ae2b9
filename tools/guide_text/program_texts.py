"""The program's fixed texts, read from its text table (src/texts.h).

The table holds each text as a C string literal of GBK bytes, written with \\x
escapes and split into several literals where a letter follows an escape.
"""

import re

_DECLARATION = re.compile(
    r"inline\s+constexpr\s+std::string_view\s+(\w+)\s*=\s*((?:\s*\"(?:[^\"\\\n]|\\.)*\")+)\s*;"
)
_NAME = re.compile(r"std::string_view\s+(\w+)\s*=")
_LITERAL = re.compile(r"\"((?:[^\"\\\n]|\\.)*)\"")
_SIMPLE_ESCAPES = {"n": 0x0A, "r": 0x0D, "t": 0x09, "\\": 0x5C, '"': 0x22, "'": 0x27, "0": 0x00}


class TableError(ValueError):
    """The text table holds something that this reader cannot read as C would."""


def literal_bytes(body):
    """The bytes of one C string literal's body, escapes read as C reads them:
    \\x takes every hex digit that follows."""
    out = bytearray()
    i = 0
    while i < len(body):
        ch = body[i]
        if ch != "\\":
            if not ch.isascii():
                raise TableError(f"a literal holds the raw character {ch!r}: write it as GBK escapes")
            out.append(ord(ch))
            i += 1
            continue
        escape = body[i + 1]
        if escape == "x":
            digits = re.match(r"[0-9A-Fa-f]+", body[i + 2 :])
            if not digits:
                raise TableError(f"\\x without hex digits in {body!r}")
            value = int(digits.group(), 16)
            if value > 0xFF:
                raise TableError(f"\\x{digits.group()} runs into the text after it in {body!r}")
            out.append(value)
            i += 2 + len(digits.group())
        elif escape in _SIMPLE_ESCAPES:
            out.append(_SIMPLE_ESCAPES[escape])
            i += 2
        else:
            raise TableError(f"unknown escape \\{escape} in {body!r}")
    return bytes(out)


def read_table(source):
    """Every text of the table by its name, decoded from GBK."""
    texts = {}
    for declaration in _DECLARATION.finditer(source):
        name, literals = declaration.groups()
        data = b"".join(literal_bytes(body) for body in _LITERAL.findall(literals))
        texts[name] = data.decode("gbk")
    declared = _NAME.findall(source)
    missed = [name for name in declared if name not in texts]
    if missed:
        raise TableError(f"these texts could not be read: {', '.join(missed)}")
    return texts
