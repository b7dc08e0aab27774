#!/usr/bin/env python3
"""Usage: generate.py MODEL_FOLDER OUTPUT_FOLDER. Writes the C++ that follows from the component tables."""

import sys
from pathlib import Path

import context_class
import entity_class
import events
from tables import read_contexts


def files(contexts):
    yield "entity_events/listeners.h", events.listeners_header(contexts)
    yield "entity_events/features.h", events.features_header(contexts)
    for context in contexts:
        yield context.path("entity.h"), entity_class.header(context)
        yield context.path("entity.cpp"), entity_class.source(context)
        yield context.path("context.h"), context_class.header(context)
        yield context.path("context.cpp"), context_class.source(context)
        yield f"entity_events/{context.folder}_events.cpp", events.source(context)


def main(model_folder, output_folder):
    wanted = {Path(output_folder, name): text for name, text in files(read_contexts(model_folder))}
    for path in Path(output_folder).glob("entity_*/**/*.*"):
        if path not in wanted:
            path.unlink()
    for path, text in wanted.items():
        # An untouched file keeps its date, so what includes it is not compiled again.
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
