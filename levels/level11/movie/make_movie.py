#!/usr/bin/env python3
"""Writes level 11's movie description (levels/movie_kit.py says how): its rooms, close-ups and
objects on level 4's interface."""
import copy
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from movie_kit import (  # noqa: E402
    add_message, english_items,
    INERT, INTERFACE_SOUNDS, back_button, caption, clip, close_button, dial, grid_spots, hint_cards,
    hint_marks, hot_spots, inventory_hint, item_names, item_pictures, level4_logic_clip,
    level4_start, logic_rows, numbered, picture, place, progress_bar, set_tasks, slot_counts,
    sounds, spot_glows, text, write_movie)

OUT, base, S, renamed = level4_start(11, "Symbol124copy2_8", "Symbol1copy21_211",
                                     "Symbol1copy74_481")
item_pictures(S, 11, 35)

ITEMS = english_items(11)

item = functools.partial(picture, 11)

# The slot clip: 37 frames (37 the empty slot); the stacked items show their count on 2, 5, 9, 21.
slot_counts(S["containermc_11"], 11, (2, 5, 9, 21), 37, [37])
S["Fly11"] = item_names(renamed(copy.deepcopy(base["Fly4"])), ITEMS, 37)

TASKS = [
    ["Find both butterfly parts.", "ابحث عن جزأي الفراشة.", "Find begge sommerfugledele.",
     "Trouvez les deux morceaux du papillon.", "Finde beide Schmetterlingsteile.",
     "Βρες και τα δύο κομμάτια της πεταλούδας.", "Trova entrambi i pezzi della farfalla.",
     "蝶の部品を2つとも見つけよう。", "나비 조각 두 개를 모두 찾으세요.", "Cari kedua-dua bahagian rama-rama.",
     "Znajdź obie części motyla.", "Encontre as duas peças da borboleta.", "Найдите обе части бабочки.",
     "Encuentra las dos piezas de la mariposa.", "Hitta båda fjärilsdelarna.", "İki kelebek parçasını da bul.",
     "Tìm cả hai mảnh bướm.", "找到两块蝴蝶碎片。", "找到兩塊蝴蝶碎片。", "Vind beide vlinderdelen.",
     "Najděte oba díly motýla.", "तितली के दोनों टुकड़े खोजें।", "หาชิ้นส่วนผีเสื้อทั้งสองชิ้น",
     "Keresd meg mindkét pillangódarabot.", "Temukan kedua bagian kupu-kupu."],
    ["Find both wheels.", "ابحث عن العجلتين.", "Find begge hjul.", "Trouvez les deux roues.",
     "Finde beide Räder.", "Βρες και τους δύο τροχούς.", "Trova entrambe le ruote.", "車輪を2つとも見つけよう。",
     "바퀴 두 개를 모두 찾으세요.", "Cari kedua-dua roda.", "Znajdź oba koła.", "Encontre as duas rodas.",
     "Найдите оба колеса.", "Encuentra las dos ruedas.", "Hitta båda hjulen.", "İki tekerleği de bul.",
     "Tìm cả hai bánh xe.", "找到两个轮子。", "找到兩個輪子。", "Vind beide wielen.", "Najděte obě kola.",
     "दोनों पहिये खोजें।", "หาล้อทั้งสองล้อ", "Keresd meg mindkét kereket.", "Temukan kedua roda."],
    ["Put the crown in its place.", "ضع التاج في مكانه.", "Sæt kronen på sin plads.",
     "Posez la couronne à sa place.", "Setze die Krone an ihren Platz.", "Βάλε το στέμμα στη θέση του.",
     "Metti la corona al suo posto.", "王冠を元の場所に置こう。", "왕관을 제자리에 놓으세요.",
     "Letakkan mahkota di tempatnya.", "Połóż koronę na jej miejscu.", "Coloque a coroa no seu lugar.",
     "Положите корону на её место.", "Pon la corona en su sitio.", "Sätt kronan på sin plats.",
     "Tacı yerine koy.", "Đặt vương miện vào chỗ của nó.", "把王冠放回原处。", "把王冠放回原處。",
     "Zet de kroon op haar plaats.", "Položte korunu na její místo.", "मुकुट को उसकी जगह पर रखें।",
     "วางมงกุฎไว้ที่ของมัน", "Tedd a koronát a helyére.", "Letakkan mahkota di tempatnya."],
]
set_tasks(S, 11, TASKS)
# Message 6: the spider and the spider lock of main3 tapped before the dog has had its bone.
add_message(S, 11, 6, [
    "The dog won't let you near yet.", "الكلب لا يدعك تقترب بعد.",
    "Hunden lader dig ikke komme nær endnu.", "Le chien ne vous laisse pas encore approcher.",
    "Der Hund lässt dich noch nicht heran.", "Ο σκύλος δεν σε αφήνει ακόμα να πλησιάσεις.",
    "Il cane non ti lascia ancora avvicinare.", "犬がまだ近づかせてくれない。",
    "개가 아직 다가가지 못하게 합니다.", "Anjing itu belum membenarkan anda mendekat.",
    "Pies jeszcze nie pozwala ci podejść.", "O cão ainda não deixa você se aproximar.",
    "Собака пока не подпускает вас.", "El perro todavía no te deja acercarte.",
    "Hunden låter dig inte komma nära än.", "Köpek henüz yaklaşmana izin vermiyor.",
    "Con chó chưa cho bạn lại gần.", "狗还不让你靠近。", "狗還不讓你靠近。",
    "De hond laat je nog niet in de buurt komen.", "Pes vás ještě nepustí blíž.",
    "कुत्ता अभी आपको पास नहीं आने देता।", "สุนัขยังไม่ยอมให้เข้าใกล้", "A kutya még nem enged közel.",
    "Anjing itu belum membiarkan Anda mendekat."])

# Progress bar: frame pcount + 1, 50 steps of 2.
S["ProgressBar11"] = progress_bar()

# ---------------------------------------------------------------- the rooms

# Each lock by name, told apart by what it stands by or opens: its close-up's caption, the room's
# hot spot to it and the clue that gives its code all say it.
LOCK_NAME = {"zoom5": "bell lock", "zoom7": "lever lock", "zoom17": "stone step lock",
             "zoom27": "spider lock", "zoom33": "drawer lock", "zoom34": "lantern lock"}
ROOMS = {
    "main1": [("zoom4", "wall"), ("zoom30", "corner"), ("zoom3", "shelf"), ("zoom6", "drawer"),
              ("zoom2", "picture"), ("zoom1", "box"), ("zoom19", "corner"), ("zoom5", "bells"),
              ("zoom7", "lever"), ("zoom8", "shelf"), ("zoom9", "snake")],
    "main2": [("zoom15", "wall"), ("zoom14", "window"), ("zoom13", "box"), ("zoom12", "corner"),
              ("zoom10", "drawer"), ("zoom11", "shelf"), ("zoom16", "ball sockets"),
              ("zoom17", LOCK_NAME["zoom17"]), ("zoom21", "picture"), ("zoom29", "wall"), ("zoom18", "stone step")],
    "main3": [("zoom20", "wall"), ("zoom24", "shelf"), ("zoom28", "box"), ("zoom31", "target"),
              ("zoom22", "window"), ("zoom25", "corner"), ("zoom23", "dog"), ("zoom26", "spider"),
              ("zoom27", LOCK_NAME["zoom27"]), ("zoom32", "wheel")],
    "main4": [("zoom33", LOCK_NAME["zoom33"]), ("zoom34", LOCK_NAME["zoom34"]), ("zoom35", "stand")],
}
SPOTS = grid_spots(ROOMS)

ORDER = ["", "zoom4", "zoom30", "zoom3", "zoom6", "zoom2", "zoom1", "zoom19", "zoom5", "zoom7", "zoom8",
         "zoom9", "zoom15", "zoom14", "zoom13", "zoom12", "zoom10", "zoom11", "zoom16", "zoom17", "zoom21",
         "zoom29", "zoom18", "zoom20", "zoom24", "zoom28", "zoom31", "zoom22", "zoom25", "zoom23", "zoom26",
         "zoom27", "zoom32", "zoom33", "zoom34", "zoom35"]
S["BGHintpath11"] = hint_marks(11, 35, spot_glows(SPOTS, ORDER))
# Hand pointers: frame D stands on what hand D points at.
HAND = {d: (340, 180) for d in range(1, 56)}
HAND.update({d: (220, 90) for d in (10, 13, 17, 24, 54, 27)})
HAND.update({d: (450, 240) for d in (14, 30, 36, 39, 31, 32, 50, 35, 44, 48, 49)})
HAND.update({15: (340, 230), 16: (420, 240), 25: (430, 282), 55: (435, 260), 52: (435, 260),
             47: (430, 122), 18: (340, 130), 34: (340, 190)})
HAND.update({40 + k: (80 + 150 * k, 150) for k in range(4)})
S["FreeZoomHint11"] = hint_marks(11, 55, HAND, stops_first=True)
# The inventory hint: frame 7 the arrow past the strip's end, 8 choosing, 9 to 34 the hand's path
# from the strip to the target of a view.
TARGETS = {f: (340, 170) for f in range(9, 35)}
TARGETS.update({9: (238, 238), 10: (238, 238), 32: (328, 238), 33: (418, 238), 34: (508, 238),
                12: (238, 238), 20: (238, 238), 21: (328, 238)})
for k, f in enumerate([16, 17, 18, 13, 14, 15]):
    TARGETS[f] = (230 + 90 * (k % 3), 210 + 70 * (k // 3))
S["InvenHint11"] = inventory_hint(11, 34, TARGETS)
cards = {1: "5 4 3 2", 2: "3 2 4 2 2 2 1 3 4 3", 3: "3 2 5 4", 4: "4 2 5 3", 5: "2 9 4 5", 6: "4 3 2 5"}
S["HintCards11"] = hint_cards(11, 6, cards, close="back")

# ---------------------------------------------------------------- the objects


S["Dial11_5"] = dial(5)
S["Dial11_9"] = dial(9)
# The lever lock's ten dials, wide enough for "wheel 10" to be written on the tenth.
S["Dial11_4"] = dial(4, 54)


def dials(symbol, n, frames, step=52, w=44):
    return [place("N%d" % k, symbol, 8 + step * (k - 1), 50, frames, role="button", title="wheel")
            for k in range(1, n + 1)]


def oc(k, frames, x=230, y=150):
    return place("oc", item(k), x, y, frames, role="object", title=ITEMS[k])


def clue(view, code):
    """A clue's words: the name of the lock it opens, then its code."""
    return "%s: %s" % (LOCK_NAME[view], code)


def four_dial(symbol, faces, frames, k, view):
    S[symbol] = clip(frames, 300, 260,
                     dials(faces, 4, [1, frames]) + [place("lock1", "LockBody11", 20, 200, [1, frames])] +
                     ([oc(k, [frames, frames])] if k else []),
                     [caption(LOCK_NAME[view], [1, 1]), caption("opening", [2, frames - 1]) if frames > 2 else
                      caption("open", [2, 2]), caption("open", [frames, frames])])


four_dial("Symbol51lock_11", "Dial11_5", 10, 5, "zoom5")
four_dial("Symbol52_434", "Dial11_5", 2, 0, "zoom17")
four_dial("Symbol53_455", "Dial11_9", 10, 23, "zoom33")
four_dial("cvxgg_448", "Dial11_5", 10, 21, "zoom27")
four_dial("vcxvgf_458", "Dial11_5", 13, 24, "zoom34")
# The ten dials in two rows of five.
S["Dials11_34"] = clip(2, 300, 200, [place("N%d" % k, "Dial11_4", 6 + 58 * ((k - 1) % 5), 50 + 70 * ((k - 1) // 5),
                                           [1, 2], role="button", title="wheel") for k in range(1, 11)],
                       [caption(LOCK_NAME["zoom7"], [1, 2])])

PICK = {"Symbol3_410": 2, "sddsdsds_70": 5, "Symbol9_117": 8, "Symbol18_437": 15, "Symbol12_432": 9,
        "vcxhgh_328": 33, "Symbol20_439": 16}
for sym, k in PICK.items():
    S[sym] = clip(1, 60, 60, [oc(k, None, 0, 0)])
for sym in ["Symbol62_119", "Symbol64_110", "Symbol65_315", "Symbol66_372"]:
    S[sym] = clip(1, 60, 60, None, [caption("picture", None, 60)])
REVEAL = {"vhhg_101": (9, 2), "xchghg_104": (9, 2), "xsdfd_107": (9, 2), "bvccg_114": (8, 6),
          "cvhghg_111": (10, 34), "vchghg_300": (10, 9), "vbchg_325": (3, 9), "bhg_322": (10, 9),
          "vgfgh_319": (2, 9), "ghghg_31": (10, 9), "nvhh_316": (10, 17), "ccdff_354": (10, 19),
          "gfgf_348": (10, 20), "bcvbh_351": (2, 32), "cxgf_505": (2, 27)}
for sym, (last, k) in REVEAL.items():
    S[sym] = clip(last, 300, 260, [place("mc", "TapArea11", 100, 60, [1, 1], role="button", title="open"),
                                   oc(k, [last, last], 120, 100)],
                  [caption("shut", [1, 1]), caption("open", [2, last])])
SPIDERS = {"dfdcopy_442": 39, "vcfcopy_445": 46, "dfdfcopy_447": 33, "zsdscopy_446": 40}
for i, (sym, last) in enumerate(SPIDERS.items()):
    S[sym] = clip(last, 120, 100, [place("mc", "TapArea11", 10, 20, [1, 1], scale=0.8, role="button", title="spider")],
                  [caption("spider", [1, last - 1], 120), text("clue", "4253"[i], 0, 40, 120, 40, 28, [last, last])])
S["cvxgfgf_517"] = clip(4, 300, 260, [place("mc", "TapArea11", 100, 60, [1, 1], role="button", title="open"),
                                      place("f", "TapArea11", 100, 60, [2, 2], role="drop", title="Lantern")],
                        [caption("shut", [1, 1]), caption("open", [2, 3]),
                         text("clue", clue("zoom34", "4 3 2 5"), 0, 120, 300, 40, 22, [4, 4])], {"a": 2, "b": 3})


def use_anim(sym, last, extra=None, labels=None, cap=None):
    S[sym] = clip(last, 300, 260, [place("f", "TapArea11", 100, 60, [1, 1], role="drop", title=cap)] + (extra or []),
                  [caption(cap, [1, last])], labels)


use_anim("cggjh_96", 31, [place("main2", "Arrow11", 200, 200, [31, 31], role="go", title="door")], cap="snake")
use_anim("njhhj_338", 17, [place("zoom32", "Hotspot11", 200, 160, [17, 17], role="look", title="wheel")], cap="dog")
use_anim("vcxjnb_335", 18, [oc(18, [18, 18])], cap="window")
S["xzdxsds_340"] = clip(77, 300, 260, [place("f", "TapArea11", 100, 60, [1, 2], role="drop", title="target"),
                                       oc(21, [77, 77])], [caption("target", [1, 77])], {"a": 2, "a1": 3})
use_anim("xdsds_384", 38, [place("zoom36", "Hotspot11", 200, 160, [38, 38], role="look", title="picture"),
                           place("stars", "Symbol69_468", 20, 20, [38, 38], **INERT),
                           place("sparkle", "bnjcopy2_469", 200, 20, [38, 38], **INERT)], cap="stand")
use_anim("vchhg_508", 15, [oc(28, [15, 15])], cap="Arrow")
use_anim("vcxgfgf_511", 20, [oc(29, [20, 20])], cap="Arrow")
use_anim("dcxgfg_526", 17, [oc(31, [17, 17])], cap="Candle")
use_anim("xgdf_524", 14, [oc(30, [14, 14])], cap="box")
# The Stick's own view: the knife, then the rope, go onto the stick.
S["cvxgfv_503"] = clip(4, 300, 260, [place("f", "TapArea11", 100, 60, [1, 2], role="drop", title="stick"),
                                     oc(26, [4, 4])], [caption("stick", [1, 4])], {"a": 2, "b": 3})
S["xzdds_34"] = clip(130, 300, 260, [place("f", "TapArea11", 100, 60, [1, 1], role="drop", title="lever"),
                                     place("dials", "Dials11_34", 0, 40, [2, 2]),
                                     place("han", "TapArea11", 100, 120, [3, 3], role="button", title="lever"),
                                     place("part", "sddsdsds_70", 200, 150, [130, 130])],
                     [caption("lever", [1, 1]), caption(LOCK_NAME["zoom7"], [2, 2]), caption("lever", [3, 3]),
                      # (the water runs from the pull to its end, where the butterfly part shows)
                      caption("water running", [4, 129]),
                      caption("open", [130, 130])], {"a": 2, "b": 3, "c": 130})
S["dcxf_522"] = clip(3, 300, 260, [place("mc", "TapArea11", 100, 60, [1, 1], role="button", title="open"),
                                   place("oc1", item(35), 120, 100, [2, 2], role="object", title=ITEMS[35]),
                                   place("M", "xgdf_524", 0, 0, [3, 3])],
                     # (on "b" the box's own caption, drawn by M, names it)
                     [caption("shut", [1, 1]), caption("open", [2, 2])], {"a": 2, "b": 3})
S["xzdcdf_23"] = clip(10, 300, 100, None, [caption("clue", [1, 9]), text("clue", clue("zoom17", "3 2 5 4"), 0, 40, 300, 40, 22, [10, 10])])
S["xzsds_304"] = clip(20, 300, 260, [place("main3", "Arrow11", 200, 200, [20, 20], role="go", title="door")],
                      [caption("stone step", [1, 20])])
S["Symbol69_468"] = clip(5, 60, 60)
S["bnj_475"] = clip(37, 60, 60)
S["bnjcopy2_469"] = clip(12, 60, 60)
# The slot groups: places i<k> (2 frames: empty, filled) on frame 1; the solved frame 2.
S["Place11"] = clip(2, 56, 56, None, [caption("?", [1, 1], 56), caption("✓", [2, 2], 56)])
# The places of the slot groups say nothing of their own: each is called by its placement's
# title, numbered among the places of its view from the start ("ball socket 1" ... "ball socket
# 6"), and once filled the engine adds what it holds ("ball socket 2 (Ball)").
for sym in ["cfdf_85", "xzcc_91", "cxfd_87", "xzcd_89"]:
    S[sym] = clip(2, 56, 56)
for sym in ["xzds_74", "xzdscopy_413", "xzdscopy2_415", "xzdscopy3_414"]:
    S[sym] = clip(31, 56, 56, None, [caption("bells", [1, 31], 56)], None, None)
BALLS = ["xzdsds_21", "xzdsdscopy2_20", "xzdsdscopy3_22", "xzdsdscopy4_18", "xzdsdscopy5_16", "xzdsdscopy6_19"]
for sym in BALLS:
    S[sym] = clip(12, 40, 40)
S["xzxcxd_332"] = clip(15, 56, 56)
S["xzxcxdcopy_450"] = clip(16, 56, 56)
S["bvgcxgg_496"] = clip(8, 56, 56)
S["bvgcvxgf_494"] = clip(8, 56, 56)


def row(syms, y, frames, dx=60, prefix="i", title=""):
    return [place("%s%d" % (prefix, k), s, 20 + dx * (k - 1), y, frames, role="drop", title=title)
            for k, s in enumerate(syms, 1)]


# The four bell places in a row, far enough apart that a dropped clapper held anywhere over a
# place overlaps that place only; each bell above its place.
S["Symbol51_412"] = clip(2, 360, 260, row(["cfdf_85", "xzcc_91", "cxfd_87", "xzcd_89"], 150, [1, 2], 90, title="bell") +
                         [place("b%d" % k, s, 20 + 90 * (k - 1), 60, [1, 1], **INERT)
                          for k, s in enumerate(["xzds_74", "xzdscopy_413", "xzdscopy2_415", "xzdscopy3_414"], 1)] +
                         [place("lock", "Symbol51lock_11", 0, 0, [2, 2])],
                         [caption("bells", [1, 1])])
# The six balls in two rows of three, far enough apart that a dropped ball overlaps one place.
balls = [place("i%d" % k, s, 20 + 90 * ((k - 1) % 3), 130 + 70 * ((k - 1) // 3), [1, 2], role="drop",
               title="ball socket") for k, s in enumerate(BALLS, 1)]
S["xzddsdfd_15"] = clip(2, 300, 260, balls + [place("laser", "xzdcdf_23", 0, 20, [2, 2])],
                        [caption("ball sockets", [1, 1])])
S["Symbol56_449"] = clip(2, 300, 260, row(["xzxcxd_332", "xzxcxdcopy_450"], 150, [1, 2], 90, title="wheel slot") +
                         [place("main4", "Arrow11", 200, 40, [2, 2], role="go", title="door")],
                         [caption("wheel", [1, 2])])
S["bvgcg_493"] = clip(2, 300, 260, row(["bvgcxgg_496", "bvgcvxgf_494"], 150, [1, 2], 90, title="part slot") +
                      [oc(25, [2, 2], 120, 40)], [caption("box", [1, 2])])
S["Symbol6copy66_244"] = clip(1, 300, 260, [place("btnclose", "Arrow11", 200, 200), place("but", "TapArea11", 20, 200)])

# ---------------------------------------------------------------- the logic clip

LABELS = {"start": 1, "inst": 11, "game": 20, "main1": 21, "main2": 22, "main3": 23, "main4": 24}
LABELS.update(numbered("zoom", 35, 24))
LABELS.update({"main": 60, "main6": 61, "zoom36": 62})
LABELS.update(numbered("iner", 8, 69))
LABELS.update({"finalAnimation": 80, "cong": 86})
PLAY = [20, 77]

P, T, at = logic_rows()
hot_spots(at, 11, ROOMS, SPOTS)
# Each room's down button leads to another room (main1's to main2 once the snake has moved,
# each later room's to the one before): it is a way, named by the room it leads to.
DOWN_TO = {"main1": "second room", "main2": "first room", "main3": "second room",
           "main4": "third room"}
for room in ROOMS:
    if room in DOWN_TO:
        at(room, "downbtn", "Arrow11", 10, 346, role="go", title=DOWN_TO[room])
    else:
        back_button(at, 11, room)
at("main2", "bmain3", "Arrow11", 600, 300, role="go", title="door")
# Pictures in the rooms of what lies in their close-ups.
for room, sym in [("main1", "Symbol62_119"), ("main1", "Symbol64_110"), ("main2", "Symbol65_315"),
                  ("main3", "Symbol66_372")]:
    at(room, "pic" + sym[6:8], sym, 300 + 70 * len([p for p in P if p["name"].startswith("pic")]), 250, **INERT)
at("main3", "bmain4", "Arrow11", 600, 300, role="go", title="door")

VIEWS = {
    "zoom1": "vhhg_101", "zoom2": "Symbol3_410", "zoom3": "xchghg_104", "zoom4": "xsdfd_107",
    "zoom5": ("pinkAnim", "Symbol51_412"), "zoom6": "bvccg_114", "zoom7": ("HAnim", "xzdds_34"),
    "zoom8": "Symbol9_117", "zoom9": ("SAnim", "cggjh_96"), "zoom10": "vchghg_300", "zoom11": "Symbol12_432",
    "zoom12": "vbchg_325", "zoom13": "bhg_322", "zoom14": "vgfgh_319", "zoom15": "ghghg_31",
    "zoom16": ("pinkAnim1", "xzddsdfd_15"), "zoom17": "Symbol52_434", "zoom18": "xzsds_304",
    "zoom19": "Symbol18_437", "zoom20": "Symbol20_439", "zoom21": "nvhh_316",
    "zoom22": ("BAnim", "vcxjnb_335"), "zoom23": ("DAnim", "njhhj_338"), "zoom24": "ccdff_354",
    "zoom25": "gfgf_348", "zoom26": None, "zoom27": "cvxgg_448", "zoom28": "bcvbh_351",
    "zoom29": "vcxhgh_328", "zoom30": "cvhghg_111", "zoom31": ("BAnim", "xzdxsds_340"),
    "zoom32": ("pinkAnim3", "Symbol56_449"), "zoom33": "Symbol53_455", "zoom34": "vcxvgf_458",
    "zoom35": ("CAnim", "xdsds_384"), "zoom36": None, "main": None, "main6": None,
}
for view, obj in VIEWS.items():
    if isinstance(obj, tuple):
        at(view, obj[0], obj[1], 190, 60)
    elif obj:
        at(view, "obj", obj, 190, 60)
    back_button(at, 11, view)
for i, sym in enumerate(SPIDERS):
    at("zoom26", "spider%d" % (i + 1), sym, 20 + 150 * i, 100)
# The corner's link opens the Stick's own view (what a press on the Stick opens too).
at("zoom19", "iner2", "Hotspot11", 600, 60, role="look", title="stick")
at("zoom36", "stars", "Symbol69_468", 300, 100, **INERT)
at("zoom36", "sparkle", "bnj_475", 400, 100, **INERT)
T.append(text("clue", clue("zoom5", "5 4 3 2"), 190, 300, 300, 40, 22, "zoom8"))
T.append(text("clue", clue("zoom33", "2 9 4 5"), 190, 300, 300, 40, 22, "zoom20"))
T.append(text("clue", clue("zoom7", "3 2 4 2 2 2 1 3 4 3"), 150, 300, 500, 40, 22, "zoom30"))
INNER = {"iner1": ("pinkAnim4", "bvgcg_493"), "iner2": ("SAnim", "cvxgfv_503"), "iner3": ("obj", "cxgf_505"),
         "iner4": ("AAnim", "vchhg_508"), "iner5": ("FAnim", "vcxgfgf_511"), "iner6": ("LAnim", "cvxgfgf_517"),
         "iner7": ("MAnim", "dcxf_522"), "iner8": ("FAnim1", "dcxgfg_526")}
for view, (name, sym) in INNER.items():
    at(view, name, sym, 190, 60)
    close_button(at, 11, view, "back")
at("iner2", "clstn", "Arrow11", 100, 346, role="close", title="back")
at("iner3", "closeBtn1", "Arrow11", 100, 346, role="close", title="back")

level4_logic_clip(S, base, 11, renamed, LABELS, (P, T), PLAY, 19, [80, 85])
sounds(S, INTERFACE_SOUNDS + ["CloseBtn", "Slid", "gear", "grass", "beer", "spider", "lever",
          "snake", "dog", "cut", "arfire", "stick", "wheel", "air", "lifire", "lesar", "flarks",
          "stone", "stone1", "bell1", "vaal", "waterfill", "glass", "wrongcode"])
write_movie(OUT, 11, S)
