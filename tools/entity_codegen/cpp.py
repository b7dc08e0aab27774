"""The pieces of C++ text that all generated files are made of."""

from dataclasses import dataclass

NOTICE = "// Generated from src/entity_model/*/components.toml. Do not edit."


@dataclass
class Method:
    """A member function, declared in its class and defined out of line to keep the header cheap."""

    result: str
    signature: str
    body: str
    comment: str = ""
    is_static: bool = False

    def declaration(self):
        comment = f"  /// {self.comment}\n" if self.comment else ""
        return f"{comment}  {'static ' if self.is_static else ''}{self.result} {self.signature};"

    def definition(self, owner):
        without_default = self.signature.replace(" = true", "")
        return f"{self.result} {owner}::{without_default} {{ {self.body} }}"


def lines(items):
    return "\n".join(items)


def declarations(methods):
    return lines(method.declaration() for method in methods)


def definitions(owner, methods):
    return lines(method.definition(owner) for method in methods)


def source(includes, blocks, preamble=NOTICE):
    directives = lines(f"#include {name}" if name.startswith("<") else f'#include "{name}"' for name in includes)
    parts = [preamble, directives, "namespace tessaro {", *filter(None, blocks), "}  // namespace tessaro\n"]
    return "\n\n".join(parts)


def header(includes, blocks):
    return source(includes, blocks, NOTICE + "\n#pragma once")
