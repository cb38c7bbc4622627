"""The kit every level folder's movie generator (levels/levelNN/movie/make_movie.py) is written
with: the text, placement and clip records of a movie description, the interface symbols and
frame of play taken over from level 4's description (or level 7's) and the renaming of their
symbols, the hint clips, task texts, progress bar and slot clip each level fills in its own way,
and the writing of the description. A generator holds only its level's own rooms, close-ups and
objects.

Run a generator from anywhere:  python3 levels/level12/movie/make_movie.py [--out DIR]
It writes its level's movie.json (level 16's and 21's also items.tsv and words.tsv) into the
level folder, or into DIR. The committed movie.json is what the build embeds; the test
levels_movie_generators (levels/tests/movie_generators_test.py) runs every generator into a
temporary folder and checks that it writes the committed files byte for byte. The build does not
run the generators itself: levels without a generator keep a hand-written movie.json, the
generators read other levels' committed descriptions (all of them level 4's, level 6 level 7's,
level 13 level 12's), and a description under review is the file in the tree; so the committed
file stays what the build reads, and the test keeps it equal to what its generator writes.
"""

import argparse
import copy
import json
import os

LEVELS = os.path.dirname(os.path.abspath(__file__))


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


def caption(t, frames=None, w=300, y=4):
    """A close-up's title across its top (or at `y`: a clip whose own caption takes its top)."""
    return text("caption", t, 0, y, w, 24, 14, frames)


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
# The interface symbols of level 7's description a level written in its form takes over: level
# 4's kinds and level 7's drop area, message 7, lock wheel, popup, walkthrough button, level end,
# the hint art and the progress bar.
LEVEL7_INTERFACE = [
    "BGHintpath7", "Hotspot7", "Arrow7", "TapArea7", "HintVis7", "DropArea7", "Message7", "Msg7_4",
    "Msg7_5", "Msg7_7", "DownHint7", "GlowHolder7", "StripContainer7", "Strip7", "ScrollArrow7",
    "ScrollTrack7", "ScrollThumb7", "Scrollbar7", "Progress7", "Button7", "FlyText7", "Coin7",
    "Tick7", "Mission7", "TaskBtnText7", "TaskBtn7", "TaskPanelPan7", "TaskTitle7", "TaskPanel7",
    "TaskTexts7", "Task7_1", "Task7_2", "Task7_3", "containermc_7", "PriceTag7", "PopupQuestion7",
    "PopupContinue7", "PopupNewGame7", "Symbol124copy3_9", "Symbol1copy17_81", "Symbol1copy74_374",
    "Wheel7", "LockBody7", "InvenHint7", "FreeZoomHint7", "HintCards7", "Fly7", "ProgressBar7"]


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


def take_level4(symbols, base, level, names=LEVEL4_INTERFACE, leave=(), **own):
    """Copies level 4's interface symbols `names` but those in `leave` (which the level writes
    itself, under the same names) into `symbols` as level `level`'s; `own` as for renames: the
    level's own names of the popup, walkthrough button and level end. Returns the renaming
    function."""
    return take_over(symbols, base, [n for n in names if n not in leave],
                     level4_renames(base, level, names, **own))


def level4_start(level, popup, walkthrough, level_end, names=LEVEL4_INTERFACE, leave=(), **own):
    """Begins level `level`'s description in level 4's form. Returns (the folder to write to,
    level 4's symbols, the level's symbols holding level 4's interface symbols `names` but those
    in `leave`, renamed, and the renaming function); the level names its saved-game popup, its
    walkthrough button and its level end itself (`popup`, `walkthrough`, `level_end`), and
    `own` any other symbol."""
    out = output_folder(level)
    base = description(4)
    symbols = {}
    renamed = take_level4(symbols, base, level, names, leave, SharedPopup4=popup,
                          WalkthroughBtn4=walkthrough, LevelEnd4=level_end, **own)
    return out, base, symbols, renamed


def take_over(symbols, base, names, table):
    """Copies the symbols `names` of `base` into `symbols` under their names in `table`, with
    every name the table holds renamed inside them; returns the renaming function."""
    renamed = renamer(table)
    for n in names:
        symbols[table[n]] = renamed(copy.deepcopy(base[n]))
    # Level 4's message clip holds level 4's own later messages too; a level taking it over
    # keeps the messages the table renames (those it writes itself among them) and adds its own
    # after them (add_message).
    if "Message4" in names:
        messages = symbols[table["Message4"]]
        kept = set(table.values())
        messages["placements"] = [p for p in messages["placements"] if p["symbol"] in kept]
        messages["frames"] = max([p["frames"][1] for p in messages["placements"]] + [1])
    return renamed


# What the frame of play keeps of level 4's: the strip, the buttons, the hint art and the panels.
LEVEL4_PLAY_KEEP = [
    "Mtxt", "mcContent", "mcScrollbar", "earnbtn1", "hint_btn", "task_mc", "prog", "coin5", "jk",
    "btnMute", "btnSound", "pausebut", "walkthrough", "p_mc", "pobjMc", "BGHintpath_mc",
    "FreeZoomHintpath_mc", "DownHintpath_mc", "InvenHintpath_mc", "_tween12", "mcHintContainer",
    "taskcompl"]


def level4_play_frame(base, level, renamed, play, start_end, end, cong, names=None,
                      play_texts=None):
    """The placements and texts level `level` takes over from level 4's frame of play: the kept
    parts over the frames `play` (the hint art under the level's own symbols), the start frames
    ending on `start_end` (the instructions' last frame too), the end animation over the frames
    `end` and the level-complete frame `cong`. `names` gives a kept part the level's own instance
    name ({"task_mc": "task"}); `play_texts`, where given, names the only texts of play kept.
    Returns (placements, texts)."""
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
            q["name"] = (names or {}).get(q["name"], q["name"])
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
        if f == [18, 84] and play_texts is not None and t["name"] not in play_texts:
            continue
        if f in ([18, 84], [92, 92]) or t["name"] in ("instTitle", "instText"):
            q = copy.deepcopy(t)
            q["frames"] = play if f == [18, 84] else [cong, cong] if f == [92, 92] else ["inst", start_end]
            texts.append(q)
    return placements, texts


def level7_play_frame(base, renamed, play, end, cong):
    """The placements and texts a level takes over from level 7's frame of play: the parts of
    play over the frames `play`, the start and instruction frames as they stand, the end
    animation over the frames `end` and the level-complete frame `cong`. Returns (placements,
    texts)."""
    g7 = base["GameMc_7"]
    placements, texts = [], []
    for p in g7["placements"]:
        f = p.get("frames")
        if f in ([1, 10], [11, 19]):
            placements.append(renamed(copy.deepcopy(p)))
            continue
        q = renamed(copy.deepcopy(p))
        if f == [20, 67]:
            q["frames"] = play
        elif p["name"] == "endAnimation":
            q["frames"] = end
        elif f in ([70, 70], "cong"):
            q["frames"] = [cong, cong]
        else:
            continue
        placements.append(q)
    for t in g7["texts"]:
        f = t.get("frames")
        q = copy.deepcopy(t)
        if f == [20, 67]:
            q["frames"] = play
        elif f == [70, 70]:
            q["frames"] = [cong, cong]
        elif t["name"] not in ("instTitle", "instText"):
            continue
        texts.append(q)
    return placements, texts

# ---------------------------------------------------------------- what every level fills in

# The languages of the texts, in the shell's order: a text clip's frame k, and column k of a
# level's items.tsv and words.tsv, are language k.
LANGUAGES = ["english", "arabic", "danish", "french", "german", "greek", "italian", "japanese",
             "korean", "malay", "polish", "portuguese", "russian", "spanish", "swedish", "turkish",
             "vietnamese", "Chinesesimplified", "Chinesetraditional", "dutch", "czech", "hindi",
             "thailand", "hungarian", "indonesia"]

# The placement options of a picture that takes no taps.
INERT = {"mouseEnabled": False, "mouseChildren": False}

# The last task of several levels, one text per language frame (1 english ... 25 indonesia).
ESCAPE_TASK = [
    "Open the door and escape.", "افتح الباب واهرب.", "Åbn døren og flygt.",
    "Ouvrez la porte et échappez-vous.", "Öffne die Tür und entkomme.",
    "Άνοιξε την πόρτα και δραπέτευσε.", "Apri la porta e fuggi.", "ドアを開けて脱出しよう。",
    "문을 열고 탈출하세요.", "Buka pintu dan larikan diri.", "Otwórz drzwi i uciekaj.",
    "Abra a porta e fuja.", "Откройте дверь и сбегите.", "Abre la puerta y escapa.",
    "Öppna dörren och fly.", "Kapıyı aç ve kaç.", "Mở cửa và trốn thoát.", "打开门逃出去。",
    "打開門逃出去。", "Open de deur en ontsnap.", "Otevřete dveře a utečte.",
    "दरवाज़ा खोलें और बच निकलें।", "เปิดประตูแล้วหนีออกไป", "Nyisd ki az ajtót, és menekülj.",
    "Buka pintu dan kabur."]


def picture(level, k):
    """The symbol of level `level`'s item picture `k`: "Item12_05"."""
    return "Item%d_%02d" % (level, k)


def item_pictures(symbols, level, count):
    """Level `level`'s item pictures 1 to `count` (placeholders of the strip's size)."""
    for k in range(1, count + 1):
        symbols[picture(level, k)] = {"frames": 1, "bounds": [0, 0, 60, 60]}


def set_tasks(symbols, level, tasks):
    """Writes the task lines' texts: line k of level `level`'s panel shows tasks[k - 1], one text
    per language frame."""
    for k, t in enumerate(tasks, 1):
        for tx in symbols["Task%d_%d" % (level, k)]["texts"]:
            tx["text"] = t[tx["frames"][0] - 1]


def add_message(symbols, level, k, texts):
    """Message k of level `level`'s message clip, a copy of message 5 with `texts` (one per
    language frame), shown on the clip's new last frame k."""
    m = copy.deepcopy(symbols["Msg%d_5" % level])
    for tx in m["texts"]:
        tx["text"] = texts[tx["frames"][0] - 1]
    symbols["Msg%d_%d" % (level, k)] = m
    messages = symbols["Message%d" % level]
    messages["frames"] = k
    messages["placements"].append(place("txt", "Msg%d_%d" % (level, k), 0, 0, [k, k]))


def progress_bar(top=100, shown=lambda f: f - 1):
    """The progress bar (of level 4's and 7's size): frame f shows shown(f) of `top` (frame
    pcount + 1 by default)."""
    return {"frames": top + 1, "bounds": [0, 0, 200, 24], "stops": [1],
            "texts": [text("step", "%d / %d" % (shown(f), top), 0, 2, 200, 20, 14, [f, f])
                      for f in range(1, top + 2)]}


def slot_counts(slot, level, counts, frames=31, blank=None, glow=True):
    """Fills in the strip's slot clip: the glow holder (where `glow`), the count text on the
    frames `counts` of the items that stack, `frames` frames and the `blank` ones."""
    if glow:
        slot["placements"].append(place("oc", "GlowHolder%d" % level, 30, 30, mouseEnabled=False))
    slot["texts"] = [text("txt", "", 36, 38, 22, 20, 14, [f, f]) for f in counts]
    slot["frames"] = frames
    if blank:
        slot["blank"] = blank


def english_items(level):
    """The English item names of level `level` from its items.tsv, indexed by item (0 empty)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "level%02d" % level, "items.tsv")
    names = {}
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n")[1:]:
            cells = line.split("\t")
            if len(cells) > 1:
                names[int(cells[0])] = cells[1]
    return [names.get(k, "") for k in range(max(names) + 1)]


def item_names(fly, names, frames=None):
    """The fly-in clip `fly` showing each item's name under it on the item's frame: `names` a
    list indexed by item (0 unused) or a {frame: name} table. Returns `fly`."""
    if frames is not None:
        fly["frames"] = frames
    rows = names.items() if isinstance(names, dict) else list(enumerate(names))[1:]
    fly["texts"] = [text("name", n, 0, 20, 60, 20, 10, [k, k]) for k, n in rows]
    return fly


# ---------------------------------------------------------------- rooms and hint marks

def grid(i, columns=6, pitch=98):
    """Where the hot spot `i` of a room stands on its grid of `columns` columns, `pitch` apart
    from row to row."""
    return 8 + 98 * (i % columns), 8 + pitch * (i // columns)


def grid_spots(rooms, columns=6, pitch=98):
    """{close-up: (x, y)} of the hot spots `rooms` ({room: [(close-up, title)]}) on their grids."""
    return {n: grid(i, columns, pitch)
            for spots in rooms.values() for i, (n, _t) in enumerate(spots)}


def hot_spots(at, level, rooms, spots):
    """Places each room's hot spots, titled, at their `spots`."""
    for room, row in rooms.items():
        for n, title in row:
            x, y = spots[n]
            at(room, n, "Hotspot%d" % level, x, y, role="look", title=title)


def spot_glows(spots, order):
    """{k: (x, y)}: scene hint k glows on the middle of the hot spot of close-up order[k] (an
    empty entry glows nowhere)."""
    return {k: (spots[n][0] + 45, spots[n][1] + 40) for k, n in enumerate(order) if n}


def hint_marks(level, frames, at, stops_first=False):
    """A hint clip of `frames` frames: on frame k the hint mark stands at at[k] (x, y)."""
    marks = [place("mcHintVis", "HintVis%d" % level, x, y, [k, k]) for k, (x, y) in at.items()]
    if stops_first:
        return {"frames": frames, "bounds": [0, 0, 1, 1], "stops": [1], "placements": marks}
    return {"frames": frames, "bounds": [0, 0, 1, 1], "placements": marks, "stops": [1]}


# The strip's scroll marks, lit for an item outside its window: each stands just left of the
# scroll arrow it asks the player to press (the bar's ▲ at 776,2 and ▼ at 776,454, 20 px square),
# above the first slot's top (y 28) and clear of the arrow's glyph; the glow they hold is drawn
# at 0.6 of its size (24 px) to fit there.
STRIP_MARK_UP = (762, 13)
STRIP_MARK_DOWN = (762, 464)
STRIP_MARK_SCALE = 0.6


def inventory_hint(level, frames, targets, listed=8):
    """The inventory hint: the scroll marks beside the strip's arrows (up to frame `listed` the
    lower one), and on each frame f of `targets` the hand's three start places beside the strip
    and its end targets[f] (x, y) in the view."""
    hv = "HintVis%d" % level
    marks = [place("mcHintVis", hv, *STRIP_MARK_UP, [1, frames], scale=STRIP_MARK_SCALE),
             place("mcHintVis1", hv, *STRIP_MARK_DOWN, [1, listed], scale=STRIP_MARK_SCALE)]
    for f, (x, y) in targets.items():
        marks += [place("ImcHintVis%d" % j, hv, 740, 58 + 64 * (j - 1), [f, f]) for j in (1, 2, 3)]
        marks.append(place("mcHintVis1", hv, x, y, [f, f]))
    return {"frames": frames, "bounds": [0, 0, 1, 1], "placements": marks, "stops": [1]}


def hint_cards(level, frames, cards=None, close="Close", size=18, box=(10, 60, 380, 120)):
    """The hint cards: card k's text cards[k] on frame k, and the close button."""
    d = {"frames": frames, "bounds": [0, 0, 400, 260], "stops": [1],
         "placements": [place("btnclose", "Arrow%d" % level, 316, 4, role="close", title=close)]}
    if cards:
        d["texts"] = [text("card", c, *box, size, [k, k]) for k, c in cards.items()]
    return d


# ---------------------------------------------------------------- objects

def dial(faces, w=44):
    """A dial (a ring whose frame is the face it shows) of `faces` faces."""
    return clip(faces, w, 60, None, [text("pos", str(f), 0, 16, w, 30, 22, [f, f])
                                     for f in range(1, faces + 1)], None, [1])


def lamp(w=30, frames=2, lit="●"):
    """A lamp: dark on frame 1, `lit` on its last frame."""
    return clip(frames, w, w, None, [text("pos", "·", 0, 4, w, 22, 16, [1, 1]),
                                     text("pos", lit, 0, 4, w, 22, 16, [frames, frames])], None, [1])


# ---------------------------------------------------------------- the logic clip and the files

def numbered(prefix, count, before):
    """The labels of the views prefix1 to prefix`count` on the frames that follow frame
    `before`, one a view: numbered("zoom", 3, 24) is {"zoom1": 25, "zoom2": 26, "zoom3": 27}."""
    return {"%s%d" % (prefix, k): before + k for k in range(1, count + 1)}


def back_button(at, level, view, title="Back"):
    """Places the back button of level 4's layout (at the view's foot, left) in `view`."""
    at(view, "downbtn", "Arrow%d" % level, 10, 346, role="back", title=title)


def close_button(at, level, view, title="Close"):
    """Places the close button of an inner view, where level 4's layout has its back button."""
    at(view, "closeBtn", "Arrow%d" % level, 10, 346, role="close", title=title)


def logic_rows():
    """The placements and texts of a logic clip about to be written, and the placer `at` of its
    placements."""
    placements, texts = [], []
    return placements, texts, placer(placements)


def placer(placements):
    """The function at(label, name, symbol, x, y, **more) that places `symbol` on the frames of
    `label` of the logic clip, appending to `placements`."""
    def at(label, name, symbol, x, y, **more):
        placements.append(place(name, symbol, x, y, label, **more))
    return at


def logic_clip(symbols, level, frames, labels, placements, texts, **doc):
    """Level `level`'s logic clip GameMc_N and the document Game<N>Doc that shows it."""
    symbols["GameMc_%d" % level] = {"frames": frames, "labels": labels, "bounds": [0, 0, 800, 480],
                                    "placements": placements, "texts": texts}
    symbols["Game%dDoc" % level] = {"frames": 1, "bounds": [0, 0, 800, 480],
                                    "placements": [place("gameMc", "GameMc_%d" % level, 0, 0, **doc)]}


def level4_logic_clip(symbols, base, level, renamed, labels, rows, play, start_end, end, after=(),
                      doc=None, **options):
    """Level `level`'s logic clip and document (logic_clip): its own `rows` (placements, texts),
    then level 4's frame of play over them (level4_play_frame; `options` its names and
    play_texts) and the placements `after` over that. The clip ends on its level-complete frame,
    labels["cong"]. The rows' lists are extended in place."""
    placements, texts = rows
    cong = labels["cong"]
    p, t = level4_play_frame(base, level, renamed, play, start_end, end, cong, **options)
    placements += p + list(after)
    texts += t
    logic_clip(symbols, level, cong, labels, placements, texts, **(doc or {}))


# The interface's sounds, which every level's description lists first.
INTERFACE_SOUNDS = ["bgSound", "ClickSnd1", "itemcollect", "arrowsnd", "glSound", "glSound1", "end",
                    "tick"]


def sounds(symbols, names):
    for n in names:
        symbols[n] = {"kind": "sound"}


def description(level):
    """The symbols of level `level`'s committed description."""
    with open(os.path.join(LEVELS, "level%02d" % level, "movie.json"), encoding="utf-8") as f:
        return json.load(f)["symbols"]


def output_folder(level):
    """The folder a generator writes to: the one `--out DIR` names (made if need be) or level
    `level`'s own."""
    parser = argparse.ArgumentParser(description="Writes level %d's movie description." % level)
    parser.add_argument("--out", metavar="DIR",
                        help="the folder to write to (default: the level's folder)")
    out = parser.parse_args().out
    if out is None:
        return os.path.join(LEVELS, "level%02d" % level)
    os.makedirs(out, exist_ok=True)
    return out


def write_movie(folder, level, symbols):
    """Writes level `level`'s description with `symbols` as movie.json in `folder`."""
    movie = {"movie": "Game%d" % level, "stage": {"width": 800, "height": 480}, "frameRate": 30,
             "root": "Game%dDoc" % level, "symbols": symbols}
    path = os.path.join(folder, "movie.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(movie, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", path, len(symbols), "symbols")


def write_texts(folder, items, rows):
    """Writes a level's items.tsv (a row an item: its frame and its name in the languages, from
    `items` [(frame, names)]) and words.tsv (its own texts `rows`, a row a text) in `folder`."""
    header = "\t".join(LANGUAGES)
    with open(os.path.join(folder, "items.tsv"), "w", encoding="utf-8") as f:
        f.write("item\t" + header + "\n")
        for k, names in items:
            f.write("%d\t%s\n" % (k, "\t".join(names)))
    with open(os.path.join(folder, "words.tsv"), "w", encoding="utf-8") as f:
        f.write("# This level's own texts in the 25 languages: one row a text, the English as the"
                " movie writes it first.\n")
        f.write(header + "\n")
        for row in rows:
            f.write("\t".join(row) + "\n")
