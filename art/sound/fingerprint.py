"""Tells when a sound must be baked again."""

import hashlib
import inspect
from pathlib import Path

HERE = Path(__file__).resolve().parent
SHARED = [*sorted(HERE.glob("synth/*.py")), HERE / "catalogue.py", HERE / "opus.py"]


def _names(code):
    yield from code.co_names
    for inner in filter(inspect.iscode, code.co_consts):
        yield from _names(inner)


def _sources(function):
    """A recipe's text, with the helpers and constants of the recipe files that it uses."""
    yield inspect.getsource(function)
    for name in _names(function.__code__):
        value = function.__globals__.get(name)
        if inspect.isfunction(value) and value.__module__.startswith("recipes.") and value is not function:
            yield from _sources(value)
        elif isinstance(value, (str, int, float, list, tuple)):
            yield repr(value)


def fingerprint(sound):
    texts = [*(path.read_text() for path in SHARED), *_sources(sound.recipe)]
    return hashlib.sha256("".join(texts).encode()).hexdigest()[:16]
