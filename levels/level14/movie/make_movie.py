#!/usr/bin/env python3
"""Writes level 14's movie description (levels/movie_kit.py says how): its rooms, close-ups and
objects on level 4's interface."""
import copy
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from movie_kit import (  # noqa: E402
    english_items,
    ESCAPE_TASK, INERT, INTERFACE_SOUNDS, add_message, back_button, caption, clip, close_button, dial,
    grid_spots, hint_cards, hint_marks, hot_spots, inventory_hint, item_names, item_pictures, lamp,
    level4_logic_clip, level4_start, logic_rows, numbered, picture, place, progress_bar, set_tasks,
    slot_counts, sounds, spot_glows, text, write_movie)

OUT, base, S, renamed = level4_start(14, "Symbol124copy_9", "Symbol1copy2_161", "Symbol1copy74_339")
item_pictures(S, 14, 26)

ITEMS = english_items(14)

item = functools.partial(picture, 14)

# The slot clip: the battery count on frame 3.
slot_counts(S["containermc_14"], 14, [3])
S["Fly14"] = item_names(renamed(copy.deepcopy(base["Fly4"])), ITEMS)

TASKS = [
    ["Find the five teddy bears.", "ابحث عن الدببة الخمسة.", "Find de fem bamser.",
     "Trouvez les cinq ours en peluche.", "Finde die fünf Teddybären.", "Βρες τα πέντε αρκουδάκια.",
     "Trova i cinque orsacchiotti.", "5つのテディベアを見つけよう。", "곰 인형 다섯 개를 찾으세요.",
     "Cari lima anak patung beruang.", "Znajdź pięć misiów.", "Encontre os cinco ursinhos.",
     "Найдите пять плюшевых мишек.", "Encuentra los cinco ositos de peluche.", "Hitta de fem nallarna.",
     "Beş oyuncak ayıyı bul.", "Tìm năm chú gấu bông.", "找到五只泰迪熊。", "找到五隻泰迪熊。",
     "Vind de vijf teddyberen.", "Najděte pět plyšových medvídků.", "पाँचों टेडी बियर खोजें।",
     "หาตุ๊กตาหมีทั้งห้าตัว", "Keresd meg az öt plüssmacit.", "Temukan lima boneka beruang."],
    ["Find the glass.", "ابحث عن الكأس.", "Find glasset.", "Trouvez le verre.", "Finde das Glas.",
     "Βρες το ποτήρι.", "Trova il bicchiere.", "グラスを見つけよう。", "유리잔을 찾으세요.",
     "Cari gelas itu.", "Znajdź szklankę.", "Encontre o copo.", "Найдите стакан.", "Encuentra el vaso.",
     "Hitta glaset.", "Bardağı bul.", "Tìm chiếc cốc.", "找到玻璃杯。", "找到玻璃杯。", "Vind het glas.",
     "Najděte sklenici.", "गिलास खोजें।", "หาแก้วใบนั้น", "Keresd meg a poharat.", "Temukan gelasnya."],
    ESCAPE_TASK,
]
set_tasks(S, 14, TASKS)

# Progress bar: frame pcount + 1, 50 steps of 2.
S["ProgressBar14"] = progress_bar()

# ---------------------------------------------------------------- the rooms

# Each lock by name, told apart by where it stands or by its wheels (twelve faces as a clock's,
# six as a die's): its close-up's lock, its twin in the room, the room's hot spot to it and the
# clue that gives its code all say it. A lock whose clue lies in another room is named by its
# room.
LOCK_NAME = {"zoom6": "clock lock", "zoom9": "dice lock", "zoom16": "glass case lock",
             "zoom18": "second room lock", "zoom28": "first room lock"}

# Close-up buttons of each room (name, title) in the room hint order, laid out on a grid; room
# pointers and scene hints glow on them.
ROOMS = {
    "main1": [("zoom19", "teddy bear"), ("zoom20", "teddy bear"), ("zoom11", "cabinet"),
              ("zoom12", "note"), ("zoom26", "basket"), ("zoom2", "cover"), ("zoom28", LOCK_NAME["zoom28"]),
              ("zoom15", "picture"), ("zoom24", "shelf"), ("zoom25", "box"), ("zoom17", "screen")],
    "main2": [("zoom21", "teddy bear"), ("zoom16", "glass case"), ("zoom18", LOCK_NAME["zoom18"]),
              ("zoom4", "battery slot"), ("zoom13", "wall"), ("zoom14", "box")],
    "main3": [("zoom22", "teddy bear"), ("zoom23", "teddy bear"), ("zoom10", "table"),
              ("zoom3", "box"), ("zoom8", "shelf"), ("zoom9", LOCK_NAME["zoom9"]), ("zoom6", LOCK_NAME["zoom6"]),
              ("zoom7", "rope"), ("zoom27", "cushion"), ("zoom29", "keyhole"), ("zoom30", "drawer"),
              ("zoom31", "exit door"), ("zoom1", "window")],
}
SPOTS = grid_spots(ROOMS, 7)

ORDER = ["", "zoom19", "zoom20", "zoom11", "zoom12", "zoom26", "zoom2", "zoom28", "zoom15",
         "zoom24", "zoom25", "zoom17", "zoom21", "zoom16", "zoom18", "zoom4", "zoom13", "zoom14",
         "zoom22", "zoom23", "zoom10", "zoom3", "zoom8", "zoom9", "zoom6", "zoom7", "zoom27",
         "zoom29", "zoom30", "zoom31"]
S["BGHintpath14"] = hint_marks(14, 29, spot_glows(SPOTS, ORDER))
# The hand in a view: frame n points at the middle of what its hint asks the player to tap.
COVER, LOCK_ITEM, PICKUP, OWN_ITEM, BOX_KEY = (300, 150), (450, 210), (400, 210), (340, 210), (250, 110)
HANDS = {5: COVER, 6: OWN_ITEM, 7: COVER, 8: (300, 210), 9: (400, 210), 10: LOCK_ITEM,
         11: LOCK_ITEM, 12: PICKUP, 13: PICKUP, 14: PICKUP, 15: (340, 190), 16: OWN_ITEM,
         17: OWN_ITEM, 18: OWN_ITEM, 19: OWN_ITEM, 20: LOCK_ITEM, 21: LOCK_ITEM, 22: PICKUP,
         24: PICKUP, 25: PICKUP, 26: PICKUP, 27: PICKUP, 28: BOX_KEY, 29: PICKUP, 30: OWN_ITEM,
         31: LOCK_ITEM, 32: OWN_ITEM, 33: OWN_ITEM}
S["FreeZoomHint14"] = hint_marks(14, 55, {f: HANDS.get(f, (400, 200)) for f in range(1, 56)},
                                stops_first=True)
# The inventory hint: frames 7 and 8 mark the strip; 11 to 25, 28 and 29 carry the hand's three
# start places beside the strip and its end in the view (the engine moves it onto the target).
inven = inventory_hint(14, 30, dict.fromkeys(list(range(11, 26)) + [28, 29], (340, 190)), listed=10)
S["InvenHint14"] = {k: inven[k] for k in ("frames", "bounds", "stops", "placements")}  # its order
# Hint cards: each lock's code in its wheels' faces, the tiles of zoom15 slot by slot, the shelf's
# pieces slot by slot (the last slot empty), and the mobile's rule: its buttons take no order.
MOBILE_RULE = "Light each of the four buttons once."
CARDS = {1: "6 7 5 12", 2: "3 4 1 2", 3: "2 1 4 3 5", 4: "2 5 3 6\n7 1 2 4", 5: "4 8 6 3",
         6: "3 2 4 1 ○", 7: "1 4 2 3", 8: MOBILE_RULE}
S["HintCards14"] = hint_cards(14, 9, CARDS)

# ---------------------------------------------------------------- the logic clip

# Frames: the close-up "zoom" N on 28 + N; iner5 carries the entry script of frame 62 (iner1 is
# never opened in play); the level-end animation runs on 67 to 76.
LABELS = {"start": 1, "inst": 11, "game": 21, "main1": 22, "main2": 23, "main3": 24}
LABELS.update(numbered("zoom", 33, 28))
LABELS.update({"iner5": 62, "iner1": 63, "iner2": 64, "iner3": 65, "iner4": 66,
               "finalAnimation": 67, "cong": 77})
PLAY = [21, 66]

P, T, at = logic_rows()
hot_spots(at, 14, ROOMS, SPOTS)
# The room buttons: main1A in main2, main1B in main3, main2 in main1 and main3, main3 in main1
# and main2.
at("main2", "main1A", "Arrow14", 8, 300, role="go", title="first room")
at("main3", "main1B", "Arrow14", 8, 300, role="go", title="first room")
at("main1", "main2", "Arrow14", 400, 300, role="go", title="second room")
at("main3", "main2", "Arrow14", 470, 360, role="go", title="second room")
at("main1", "main3", "Arrow14", 300, 300, role="go", title="third room")
at("main2", "main3", "Arrow14", 300, 300, role="go", title="third room")
# Each room writes its own name, as its arrows elsewhere call it, so a player knows where the
# arrows lead; the start view, a close-up of the third room's window, says it is that.
ROOM_NAME = {"main1": "first room", "main2": "second room", "main3": "third room",
             "zoom1": "third room: window"}
for view, name in ROOM_NAME.items():
    T.append(text("roomName", name, 560, 372, 140, 24, 14, view))

# The close-ups (their objects come with the object rows) and their back buttons.
for k in range(1, 34):
    back_button(at, 14, "zoom%d" % k)
# The inner views opened from the strip.
for k in range(1, 6):
    close_button(at, 14, "iner%d" % k, "back")
# ---------------------------------------------------------------- the objects

for faces in (6, 7, 8, 12):
    S["Wheel14_%d" % faces] = dial(faces)


# A lock's twin in a room is drawn small: its wheels are wider and stand apart, so that each
# still shows its caption.
for faces in (6, 8, 12):
    S["Wheel14W_%d" % faces] = dial(faces, 60)


# Where a close-up's title line stands when the clip's own caption takes its top.
FOOT = 232


def lockclip(wheels, faces, end, it, title, shut_title, twin=False, body_tests=False):
    # The wheels stand apart, so that no wheel covers its neighbour's caption; four to a row,
    # so that the eight of zoom16 stay in the lock's box, left of the reward.
    pitch, symbol = (66, "Wheel14W_%d" % faces) if twin else (48, "Wheel14_%d" % faces)
    pl = [place("n%d" % k, symbol, 8 + pitch * ((k - 1) % 4), 50 + 64 * ((k - 1) // 4), [1, end],
                role="button", title="wheel")
          for k in range(1, wheels + 1)]
    # The hasp is a button only on a clip that tests the code when it is tapped; a clip that
    # tests every turn draws it as a plain part of the lock.
    hasp = {"role": "button", "title": "try the code"} if body_tests else {"mouseEnabled": False}
    pl.append(place("lock1", "LockBody14", 20, 188, [1, end], **hasp))
    pl.append(place("mc", item(it), 230, 120, [end, end], role="object", title=title))
    # The lock's state line stands at its foot: its top is where the lock's own caption goes
    # when the wheels fill its middle.
    return clip(end, 300, 260, pl, [caption(shut_title, [1, 1], y=FOOT), caption("opening", [2, end - 1], y=FOOT),
                                    caption("open", [end, end], y=FOOT)], {"end": end}, [1])


# The locks and their twins: (symbol, view, wheels, faces, reward frame, item, name, the close-up
# of the lock).
LOCKS = [("Symbol15copy2_320", "zoom6", 4, 12, 15, 5, "Knife", "zoom6"),
         ("Symbol15copy5_269", "main3", 4, 12, 15, 5, "Knife", "zoom6"),
         ("Symbol15copy3_272", "zoom9", 4, 6, 20, 6, "Bottle", "zoom9"),
         ("Symbol15copy_321", "main3", 4, 6, 20, 6, "Bottle", "zoom9"),
         ("Symbol21copy2_246", "zoom16", 8, 7, 20, 12, "Glass", "zoom16"),
         ("asaaDcopy2_328", "zoom18", 4, 8, 19, 13, "Key", "zoom18"),
         ("asaaDcopy_249", "main2", 4, 8, 19, 13, "Key", "zoom18"),
         ("Symbol25copy3_336", "zoom28", 4, 6, 20, 26, "Key", "zoom28"),
         ("Symbol25copy_64", "main1", 4, 6, 20, 26, "Key", "zoom28")]
# The clips that test the code when their hasp is tapped (the others test it at every turn).
BODY_TESTS = {"Symbol15copy5_269", "Symbol15copy3_272", "asaaDcopy_249", "Symbol25copy_64"}
for sym, view, wheels, faces, end, it, title, of in LOCKS:
    S[sym] = lockclip(wheels, faces, end, it, title, LOCK_NAME[of], twin=view.startswith("main"),
                      body_tests=sym in BODY_TESTS)

# The pick-ups: (symbol, view, item, name).
PICKUPS = [("Symbol9copy5_82", "zoom19", 18, "Teddy Bear"), ("Symbol1copy4_83", "zoom20", 19, "Teddy Bear"),
           ("Symbol7copy6_252", "zoom21", 20, "Teddy Bear"), ("Symbol2copy2_291", "zoom22", 21, "Teddy Bear"),
           ("Symbol10copy4_297", "zoom23", 22, "Teddy Bear"), ("Symbol18copy5_322", "zoom10", 8, "Funnel"),
           ("Symbol14copy5_324", "zoom11", 9, "Liquid"), ("Symbol27copy3_79", "zoom12", 10, "Paper"),
           ("Symbol4_81", "zoom26", 23, "Carrot")]
for sym, _v, it, title in PICKUPS:
    S[sym] = clip(1, 60, 60, [place("mc", item(it), 0, 0, role="object", title=title)], None, None, [1])
for sym in ("Battery14_1", "Battery14_2"):
    S[sym] = clip(1, 60, 60, [place("mc", item(3), 0, 0, role="object", title="Battery")], None, None, [1])
# The sliding cover and the battery box: shut on frame 1, open on their last frame.
S["Symbol14copy3_59"] = clip(20, 300, 260, [place("lid", "TapArea14", 60, 40, [1, 1], role="button", title="cover"),
                                            place("mc", item(1), 120, 120, [20, 20], role="object", title="Gun")],
                             [caption("cover", [1, 19]), caption("open", [20, 20])], {"end": 20}, [1])
S["Symbol2copy11_262"] = clip(22, 300, 260, [place("lid", "TapArea14", 60, 40, [1, 1], role="button", title="box"),
                                             place("bat1", "Battery14_1", 80, 120, [22, 22]),
                                             place("bat2", "Battery14_2", 180, 120, [22, 22])],
                              [caption("box", [1, 21]), caption("open", [22, 22])], {"end": 22}, [1])


# The objects in their views; a lock's twin stands small in its room.
TWIN_AT = {"Symbol15copy5_269": 95, "Symbol15copy_321": 280, "asaaDcopy_249": 95, "Symbol25copy_64": 95}
for sym, view, *_, of in LOCKS:
    if view.startswith("main"):
        # (told apart from the room's hot spot to the same lock by what it shows)
        at(view, "twin_" + sym, sym, TWIN_AT[sym], 205, scale=0.6, title="%s (dials)" % LOCK_NAME[of])
    else:
        at(view, "lock", sym, 190, 60, title=LOCK_NAME[of])
for sym, view, *_ in PICKUPS:
    at(view, "pick", sym, 370, 180)
# The use targets `A` of the views: (view, symbol, frames, title, children (name, symbol, frames)).
TARGETS = [
    ("zoom4", "Symbol12copy3_230", 20, "battery slot",
     [("A1", None, 0), ("b1", "Symbol32copy6_233", 15), ("b2", "Symbol32copy5_231", 15)]),
    ("zoom13", "Symbol16_236", 80, "wall", []),
    ("zoom31", "Symbol27copy7_338", 14, "exit door", []),
    ("zoom7", "Symbol13copy2_267", 40, "rope", []),
    ("zoom17", "Symbol6copy21_327", 25, "screen", []),
    ("zoom27", "Symbol24_292", 26, "cushion", []),
    ("zoom14", "Symbol5copy_229", 57, "box", []),
    ("zoom29", "Symbol23copy2_276", 30, "keyhole",
     [("b1", "Symbol44copy_279", 30), ("b2", "Symbol43copy_281", 30), ("b3", "Symbol42copy9_289", 30)]),
    ("zoom30", "Symbol25_260", 50, "drawer", []),
    ("iner2", "Symbol45copy_359", 46, "Bottle", []),
    ("iner3", "Symbol1copy4_361", 20, "Gun", []),
]
# The item each use animation ends on.
OFFERS = {"Symbol16_236": (16, ITEMS[16]), "Symbol1copy4_361": (2, ITEMS[2]), "Symbol23copy2_276": (25, "Magnet"),
          "Symbol24_292": (24, "Mobile"), "Symbol25_260": (17, ITEMS[17]), "Symbol45copy_359": (7, "Acidbottle")}
for view, sym, frames, title, kids in TARGETS:
    pl = []
    for i, (name, ksym, kframes) in enumerate(kids):
        if ksym is None:
            pl.append(place(name, "TapArea14", 20, 20, role="drop", title=title))
        else:
            S[ksym] = clip(kframes, 50, 50, None, [caption("?", [1, 1], 50), caption("✓", [kframes, kframes], 50)], None, [1])
            pl.append(place(name, ksym, 10 + 56 * i, 150))
    labels = {"end": 16} if sym == "Symbol45copy_359" else None
    if sym in OFFERS:
        it, name = OFFERS[sym]
        pl.append(place("mc", item(it), 120, 120, [frames, frames], role="object", title=name))
    # (the title line at the foot: the item an animation ends on fills the middle, and the
    # clip's caption moves to its top)
    S[sym] = clip(frames, 300, 260, pl, [caption(title, [1, frames], y=FOOT)], labels, [1])

# The rope cut (zoom7), and the shelf it lets down in zoom8, and the glass on the screen
# (zoom17) show the codes of the locks they open the way to: zoom9's and zoom18's, each after the
# lock's name.
def clue(view, code):
    return "%s: %s" % (LOCK_NAME[view], code)


for sym, code in (("Symbol13copy2_267", clue("zoom9", "3 4 1 2")),
                  ("Symbol6copy21_327", clue("zoom18", "4 8 6 3"))):
    last = S[sym]["frames"]
    S[sym]["texts"].append(text("clue", code, 0, 188, 300, 40, 20, [last, last]))
at("zoom2", "A", "Symbol14copy3_59", 190, 60)
at("zoom3", "A", "Symbol2copy11_262", 190, 60)
# The clue views: zoom3 writes zoom6's code, the opened Book (iner4) zoom16's, the Mobile
# (iner5) zoom28's, and the shut key box of zoom25 the order of the shelf's pieces that opens
# it, slot by slot as the pieces are numbered, the empty slot as its ring.
T.append(text("clue", clue("zoom6", "6 7 5 12"), 190, 330, 300, 36, 20, "zoom3"))
T.append(text("clue", clue("zoom16", "2 5 3 6 7 1 2 4"), 150, 140, 380, 40, 20, "iner4"))
# (the Mobile's clue shows once its four buttons have all been pressed, in place of the line that
# says what the buttons want: the level shows one or the other)
T.append(text("clue", clue("zoom28", "1 4 2 3"), 200, 140, 320, 40, 20, "iner5"))
T.append(text("rule", MOBILE_RULE, 160, 140, 400, 40, 18, "iner5"))
T.append(text("clue", "shelf: 3 2 4 1 ○", 190, 200, 300, 40, 24, "zoom25"))
for view, sym, _frames, title, _kids in TARGETS:
    at(view, "A", sym, 190, 60, role="drop", title=title)
# The bear-order puzzle of zoom24: frame 1 the shelf where the bears are put, frame 2 the puzzle
# (slots n1..n5: frame 1 empty, drawn as a ring, 2 to 5 the pieces 1 to 4; lamps l1..l5), frame 3 solved with the key box
# box1 open. The bears' places b1..b5 stand on every frame.
# (the face stands small at the slot's top, leaving the slot's caption room below it)
S["Slot14"] = clip(5, 50, 50, None, [text("caption", c, 0, 1, 50, 14, 11, [f, f])
                                     for f, c in enumerate(["○", "1", "2", "3", "4"], 1)],
                   None, [1])
S["Lamp14"] = lamp()
bears = [place("b%d" % k, sym, 10 + 56 * (k - 1), 200, [1, 3], **INERT)
         for k, sym in enumerate(["Symbol36copy_23", "Symbol37copy2_25", "Symbol38copy_27",
                                  "Symbol39copy_28", "Symbol40_29"], 1)]
for _k, sym in enumerate(["Symbol36copy_23", "Symbol37copy2_25", "Symbol38copy_27", "Symbol39copy_28", "Symbol40_29"]):
    S[sym] = clip(15, 50, 50, None, [caption("?", [1, 1], 50), caption("✓", [15, 15], 50)], None, [1])
slots = [place("n%d" % k, "Slot14", 10 + 56 * (k - 1), 60, [2, 2], role="button", title="shelf place")
         for k in range(1, 6)]
lamps = [place("l%d" % k, "Lamp14", 20 + 56 * (k - 1), 28, [2, 3], **INERT) for k in range(1, 6)]
# The puzzle says its rule: a tapped bear moves into the empty place (the ring), nothing is selected.
S["Symbol23_19"] = clip(3, 300, 260, bears + slots + lamps + [place("box1", "asaaDcopy5_54", 120, 100, [3, 3])],
                        [caption("shelf", [1, 3]),
                         text("rule", "A tapped bear moves into the empty place ○.", 0, 114, 300, 24, 14, [2, 2])],
                        None, [1, 2, 3])
at("zoom24", "A", "Symbol23_19", 190, 60, role="drop", title="shelf")
# The clip that shows the solved shelf in zoom24: frame 2 once solved.
S["Symbol1copy42_22"] = lamp(40, lit="✓")
at("zoom24", "shelfDone", "Symbol1copy42_22", 600, 60, **INERT)
# The two key boxes: shut on frame 1, opening 2 to 19, open with the key on 20. The one on the
# shelf also leads to the box's close-up zoom25.
for sym, more in (("asaaDcopy5_54", [place("zoom25", "TapArea14", 200, 0, [20, 20], scale=0.5, role="look", title="box")]),
                  ("asaaDcopy2_20", [])):
    S[sym] = clip(20, 120, 100, [place("mc", item(14), 30, 20, [20, 20], role="object", title="Key")] + more,
                  [caption("box", [1, 19], 120), caption("open", [20, 20], 120)], None, [1])
at("zoom25", "A", "asaaDcopy2_20", 190, 60)
# What the cut rope let down in zoom8: at rest on frame 1, held up out of reach by the rope of
# zoom7 (the room's hint points here before the cut), falling 2 to 29, down on 30.
S["Symbol11_264"] = clip(30, 300, 260, None, [caption("shelf (held up by the rope)", [1, 1]),
                                              caption("shelf", [2, 29]),
                                              caption("shelf (let down)", [30, 30]),
                                              text("clue", clue("zoom9", "3 4 1 2"), 0, 150, 300, 40, 20, [30, 30])], None, [1])
at("zoom8", "A", "Symbol11_264", 190, 60, **INERT)
# The paper of iner1: rolled on frame 1 (a tap unrolls it), unrolled on "end" (18).
S["Symbol27copy_351"] = clip(18, 300, 260, [place("roll", "TapArea14", 100, 80, [1, 1], role="button", title="note")],
                             [caption("note", [1, 18])], {"end": 18}, [1])
at("iner1", "A", "Symbol27copy_351", 190, 60)
# The second clip that shows the glass on the screen of zoom17.
S["Symbol6copy9_58"] = lamp(40, 25, "✓")
at("zoom17", "glassDone", "Symbol6copy9_58", 600, 60, **INERT)
# The exit door of main3: shut on frame 1, opening 2 to 19.
S["Symbol27_298"] = clip(19, 100, 150, None, [caption("exit door", [1, 18], 100), caption("open", [19, 19], 100)],
                         None, [1])
at("main3", "door", "Symbol27_298", 475, 205, **INERT)
# The four buttons of the mobile's own view: off, lit; each titled by the number it shows. A
# button pressed before and gone out again carries a tick (`done`, shown by the level).
for k, sym in enumerate(["Symbol73copy2_368", "Symbol72copy3_366", "Symbol74_370", "Symbol75_372"], 1):
    S[sym] = clip(2, 60, 60, [place("oc", "TapArea14", 0, 0, [1, 1], scale=0.6, role="button", title="button %d" % k)],
                  [caption("%d" % k, [1, 1], 60), caption("%d" % k, [2, 2], 60),
                   text("state", "lit", 0, 36, 60, 20, 12, [2, 2]),
                   text("done", "✓", 2, 24, 16, 14, 12, [1, 1])], None, [1])
    at("iner5", "l%d" % k, sym, 200 + 80 * (k - 1), 200)
# The start view: the third room's window, nothing to take or turn.
S["Window14"] = clip(1, 300, 260, None, [caption("window", [1, 1])], None, [1])
at("zoom1", "A", "Window14", 190, 60, **INERT)
# Message 6: the clock lock's clue is seen, its batteries are not in yet.
add_message(S, 14, 6, [
    "This lock opens once the battery slot is filled.", "يُفتح هذا القفل بعد ملء مكان البطارية.",
    "Denne lås åbner, når batterirummet er fyldt.",
    "Cette serrure s'ouvre une fois l'emplacement de pile rempli.",
    "Dieses Schloss öffnet sich, sobald das Batteriefach gefüllt ist.",
    "Αυτή η κλειδαριά ανοίγει μόλις γεμίσει η θέση μπαταρίας.",
    "Questa serratura si apre quando il vano batteria è pieno.",
    "この錠は電池の差し込み口が埋まると開きます。", "배터리 칸이 채워지면 이 자물쇠가 열립니다.",
    "Kunci ini terbuka setelah slot bateri diisi.",
    "Ten zamek otworzy się, gdy gniazdo baterii zostanie zapełnione.",
    "Esta fechadura abre quando o encaixe da bateria estiver cheio.",
    "Этот замок откроется, когда отсек для батарейки будет заполнен.",
    "Esta cerradura se abre cuando el hueco de la pila esté lleno.",
    "Det här låset öppnas när batterifacket är fyllt.", "Bu kilit pil yuvası dolunca açılır.",
    "Ổ khóa này mở khi ngăn pin đã được lắp đầy.", "电池槽装满后，这把锁才会打开。",
    "電池槽裝滿後，這把鎖才會打開。", "Dit slot gaat open zodra het batterijvak gevuld is.",
    "Tento zámek se otevře, až bude přihrádka na baterii plná.",
    "बैटरी का खाना भरने पर यह ताला खुलता है।", "กุญแจนี้จะเปิดเมื่อใส่ช่องใส่แบตเตอรี่ครบแล้ว",
    "Ez a zár akkor nyílik, ha az elemtartó megtelt.", "Kunci ini terbuka setelah slot baterai terisi."])
# The tile swap puzzle of zoom15: five tiles on frame 1, opening 2 to 14, the book on "end" (15).
# Each tile carries its own number, which moves with it; the numbers above are the slots'.
for k in range(1, 6):
    S["Tile14_%d" % k] = clip(1, 50, 50, [place("hit", "TapArea14", 0, 0, scale=0.5, **INERT)],
                              [text("num", str(k), 0, 28, 50, 22, 16, [1, 1])])
tiles = [place("n%d" % k, "Tile14_%d" % k, 20 + 56 * (k - 1), 100, [1, 1], role="button", title="picture")
         for k in range(1, 6)]
tiles.append(place("mc", item(11), 120, 120, [15, 15], role="object", title="Book"))
S["Symbol30copy4_84"] = clip(15, 300, 260, tiles, [caption("picture", [1, 14]), caption("open", [15, 15])] +
                             [text("num", str(k), 20 + 56 * (k - 1), 70, 50, 24, 14, [1, 1]) for k in range(1, 6)],
                             {"end": 15}, [1])
at("zoom15", "A", "Symbol30copy4_84", 190, 60)
# The four lamps of zoom14's box: off, then lit for good once the orange key is in, each lamp
# then showing the tile that its slot of the picture (zoom15) holds, under the word "picture":
# the picture's order. (The level writes each lamp's number on frame 2.)
S["Symbol1copy27_241"] = clip(2, 30, 30, None, [text("pos", "·", 0, 4, 30, 22, 16, [1, 1]),
                                                 text("order", "·", 0, 4, 30, 22, 16, [2, 2])],
                              None, [1])
T.append(text("orderWord", "picture", 506, 56, 150, 22, 14, "zoom14"))
for k in range(1, 5):
    at("zoom14", "l%d" % k, "Symbol1copy27_241", 520 + 36 * (k - 1), 80, **INERT)
# The level's own pause clip: frame 1 hidden, frame 2 the pause screen.
S["PauseMc14"] = {"frames": 2, "bounds": [0, 0, 1, 1], "stops": [1], "blank": [1],
                  "texts": [text("paused", "Paused", 300, 200, 200, 40, 28, [2, 2])]}
P.append(place("pauseMc", "PauseMc14", 0, 0, PLAY, visible=False))

# The frame of play: strip, buttons, hint art, panels (level 4's layout).
level4_logic_clip(S, base, 14, renamed, LABELS, (P, T), PLAY, 20, [67, 76])
sounds(S, INTERFACE_SOUNDS + ["Slide", "ObjectFix", "train", "scissor", "wood", "monkey", "carrot",
          "wrongcode", "battey", "spray", "boat", "truck", "magnet", "toy", "roll"])
write_movie(OUT, 14, S)
