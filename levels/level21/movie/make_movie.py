#!/usr/bin/env python3
"""Writes level 21's movie description, items.tsv and words.tsv (levels/movie_kit.py says how):
its rooms, close-ups, inner views and their buttons on level 4's interface, its texts from
words.py."""
import copy
import functools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(os.path.dirname(HERE)))
import words  # noqa: E402
from movie_kit import (  # noqa: E402
    INTERFACE_SOUNDS, LANGUAGES, LEVEL4_INTERFACE, LEVEL4_SKIP_BUTTONS, clip, dial, hint_cards,
    hint_marks, inventory_hint, item_names, item_pictures, level4_logic_clip, level4_start,
    logic_rows, numbered, picture, place, progress_bar, set_tasks, slot_counts, sounds, text,
    write_movie, write_texts)

OUT, base, S, renamed = level4_start(21, "Symbol124copy2_8", "Symbol1copy17_146", "LevelEnd21",
                                     LEVEL4_INTERFACE + LEVEL4_SKIP_BUTTONS)

def name_of(k):
    return words.KINDS[words.ITEM_KIND[k]][0]


# The clues' words in the 25 languages, each naming what it opens (`words.clue`), for words.tsv.
CLUES = []


def clue(name, code):
    """The English words of the clue `code` of `name`; its row is kept for words.tsv."""
    row = words.clue(name, code)
    if row not in CLUES:
        CLUES.append(row)
    return row[0]


# The items: frames 1 to 28, 30 the empty slot.
EMPTY = 30
item_pictures(S, 21, 28)
slot_counts(S["containermc_21"], 21, [10], EMPTY, [EMPTY], glow=False)  # the ball count
S["Fly21"] = item_names(renamed(copy.deepcopy(base["Fly4"])), {k: name_of(k) for k in range(1, 29)}, EMPTY)

# Message 1 of `Mtxt`, one frame per language: an insect close-up before the flask.
msg1 = copy.deepcopy(S["Msg21_4"])
for t in msg1["texts"]:
    t["text"] = words.NO_FLASK[t["frames"][0] - 1]
S["Msg21_1"] = msg1
S["Message21"]["placements"].insert(0, place("txt", "Msg21_1", 0, 0, [1, 1]))
# Message 6: the snake's scales tapped before the diamond door has shown their order.
msg6 = copy.deepcopy(S["Msg21_4"])
for t in msg6["texts"]:
    t["text"] = words.SNAKE_FIRST[t["frames"][0] - 1]
S["Msg21_6"] = msg6
S["Message21"]["placements"].append(place("txt", "Msg21_6", 0, 0, [6, 6]))
S["Message21"]["frames"] = 6

# Task texts, one per language frame (1 english ... 25 indonesia).
set_tasks(S, 21, words.TASKS)

# Progress bar: frame pcount + 1.
S["ProgressBar21"] = progress_bar()
# The hint art (room glows, hands, the inventory hint, the hint cards) is written once the views
# stand, below.

# ---------------------------------------------------------------- the views
# Frames: the rooms main1..main10 21-30, the close-ups 31-68 (a few labels no hotspot names),
# the inner views iner1..iner4 69-72, the level end from 73, "cong" on 76.
LABELS = {"start": 1, "inst": 11, "game": 20}
LABELS.update(numbered("main", 10, 20))
CLOSE_UPS = list(range(1, 23)) + [24, 25, 27, 28, 29, 30, 31, 33, 34, 35, 37, 40, 41, 43]
FRAMES = [31 + i for i in range(21)] + [53 + i for i in range(11)] + [65, 66, 67, 68]
for k, f in zip(CLOSE_UPS, FRAMES):
    LABELS["zoom%d" % k] = f
LABELS.update(numbered("iner", 4, 68))
LABELS.update({"finalAnimation": 73, "cong": 76})
PLAY = [20, 72]

# Each view's close-up hotspots (name, title).
SPOTS = {
    "main1": [("zoom2", "diamond door"), ("zoom3", "cover"), ("zoom4", "rock"),
              ("zoom5", "lock in room one"), ("zoom6", "stone"), ("zoom7", "snake"),
              ("zoom8", "stone slabs"), ("zoom9", "star board")],
    "main2": [("zoom14", "insect"), ("zoom19", "scroll"), ("zoom43", "insect")],
    "main3": [("zoom15", "insect"), ("zoom16", "ring board"), ("zoom17", "insect"),
              ("zoom18", "lock in room three")],
    "main4": [("zoom20", "insect"), ("zoom21", "insect"), ("zoom22", "lock in room four")],
    "main5": [("zoom24", "tap board"), ("zoom25", "lock in room five")],
    "main7": [("zoom33", "door"), ("zoom34", "door"), ("zoom35", "key door")],
    "main9": [("zoom40", "ball sockets"), ("zoom41", "door")],
}
# The room arrows of each view: main1's wall leads to main4 and main7 (once open), the diamond
# door of zoom2 to main2 and main6 (once open); every other room has its way back.
ARROWS = {
    "main2": ["main1"],
    "main3": ["main2"],
    "main4": ["main1"],
    "main5": ["main7"],
    "main6": ["main1"],
    # main7's way to main5 stands where main8's way back does: one hand marks both.
    "main7": ["main5", "main1", "main8"],
    "main8": ["main7"],
    "main9": ["main8", "main10"],
    "main10": ["main9"],
}

# ---------------------------------------------------------------- the objects

item = functools.partial(picture, 21)


def pick(k, x, y, frames, child="pt1"):
    return place(child, item(k), x, y, frames, role="object", title=name_of(k))


def dial(faces):
    """A dial of `faces` faces, its frame the face it shows."""
    name = "Dial21_%d" % faces
    S[name] = {"frames": faces, "bounds": [0, 0, 56, 70], "stops": [1],
               "texts": [text("face", str(f), 0, 20, 56, 30, 22, [f, f]) for f in range(1, faces + 1)]}
    return name


# Objects placed in the close-ups: (view, instance name, symbol, clip).
OBJECTS = []
# The plain pick-ups.
OBJECTS.append(("zoom6", "P", "Symbol42_49", clip(1, 120, 100, [pick(27, 20, 20, [1, 1])])))
# The rock of zoom4: the stone dropped on it plays the water (frames 2 to 95).
OBJECTS.append(("zoom4", "rock", "Symbol119_331",
                clip(95, 300, 260, [place("f", "TapArea21", 100, 80, [1, 95], role="drop",
                                          title="rock")],
                     texts=[text("code", clue("lock in room one", "4 3 2"), 0, 200, 300, 40, 16,
                                 [95, 95])], stops=[1])))


# A dial lock: dials N1.., the lock picture `lockMc`, the items `pt1` (and `pt2`) on its last
# frame; its name written above its dials (on a twin drawn at half size, larger, below its
# picture until it opens on its items).
def dial_lock(frames, faces, items, name, twin=False):
    last = frames
    parts = [place("N%d" % (i + 1), dial(f), 6 + 58 * i, 20, [1, last], role="button",
                   title="dial") for i, f in enumerate(faces)]
    parts.append(place("lockMc", "LockBody21", 20, 110, [1, last], role="button", title="open"))
    for i, k in enumerate(items):
        parts.append(pick(k, 100 + 70 * i, 170, [last, last], "pt%d" % (i + 1)))
    caption = (text("caption", name, 0, 196, 380, 34, 24, [1, last - 1]) if twin else
               text("caption", name, 0, 0, 380, 20, 14, [1, last]))
    return clip(frames, 380, 260, parts, texts=[caption], stops=[1])


OBJECTS.append(("zoom5", "lock", "Symbol55copy4_56",
                dial_lock(16, [6, 6, 6], [2, 3], "lock in room one")))
# The cover of zoom3: one tap anywhere on it opens it (frames 2 to 14), the diamond behind.
OBJECTS.append(("zoom3", "mc", "Symbol10copy3_114",
                clip(14, 300, 260, [place("hit", "TapArea21", 100, 80, [1, 1], role="button",
                                          title="cover"),
                                    pick(1, 120, 100, [14, 14])], stops=[1])))
# The six stone slabs of zoom8: one tap and they slide aside in turn (frames 2 to 104); a
# diamond and a snake eye behind.
OBJECTS.append(("zoom8", "S", "Symbol17_43",
                clip(104, 300, 260, [place("mc", "TapArea21", 100, 80, [1, 1], role="button",
                                           title="stone slabs"),
                                     pick(4, 60, 100, [104, 104]),
                                     pick(5, 160, 100, [104, 104], "pt2")], stops=[1])))

# What a tap on a board of sliding pieces does, under its name: the ring is the empty place.
MOVES_PIECE = words.SCREEN_WORDS[4][0]
MOVES_TILE = words.SCREEN_WORDS[3][0]

# Puzzle 4 of zoom9: 25 slots, three square rings of eight round a centre (outer i1..i8, middle
# i9..i16, inner i17..i24, the centre i25), each ring counted clockwise from its top left; tile
# face 1 empty, 2 a plain piece, 3 the marked piece. Opening 2 to 19, diamond 4 on the last.
# Each face says what it is: the empty place, a plain piece, the marked piece.
S["Tile21"] = {"frames": 3, "bounds": [0, 0, 34, 30], "stops": [1],
               "texts": [text("face", t, 0, 4, 34, 22, 16, [f, f])
                         for f, t in ((1, "\u25cb"), (2, "\u00b7"), (3, "\u2605"))]}
RING = [(-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0)]
tiles = []
for ring, r in enumerate((3, 2, 1)):
    for i, (dx, dy) in enumerate(RING):
        tiles.append(place("i%d" % (8 * ring + i + 1), "Tile21", 133 + 40 * r * dx,
                           113 + 36 * r * dy, [1, 18], role="button"))
tiles.append(place("i25", "Tile21", 133, 113, [1, 18], role="button"))
# The board's own skip button, free of charge, left of the board.
tiles.append(place("skipBtn", "Button21", -96, 10, [1, 1], role="button", title="free skip"))
tiles.append(pick(6, 120, 100, [19, 19]))
# Its name below its tiles, which fill it to the top.
OBJECTS.append(("zoom9", "mc", "Symbol55copy3_99",
                clip(19, 300, 260, tiles, texts=[text("caption", "star board", 0, 262, 300, 20, 14,
                                                      [1, 19]),
                                                 text("how", MOVES_PIECE, 0, 282, 300, 20, 12,
                                                      [1, 18])], stops=[1])))
# Beside it, where the marked piece must end: slot 3 of the outer ring (its top right corner),
# the board's other places small dots.
GOAL4 = []
for ring, r in enumerate((3, 2, 1)):
    for i, (dx, dy) in enumerate(RING):
        GOAL4.append((r * dx, r * dy, "\u2605" if ring == 0 and i == 2 else "\u00b7"))
GOAL4.append((0, 0, "\u00b7"))
# (a place apart from the next, so that no two of its marks are drawn over each other)
S["Clue21_4"] = clip(1, 120, 130, texts=[
    text("s%d" % (k + 1), t, 43 + 16 * dx, 54 + 18 * dy, 34, 22, 14)
    for k, (dx, dy, t) in enumerate(GOAL4)])

# The diamond door of zoom2: four sockets i1..i4 (frame 1), the opening 2 to 14; open, it holds
# the ways to main2 and main6 and the lamp's close-up zoom10.
door = [place("f", "TapArea21", 100, 80, [1, 1], role="drop", title="diamond door")]
door += [place("i%d" % (k + 1), item(d), 40 + 60 * k, 20, [1, 1], mouseEnabled=False)
         for k, d in enumerate((1, 2, 4, 6))]
door += [place("main2", "Arrow21", 40, 180, [14, 14], role="go", title="room 2"),
         place("main6", "Arrow21", 200, 180, [14, 14], role="go", title="room 6"),
         place("zoom10", "Hotspot21", 100, 40, [14, 14], role="look", title="lamp")]
OBJECTS.append(("zoom2", "hand", "Symbol3copy2_126",
                clip(14, 300, 260, door,
                     # (a part for each of the two puzzles it opens, on a line of its own)
                     texts=[text("code", clue("lock in room five", "2 4 2 5"), 0, 122, 300, 22, 14,
                                 [14, 14]),
                            text("code2", clue("snake scales", "1 2 4 3"), 0, 146, 300, 22, 14,
                                 [14, 14])],
                     stops=[1])))

# The snake of zoom7: frame 1 the snake with its eye sockets i1, i2 (each a 37-frame placing);
# frame 2 the tap order (buttons n1..n4, the bar loadBarMc); 18 the solved snake.
for sym in ("Symbol18copy3_83", "Symbol18copy7_89"):
    S[sym] = clip(37, 80, 60, [place("f", "TapArea21", 0, 0, [1, 1], role="drop",
                                     title="slot")], stops=[1])
S["Button21_2"] = {"frames": 2, "bounds": [0, 0, 50, 50], "stops": [1]}
S["Bar21"] = {"frames": 41, "bounds": [0, 0, 200, 12], "stops": [1]}
snake = [place("i1", "Symbol18copy3_83", 40, 40, [1, 1]),
         place("i2", "Symbol18copy7_89", 180, 40, [1, 1])]
snake += [place("n%d" % k, "Button21_2", 10 + 70 * (k - 1), 100, [2, 17], role="button",
                title="scale") for k in range(1, 5)]
snake.append(place("loadBarMc", "Bar21", 40, 200, [2, 17]))
OBJECTS.append(("zoom7", "snake", "Symbol16copy2_332", clip(18, 300, 260, snake, stops=[1])))

# The snake passage of main1 (its wall): frames 2 to 49 open it; open, it holds the ways to main4
# and main7 and the close-ups zoom1 and zoom11 of insects 1 and 2.
# The two arrows stand apart, so that they read as two ways and not one shape.
wall = [place("main4", "Arrow21", 0, 0, [49, 49], role="go", title="room 4"),
        place("main7", "Arrow21", 100, 0, [49, 49], role="go", title="room 7"),
        place("zoom1", "Hotspot21", 200, 0, [49, 49], role="look", title="insect"),
        place("zoom11", "Hotspot21", 298, 0, [49, 49], role="look", title="insect")]
S["Symbol132_310"] = clip(49, 390, 90, wall, stops=[1])

# Plain pick-ups further on: the lamp of zoom10, the clue of zoom19, the sand timer of zoom28.
OBJECTS.append(("zoom10", "P", "Symbol85_343", clip(1, 120, 100, [pick(7, 20, 20, [1, 1])])))
OBJECTS.append(("zoom19", "P", "Symbol33_347", clip(1, 120, 100, [pick(28, 20, 20, [1, 1])])))
OBJECTS.append(("zoom28", "P", "Symbol19_518", clip(1, 120, 100, [pick(16, 20, 20, [1, 1])])))

# The dark corner of main6: the lamp dropped on `m` lights it (frames 2 to 56); lit, it holds the
# close-ups zoom12, zoom27 to zoom31.
LIT = [("zoom12", "lock in room six"), ("zoom27", "corner board"), ("zoom28", "sand timer"),
       ("zoom29", "insect"), ("zoom30", "insect"), ("zoom31", "door")]
lit = [place("m", "TapArea21", 0, 0, [1, 1], role="drop", title="dark corner")]
lit += [place(n, "Hotspot21", 8 + 98 * i, 0, [56, 56], role="look", title=t)
        for i, (n, t) in enumerate(LIT)]
S["Symbol85copy_540"] = clip(56, 600, 90, lit, stops=[1])

# The door of main2: a tap opens it (frames 2 to 15) on the way to main3, another shuts it.
S["Symbol53_349"] = clip(15, 200, 120, [
    place("mc", "TapArea21", 0, 0, [1, 15], role="button", title="door"),
    place("main3", "Arrow21", 120, 30, [15, 15], role="go", title="room 3")], stops=[1])

# The inner views. iner2: the sand timer, which a tap opens (2 to 54) on the key; iner4: the clue
# paper of zoom19, which a tap unfolds (2 to 66); its code of lock 2 shows from the first fold on,
# so that the view is never an empty box while it unfolds.
OBJECTS.append(("iner2", "mc", "Symbol6copy3_601",
                clip(54, 300, 260, [place("mc", "TapArea21", 100, 60, [1, 1], role="button",
                                          title="sand timer"),
                                    pick(25, 120, 100, [54, 54])], stops=[1])))
OBJECTS.append(("iner4", "mc", "Symbol67_605",
                clip(66, 300, 260, [place("mc", "TapArea21", 100, 60, [1, 1], role="button",
                                          title="clue")],
                     texts=[text("code", clue("lock in room six", "5 4 7 3 6 2"), 0, 120, 300, 40,
                                 16, [2, 66])],
                     stops=[1])))

# Lock 2 of zoom12: six dials of eight faces; the acid bottle behind it.
OBJECTS.append(("zoom12", "lock", "Symbol51copy16_517",
                dial_lock(15, [8] * 6, [8], "lock in room six")))

# The acid drum of main2: the acid bottle poured in (2 to 66) opens it on the close-up zoom13.
S["Symbol131_434"] = clip(66, 200, 120, [
    place("f", "TapArea21", 0, 0, [1, 1], role="drop", title="acid drum"),
    place("zoom13", "Hotspot21", 50, 20, [66, 66], role="look", title="inside the acid drum"),
    place("buttons2", "Symbol51copy6_449", 215, -22, [66, 66], scale=0.6, title="drum buttons")],
    stops=[1])

# Puzzle 2 of zoom13: seven buttons n1..n7 numbered 1 to 7, standing out of order (button k
# in place SLOT[k - 1]), tapped by their numbers, as the clue above them says (the bar
# loadBarMc counts the right taps); opening 2 to 20, the paper on the last frame.
S["Key21"] = {"frames": 2, "bounds": [0, 0, 36, 36], "stops": [1]}
SLOT = [3, 6, 1, 5, 0, 4, 2]
ORDER2 = text("clue", clue("drum buttons", " \u2192 ".join(str(k) for k in range(1, 8))), 0, 50,
              300, 44, 14, [1, 19])
keys = [place("n%d" % (k + 1), "Key21", 10 + 40 * slot, 100, [1, 19], role="button",
              title="button %d" % (k + 1)) for k, slot in enumerate(SLOT)]
keys += [place("loadBarMc", "Bar21", 40, 200, [1, 19]), pick(9, 120, 100, [20, 20])]
OBJECTS.append(("zoom13", "mc", "Symbol51copy12_417",
                clip(20, 300, 260, keys, texts=[ORDER2], stops=[1])))

# The doors of zoom33 and zoom34 (main7): a tap opens each on a ball.
for view, sym, n in (("zoom33", "Symbol10copy11_552", 12), ("zoom34", "Symbol10copy12_553", 14)):
    OBJECTS.append((view, "mc", sym, clip(n, 300, 260, [
        place("mc", "TapArea21", 100, 60, [1, 1], role="button", title="door"),
        pick(10, 120, 100, [n, n])], stops=[1])))

# Lock 4 of zoom25 (main5): four dials of six faces, a ring behind; lock 5 of zoom18 (main3):
# four dials of eight faces, each put on face 5, a ring behind.
OBJECTS.append(("zoom25", "lock", "Symbol51_516",
                dial_lock(14, [6] * 4, [14], "lock in room five")))
OBJECTS.append(("zoom18", "lock", "Symbol51copy13_454",
                dial_lock(13, [8] * 4, [11], "lock in room three")))

# The door of main8: a tap opens it (2 to 17) on the way to main9, another shuts it.
S["Symbol53copy_554"] = clip(17, 200, 120, [
    place("mc", "TapArea21", 0, 0, [1, 17], role="button", title="door"),
    place("main9", "Arrow21", 120, 30, [17, 17], role="go", title="room 9")], stops=[1])

# The pot of main10: the paper put in (2 to 24) shows the code of lock 5.
S["Symbol113_582"] = clip(24, 200, 160, [
    place("f", "TapArea21", 0, 0, [1, 1], role="drop", title="pot")],
    texts=[text("code", clue("lock in room three", "1 4 3 2"), 0, 60, 200, 44, 14, [24, 24])],
    stops=[1])

# Puzzle 6 of zoom16 (main3): six slots round a centre (i1..i6 clockwise from the top, i7 the
# centre), tiles 2..7; opening 2 to 13, a ball on the last frame.
# A tile's face 1 is the empty slot, drawn as a ring so that a layout reads the same on the
# board and in its clue. The face stands small at the tile's top, leaving its caption room
# below it.
HOLE = "\u25cb"
S["Tile21_6"] = {"frames": 7, "bounds": [0, 0, 44, 44], "stops": [1],
                 "texts": [text("face", HOLE if f == 1 else str(f - 1), 0, 1, 44, 12, 11, [f, f])
                           for f in range(1, 8)]}
HEX = [(0, -2), (2, -1), (2, 1), (0, 2), (-2, 1), (-2, -1), (0, 0)]
b6 = [place("i%d" % (k + 1), "Tile21_6", 128 + 30 * dx, 108 + 36 * dy, [1, 12], role="button",
            title="tile") for k, (dx, dy) in enumerate(HEX)]
b6.append(pick(10, 120, 100, [13, 13]))
OBJECTS.append(("zoom16", "mc", "Symbol10copy9_390",
                clip(13, 300, 260, b6, texts=[text("caption", "ring board", 0, 0, 300, 20, 14,
                                                   [1, 13]),
                                              text("how", MOVES_TILE, 0, 236, 300, 20, 12,
                                                   [1, 12])], stops=[1])))
# Beside it, the layout it is solved in: the pieces turned three places round, the centre empty.
GOAL6 = ["4", "5", "6", "1", "2", "3", HOLE]
S["Clue21_6"] = clip(1, 120, 130, texts=[
    text("s%d" % (k + 1), t, 43 + 22 * dx, 55 + 26 * dy, 34, 22, 16)
    for k, ((dx, dy), t) in enumerate(zip(HEX, GOAL6))])

# Puzzle 5 of zoom27 (main6's lit corner): two rows of three slots; opening 2 to 13, a ball.
b5 = [place("i%d" % (k + 1), "Tile21_6", 78 + 50 * (k % 3), 75 + 50 * (k // 3), [1, 12],
            role="button", title="tile") for k in range(6)]
b5.append(pick(10, 120, 100, [13, 13]))
OBJECTS.append(("zoom27", "mc", "Symbol51copy4_521",
                clip(13, 300, 260, b5, texts=[text("caption", "corner board", 0, 0, 300, 20, 14,
                                                   [1, 13]),
                                              text("how", MOVES_TILE, 0, 236, 300, 20, 12,
                                                   [1, 12])], stops=[1])))

# The door of zoom31 (the scroll of puzzle 3) and that of zoom41 (the clue of puzzle 5).
for view, sym, n, k in (("zoom31", "Symbol10copy10_536", 13, 17),
                        ("zoom41", "Symbol10copy_580", 14, 23)):
    OBJECTS.append((view, "mc", sym, clip(n, 300, 260, [
        place("mc", "TapArea21", 100, 60, [1, 1], role="button", title="door"),
        pick(k, 120, 100, [n, n])], stops=[1])))

# The scroll's inner view (iner1) shows the order of puzzle 3; the clue's (iner3) the layout
# of puzzle 5.
OBJECTS.append(("iner1", "clue", "Symbol27copy_599",
                clip(1, 300, 200, texts=[text("order", clue("tap board", "1 6 3 8 12 7 10 5"),
                                              0, 80, 300, 40, 16, [1, 1])])))
OBJECTS.append(("iner3", "clue", "Symbol27copy3_600",
                clip(1, 300, 200, texts=[text("order",
                                              clue("corner board", "4 5 " + HOLE + " / 1 2 3"),
                                              0, 80, 300, 40, 16, [1, 1])])))

# Puzzle 3 of zoom24 (main5): twelve buttons n1..n12 (each plays on from frame 2 when right);
# opening 2 to 12, a ball on the last frame.
S["Key21_12"] = {"frames": 3, "bounds": [0, 0, 36, 36], "stops": [1, 3]}
b3 = [place("n%d" % k, "Key21_12", 10 + 46 * ((k - 1) % 6), 60 + 50 * ((k - 1) // 6), [1, 11],
            role="button", title="key %d" % k) for k in range(1, 13)]
b3.append(pick(10, 120, 180, [12, 12]))
OBJECTS.append(("zoom24", "mc", "Symbol10copy2_487", clip(12, 300, 260, b3, stops=[1])))

# The ball door of zoom40 (main9): five sockets i1..i5 (frame 1), the opening 2 to 33 shows clue 5.
bd = [place("f", "TapArea21", 100, 80, [1, 1], role="drop", title="ball sockets")]
bd += [place("i%d" % (k + 1), item(10), 20 + 55 * k, 20, [1, 1], mouseEnabled=False)
       for k in range(5)]
OBJECTS.append(("zoom40", "door", "Symbol51copy2_557",
                clip(33, 300, 260, bd,
                     texts=[text("code", clue("lock in room four", "5 6 4 2 3"), 0, 120, 300, 40,
                                 16, [33, 33])], stops=[1])))

# Lock 3 of zoom22 (main4): five dials of six faces, a ring behind.
OBJECTS.append(("zoom22", "lock", "Symbol51copy14_460",
                dial_lock(13, [6] * 5, [12], "lock in room four")))

# The key door of zoom35 (main7): the key opens it (2 to 28) on the conical flask, whose taking
# (29 to 59) shows the insect bag.
OBJECTS.append(("zoom35", "door", "Symbol10copy_547", clip(59, 300, 260, [
    place("f", "TapArea21", 100, 80, [1, 1], role="drop", title="key door"),
    pick(20, 120, 100, [28, 28])], labels={"s1": 28, "s2": 29}, stops=[1])))

# The ten insects, one in each of their close-ups: `pt1` is the insect, caught by a tap once the
# flask is taken. `insectMc` is the picture that flies to the bag.
S["insectMc"] = {"frames": 1, "bounds": [0, 0, 40, 30]}
INSECTS = [("zoom1", "Symbol1_322"), ("zoom11", "Symbol2_120"), ("zoom14", "Symbol3_422"),
           ("zoom43", "Symbol5_428"), ("zoom15", "Symbol6_353"), ("zoom17", "Symbol7_452"),
           ("zoom20", "Symbol8_481"), ("zoom21", "Symbol9_482"), ("zoom29", "Symbol10_534"),
           ("zoom30", "Symbol11_535")]
for view, sym in INSECTS:
    OBJECTS.append((view, "I", sym, clip(1, 120, 100, [
        place("pt1", "insectMc", 40, 30, [1, 1], role="object", title="insect")], stops=[1])))
# The door of main8: the insect bottle poured on it (2 to 125) sets the room's `i3` going
# (2 to 63), which then holds the close-up zoom37 of the ring door.
S["Symbol137_576"] = clip(125, 200, 120, [
    place("f", "TapArea21", 0, 0, [1, 1], role="drop", title="sealed door")], stops=[1])
S["Symbol1copy24_573"] = clip(63, 120, 80, [
    place("zoom37", "Hotspot21", 10, 10, [63, 63], role="look", title="ring sockets")], stops=[1])
# The ring door of zoom37: three sockets i1..i3 (frame 1), the opening 2 to 13, the chip on 14.
rd = [place("f", "TapArea21", 100, 80, [1, 1], role="drop", title="ring sockets")]
rd += [place("i%d" % (k + 1), item(r), 40 + 80 * k, 20, [1, 1], mouseEnabled=False)
       for k, r in enumerate((11, 12, 14))]
rd.append(pick(21, 120, 100, [14, 14]))
OBJECTS.append(("zoom37", "door", "Symbol51copy8_567", clip(14, 300, 260, rd, stops=[1])))
# The chip's socket in main4 (`hand`): the chip put in plays it (2 to 76), which ends in main3;
# main3's finale (2 to 108) ends the level's third task.
S["Symbol145_469"] = clip(76, 200, 120, [
    place("f", "TapArea21", 0, 0, [1, 1], role="drop", title="slot")], stops=[1])
S["Symbol93_368"] = clip(108, 300, 160, stops=[1])
# The insect bag `bag1`: frame 1 counts (`insectCountTxt`), frame 2 the full bag with the bottle
# `pt1` waiting to be given.
S["Symbol27copy4_312"] = clip(2, 70, 70, [
    place("pt1", item(26), 5, 5, [2, 2], mouseEnabled=False)],
    texts=[text("insectCountTxt", "0", 0, 44, 70, 24, 16, [1, 2])], stops=[1, 2])
for _view, _name, sym, c in OBJECTS:
    S[sym] = c

P, T, at = logic_rows()


for view, spots in SPOTS.items():
    for i, (n, title) in enumerate(spots):
        # Seven to a row: an eighth would stand under the item strip at the right edge.
        at(view, n, "Hotspot21", 8 + 98 * (i % 7), 8 + 90 * (i // 7), role="look", title=title)
for view, arrows in ARROWS.items():
    for i, n in enumerate(arrows):
        # A room apart from the next, so that each arrow and its room read alone.
        at(view, n, "Arrow21", 200 + 120 * i, 300, role="go", title="room %s" % n[4:])
for label, f in LABELS.items():
    if label.startswith("zoom"):
        at(label, "downbtn", "Arrow21", 8, 346, role="back", title="Back")
for k in range(1, 5):
    at("iner%d" % k, "closeBtn", "Arrow21", 8, 346, role="close", title="Close")
# The sequences are titled with their names (the locks and boards write theirs on themselves).
SEQUENCE_NAMES = {"Symbol16copy2_332": "snake scales", "Symbol51copy12_417": "drum buttons",
                  "Symbol10copy2_487": "tap board"}
for view, name, sym, _c in OBJECTS:
    if sym in SEQUENCE_NAMES:
        at(view, name, sym, 190, 60, title=SEQUENCE_NAMES[sym])
    else:
        at(view, name, sym, 190, 60)
at("main1", "wall", "Symbol132_310", 200, 300)
at("main6", "handMc", "Symbol85copy_540", 8, 8)
at("main2", "door", "Symbol53_349", 420, 236)
at("main2", "hand", "Symbol131_434", 150, 90)
at("main8", "door1", "Symbol53copy_554", 400, 200)
at("zoom16", "goal6", "Clue21_6", 520, 100, mouseEnabled=False)
at("zoom9", "goal4", "Clue21_4", 520, 300, mouseEnabled=False)
# `i1` to `i6`, set going by the door halfway through its opening: `i3` holds the close-up
# zoom37, the others light up round it; entered with the door open, each shows its end.
at("main8", "i3", "Symbol1copy24_573", 8, 8)
S["DoorLight21"] = clip(63, 40, 40, stops=[1])
for k, x in ((1, 140), (2, 190), (4, 470), (5, 520), (6, 570)):
    at("main8", "i%d" % k, "DoorLight21", x, 8, mouseEnabled=False)
at("main8", "door", "Symbol137_576", 150, 150)
at("main10", "pot", "Symbol113_582", 300, 100)
# The box of the sixth ball in main10: a tap opens it (2 to 14) on the ball.
S["Symbol10copy14_581"] = clip(14, 120, 100, [
    place("mc", "TapArea21", 0, 0, [1, 1], role="button", title="box"),
    pick(10, 30, 20, [14, 14])], stops=[1])
at("main10", "box", "Symbol10copy14_581", 60, 180)
# main1's own view of the rock of zoom4: it shows the water and its code once the stone is on it.
# Drawn at a third of its size, its code is written three times as large as the close-up's, on
# lines that wrap inside the copy, so that it reads at a readable size in the room.
S["Symbol119copy_51"] = clip(95, 300, 260, texts=[text("code", clue("lock in room one", "4 3 2"),
                                                       0, 40, 300, 200, 32, [95, 95])], stops=[1])
at("main1", "rock", "Symbol119copy_51", 560, 110, scale=0.3, mouseEnabled=False)
at("main4", "hand", "Symbol145_469", 40, 140)
# The twins of locks 3 and 5 and of puzzles 1 and 2, smaller in the rooms of their close-ups: the
# same locks and puzzles, played there as in the close-up (the locks' at three quarters, so that
# their dials' faces read). Lock 3's twin stands in main4, lock
# 5's in main3, the snake's order in main1 (frame 1 the snake, "s1" the order, 18 solved); puzzle
# 2's in the opened acid drum of main2, beside the close-up zoom13, its keys larger than those of
# zoom13 so that their marks can be read at its size.
S["Symbol51copy3_483"] = dial_lock(13, [6] * 5, [12], "lock in room four", twin=True)
at("main4", "lock3", "Symbol51copy3_483", 300, 100, scale=0.75)
S["Symbol51copy9_364"] = dial_lock(13, [8] * 4, [11], "lock in room three", twin=True)
at("main3", "lock5", "Symbol51copy9_364", 100, 100, scale=0.75)
S["Symbol16copy6_73"] = clip(18, 300, 260, [
    place("n%d" % k, "Button21_2", 10 + 70 * (k - 1), 100, [2, 17], role="button",
          title="scale") for k in range(1, 5)],
    labels={"s1": 2}, stops=[1])
at("main1", "snake2", "Symbol16copy6_73", 300, 110, scale=0.6, title="snake scales")
S["Key21b"] = {"frames": 2, "bounds": [0, 0, 64, 64], "stops": [1]}
# (drawn small in main2: its own caption takes its top, above the buttons, and the clue stands
# under the bar, in letters large enough to read at that size)
keys2 = [place("n%d" % (k + 1), "Key21b", 10 + 72 * (slot % 4), 52 + 72 * (slot // 4), [1, 19],
               role="button", title="button %d" % (k + 1)) for k, slot in enumerate(SLOT)]
keys2 += [place("loadBarMc", "Bar21", 40, 194, [1, 19]), pick(9, 120, 100, [20, 20])]
S["Symbol51copy6_449"] = clip(20, 300, 260, keys2, texts=[dict(ORDER2, y=208, h=52, size=18)],
                              stops=[1])
# A short animation of main10 that rests on its first frame until something plays it on.
S["mjcvvf_499"] = clip(6, 60, 60, stops=[1, 6])
at("main10", "anim", "mjcvvf_499", 620, 220, mouseEnabled=False)
at("main3", "finale", "Symbol93_368", 420, 120)
# The coin skips: the cover of zoom3 (its button and coin, no price) and the sliding board of
# zoom9 (the skip and the solution video, each with its price).
S["SkipBtn21b"] = {"frames": 1, "bounds": [0, 0, 90, 44],
                   "texts": [text("label", "Skip", 0, 0, 90, 44, 14, [1, 1])]}
at("zoom3", "skip1", "SkipBtn21b", 515, 180, role="button", title="Skip")
at("zoom3", "skipcoin1", "Coin21", 609, 190, mouseEnabled=False)
at("zoom9", "skip", "SkipBtn21", 515, 180, role="button", title="Skip")
at("zoom9", "mcVideo_01", "VideoBtn21", 515, 240, role="button", title="Video")
# The language label of zoom9 beside its skip: one frame for each language, labelled with its
# name. Its frames draw nothing of their own: the skip beside it says "Skip" in the player's
# language already.
S["sdfwsecopy4_339"] = clip(len(LANGUAGES), 90, 80,
                            labels={lang: k + 1 for k, lang in enumerate(LANGUAGES)}, stops=[1])
S["sdfwsecopy4_339"]["blank"] = list(range(1, len(LANGUAGES) + 1))
at("zoom9", "langLabel", "sdfwsecopy4_339", 515, 60, mouseEnabled=False)
# The insect bag stands on every game view, so that every catch is counted.
P.append(place("bag1", "Symbol27copy4_312", 620, 330, PLAY, title="insect bag: insects caught"))

# ---------------------------------------------------------------- the hint art


def centre(view, path):
    """The middle of the clip at `path` (names joined by dots) of view `view`, on the stage."""
    names = path.split(".")
    first = [q for q in P if q["name"] == names[0] and q.get("frames") == view]
    assert first, (view, path)
    x, y, sym = first[0]["x"], first[0]["y"], first[0]["symbol"]
    for n in names[1:]:
        q = [c for c in S[sym].get("placements", []) if c["name"] == n]
        assert q, (view, path, n)
        x, y, sym = x + q[0]["x"], y + q[0]["y"], q[0]["symbol"]
    b = S[sym]["bounds"]
    return x + b[0] + b[2] / 2, y + b[1] + b[3] / 2


def marks(table, frames):
    return hint_marks(21, frames, {k: centre(view, path) for k, (view, path) in sorted(table.items())},
                      stops_first=True)


# The room glows, one frame per hint-order index: on the hot spot of that index's close-up; 9
# and 10 on the insects' hot spots in the snake passage, 11 on the diamond door (the way to the
# lamp), 18 on the acid drum's hot spot, 38 on that of the ring door in main8's `i3`.
ROOM_GLOWS = {
    1: ("main1", "zoom6"), 2: ("main1", "zoom8"), 3: ("main1", "zoom3"), 4: ("main1", "zoom9"),
    5: ("main1", "zoom5"), 6: ("main1", "zoom4"), 7: ("main1", "zoom2"), 8: ("main1", "zoom7"),
    9: ("main1", "wall.zoom1"), 10: ("main1", "wall.zoom11"), 11: ("main1", "zoom2"),
    15: ("main2", "zoom19"), 16: ("main2", "zoom14"), 17: ("main2", "zoom43"),
    18: ("main2", "hand.zoom13"),
    20: ("main3", "zoom15"), 21: ("main3", "zoom17"), 22: ("main3", "zoom16"),
    23: ("main3", "zoom18"),
    24: ("main4", "zoom20"), 25: ("main4", "zoom21"), 26: ("main4", "zoom22"),
    27: ("main5", "zoom24"), 28: ("main5", "zoom25"),
    29: ("main6", "handMc.zoom28"), 30: ("main6", "handMc.zoom29"), 31: ("main6", "handMc.zoom30"),
    32: ("main6", "handMc.zoom31"), 33: ("main6", "handMc.zoom12"), 34: ("main6", "handMc.zoom27"),
    35: ("main7", "zoom33"), 36: ("main7", "zoom34"), 37: ("main7", "zoom35"),
    38: ("main8", "i3.zoom37"),
    39: ("main9", "zoom40"), 40: ("main9", "zoom41"),
}
S["BGHintpath21"] = marks(ROOM_GLOWS, 40)
# The hands of the close-ups, one frame each: on the thing to take or to tap. 56 to 58 are the
# rooms' ways on: main7 to main8 (56) and to main5 (57, where main8's way back stands too),
# main9 to main10 (58).
HANDS = {2: ("zoom3", "mc.pt1"), 3: ("zoom6", "P.pt1"),
         10: ("zoom8", "S.pt1"), 11: ("zoom5", "lock.pt1"), 12: ("zoom5", "lock.pt2"),
         13: ("zoom8", "S.pt2"), 14: ("zoom9", "mc.pt1"), 15: ("zoom10", "P.pt1"),
         16: ("zoom19", "P.pt1"), 17: ("zoom12", "lock.pt1"), 18: ("zoom13", "mc.pt1"),
         19: ("zoom16", "mc.pt1"), 20: ("zoom25", "lock.pt1"), 21: ("zoom28", "P.pt1"),
         22: ("zoom31", "mc.mc"), 23: ("zoom31", "mc.pt1"), 24: ("zoom24", "mc.pt1"),
         25: ("zoom34", "mc.mc"), 26: ("zoom34", "mc.pt1"), 27: ("zoom33", "mc.mc"),
         28: ("zoom33", "mc.pt1"), 29: ("zoom35", "door.pt1"),
         40: ("main2", "door.mc"), 41: ("zoom41", "mc.mc"), 42: ("zoom41", "mc.pt1"),
         43: ("zoom27", "mc.pt1"), 44: ("main8", "door1.mc"), 45: ("zoom22", "lock.pt1"),
         46: ("zoom18", "lock.pt1"), 47: ("zoom37", "door.pt1"), 48: ("iner2", "mc.mc"),
         49: ("iner2", "mc.pt1"), 50: ("iner4", "mc.mc"),
         56: ("main7", "main8"), 57: ("main7", "main5"), 58: ("main9", "main10")}
HANDS.update({k: ("zoom8", "S.mc") for k in range(4, 10)})  # the six slabs, one tap each
HANDS.update({30 + i: (view, "I.pt1") for i, (view, _sym) in enumerate(INSECTS)})
assert centre("main7", "main5") == centre("main8", "main7")
S["FreeZoomHint21"] = marks(HANDS, 58)
# The inventory hint: frame 7 the marks at the strip's ends (above, below), 8 choosing, 9 to 29
# the hand's paths from the three view areas of the strip to where the item goes.
HAND_PATHS = {9: ("zoom2", "hand.f"), 10: ("zoom2", "hand.f"), 11: ("zoom2", "hand.f"),
              12: ("zoom2", "hand.f"), 13: ("zoom4", "rock.f"), 14: ("zoom7", "snake.i2.f"),
              15: ("zoom7", "snake.i1.f"), 16: ("main2", "hand.f"), 17: ("main4", "hand.f"),
              18: ("main6", "handMc.m"), 19: ("zoom35", "door.f"), 20: ("main8", "door.f"),
              21: ("zoom37", "door.f"), 22: ("zoom37", "door.f"), 23: ("zoom37", "door.f"),
              24: ("zoom40", "door.f"), 25: ("zoom40", "door.f"), 26: ("zoom40", "door.f"),
              27: ("zoom40", "door.f"), 28: ("zoom40", "door.f"), 29: ("main10", "pot.f")}
S["InvenHint21"] = inventory_hint(21, 29, {f: centre(view, path)
                                           for f, (view, path) in sorted(HAND_PATHS.items())})
# The hint cards of the puzzles, frames 2 to 12.
S["HintCards21"] = hint_cards(21, 12, {k: t[0] for k, t in sorted(words.CARDS.items())}, size=20,
                              box=(20, 60, 360, 140))

# The level's own pause clip: frame 1 hidden, frame 2 the pause screen with its way back.
S["PauseMc21"] = {"frames": 2, "bounds": [0, 0, 1, 1], "stops": [1], "blank": [1],
                  "placements": [place("resume", "Button21", 340, 300, [2, 2], role="button",
                                       title="Continue")],
                  "texts": [text("paused", "Paused", 300, 200, 200, 40, 28, [2, 2])]}
P.append(place("pauseMc", "PauseMc21", 0, 0, PLAY, visible=False))

# The frame of play: strip, buttons, hint art, panels (level 4's layout).
level4_logic_clip(S, base, 21, renamed, LABELS, (P, T), PLAY, 19, [73, 75])
sounds(S, INTERFACE_SOUNDS + ["CloseBtn", "Slide", "ObjectFix", "Slide1", "StoneSlide", "WaterFlow",
          "Mstonehit", "mhandopen", "Mconicalhit", "Mdrum", "KeyOpen", "Msnake_hiss", "Mheartbeat",
          "Mlast"])
write_movie(OUT, 21, S)

# ---------------------------------------------------------------- the texts
# words.tsv holds the titles and room names the description shows, and the hint cards.
shown = {p.get("title") for p in P}
shown |= {q.get("title") for c in S.values() for q in c.get("placements", [])}
write_texts(OUT, [(k, words.KINDS[words.ITEM_KIND[k]]) for k in range(1, 29)],
            [row for n, row in list(words.TITLES.items()) + list(words.ROOMS.items()) if n in shown]
            + list(words.CARDS.values()) + CLUES + words.SCREEN_WORDS)
