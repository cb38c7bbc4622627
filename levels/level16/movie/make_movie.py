#!/usr/bin/env python3
"""Writes level 16's movie description, items.tsv and words.tsv (levels/movie_kit.py says how):
its rooms, close-ups, inner views and objects on level 4's interface, its texts from words.py."""
import copy
import functools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(os.path.dirname(HERE)))
import words  # noqa: E402
from movie_kit import (  # noqa: E402
    INTERFACE_SOUNDS, add_message, back_button, clip, close_button, grid, hint_cards, hint_marks,
    inventory_hint, item_names, item_pictures, level4_logic_clip, level4_start, logic_rows,
    numbered, picture, place, progress_bar, set_tasks, slot_counts, sounds, text, write_movie,
    write_texts)

OUT, base, S, renamed = level4_start(16, "Symbol124copy2_8", "Symbol1copy17_146",
                                     "Symbol1copy74_409")

ITEMS = words.ITEMS
EMPTY = 51
item_pictures(S, 16, len(ITEMS) - 1)

# The slot clip: 51 frames (51 the empty slot) and the count of the grouped kinds.
slot_counts(S["containermc_16"], 16, (4, 27, 34), EMPTY, [EMPTY], glow=False)
S["Fly16"] = item_names(renamed(copy.deepcopy(base["Fly4"])), ITEMS, EMPTY)

# The message clip: frame 4 a clue still unseen, 5 an item or puzzle pending, 6 "nonemc".
add_message(S, 16, 6, words.TITLES["Nothing to find there."])
add_message(S, 16, 7, words.BOX_FELL)
set_tasks(S, 16, words.TASKS)

# Progress bar: frame pcount + 1. The walkthrough's way ends on 108; the most a game can reach
# is 116 (the Pearl's end, with the single feathers of zoom53 taken before their bunch).
BAR_TOP = 116
S["ProgressBar16"] = progress_bar(BAR_TOP)

# ---------------------------------------------------------------- the views
# Frames: main1 21, zoom58 22, zoom59 23, zoom60 24, zoomN 24 + N (N 1..57), the inner views
# iner1..iner5 82-86, the view below iner3 on 90, the level end from 91, "cong" on 94.
LABELS = {"start": 1, "inst": 11, "game": 20, "main1": 21, "zoom58": 22, "zoom59": 23,
          "zoom60": 24}
LABELS.update(numbered("zoom", 57, 24))
LABELS.update(numbered("iner", 5, 81))
LABELS.update({"iner6": 90, "finalAnimation": 91, "cong": 94})
PLAY = [20, 90]

# Each lock and sequence by name, told apart by what it is or where it stands: its close-up's clip,
# the hot spots to it and the clue that gives its code all say it. The double lock's two clips
# (zoom23 and zoom44) are one lock; its clue says which part each code is for.
LOCK_NAME = {"zoom11": "symbol lock", "zoom28": "symbol lock", "zoom23": "double lock",
             "zoom44": "double lock", "zoom19": "button frame (door frame)",
             "zoom22": "button frame (window)",
             "zoom55": "panel lights", "zoom33": "statue lights"}
# The locks shown in two views, each one lock: the view of its other clip, as that close-up's
# spot reads in its room (main1 numbers its two floors: zoom28 is "floor 1").
OTHER_VIEW = {"zoom11": ("floor", 1), "zoom28": ("symbol lock", 0), "zoom23": ("double lock", 0),
              "zoom44": ("double lock", 0), "zoom19": ("window", 0), "zoom22": ("door frame", 0)}
# Each lock's caption in those views (the scene rows' state words): its name and the other view.
for view in OTHER_VIEW:
    words.same_lock(LOCK_NAME[view], *OTHER_VIEW[view])
# The double lock's captions by the part whose pieces stand.
for view, parts in (("zoom44", ("first part", "second part")), ("zoom23", ("second part",))):
    for part in parts:
        words.same_lock("double lock (%s)" % part, *OTHER_VIEW[view])

# Each room's close-up buttons in hint order (name, title), then its other buttons.
ROOMS = {
    "main1": [("zoom58", "corner"), ("zoom59", "shelf"), ("zoom5", "wall"), ("zoom4", "window"),
              ("zoom2", "basket"), ("zoom3", "pillar"), ("zoom60", "statue"), ("zoom1", "door")],
    "zoom7": [("zoom9", "pot"), ("zoom12", "shelf"), ("zoom13", "chest"), ("zoom8", "corner"),
              ("zoom10", "picture"), ("zoom11", LOCK_NAME["zoom11"]), ("zoom14", "niche"),
              ("zoom16", "statue")],
    "zoom18": [("zoom25", "basket"), ("zoom26", "nest"), ("zoom27", "floor"),
               ("zoom19", "door frame"), ("zoom20", "wall"), ("zoom21", "altar"),
               ("zoom23", LOCK_NAME["zoom23"])],
    "zoom29": [("zoom32", "shelf"), ("zoom37", "floor"), ("zoom40", "pot"), ("zoom35", "drawer"),
               ("zoom42", "corner"), ("zoom41", "cabinet"), ("zoom36", "box"),
               ("zoom34", "table"), ("zoom31", "panel"), ("zoom38", "lever"),
               ("zoom30", "picture"), ("zoom33", "statue"), ("zoom43", "altar"),
               ("zoom39", "floor")],
    "zoom45": [("zoom46", "altar")],
    "zoom48": [("zoom49", "nest"), ("zoom50", "basket"), ("zoom54", "table"), ("zoom51", "pot"),
               ("zoom52", "chest"), ("zoom55", "panel"), ("zoom56", "door")],
}
# Buttons that open a room or a view from another view: (view, name, title).
ENTRANCES = [("main1", "zoom7", "passage"), ("main1", "zoom28", "floor"),
             ("main1", "zoom44", LOCK_NAME["zoom44"]),
             ("zoom58", "zoom47", "window"), ("zoom59", "zoom6", "drawer"),
             ("zoom59", "zoom17", "box"), ("zoom18", "zoom22", "window"),
             ("zoom29", "bzoom30", "picture"),
             ("zoom45", "zoom48", "passage"), ("zoom48", "zoom53", "opening"), ("zoom45", "zoom43", "altar"), ("zoom52", "zoom53", "opening"),
             ("zoom56", "zoom57", "exit door"),
             ("iner3", "iner6", "opening")]

SPOTS = {(room, n): grid(i, 7, 80) for room, spots in ROOMS.items() for i, (n, _t) in enumerate(spots)}

ORDER = [""] + [n for room in ROOMS for n, _t in ROOMS[room]
                if not (room == "zoom29" and n == "zoom39")]
assert len(ORDER) == 45, len(ORDER)
room_of = {n: room for room in ROOMS for n, _t in ROOMS[room]}
glows = {k: (SPOTS[(room_of[n], n)][0] + 45, SPOTS[(room_of[n], n)][1] + 40)
         for k, n in enumerate(ORDER) if n}
# The glows the rooms' own rows show in place: 45 the loop of zoom7 (its "zoom61"), 46 the Rat's
# place in main1 (its RAnim), 50 the way to the fallen feathers (zoom48's "zoom53"); 47 to 49
# unused.
EXTRA_GLOWS = {45: (620 + 45, 250 + 40), 46: (350, 330), 47: (0, 0), 48: (0, 0), 49: (0, 0),
               50: (620 + 45, 250 + 40)}
glows.update(EXTRA_GLOWS)
S["BGHintpath16"] = hint_marks(16, 50, glows)
# The close-ups' hands, one frame each (1 to 58): on the object to take (where the first pick-up
# stands) or on the cover to tap (where the covers stand); elsewhere on what the hint means: the
# second pick-up of zoom59, the Symbol behind zoom8's drawer, the objects the use targets and
# locks hold (their `oc`), the lever and the opened door of zoom1, the lever of zoom38, the Boxes
# that crumble in zoom40 to zoom42, the fallen feathers of zoom53 one by one (P..P6), the Pearl
# of zoom51's pot, zoom52's chest, the last Feather of zoom55's lights, the way to zoom57, the
# coil and the Wreath of iner1, the paper of iner5, zoom43's passage to zoom45, the bundle of
# iner3.
COVER_HANDS = {7, 11, 17, 32, 34, 42}
HAND_AT = {45 + n: (240 + 90 * n, 110) for n in range(6)}
HAND_AT.update({k: (350, 200) for k in (4, 8, 18, 19, 21, 23, 24, 25, 27, 30)})
HAND_AT.update({k: (350, 260) for k in (14, 22, 52)})
HAND_AT.update({k: (430, 230) for k in (37, 38, 39)})
HAND_AT.update({3: (330, 110), 5: (430, 250), 6: (240, 202), 12: (640, 180), 31: (420, 210),
                36: (430, 150), 43: (640, 180), 44: (340, 190), 53: (640, 270), 54: (420, 200),
                55: (420, 200), 56: (340, 190), 57: (400, 80), 58: (320, 200)})
# 59: the passage of zoom1's open door to the fourth room.
HAND_AT[59] = (440, 312)
S["FreeZoomHint16"] = hint_marks(16, 59, {k: HAND_AT.get(k, (630, 170) if k in COVER_HANDS else (230, 100))
                                          for k in range(1, 60)})
# The inventory hint: frame 7 the arrow past the strip's end, 8 choosing, 9 to 28 the hand's
# path from the item's slot (the three marks beside the strip's view areas) to its place of use;
# where a use rule of the view takes the item, the hand ends on that rule's target instead.
S["InvenHint16"] = inventory_hint(16, 28, dict.fromkeys(range(9, 29), (340, 200)))
# The cards of the five coded locks show their codes, in the numbers the pieces, buttons and
# lights carry; card 7 is in words.
CODE_CARDS = {1: "2 1 3 3 3 4", 2: "1 2 1 2 1 1 1", 3: "1 6 3 \u00b7 4 6 2", 4: "1 2 3 4 5 6 7",
              6: "1 2 3"}
S["HintCards16"] = hint_cards(16, 7, {**CODE_CARDS, **{k: t[0] for k, t in words.CARDS.items()}},
                              size=20, box=(20, 60, 360, 140))

# ---------------------------------------------------------------- the objects

item = functools.partial(picture, 16)


# The plain pick-ups: symbol, view, item frame (the object `oc`).
PICKUPS = [("Symbol17_50", "zoom1", 2), ("Symbol7copy4_42", "zoom4", 4),
           ("Symbol10_40", "zoom5", 4), ("Symbol14copy3_202", "zoom9", 4),
           ("Symbol49copy_236", "zoom12", 10), ("Tween12_221", "zoom13", 11),
           ("Tween7copy2_57", "zoom58", 12), ("Tween9_21", "zoom59", 13),
           ("Symbol73copy2_195", "zoom59", 14), ("Symbol121_280", "zoom25", 22),
           ("Symbol39copy12_285", "zoom27", 24), ("Symbol54_291", "zoom32", 25),
           ("Symbol158_349", "zoom35", 27), ("Symbol163_358", "zoom41", 27),
           ("Symbol166_399", "zoom49", 34), ("Symbol75_377", "zoom50", 34),
           ("Tween215copy_385", "zoom53", 34), ("Tween215copy2_388", "zoom53", 34),
           ("Tween215copy3_384", "zoom53", 34), ("Tween213copy2_389", "zoom53", 34),
           ("Tween215copy5_391", "zoom53", 34), ("Symbol171_386", "zoom53", 34),
           ("Symbol174_404", "zoom54", 44), ("Symbol181_351", "zoom37", 49)]
per_view = {}
for sym, view, k in PICKUPS:
    i = per_view.get(view, 0)
    per_view[view] = i + 1
    S[sym] = clip(1, 80, 80, [place("oc", item(k), 10, 10, [1, 1], role="object",
                                    title=ITEMS[k])])

# The one-tap reveals: symbol, view, frames, the tap target's title, the item behind (0: none).
REVEALS = [("Symbol4copy8_37", "zoom2", 2, "basket", 3), ("Symbol11_198", "zoom8", 30, "drawer", 4),
           ("Symbol59copy3_293", "zoom34", 26, "box", 27), ("Symbol65_323", "zoom36", 28, "box", 27),
           ("Symbol74_379", "zoom51", 26, "pot", 34), ("Symbol93copy_222", "zoom13", 30, "chest", 47)]
for sym, _view, n, title, k in REVEALS:
    parts = [place("mc", "TapArea16", 100, 80, [1, 1], role="button", title=title)]
    if k:
        parts.append(place("oc", item(k), 120, 100, [n, n], role="object", title=ITEMS[k]))
    S[sym] = clip(n, 300, 260, parts, None, None, [1, n])

# Use targets, most of which then offer what they hold: symbol, view, instance name, frames, the
# item behind (0: none), labels, sockets i1.. (the items they show), where it stands and its size.
ANIMS = [("Symbol5copy7_32", "zoom3", "RAnim", 36, 4, {}, [], (190, 60), (300, 260)),
         ("Symbol8copy4_23", "zoom60", "pinkAnim", 27, 1, {}, [10, 11, 12, 13], (190, 60),
          (300, 260)),
         ("Symbol1copy20_16", "main1", "RAnim", 58, 48, {}, [], (290, 280), (120, 100)),
         ("Symbol52copy_214", "zoom14", "SAnim", 61, 15, {}, [], (190, 60), (300, 260)),
         ("Symbol42copy10_237", "zoom15", "SAnim", 178, 16, {"a": 60}, [], (190, 60),
          (300, 260)),
         ("Symbol35copy_268", "zoom26", "FAnim", 145, 23, {}, [], (190, 60), (300, 260)),
         ("Symbol38copy_282", "zoom27", "BAnim", 160, 0, {"a": 54, "a1": 55}, [], (190, 160),
          (300, 180)),
         ("Symbol81_421", "iner1", "pinkAnim", 28, 45, {"a": 21, "a1": 22}, [4] * 6, (190, 60),
          (440, 260)),
         ("Symbol19_44", "zoom1", "MAnim", 138, 0, {"a": 51, "a1": 52, "b": 71, "b1": 72}, [],
          (190, 160), (300, 180)),
         ("Symbol152_435", "iner2", "clue", 11, 0, {}, [], (190, 60), (300, 260)),
         ("Symbol29copy3_257", "zoom20", "MAnim", 58, 19, {}, [], (190, 60), (300, 260)),
         ("Symbol23_250", "zoom21", "AAnim", 74, 20, {}, [], (190, 60), (300, 260)),
         ("Symbol26_462", "iner4", "DAnim", 36, 0, {}, [], (190, 60), (300, 260)),
         ("Symbol34copy_279", "zoom24", "eye", 23, 21, {}, [], (190, 60), (300, 260)),
         ("Symbol50_240", "zoom16", "EAnim", 70, 17, {}, [], (190, 60), (300, 260)),
         ("Symbol55_288", "zoom31", "CAnim", 46, 0, {}, [], (190, 60), (300, 260)),
         ("Symbol66copy3_352", "zoom38", "SAnim", 38, 0, {"a": 3, "a1": 4}, [], (190, 60),
          (300, 260)),
         ("Symbol153_354", "zoom39", "fall", 36, 27, {}, [], (190, 60), (300, 260)),
         ("Symbol61copy2_337", "zoom33", "HAnim", 123, 26,
          {"a": 42, "a1": 43, "b": 52, "c1": 53}, [], (190, 60), (440, 280)),
         ("Symbol69_362", "zoom43", "CAnim", 70, 0, {}, [], (190, 60), (300, 260)),
         ("Symbol90copy2_365", "zoom46", "DAnim", 76, 0, {}, [], (190, 60), (300, 260)),
         ("Symbol78copy3_401", "zoom52", "chest", 77, 0, {}, [], (190, 60), (300, 260)),
         ("Symbol79copy4_402", "zoom53", "fall", 60, 34, {}, [], (560, 200), (120, 100)),
         ("Symbol80_466", "iner5", "paper", 82, 0, {}, [], (190, 60), (300, 260)),
         ("Symbol81copy7_436", "iner3", "bundle", 2, 46, {}, [], (60, 60), (500, 260)),
         ("Symbol85copy_407", "zoom57", "SAnim", 122, 0, {}, [], (190, 60), (300, 260))]
# The clips that play on from their first frame (the others wait there).
PLAYS_ON = {"Symbol38copy_282", "Symbol81_421", "Symbol152_435", "Symbol34copy_279",
            "Symbol153_354", "Symbol79copy4_402"}
# The clips that take no item (no drop place).
NO_DROP = {"Symbol152_435", "Symbol34copy_279", "Symbol153_354", "Symbol78copy3_401",
           "Symbol79copy4_402", "Symbol80_466", "Symbol81copy7_436"}
# Further children: the lever of zoom1's machine, tapped once it waits on "b".
# zoom38's lever to open, zoom33's sockets (i1 always filled) and its seven lights, zoom43's
# passage to zoom45 once the Crystal ball is set.
# The machine is the door of zoom1: the lever's run opens it, and its last frame holds the
# passages to the third and the fourth rooms.
EXTRA_PARTS = {"Symbol19_44": [place("mc", "TapArea16", 190, 40, [71, 71], role="button",
                                     title="lever"),
                               place("zoom18", "Arrow16", 10, 20, [138, 138], role="go",
                                     title="passage"),
                               place("zoom29", "Arrow16", 210, 130, [138, 138], role="go",
                                     title="passage")],
               "Symbol66copy3_352": [place("mc", "TapArea16", 190, 40, [1, 1], role="button",
                                           title="lever")],
               "Symbol61copy2_337": [place("i%d" % i, sock, 10 + 62 * (i - 1), 10, [1, 123])
                                     for i, sock in ((1, "Symbol104copy4_311"),
                                                     (2, "Symbol105copy4_312"),
                                                     (3, "Symbol106copy6_316"),
                                                     (5, "Symbol110copy4_315"),
                                                     (6, "Symbol108copy4_314"))]
               + [place("S%d" % i, "Light16_%d" % i, 10 + 62 * (i - 1), 200, [52, 52], role="button",
                        title="light") for i in range(1, 8)],
               # (two rows, wide enough for "symbol N" in every language)
               "Symbol55_288": [place("S%d" % i, "Symbol2copy7_17",
                                      30 + 66 * (i - 1) if i <= 4 else 63 + 66 * (i - 5),
                                      150 if i <= 4 else 205, [1, 46]) for i in range(1, 8)],
               "Symbol69_362": [place("zoom45", "Arrow16", 200, 10, [70, 70], role="go",
                                      title="passage")],
               "Symbol78copy3_401": [place("mc", "TapArea16", 100, 80, [1, 1], role="button",
                                           title="chest")],
               "Symbol80_466": [place("mc", "TapArea16", 100, 80, [1, 1], role="button",
                                      title="clue paper")],
               "Symbol81copy7_436": [place("i%d" % i, item(34), 10 + 48 * (i - 1), 60, [1, 1])
                                     for i in range(1, 11)]}
# A socket of zoom33: empty, then a Box in it; a light: out, then lit.
for sock in ("Symbol104copy4_311", "Symbol105copy4_312", "Symbol106copy6_316",
             "Symbol110copy4_315", "Symbol108copy4_314"):
    S[sock] = clip(2, 60, 60, [place("box", item(27), 0, 0, [2, 2])], None, None, [1, 2])
# The lights of zoom33 and zoom55 carry their numbers (light k is Light16_k).
for k in range(1, 8):
    S["Light16_%d" % k] = clip(2, 50, 50, [place("lit", "HintVis16", 25, 25, [2, 2])],
                               [text("no", str(k), 0, 14, 50, 22, 16, [1, 2])], None, [1, 2])
# A piece of zoom31's panel: a tap turns it once (frames 2 to 10) and it stands again.
S["Piece31_16"] = {"frames": 1, "bounds": [0, 0, 48, 44]}
S["Symbol2copy7_17"] = clip(11, 48, 44, [place("mc", "Piece31_16", 0, 0, [1, 1], role="button",
                                               title="symbol"),
                                         place("turn", "HintVis16", 24, 22, [2, 10])],
                            None, None, [1, 11])
# zoom7's moving picture: frames 1 to 210 run round, its face `zoom61` the way to zoom15; the
# still frame 211 holds its own way to zoom15 and the picture of the Pearl that lies there.
S["Symbol42copy9_209"] = clip(211, 100, 100,
                              [place("zoom61", "TapArea16", 0, 0, [1, 210], role="look",
                                     title="picture"),
                               place("zoom15", "Hotspot16", 5, 10, [211, 211], role="look",
                                     title="opening"),
                               place("oc", item(16), -70, 20, [211, 211])],
                              None, None, [211])
# zoom43: the Box fallen from zoom39, lying there on frame 2.
S["Symbol43box_16"] = clip(2, 60, 60, [place("oc", item(27), 0, 0, [2, 2], role="object",
                                             title=ITEMS[27])], None, None, [1, 2])
# Only the Box is drawn, once it has fallen: the clip itself shows nothing.
S["Symbol43box_16"]["blank"] = [1, 2]
# The pictures in the rooms of things lying in their close-ups (symbol, view, item frame).
PICTURES = [("Symbol216_58", "main1", 14), ("Symbol217_218", "zoom7", 10),
            ("Symbol219_275", "zoom18", 22), ("Symbol39copy9_273", "zoom18", 24),
            ("Symbol220_321", "zoom29", 27), ("Symbol221_326", "zoom29", 49),
            ("Symbol185copy2_298", "zoom29", 26), ("Tween174copy2_297", "zoom33", 26),
            ("Symbol226_397", "zoom48", 34), ("Symbol227_398", "zoom48", 44)]
# zoom33's picture hangs beside the machine that gives the ball itself: it says it is a picture.
PICTURE_TITLES = {"Tween174copy2_297": "picture (Crystal ball)"}
for sym, _view, k in PICTURES:
    S[sym] = clip(1, 60, 60, [place("oc", item(k), 0, 0, [1, 1],
                                    title=PICTURE_TITLES.get(sym, ITEMS[k]))])
# The copies seen from the rooms (symbol, view, frames, labels): zoom27's snake, zoom33's
# machine, zoom43's altar, zoom33's wall (open on its last frame).
COPIES = [("Symbol38copy5_270", "zoom18", 160, {"a": 54, "a1": 55}),
          ("Symbol61copy3_303", "zoom29", 52, {"a": 42, "a1": 43, "b": 52}),
          ("Symbol69copy_331", "zoom29", 70, None),
          ("Symbol63copy2_295", "zoom29", 76, None)]
for sym, _view, n, labels in COPIES:
    S[sym] = clip(n, 60, 60, [place("state", "HintVis16", 30, 30, [n, n])], None, labels, [1, n])
# The second clips of zoom38's lever (zoom29) and of zoom52's chest (zoom48): a tap on their
# `mc` opens them as it opens the first (symbol, view, frames, labels, stops, title).
TAP_COPIES = [("Symbol66_299", "zoom29", 38, {"a": 3, "a1": 4}, [1, 3, 38], "lever"),
              ("Symbol78_382", "zoom48", 77, None, [1, 77], "chest")]
for sym, _view, n, labels, stops, title in TAP_COPIES:
    S[sym] = clip(n, 60, 60, [place("mc", "TapArea16", 0, 0, [1, 1], role="button", title=title),
                              place("state", "HintVis16", 30, 30, [n, n])], None, labels, stops)
# zoom7's copy of zoom16's statue: once the Eye is used there, it holds the same Circle.
CIRCLE_COPY = ("Symbol50copy2_225", "zoom7")
S[CIRCLE_COPY[0]] = clip(109, 60, 60, [place("oc", item(17), 0, 0, [109, 109], role="object",
                                             title=ITEMS[17])], None, None, [1, 109])
# iner6's ten marks that light up once (frames 2 to 11).
MARKS = ["Symbol148_448", "Symbol151_439", "Symbol144_456", "Symbol143_460", "Symbol146_452",
         "Symbol150_442", "Symbol145_454", "__458", "Symbol149_445", "Symbol147_450"]
for sym in MARKS:
    S[sym] = clip(11, 60, 60, [place("lit", item(4), 0, 0, [2, 11])], None, None, [11])
# The Boxes of zoom40, zoom41 and zoom42 that crumble as they are first seen.
CRUMBLES = [("Symbol222_328", "zoom40"), ("Symbol223_329", "zoom41"), ("Symbol224_330", "zoom42")]
for sym, _view in CRUMBLES:
    S[sym] = clip(2, 60, 60, [place("box", item(27), 0, 0, [1, 1])], None, None, [1, 2])
# What each place for an item is, in a player's words: mostly what its close-up's spot says.
DROP_TITLES = {"Symbol5copy7_32": "pillar", "Symbol8copy4_23": "statue", "Symbol1copy20_16": "floor",
               "Symbol52copy_214": "niche", "Symbol42copy10_237": "opening", "Symbol35copy_268": "nest",
               "Symbol38copy_282": "floor", "Symbol81_421": "sockets", "Symbol19_44": "door",
               "Symbol29copy3_257": "wall", "Symbol23_250": "altar", "Symbol26_462": "Dollar",
               "Symbol50_240": "statue", "Symbol55_288": "panel", "Symbol66copy3_352": "opening",
               "Symbol61copy2_337": "statue", "Symbol69_362": "altar", "Symbol90copy2_365": "altar",
               "Symbol85copy_407": "exit door"}
# Where a place for an item stands inside its clip when not in the middle: zoom33's machine
# takes the Boxes on the whole of it and says so in its middle, so the Head Piece's place stands
# to the left, where it hides none of those words.
DROP_AT = {"Symbol61copy2_337": (20, 90)}
for sym, _view, name, n, k, labels, sockets, _at, (w, h) in ANIMS:
    fx, fy = (w - 100) // 2, (h - 100) // 2
    # The place for the item goes with the frame that offers what it gave: the offer lies on it.
    last = n - 1 if k and n > 1 else n
    dx, dy = DROP_AT.get(sym, (fx, fy))
    parts = [] if sym in NO_DROP else [place("f", "TapArea16", dx, dy, [1, last], role="drop",
                                             title=DROP_TITLES[sym])]
    for i, s in enumerate(sockets, 1):
        parts.append(place("i%d" % i, item(s), 10 + 70 * (i - 1), 10, [1, n]))
    if k:
        parts.append(place("oc", item(k), fx + 20, fy + 20, [n, n], role="object",
                           title=ITEMS[k]))
    parts += EXTRA_PARTS.get(sym, [])
    S[sym] = clip(n, w, h, parts, None, labels or None, [n] if sym in PLAYS_ON else [1, n])
# zoom27's floor says what it plays, input off, as the snake comes out (2-53) and as the trap
# catches it (55-159), and how it stands while it waits (54) and once caught (160).
S["Symbol38copy_282"]["texts"] = [
    text("caption", t, 0, 4, 300, 24, 14, [a, b]) for t, a, b in
    (("a snake comes out", 2, 53), ("snake", 54, 54), ("the trap catches the snake", 55, 159),
     ("snake caught", 160, 160))]
# The clue clips draw what they tell: the two-button frame's order on the first Clue Paper
# (iner2) and the double lock's two codes on the Dollar once the Pearl is used (iner4) on their
# last frame; the three lights' order on the second Clue Paper (iner5) from the tap that unfolds
# it on (its writing is there as it opens: the paper never stands blank).
# Each names the lock it opens, written on the paper: its lines wrap inside the clip.
for sym, code, first in (("Symbol152_435", words.CLUES["button frame"], 0),
                         ("Symbol26_462", words.CLUES["double lock"], 0),
                         ("Symbol80_466", words.CLUES["panel lights"], 2)):
    n = S[sym]["frames"]
    S[sym]["texts"] = [text("clue", code[0], 10, 150, 280, 100, 18, [first or n, n])]

# zoom11's six-piece lock: pieces N1..N6 whose frames show symbols 1 to 6, the Symbol behind it
# on its open (last) frame.
S["Piece16"] = clip(6, 44, 60, None,
                    [text("pos", str(f), 0, 16, 44, 30, 22, [f, f]) for f in range(1, 7)], None,
                    [1])
# zoom23's double lock: its second part's pieces M1..M3 and padlock lock1 (frame 2 open).
LOCKS = [("Symbol13_204", "zoom11", "N", 6, 23, 4), ("Symbol34copy3_278", "zoom23", "M", 3, 31, 0)]
for sym, _view, piece, pieces, n, k in LOCKS:
    # The double lock's pieces are its second part, as its clue calls them.
    parts = [place("%s%d" % (piece, i), "Piece16", 20 + 46 * (i - 1), 60, [1, n], role="button",
                   title="symbol" if k else "second part") for i in range(1, pieces + 1)]
    if k:
        parts.append(place("oc", item(k), 120, 160, [n, n], role="object", title=ITEMS[k]))
    else:
        parts.append(place("lock1", "LockBody16", 20, 160, [1, n], role="button",
                           title="code lock"))
    S[sym] = clip(n, 300, 260, parts, None, None, [1, n])

# The double lock's second clip, in zoom44 (its pieces titled by the parts its clue names): the
# part in front N1..N3 on frame 1 (its opening
# frames 2-15), the second part M1..M3 beside where it stood from "a" (16), the last opening from
# "a1" (17) to the Eye behind it on frame 46, only shown there (the Eye is taken in zoom24).
S["Symbol34copy2_263"] = clip(
    46, 300, 260,
    [place("N%d" % i, "Piece16", 20 + 46 * (i - 1), 60, [1, 15], role="button", title="first part")
     for i in range(1, 4)]
    + [place("M%d" % i, "Piece16", 150 + 46 * (i - 1), 60, [16, 46], role="button",
             title="second part") for i in range(1, 4)]
    + [place("oc", item(21), 120, 160, [46, 46])],
    None, {"a": 16, "a1": 17}, [1, 16, 46])

# zoom19's two-button frame: buttons S1 and S2, the indicator lockMc (a step of two frames per
# right tap), the Symbol on its open frame "end".
S["Lamp16"] = clip(15, 140, 20, None,
                   [text("pos", "%d / 7" % (f // 2), 0, 0, 140, 20, 12, [f, f])
                    for f in range(1, 16)], None, [1])
# Its two buttons carry their numbers.
for k in (1, 2):
    S["FrameButton16_%d" % k] = clip(1, 100, 100, None, [text("no", str(k), 0, 34, 100, 32, 24, [1, 1])])
S["Symbol21copy2_277"] = clip(
    58, 300, 260,
    [place("S1", "FrameButton16_1", 20, 60, [1, 1], role="button", title="button"),
     place("S2", "FrameButton16_2", 180, 60, [1, 1], role="button", title="button"),
     place("lockMc", "Lamp16", 80, 20, [1, 58]),
     place("oc", item(18), 120, 160, [58, 58], role="object", title=ITEMS[18])],
    None, {"end": 58}, [1, 58])
# zoom55's three lights S1..S3, the last Feather on its open frame "end".
S["Symbol77copy_392"] = clip(
    58, 300, 260,
    [place("S%d" % i, "Light16_%d" % i, 20 + 80 * (i - 1), 60, [1, 1], role="button", title="light")
     for i in range(1, 4)] + [place("oc", item(34), 120, 160, [58, 58], role="object",
                                    title=ITEMS[34])],
    None, {"end": 58}, [1, 58])
# The second clips of zoom19's frame (in zoom22) and of zoom11's lock (in zoom28, with its
# padlock lock1).
S["Symbol21copy4_242"] = copy.deepcopy(S["Symbol21copy2_277"])
lockB = copy.deepcopy(S["Symbol13_204"])
lockB["placements"].append(place("lock1", "LockBody16", 20, 215, [1, 23], role="button",
                                 title="code lock"))
S["Symbol13copy_233"] = lockB
SEQUENCES = [("Symbol21copy2_277", "zoom19"), ("Symbol77copy_392", "zoom55"),
             ("Symbol21copy4_242", "zoom22"), ("Symbol13copy_233", "zoom28")]

# ---------------------------------------------------------------- the logic clip
P, T, at = logic_rows()


# In zoom29 most close-ups open through a button "bzoomN" inside their spot "zoomN" (the spot
# shows what is there and goes with it; the button waits for the Circle).
B_SPOTS = {"zoom%d" % k for k in (32, 33, 34, 35, 36, 37, 38, 41, 42, 43)}
for room, spots in ROOMS.items():
    for n, title in spots:
        x, y = SPOTS[(room, n)]
        if room == "zoom29" and n in B_SPOTS:
            S["Spot16_" + n] = clip(1, 90, 80, [place("b" + n, "Hotspot16", 0, 0, [1, 1],
                                                      role="look", title=title)])
            at(room, n, "Spot16_" + n, x, y)
        else:
            at(room, n, "Hotspot16", x, y, role="look", title=title)
used = {}
for view, name, title in ENTRANCES:
    i = used.get(view, 0)
    used[view] = i + 1
    role = "go" if name in ("zoom7", "zoom18", "zoom29", "zoom45", "zoom48") else "look"
    at(view, name, "Hotspot16" if role == "look" else "Arrow16", 620 - 98 * i, 250, role=role,
       title=title)

# zoom33's machine writes the order its seven lights are lit in under it (the level's messages
# take the view's top).
T.append(text("clue", words.CLUES["statue lights"][0], 190, 344, 440, 26, 18, "zoom33"))
# zoom10's picture draws the six-piece lock's code, in the numbers its pieces show.
T.append(text("clue", words.CLUES["symbol lock"][0], 190, 120, 300, 50, 28, "zoom10"))

# Every view but main1 has its down button; the inner views their close button.
for label, f in LABELS.items():
    if 22 <= f <= 81:
        back_button(at, 16, label)
for k in range(1, 6):
    close_button(at, 16, "iner%d" % k)
back_button(at, 16, "iner6")
for sym, view in CRUMBLES:
    at(view, "crumble", sym, 400, 200)
at("zoom7", "loop", "Symbol42copy9_209", 600, 250)
shown = {}
for sym, view, _k in PICTURES:
    i = shown.get(view, 0)
    shown[view] = i + 1
    # (zoom33's stands beside its machine, whose box would hide all but a strip of it)
    at(view, "pic%d" % (i + 1), sym, 640 if view == "zoom33" else 20 + 70 * i,
       60 if view == "zoom33" else 175)
for sym, view in [(c[0], c[1]) for c in COPIES + TAP_COPIES] + [CIRCLE_COPY]:
    i = shown.get(view, 0)
    shown[view] = i + 1
    at(view, "copy%d" % (i + 1), sym, 20 + 70 * i, 175)
for i, sym in enumerate(MARKS):
    at("iner6", "mark%d" % (i + 1), sym, 120 + 90 * (i % 5), 80 + 90 * (i // 5), title="light")
for i, (sym, view, _k) in enumerate(PICKUPS):
    n = sum(1 for s, v, _ in PICKUPS[:i] if v == view)
    at(view, "P%d" % (n + 1) if n else "P", sym, 190 + 90 * n, 60)

for sym, view, _n, _t, _k in REVEALS:
    at(view, "R", sym, 480, 40)
for sym, view, name, _n, _k, _l, _s, (x, y), _wh in ANIMS:
    at(view, name, sym, x, y, **({"title": LOCK_NAME[view]} if sym == "Symbol61copy2_337" else {}))
# zoom43's fallen Box lies over the altar, where zoom39's lay in its fall (the same hand of the
# hints shows both).
at("zoom43", "oc", "Symbol43box_16", 310, 160)
for sym, view, *_rest in LOCKS + SEQUENCES:
    at(view, "lock", sym, 190, 60, title=LOCK_NAME[view])
at("zoom44", "lock", "Symbol34copy2_263", 190, 60, title=LOCK_NAME["zoom44"])
sounds(S, ["tie", "skull", "stone", "snake", "trap", "fight", "hammer", "move", "lever", "moon",
          "bone", "fire", "chain", "light", "leaves", "dooropen_16", "Rezado"])

# The frame of play: strip, buttons, hint art, panels (level 4's layout).
level4_logic_clip(S, base, 16, renamed, LABELS, (P, T), PLAY, 19, [91, 93])
sounds(S, INTERFACE_SOUNDS + ["CloseBtn", "Slide", "ObjectFix", "stone", "htsol"])
write_movie(OUT, 16, S)

# ---------------------------------------------------------------- the texts
# The message clip's texts are written in every language on its own frames already.
write_texts(OUT, [(k, words.NAMES[ITEMS[k]]) for k in range(1, len(ITEMS))],
            [words.TITLES.get(n) or words.NAMES[n]
             for n in [t for t in words.TITLES if t != "Nothing to find there."] + list(words.NAMES)]
            + list(words.CARDS.values()) + list(words.CLUES.values()))
