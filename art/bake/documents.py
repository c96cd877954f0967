"""Writes the game's JSON files so that people can read them and version control can merge them."""

import json

from . import paths

WIDTH = 120


def _inline(value):
    return json.dumps(value, ensure_ascii=False)


def _laid_out(value, indent=0, lead=0):
    if not isinstance(value, (dict, list)) or indent + lead + len(_inline(value)) < WIDTH:
        return _inline(value)
    if isinstance(value, dict):
        brackets, items = "{}", [(f"{_inline(key)}: ", item) for key, item in value.items()]
    else:
        brackets, items = "[]", [("", item) for item in value]
    lines = (" " * (indent + 2) + label + _laid_out(item, indent + 2, len(label)) for label, item in items)
    return brackets[0] + "\n" + ",\n".join(lines) + "\n" + " " * indent + brackets[1]


def write(address, document):
    paths.prepared(address).write_text(_laid_out(document) + "\n", encoding="utf-8")


def write_table(name, rows):
    lines = ",\n".join(map(_inline, rows))
    paths.prepared(f"Assets/Master/{name}.json").write_text(f'{{"Datas": [\n{lines}\n]}}\n', encoding="utf-8")


def update_table(name, group, rows):
    """Replaces one site's rows in a table that all sites share. Later sites come first: adding one only adds lines."""
    path = paths.stored(f"Assets/Master/{name}.json")
    existing = json.loads(path.read_text(encoding="utf-8"))["Datas"] if path.exists() else []
    others = [row for row in existing if row["GroupId"] != group]
    write_table(name, sorted(others + rows, key=lambda row: -row["GroupId"]))
