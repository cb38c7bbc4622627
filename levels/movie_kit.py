"""Pieces the level folders' movie generators (levels/levelNN/movie/make_movie.py) share: the
text, placement and clip records of a movie description, and the renaming of symbols taken from
another level's description."""


def text(name, t, x, y, w, h, size=18, frames=None, color="#000000", align="center"):
    d = {"name": name, "text": t, "x": x, "y": y, "w": w, "h": h, "size": size, "color": color,
         "align": align}
    if frames is not None:
        d["frames"] = frames
    return d


def place(name, symbol, x, y, frames=None, **more):
    d = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        d["frames"] = frames
    d.update(more)
    return d


def clip(frames, w=300, h=260, placements=None, texts=None, labels=None, stops=None):
    d = {"frames": frames, "bounds": [0, 0, w, h]}
    for k, v in (("labels", labels), ("placements", placements), ("texts", texts), ("stops", stops)):
        if v:
            d[k] = v
    return d


def caption(t, frames=None, w=300):
    """A close-up's title across its top."""
    return text("caption", t, 0, 4, w, 24, 14, frames)


def renamer(table):
    """A function giving a copy of a description value with every string that `table` names
    replaced (symbol names, placement symbols); `table` is read at each call."""
    def renamed(v):
        if isinstance(v, dict):
            return {k: renamed(x) for k, x in v.items()}
        if isinstance(v, list):
            return [renamed(x) for x in v]
        if isinstance(v, str):
            return table.get(v, v)
        return v
    return renamed
