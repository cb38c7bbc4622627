"""Pieces the level folders' movie generators (levels/levelNN/movie/make_movie.py) share: the
text, placement and clip records of a movie description, and the renaming of symbols taken from
another level's description, above all level 4's interface symbols."""

import copy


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


# ---------------------------------------------------------------- level 4's interface

# The interface symbols of level 4's description that the levels written in its form take over:
# hot spots, arrows, tap areas, hint marks, the lock body, the messages, the strip and its scroll
# bar, the progress bar, the task panel and its lines, the saved-game popup and the templates.
LEVEL4_INTERFACE = [
    "Hotspot4", "Arrow4", "TapArea4", "HintVis4", "LockBody4", "Msg4_4", "Msg4_5", "Message4",
    "DownHint4", "GlowHolder4", "StripContainer4", "Strip4", "ScrollArrow4", "ScrollTrack4",
    "ScrollThumb4", "Scrollbar4", "Progress4", "Button4", "FlyText4", "Coin4", "Tick4",
    "Mission4", "TaskBtnText4", "TaskBtn4", "TaskPanelPan4", "TaskTitle4", "TaskPanel4",
    "TaskTexts4", "Task4_1", "Task4_2", "Task4_3", "containermc_4", "PriceTag4",
    "PopupQuestion4", "PopupContinue4", "PopupNewGame4", "SharedPopup4", "WalkthroughBtn4",
    "LevelEnd4"]
# The skip and video buttons of a close-up with a paid skip.
LEVEL4_SKIP_BUTTONS = ["SkipBtn4", "VideoBtn4"]


def renumbered(name, old, new):
    """`name` with its first `old` number made `new`: "Task4_1" in level 9 is "Task9_1"."""
    return name.replace(str(old), str(new), 1)


def renames(base, old, new, names, **own):
    """The renaming table of the symbols `names` of level `old`'s description `base` into level
    `new`'s: each renumbered, and so the progress bar's fill and the item pictures ("Item4_07" ->
    "Item9_07"); `own` gives a symbol the level's own name in place of its renumbered one (a
    template: SharedPopup4="Symbol124copy_8")."""
    table = {n: renumbered(n, old, new) for n in names}
    bar = "ProgressBar%d" % old
    table.setdefault(bar, renumbered(bar, old, new))
    pictures = "Item%d_" % old
    for n in base:
        if n.startswith(pictures) and n[len(pictures):].isdigit():
            table[n] = renumbered(n, old, new)
    table.update(own)
    return table


def level4_renames(base, level, names=LEVEL4_INTERFACE, **own):
    """The renaming table of level 4's interface symbols `names` into level `level`'s."""
    return renames(base, 4, level, names, **own)


def take_over(symbols, base, names, table):
    """Copies the symbols `names` of `base` into `symbols` under their names in `table`, with
    every name the table holds renamed inside them; returns the renaming function."""
    renamed = renamer(table)
    for n in names:
        symbols[table[n]] = renamed(copy.deepcopy(base[n]))
    return renamed


# What the frame of play keeps of level 4's: the strip, the buttons, the hint art and the panels.
LEVEL4_PLAY_KEEP = [
    "Mtxt", "mcContent", "mcScrollbar", "earnbtn1", "hint_btn", "task_mc", "prog", "coin5", "jk",
    "btnMute", "btnSound", "pausebut", "walkthrough", "p_mc", "pobjMc", "BGHintpath_mc",
    "FreeZoomHintpath_mc", "DownHintpath_mc", "InvenHintpath_mc", "_tween12", "mcHintContainer",
    "taskcompl"]


def level4_play_frame(base, level, renamed, play, start_end, end, cong, names=None,
                      without_texts=()):
    """The placements and texts level `level` takes over from level 4's frame of play: the kept
    parts over the frames `play` (the hint art under the level's own symbols, an instance named
    in `names` under the name it gives), the start frames ending on `start_end` (the
    instructions' last frame too), the end animation over the frames `end` and the
    level-complete frame `cong`; the texts of the frame of play but those named in
    `without_texts`. Returns (placements, texts)."""
    names = names or {}
    g4 = base["GameMc_4"]
    own = {"%s4" % s: "%s%d" % (s, level)
           for s in ("BGHintpath", "FreeZoomHint", "HintCards", "Fly", "InvenHint")}
    moved = {str([1, 10]): [1, 10], str([11, 17]): [11, start_end], str([92, 92]): [cong, cong]}
    placements, texts = [], []
    for p in g4["placements"]:
        if p["name"] in LEVEL4_PLAY_KEEP and p.get("frames") == [18, 84]:
            q = renamed(copy.deepcopy(p))
            q["frames"] = play
            q["symbol"] = own.get(p["symbol"], q["symbol"])
            q["name"] = names.get(q["name"], q["name"])
            placements.append(q)
        elif str(p.get("frames")) in moved:
            q = renamed(copy.deepcopy(p))
            q["frames"] = moved[str(p["frames"])]
            placements.append(q)
        elif p["name"] == "endAnimation":
            q = renamed(copy.deepcopy(p))
            q["frames"] = end
            placements.append(q)
    for t in g4["texts"]:
        f = t.get("frames")
        if t["name"] in without_texts:
            continue
        if f in ([18, 84], [92, 92]) or t["name"] in ("instTitle", "instText"):
            q = copy.deepcopy(t)
            q["frames"] = play if f == [18, 84] else [cong, cong] if f == [92, 92] else ["inst", start_end]
            texts.append(q)
    return placements, texts
