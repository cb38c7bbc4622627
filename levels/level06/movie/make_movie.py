#!/usr/bin/env python3
"""Writes level 6's movie description (levels/movie_kit.py says how): its rooms, close-ups and
objects on level 7's interface."""
import copy
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from movie_kit import (  # noqa: E402
    english_items,
    INERT, INTERFACE_SOUNDS, LEVEL7_INTERFACE, add_message, back_button, caption, clip, close_button,
    description, grid_spots, hint_marks, hot_spots, item_names, item_pictures, level7_play_frame,
    logic_clip, logic_rows, numbered, output_folder, picture, place, progress_bar, renames,
    slot_counts, sounds, spot_glows, take_over, text, write_movie)

OUT = output_folder(6)
base = description(7)
S = {}
# Level 6 keeps its own symbol names for the saved-game popup, the walkthrough button and the
# level-end animation, and names its logic clip in the copies of level 7's placements.
RENAME = renames(base, 7, 6, LEVEL7_INTERFACE, Symbol124copy3_9="Symbol124copy3_8",
                 Symbol1copy17_81="Symbol1copy30_170", Symbol1copy74_374="Symbol1copy74_455",
                 GameMc_7="GameMc_6")
renamed = take_over(S, base, LEVEL7_INTERFACE, RENAME)
item_pictures(S, 6, 31)

ITEMS = english_items(6)

item = functools.partial(picture, 6)


# A clue's words across the foot of its close-up. The five views that each show a digit of
# the hatch lock write it in its place and a dot in each other place ("hatch lock: .  3  .  .  ."),
# spaced wide. Each clue names the lock it opens.
def clue(t, frames):
    return text("clue", t, 10, 200, 280, 40, 18, frames)

# The slot clip: 31 items and the empty frame 32; the stones' and candles' count.
slot_counts(S["containermc_6"], 6, (4, 17), 32, [29, 32], glow=False)
item_names(S["Fly6"], ITEMS, 32)

TASKS = [
    # Task 1 is done once the hot water has thawed the door (the key opens it after), so it
    # names the thaw.
    ["Thaw the door of the first room.", "أذِب الجليد عن باب الغرفة الأولى.", "Tø døren i det første rum op.",
     "Dégelez la porte de la première pièce.", "Taue die Tür des ersten Raums auf.",
     "Ξεπάγωσε την πόρτα του πρώτου δωματίου.", "Sgela la porta della prima stanza.",
     "最初の部屋のドアの氷をとかそう。", "첫 번째 방의 문을 녹이세요.", "Cairkan ais pada pintu bilik pertama.",
     "Odmroź drzwi pierwszego pokoju.", "Descongele a porta da primeira sala.",
     "Отогрейте дверь первой комнаты.", "Descongela la puerta de la primera sala.",
     "Tina upp dörren i det första rummet.", "İlk odanın kapısındaki buzu erit.",
     "Làm tan băng cửa phòng thứ nhất.", "让第一个房间的门解冻。", "讓第一個房間的門解凍。",
     "Ontdooi de deur van de eerste kamer.", "Rozmrazte dveře první místnosti.",
     "पहले कमरे के दरवाज़े की बर्फ़ पिघलाएँ।", "ละลายน้ำแข็งที่ประตูห้องแรก",
     "Olvaszd ki az első szoba ajtaját.", "Cairkan es di pintu ruangan pertama."],
    ["Make the coin.", "اصنع العملة.", "Lav mønten.", "Fabriquez la pièce.", "Stelle die Münze her.",
     "Φτιάξε το νόμισμα.", "Crea la moneta.", "コインを作ろう。", "동전을 만드세요.", "Buat syiling itu.",
     "Wykonaj monetę.", "Faça a moeda.", "Сделайте монету.", "Fabrica la moneda.", "Gör myntet.",
     "Parayı yap.", "Làm đồng xu.", "制作硬币。", "製作硬幣。", "Maak de munt.", "Vyrobte minci.",
     "सिक्का बनाएँ।", "ทำเหรียญ", "Készítsd el az érmét.", "Buat koinnya."],
    ["Start the coin machine.", "شغّل آلة العملات.", "Start møntmaskinen.", "Démarrez la machine à pièces.",
     "Starte den Münzautomaten.", "Βάλε μπροστά τη μηχανή νομισμάτων.", "Avvia la macchina a monete.",
     "コインマシンを動かそう。", "동전 기계를 작동시키세요.", "Hidupkan mesin syiling.",
     "Uruchom automat na monety.", "Ligue a máquina de moedas.", "Запустите монетный автомат.",
     "Pon en marcha la máquina de monedas.", "Starta myntmaskinen.", "Para makinesini çalıştır.",
     "Khởi động máy xu.", "启动投币机。", "啟動投幣機。", "Start de muntautomaat.", "Spusťte mincovní automat.",
     "सिक्का मशीन चालू करें।", "เปิดเครื่องหยอดเหรียญ", "Indítsd el az érmeautomatát.",
     "Nyalakan mesin koin."],
]
for k, t in enumerate(TASKS, 1):
    proto = S["Task6_%d" % k]["texts"][0]
    S["Task6_%d" % k]["texts"] = [dict(proto, text=t[f - 1], frames=[f, f]) for f in range(1, 26)]
# The bar shows pcount + 1 out of 100.
S["ProgressBar6"] = progress_bar()
# Hint cards: the locks' and sequences' codes, each after the name of what it opens.
CARDS = {1: "wardrobe lock: 4 10 3 6", 2: "hatch lock: 1 3 7 9 8", 3: "chest lock: 5 7 2",
         4: "coin machine: 2 5 8 11 9 7", 5: "button panel: 1 7 3 5"}
cards = S["HintCards6"]
cards["texts"] = [text("card", c, 10, 60, 380, 120, 18, [k, k]) for k, c in CARDS.items()]

# ---------------------------------------------------------------- the rooms

ROOMS = {
    "main1": [("zoom12", "Crowbar"), ("zoom9", "Stick"), ("zoom5", "Axe"), ("zoom6", "Stone"),
              ("zoom3", "Bucket"), ("zoom7", "Stone"), ("zoom8", "Stone"), ("zoom4", "water"),
              ("zoom10", "fire"), ("zoom60", "wood"), ("zoom11", "stone holder"), ("zoom13", "rock"),
              ("zoom14", "door")],
    "main2": [("zoom22", ITEMS[15]), ("zoom19", "Gloves"), ("zoom20", "lamp"), ("zoom15", "picture"),
              ("zoom16", "wardrobe lock"), ("zoom24", "clue")],
    "main3": [("zoom23", "box"), ("zoom17", "picture"), ("zoom18", "button panel"), ("zoom21", "lamp"),
              ("zoom25", "hatch lock")],
    "main4": [("zoom26", "Candle"), ("zoom27", "Candle"), ("zoom28", "Candle"), ("zoom29", "Candle"),
              ("zoom30", "candle holder"), ("zoom31", "chest lock"), ("zoom32", "Clay"), ("zoom33", ITEMS[23]),
              ("zoom34", "box"), ("zoom35", ITEMS[25]), ("zoom36", "Lighter"), ("zoom37", "stove"),
              ("zoom38", ITEMS[28]), ("zoom39", "coin machine")],
}
SPOTS = grid_spots(ROOMS)

ORDER = ["", "zoom12", "zoom9", "zoom5", "zoom6", "zoom3", "zoom7", "zoom8", "zoom4", "zoom10", "zoom60",
         "zoom11", "zoom13", "zoom14", "zoom22", "zoom19", "zoom20", "zoom15", "zoom16", "zoom24", "zoom23",
         "zoom17", "zoom18", "zoom21", "zoom25"] + ["zoom%d" % k for k in range(26, 40)]
S["BGHintpath6"] = hint_marks(6, 38, spot_glows(SPOTS, ORDER), stops_first=True)

# ---------------------------------------------------------------- the objects

# A pressed button's mark sits in its lower half, under the number drawn across its top.
S["Button6_2"] = clip(2, 56, 44, None, [text("pos", "", 0, 0, 56, 44, 12, [1, 1]),
                                        text("pos", "●", 0, 24, 56, 20, 16, [2, 2])], None, [1])
S["Switch6"] = clip(2, 44, 60, None, [text("pos", "0", 0, 16, 44, 30, 16, [1, 1]),
                                     text("pos", "1", 0, 16, 44, 30, 16, [2, 2])], None, [1])


def drop(frames, title, x=50, y=50):
    return place("f", "DropArea6", x, y, frames, role="drop", title=title)


def offer(k, frames, x=120, y=170):
    return place("oc", item(k), x, y, frames, role="object", title=ITEMS[k])


# Pick-ups: the item on frame 1.
PICKUPS = {"Symbol1copy22_40": 1, "Symbol2copy10_42": 3, "Symbol8_368": 4, "Symbol8copy_369": 4,
           "Symbol8copy2_370": 4, "Symbol37_371": 7, "Symbol3copy22_49": 10, "Symbol13copy5_228": 13,
           "Symbol67copy_237": 15, "Symbol68copy2_395": 17, "Symbol75_398": 17, "Symbol76copy_402": 17,
           "Symbol77_405": 17, "Symbol29copy2_342": 22, "Symbol79copy2_416": 23, "Symbol65copy3_354": 24,
           "Symbol80copy2_421": 25, "Symbol20copy5_338": 26, "Symbol17copy9_340": 28}
for sym, k in PICKUPS.items():
    S[sym] = clip(1, 80, 80, [place("oc", item(k), 10, 10, [1, 1], role="object", title=ITEMS[k])])
PICTURES = {"Symbol8copy3_44": 4, "Symbol8copy4_46": 4, "Symbol8copy6_47": 4, "Symbol5copy8_48": 7,
            "Symbol11copy10_304": 17, "Symbol11copy9_303": 17, "Symbol11copy12_302": 17,
            "Symbol11copy19_356": 17, "ggjjhcopy6_436": 23, "hjhgkfdfdcopy2_312": 25}
for sym, k in PICTURES.items():
    S[sym] = clip(1, 60, 60, [place("pic", item(k), 0, 0, [1, 1])])

# Reveals.
S["Symbol13copy11_376"] = clip(25, 300, 260, [place("mc", "TapArea6", 100, 60, [1, 1], role="button", title="picture")],
                               [caption("picture", [1, 25]), clue("wardrobe lock: 4 10 3 6", [25, 25])])
S["Symbol7copy4_260"] = clip(10, 300, 260, [place("mc", "TapArea6", 100, 60, [1, 1], role="button", title="picture")],
                             [caption("picture", [1, 10]), clue("button panel: 1 7 3 5", [10, 10])])
S["Symbol60copy_449"] = clip(10, 300, 260, None, [caption("clue paper", [1, 10]), clue("hatch lock: .  .  .  9  .", [10, 10])])
S["Symbol66_454"] = clip(10, 300, 260, None, [caption("clue paper", [1, 10]), clue("coin machine: 2 5 8 11 9 7", [10, 10])])
# The lamp: the bulb fitted (1-14), its switch (14), lit (34) with a digit of lock 2.
S["Timeline_274"] = clip(34, 300, 260, [drop([1, 1], "lamp"), place("sw", "TapArea6", 200, 150, [14, 14], scale=0.5, role="button", title="switch")],
                         [caption("lamp", [1, 34]), clue("hatch lock: .  3  .  .  .", [34, 34])], {"a": 14, "a1": 15})
# Single uses.
S["Symbol44copy_360"] = clip(31, 300, 260, [drop([1, 1], "water"), offer(2, [31, 31])], [caption("water", [1, 31])])
S["Symbol5_33"] = clip(24, 300, 260, [drop([1, 1], "fire"), offer(8, [24, 24])], [caption("fire", [1, 24])])
S["Symbol11_51"] = clip(40, 300, 260, [drop([1, 1], "rock"), offer(11, [40, 40])], [caption("rock", [1, 40])])
S["Symbol15copy3_383"] = clip(46, 300, 260, [drop([1, 1], "lamp"), offer(14, [46, 46])], [caption("lamp", [1, 46])])
S["Symbol1copy28_281"] = clip(21, 300, 260, [drop([1, 1], "keyhole"), offer(16, [21, 21])],
                              [caption("box", [1, 21]), clue("hatch lock: .  .  .  .  8", [21, 21])])
S["Symbol20_247"] = clip(57, 300, 260, [drop([1, 1], "clue")],
                         [caption("clue", [1, 57]), clue("hatch lock: .  .  7  .  .", [57, 57])])
S["Symbol28copy_419"] = clip(15, 300, 260, [drop([1, 1], "keyhole"), place("bar", "Symbol65copy3_354", 110, 100, [15, 15])],
                             [caption("box", [1, 15])])
S["Symbol7_27"] = clip(68, 300, 260, [drop([1, 1], "wood"), offer(30, [68, 68])], [caption("wood", [1, 68])])
S["Symbol12copy4_20"] = clip(100, 300, 260, [drop([1, 52], "door"),
                                             place("bmain2", "Arrow6", 110, 100, [100, 100], role="go", title="second room")],
                             [caption("door", [1, 100])], {"a": 52, "a1": 53})
S["Symbol25_305"] = clip(139, 300, 260, [drop([1, 29], "stove"), offer(27, [139, 139])], [caption("stove", [1, 139])],
                         {"a": 24, "a1": 25, "b": 29, "b1": 30})
S["Symbol27copy_450"] = clip(120, 300, 260, [drop([1, 58], "Clay"), offer(31, [120, 120])],
                             [caption("Clay", [1, 120])], {"a": 58, "a1": 59})
# The stone holder: three places, then its three steps.
for sym, frames in [("Symbol48_55", 25), ("Symbol50_57", 20), ("Symbol49_56", 20)]:
    S[sym] = clip(frames, 60, 60, None, [text("pos", "", 0, 0, 60, 60, 12, [1, 1]),
                                         text("pos", "●", 0, 16, 60, 30, 20, [frames, frames])])
holder = [drop([1, 22], "stone holder", 40, 40)]
holder += [place("i%d" % k, sym, 20 + 70 * (k - 1), 180, [1, 170], **INERT)
           for k, sym in enumerate(["Symbol48_55", "Symbol50_57", "Symbol49_56"], 1)]
holder.append(offer(9, [170, 170], 220, 100))
# While the fire heats the water (input is off for those five seconds) the holder says so.
S["Symbol9_375"] = clip(170, 300, 260, holder, [caption("stone holder", [1, 170]),
                                                text("heat", "fire lit, water heating", 10, 60, 280, 30, 16, [23, 169])],
                        {"a": 2, "a1": 3, "b": 11, "b1": 12, "c": 22, "c1": 23})
# The candle holder: four places, each takes the candle dropped on it and then reads "Candle"
# (in words: the fonts have no candle glyph).
for sym, frames in [("Symbol11copy13_408", 15), ("Symbol11copy14_409", 20), ("Symbol11copy21_410", 20),
                    ("Symbol11copy15_411", 20)]:
    S[sym] = clip(frames, 60, 80, None, [text("pos", "", 0, 0, 60, 80, 12, [1, 1]),
                                         text("pos", "Candle", 0, 20, 60, 40, 14, [frames, frames])])
cplaces = [place("i%d" % k, sym, 10 + 72 * (k - 1), 80, [1, 21], role="drop", title="candle holder")
           for k, sym in enumerate(["Symbol11copy13_408", "Symbol11copy14_409", "Symbol11copy21_410",
                                    "Symbol11copy15_411"], 1)]
S["Symbol17copy10_407"] = clip(21, 300, 260, cplaces, [caption("candle holder", [1, 21]), clue("chest lock: 5 7 2", [21, 21])])
# The coin machine: the coin slot, the twelve buttons on "a", the switch on "b".
cm = [drop([1, 1], "coin machine")]
# Each button is titled by the number it shows.
cm += [place("S%d" % k, "Button6_2", 6 + 60 * ((k - 1) % 6), 40 + 56 * ((k - 1) // 6), [20, 20], role="button",
             title="button %d" % k)
       for k in range(1, 13)]
cm.append(place("sw", "Switch6", 120, 120, [21, 21], role="button", title="switch"))
cmnum = [text("num", str(k), 6 + 60 * ((k - 1) % 6), 4 + 40 + 56 * ((k - 1) // 6), 56, 20, 12, [20, 20]) for k in range(1, 13)]
S["Symbol26copy_429"] = clip(21, 380, 260, cm, [caption("coin machine", [1, 21])] + cmnum, {"a": 20, "b": 21})
S["Symbol26copy7_439"] = clip(78, 380, 260, [place("sw", "Switch6", 120, 120, [21, 78], **INERT)],
                              [caption("coin machine", [1, 78])], {"a": 20, "b": 21, "b1": 22})
# Its third copy (main4): no coin slot; the buttons on "a", its own switch on "b" and its run.
cm3 = [p for p in copy.deepcopy(cm) if p["name"] != "sw" and p["name"] != "f"]
cm3.append(place("sw", "Switch6", 120, 120, [21, 59], role="button", title="switch"))
S["Symbol26copy3_313"] = clip(59, 380, 260, cm3, [caption("coin machine", [1, 59])] + copy.deepcopy(cmnum),
                              {"a": 20, "b": 21, "b1": 22})
# The dial locks.


def wheels(n, frames):
    return [place("N%d" % k, "Wheel6", 6 + 56 * (k - 1), 20, frames, role="button", title="wheel") for k in range(1, n + 1)]


S["Symbol16copy_377"] = clip(10, 300, 260, wheels(4, [1, 10]) + [offer(12, [10, 10])], [caption("wardrobe lock", [1, 10])])
S["Symbol21copy4_393"] = clip(14, 300, 260, wheels(5, [1, 14]) +
                              [place("bmain4", "Arrow6", 110, 150, [14, 14], role="go", title="fourth room")],
                              [caption("hatch lock", [1, 14])])
S["Symbol27_412"] = clip(14, 300, 260, wheels(3, [1, 14]) + [offer(21, [14, 14])], [caption("chest lock", [1, 14])])
# The first tap sequence: eight buttons; solved, a digit of lock 2.
def seqbuttons():
    return [place("S%d" % k, "Button6_2", 6 + 72 * ((k - 1) % 4), 40 + 60 * ((k - 1) // 4), [1, 1], role="button",
                  title="button %d" % k)
            for k in range(1, 9)]


def seqnumbers():
    return [text("num", str(k), 6 + 72 * ((k - 1) % 4), 44 + 60 * ((k - 1) // 4), 56, 20, 12, [1, 1])
            for k in range(1, 9)]


S["Symbol12copy2_381"] = clip(20, 300, 260, seqbuttons(),
                              [caption("button panel", [1, 20]), clue("hatch lock: 1  .  .  .  .", [20, 20])] + seqnumbers(), {"ends": 20})
S["LoadBar6"] = clip(40, 200, 20, None, [text("pos", "", 0, 0, 200, 20, 12, [1, 40])], None, [1])

# The second copies, seen in the rooms: they show only the rest frames their flags select.
S["Symbol44copy_65"] = clip(54, 300, 260, [place("oc", item(2), 120, 170, [54, 54])], [caption("water", [1, 54])])
S["Symbol9copy_54"] = clip(170, 300, 260,
                           [place("i%d" % k, sym, 20 + 70 * (k - 1), 180, [1, 170])
                            for k, sym in enumerate(["Symbol48_55", "Symbol50_57", "Symbol49_56"], 1)] +
                           [place("oc", item(9), 220, 100, [170, 170])],
                           [caption("stone holder", [1, 170])], {"a": 2, "a1": 3, "b": 11, "b1": 12, "c": 22, "c1": 23})
S["Symbol28copy3_346"] = clip(15, 300, 260, None, [caption("box", [1, 15])])
S["Symbol16copy6_230"] = clip(10, 300, 260, wheels(4, [1, 10]) + [dict(offer(12, [10, 10]), **INERT)],
                              [caption("wardrobe lock", [1, 10])])
S["Symbol21copy5_283"] = clip(14, 300, 260, wheels(5, [1, 14]), [caption("hatch lock", [1, 14])])
S["Symbol27copy2_307"] = clip(14, 300, 260, wheels(3, [1, 14]), [caption("chest lock", [1, 14])])
S["Symbol12copy3_262"] = clip(20, 300, 260, seqbuttons(),
                              [caption("button panel", [1, 20]), clue("hatch lock: 1  .  .  .  .", [20, 20])] + seqnumbers(), {"ends": 20})
for w in ("Symbol27copy2_307",):
    for q in S[w]["placements"]:
        q.pop("role", None)
        q.pop("title", None)

# The close-ups' pointers: frame f ends on the thing that pointer names.
PICK, OFFER = (240, 110), (340, 260)
POINT = {f: PICK for f in [2, 3, 4, 5, 6, 7, 8, 14, 15, 23, 24, 25, 26, 28, 29, 31, 32, 33]}
POINT.update({f: OFFER for f in [9, 10, 11, 13, 16, 18, 19, 27, 34, 35]})
POINT.update({12: (440, 190), 17: (340, 170), 20: (340, 170), 21: (410, 230), 22: (340, 232),
              30: (340, 200), 36: (332, 210), 37: (340, 182)})
S["FreeZoomHint6"] = hint_marks(6, 37, dict(sorted(POINT.items())), stops_first=True)

# ---------------------------------------------------------------- the logic clip

LABELS = {"start": 1, "inst": 11, "game": 20, "main1": 21, "main2": 22, "main3": 23, "main4": 24}
LABELS.update(numbered("zoom", 40, 24))
LABELS.update({"zoom60": 71, "iner3": 72, "iner5": 73, "iner6": 74, "finalAnimation": 76, "cong": 80})
PLAY = [20, 79]

P, T, at = logic_rows()
hot_spots(at, 6, ROOMS, SPOTS)
at("main1", "downbtn", "Arrow6", 10, 346, role="go", title="second room")
at("main2", "downbtn", "Arrow6", 10, 346, role="go", title="third room")
at("main2", "main1", "Arrow6", 110, 346, role="go", title="first room")
at("main3", "downbtn", "Arrow6", 10, 346, role="go", title="second room")
at("main4", "downbtn", "Arrow6", 10, 346, role="go", title="third room")
COPIES = {"main1": ["Symbol44copy_65", "Symbol9copy_54"], "main2": ["Symbol16copy6_230"],
          "main3": ["Symbol21copy5_283", "Symbol12copy3_262"], "main4": ["Symbol27copy2_307", "Symbol28copy3_346"]}
# The copies that take taps stand larger, under the rooms' hot spots.
TAPPED = {"Symbol16copy6_230", "Symbol21copy5_283", "Symbol12copy3_262"}
for room, syms in COPIES.items():
    for i, sym in enumerate(syms):
        if sym in TAPPED:
            at(room, "copy%d" % (i + 1), sym, 20 + 320 * i, 116, scale=0.8)
        else:
            at(room, "copy%d" % (i + 1), sym, 470 + 110 * i, 330, scale=0.3, **INERT)
ROOMPICS = {"main1": ["Symbol8copy3_44", "Symbol8copy4_46", "Symbol8copy6_47", "Symbol5copy8_48"],
            "main4": ["Symbol11copy10_304", "Symbol11copy9_303", "Symbol11copy12_302", "Symbol11copy19_356",
                      "ggjjhcopy6_436", "hjhgkfdfdcopy2_312"]}
for room, syms in ROOMPICS.items():
    for i, sym in enumerate(syms):
        at(room, "pic%d" % (i + 1), sym, 120 + 64 * i, 300, scale=0.6, **INERT)

VIEWS = {
    "zoom3": ("pick", "Symbol1copy22_40"), "zoom4": ("RAnim", "Symbol44copy_360"),
    "zoom5": ("pick", "Symbol2copy10_42"), "zoom6": ("pick", "Symbol8_368"), "zoom7": ("pick", "Symbol8copy_369"),
    "zoom8": ("pick", "Symbol8copy2_370"), "zoom9": ("pick", "Symbol37_371"), "zoom10": ("FAnim", "Symbol5_33"),
    "zoom11": ("pinkAnim", "Symbol9_375"), "zoom12": ("pick", "Symbol3copy22_49"), "zoom13": ("RAnim", "Symbol11_51"),
    "zoom14": ("DAnim", "Symbol12copy4_20"), "zoom15": ("reveal", "Symbol13copy11_376"),
    "zoom16": ("lock", "Symbol16copy_377"), "zoom17": ("reveal", "Symbol7copy4_260"),
    "zoom18": ("seq", "Symbol12copy2_381"), "zoom19": ("pick", "Symbol13copy5_228"),
    "zoom20": ("BAnim", "Symbol15copy3_383"), "zoom21": ("LAnim", "Timeline_274"),
    "zoom22": ("pick", "Symbol67copy_237"), "zoom23": ("KAnim", "Symbol1copy28_281"),
    "zoom24": ("SAnim", "Symbol20_247"), "zoom25": ("lock", "Symbol21copy4_393"),
    "zoom26": ("pick", "Symbol68copy2_395"), "zoom27": ("pick", "Symbol75_398"), "zoom28": ("pick", "Symbol76copy_402"),
    "zoom29": ("pick", "Symbol77_405"), "zoom30": ("pinkAnim", "Symbol17copy10_407"),
    "zoom31": ("lock", "Symbol27_412"), "zoom32": ("pick", "Symbol29copy2_342"), "zoom33": ("pick", "Symbol79copy2_416"),
    "zoom34": ("KAnim", "Symbol28copy_419"), "zoom35": ("pick", "Symbol80copy2_421"),
    "zoom36": ("pick", "Symbol20copy5_338"), "zoom37": ("FAnim", "Symbol25_305"),
    "zoom38": ("pick", "Symbol17copy9_340"), "zoom39": ("CAnim", "Symbol26copy_429"),
    "zoom40": ("CAnim", "Symbol26copy7_439"), "zoom60": ("TAnim", "Symbol7_27"),
}
for view, (name, sym) in VIEWS.items():
    at(view, name, sym, 190, 60)
    # zoom60 is left by its close button alone, which leads to the first room; every other
    # close-up's way back says "Back" in every level, whichever room it leads to.
    if view == "zoom60":
        at(view, "clstn", "Arrow6", 10, 346, role="close", title="Close")
    else:
        back_button(at, 6, view)
for view in ["zoom1", "zoom2"]:
    back_button(at, 6, view)
# The logic clip's covers over the locks and the first sequence's strip.
for view, cover in [("zoom16", "lockMc"), ("zoom25", "lockMc1"), ("zoom31", "lockMc2")]:
    at(view, cover, "LockBody6", 200, 330, **INERT)
at("zoom18", "loadBarMc", "LoadBar6", 200, 330, **INERT)
# The final one-tap clip, beside the coin machine's run in zoom40: a tap ends the level at once.
S["Symbol71_445"] = clip(26, 160, 80, [place("mc", "Hotspot6", 40, 4, [1, 1], role="button", title="exit door")],
                         [caption("exit door", [1, 26], 160)])
at("zoom40", "fin", "Symbol71_445", 548, 330)
# The third coin machine, beside main4's hot spots.
at("main4", "machine", "Symbol26copy3_313", 596, 108, scale=0.28)
# The inner views opened from the strip.
for view, sym in [("iner3", "Symbol60copy_449"), ("iner5", "Symbol27copy_450"), ("iner6", "Symbol66_454")]:
    at(view, "BAnim", sym, 190, 60)
    close_button(at, 6, view)

# The frame of play: strip, buttons, hint art, panels (level 7's layout).
P_, T_ = level7_play_frame(base, renamed, PLAY, [76, 79], 80)
P += P_
T += T_

logic_clip(S, 6, 80, LABELS, P, T)
sounds(S, INTERFACE_SOUNDS + ["Slide", "Slide1", "dooropen", "waterfill", "fire", "stonedrag",
          "bulp", "KeyOpen", "knife", "axecut", "coin", "watermove", "wooddrop", "boilwat", "stone",
          "light", "wheel"])
# Message 8: a code lock still shut (its clue may have been seen: only the code is left).
add_message(S, 6, 8, [
    "The lock opens with the right code.", "يُفتح القفل بالرمز الصحيح.",
    "Låsen åbner med den rigtige kode.", "Le cadenas s'ouvre avec le bon code.",
    "Das Schloss öffnet sich mit dem richtigen Code.", "Η κλειδαριά ανοίγει με τον σωστό κωδικό.",
    "Il lucchetto si apre con il codice giusto.", "錠は正しい暗証番号で開きます。",
    "자물쇠는 올바른 암호로 열립니다.", "Mangga dibuka dengan kod yang betul.",
    "Zamek otwiera się właściwym kodem.", "O cadeado abre com o código certo.",
    "Замок открывается правильным кодом.", "El candado se abre con el código correcto.",
    "Låset öppnas med rätt kod.", "Kilit doğru şifreyle açılır.", "Ổ khóa mở bằng mã đúng.",
    "输入正确的密码就能打开锁。", "輸入正確的密碼就能打開鎖。", "Het slot gaat open met de juiste code.",
    "Zámek se otevře správným kódem.", "ताला सही कोड से खुलता है।", "กุญแจเปิดได้ด้วยรหัสที่ถูกต้อง",
    "A zár a helyes kóddal nyílik.", "Gembok terbuka dengan kode yang benar."])
# The exit door's tap while a task is still open.
add_message(S, 6, 9, [
    "The door opens once every task is done.", "يُفتح الباب بعد إنجاز كل المهام.",
    "Døren åbner, når alle opgaver er løst.", "La porte s'ouvre une fois toutes les tâches accomplies.",
    "Die Tür öffnet sich, wenn alle Aufgaben erledigt sind.",
    "Η πόρτα ανοίγει μόλις ολοκληρωθούν όλες οι αποστολές.",
    "La porta si apre quando tutti i compiti sono fatti.", "すべてのタスクを終えるとドアが開きます。",
    "모든 과제를 마치면 문이 열립니다.", "Pintu terbuka setelah semua tugas selesai.",
    "Drzwi otworzą się, gdy wszystkie zadania będą wykonane.",
    "A porta abre quando todas as tarefas estiverem feitas.",
    "Дверь откроется, когда все задания будут выполнены.",
    "La puerta se abre cuando todas las tareas están hechas.",
    "Dörren öppnas när alla uppgifter är klara.", "Kapı tüm görevler bitince açılır.",
    "Cửa sẽ mở khi mọi nhiệm vụ đã xong.", "完成所有任务后门才会打开。", "完成所有任務後門才會打開。",
    "De deur gaat open zodra alle taken klaar zijn.", "Dveře se otevřou, až budou splněny všechny úkoly.",
    "सभी काम पूरे होने पर दरवाज़ा खुलता है।", "ประตูจะเปิดเมื่อทำภารกิจครบทุกข้อ",
    "Az ajtó akkor nyílik, ha minden feladat kész.", "Pintu terbuka setelah semua tugas selesai."])

write_movie(OUT, 6, S)
