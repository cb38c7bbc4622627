#!/usr/bin/env python3
"""Writes level 10's movie description (levels/movie_kit.py says how): its rooms, close-ups and
objects on level 4's interface."""
import copy
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from movie_kit import (  # noqa: E402
    english_items,
    INERT, add_message, back_button, caption, clip, close_button, hint_cards, hint_marks,
    item_names, item_pictures, level4_logic_clip, level4_start, logic_rows, numbered, picture,
    place, progress_bar, set_tasks, slot_counts, sounds, text, write_movie)

OUT, base, S, renamed = level4_start(10, "Symbol124copy2_9", "Symbol1copy19_182",
                                     "Symbol1copy74_512")
item_pictures(S, 10, 35)

ITEMS = english_items(10)
EMPTY = 36
item = functools.partial(picture, 10)

# The slot clip: frames 1 to 35 the items, 36 empty; the shoelace count on frame 17.
slot_counts(S["containermc_10"], 10, [17], EMPTY, [EMPTY], glow=False)
S["Fly10"] = item_names(renamed(copy.deepcopy(base["Fly4"])), ITEMS, EMPTY)

# Task texts, one per language frame (1 english ... 25 indonesia).
TASKS = [
    ["Find the toy engine.", "ابحث عن محرك القطار اللعبة.", "Find legetøjslokomotivet.",
     "Trouvez la locomotive jouet.", "Finde die Spielzeuglok.", "Βρες το παιχνίδι-μηχανή.",
     "Trova la locomotiva giocattolo.", "おもちゃの機関車を見つけよう。", "장난감 기관차를 찾으세요.",
     "Cari enjin mainan.", "Znajdź zabawkową lokomotywę.", "Encontre a locomotiva de brinquedo.",
     "Найдите игрушечный паровоз.", "Encuentra la locomotora de juguete.", "Hitta leksaksloket.",
     "Oyuncak lokomotifi bul.", "Tìm đầu tàu đồ chơi.", "找到玩具火车头。", "找到玩具火車頭。",
     "Vind de speelgoedlocomotief.", "Najděte hračkovou lokomotivu.", "खिलौना इंजन खोजें।",
     "หาหัวรถจักรของเล่น", "Keresd meg a játékmozdonyt.", "Temukan lokomotif mainan."],
    ["Find the bulb.", "ابحث عن المصباح.", "Find pæren.", "Trouvez l'ampoule.",
     "Finde die Glühbirne.", "Βρες τη λάμπα.", "Trova la lampadina.", "電球を見つけよう。",
     "전구를 찾으세요.", "Cari mentol.", "Znajdź żarówkę.", "Encontre a lâmpada.",
     "Найдите лампочку.", "Encuentra la bombilla.", "Hitta glödlampan.", "Ampulü bul.",
     "Tìm bóng đèn.", "找到灯泡。", "找到燈泡。", "Vind de gloeilamp.", "Najděte žárovku.",
     "बल्ब खोजें।", "หาหลอดไฟ", "Keresd meg az izzót.", "Temukan bohlam."],
    ["Open the last box and escape.", "افتح الصندوق الأخير واهرب.", "Åbn den sidste kasse og flygt.",
     "Ouvrez la dernière boîte et échappez-vous.", "Öffne die letzte Kiste und entkomme.",
     "Άνοιξε το τελευταίο κουτί και δραπέτευσε.", "Apri l'ultima scatola e fuggi.",
     "最後の箱を開けて脱出しよう。", "마지막 상자를 열고 탈출하세요.", "Buka kotak terakhir dan larikan diri.",
     "Otwórz ostatnie pudełko i uciekaj.", "Abra a última caixa e fuja.",
     "Откройте последнюю коробку и сбегите.", "Abre la última caja y escapa.",
     "Öppna den sista lådan och fly.", "Son kutuyu aç ve kaç.", "Mở chiếc hộp cuối cùng và trốn thoát.",
     "打开最后一个盒子逃出去。", "打開最後一個盒子逃出去。", "Open de laatste doos en ontsnap.",
     "Otevřete poslední krabici a utečte.", "आख़िरी डिब्बा खोलें और बच निकलें।",
     "เปิดกล่องใบสุดท้ายแล้วหนีออกไป", "Nyisd ki az utolsó dobozt, és menekülj.",
     "Buka kotak terakhir dan kabur."],
]
set_tasks(S, 10, TASKS)

# Message 7: an item of the strip is used here.
MSG7 = ["Use an item on it.", "استخدم غرضاً عليه.", "Brug en genstand på den.",
        "Utilisez un objet dessus.", "Benutze einen Gegenstand daran.", "Χρησιμοποίησε ένα αντικείμενο πάνω του.",
        "Usa un oggetto su di esso.", "アイテムを使おう。", "아이템을 사용하세요.", "Gunakan barang padanya.",
        "Użyj na tym przedmiotu.", "Use um item nele.", "Используйте на нём предмет.",
        "Usa un objeto en él.", "Använd ett föremål på den.", "Üzerinde bir eşya kullan.",
        "Hãy dùng một vật lên nó.", "在这里使用一件物品。", "在這裡使用一件物品。", "Gebruik er een voorwerp op.",
        "Použijte na to předmět.", "इस पर कोई चीज़ इस्तेमाल करें।", "ใช้ไอเทมกับสิ่งนี้", "Használj rajta egy tárgyat.",
        "Gunakan sebuah barang padanya."]
add_message(S, 10, 7, MSG7)

# Progress bar: frame pcount + 1, 0 to 100.
S["ProgressBar10"] = progress_bar()
# The level's own pause clip: frame 2 covers the stage; a press on it resumes.
S["PauseClip10"] = {"frames": 2, "bounds": [0, 0, 1, 1], "stops": [1], "blank": [1],
                    "placements": [place("resume", "Button10", 340, 300, [2, 2], role="button",
                                         title="Continue")],
                    "texts": [text("paused", "Paused", 300, 200, 200, 40, 28, [2, 2])]}

# ---------------------------------------------------------------- pieces


def piece_clip(faces, w=34, h=34):
    return clip(faces, w, h, None, [text("pos", str(f), 0, 6, w, 24, 16, [f, f])
                                    for f in range(1, faces + 1)], None, [1])


S["Dial10_6"] = piece_clip(6)
S["Dial10_9"] = piece_clip(9)
S["Dial10_10"] = piece_clip(10)
S["Toggle10"] = clip(2, 34, 34, None, [text("pos", "0", 0, 6, 34, 24, 16, [1, 1]),
                                      text("pos", "1", 0, 6, 34, 24, 16, [2, 2])], None, [1])
S["Toggle10_3"] = piece_clip(3)
# The six-toggle lock's twin: two faces that read 2 and 3, the second and third faces of the
# lock's own three, so that both read the code as main4 writes it.
S["Toggle10T"] = clip(2, 34, 34, None, [text("pos", "2", 0, 6, 34, 24, 16, [1, 1]),
                                       text("pos", "3", 0, 6, 34, 24, 16, [2, 2])], None, [1])
S["LockBody10"] = renamed(copy.deepcopy(base["LockBody4"]))
# A lock's cover takes no tap: it shows the lock shut or open, and says what it is.
COVER = {"title": "cover", "mouseEnabled": False}
S["Button10b"] = clip(1, 40, 34)
S["Meter10"] = clip(9, 120, 20, None, [text("pos", "%d / 8" % (f - 1), 0, 0, 120, 20, 12, [f, f])
                                      for f in range(1, 10)], None, [1])


def grid_of(names, symbol, frames, per_row=7, x0=6, y0=40, dx=41, dy=38, title="turn",
            inert=False):
    out = []
    for i, n in enumerate(names):
        more = {} if inert else {"role": "button", "title": title}
        out.append(place(n, symbol, x0 + dx * (i % per_row), y0 + dy * (i // per_row), frames,
                         **more))
    return out


def lock_clip(total, names, symbol, caption_text, reward=None, body=True, inert=False,
              extra=None, opened_from=2, labels=None):
    """A lock: frame 1 shut and armed, `opened_from` .. total-1 the opening, total open."""
    fa = [1, total]
    pl = grid_of(names, symbol, fa, inert=inert)
    if body:
        pl.append(place("lock1", "LockBody10", 20, 200, fa, **COVER))
    if reward:
        it, title = reward
        more = {} if inert else {"role": "object", "title": title}
        pl.append(place("pt1", item(it), 230, 190, [total, total], **more))
    pl += extra or []
    texts = [caption(caption_text, [1, 1])]
    if total > 2:
        texts.append(caption("opening", [2, total - 1]))
    texts.append(caption("open", [total, total]))
    return clip(total, 300, 260, pl, texts, labels)


def N(*ks):
    return ["N%d" % k for k in ks]


def twin_clip(total, names, symbol, caption_text, reward=None, body=True, cover_taps=False,
              labels=None, frames=None):
    """A lock's twin standing in a room: the lock's pieces at their own size in a smaller box;
    a cover-tested twin's cover takes taps, titled by what it does so that it reads apart from
    the room's hot spot of the same lock."""
    fa = frames or [1, total]
    per_row = 3 if len(names) > 4 else 4
    # A row of four pieces fills the box: open, the lock shows the item where they stood, at a
    # close-up's size so that its name reads whole, and no longer the pieces under it.
    full_row = reward and per_row == 4
    pl = grid_of(names, symbol, [fa[0], fa[1] - 1] if full_row else fa, per_row=per_row, y0=28)
    if body:
        more = {"role": "button", "title": "try the " + caption_text} if cover_taps else COVER
        pl.append(place("lock1", "LockBody10", 6, 102, fa, scale=0.68, **more))
    if reward:
        it, title = reward
        if full_row:
            pl.append(place("pt1", item(it), 65, 32, [total, total], role="object", title=title))
        else:
            pl.append(place("pt1", item(it), 136, 40, [total, total], scale=0.7, role="object",
                            title=title))
    texts = [caption(caption_text, [1, 1], 190)]
    if total > 2:
        texts.append(caption("opening", [2, total - 1], 190))
    texts.append(caption("open", [total, total], 190))
    return clip(total, 190, 130, pl, texts, labels)


# The combination locks (piece names, art): each lock's clip and, where it has one, its twin.
S["jguikj_271"] = lock_clip(17, N(1, 2, 3, 4), "Dial10_9", "butterfly lock", (1, "Butterfly"))
S["jguikjcopy_37"] = twin_clip(17, N(1, 2, 3, 4), "Dial10_9", "butterfly lock", (1, "Butterfly"),
                               cover_taps=True)
S["bvryuhj_296"] = lock_clip(3, N(1, 2, 3, 4), "Dial10_6", "plier lock", (7, "Plier"))
S["bvryuhjcopy_284"] = twin_clip(3, N(1, 2, 3, 4), "Dial10_6", "plier lock", (7, "Plier"),
                                 cover_taps=True)
S["jb8u_299"] = lock_clip(3, N(1, 2, 3, 4, 7, 8, 9, 10), "Dial10_9", "detergent lock",
                          (12, "Detergent powder"))
S["ghtght_366"] = lock_clip(16, N(1, 2), "Dial10_10", "lever lock", (15, "Lever"))
# Open, the lever lock shows the code of the lever box the lever goes into.
S["ghtght_366"]["texts"].append(text("clue", "lever box: 3 4 6", 0, 150, 300, 40, 22, [16, 16]))
S["Symbol1copy2_398"] = lock_clip(13, N(*range(1, 29)), "Toggle10", "toggle panel", (19, ITEMS[19]),
                                  body=False)
S["Symbol22copy_467"] = lock_clip(14, N(*range(1, 7)), "Dial10_9", "ball lock", (24, "Ball"))
S["Symbol22copy4_461"] = twin_clip(14, N(*range(1, 7)), "Dial10_9", "ball lock", (24, "Ball"),
                                   body=False)
S["jnuykcopy_551"] = lock_clip(21, N(*range(1, 29)), "Toggle10", "toggle lock", (35, ITEMS[35]),
                               body=False)
# The six-dial lock: buttons N1..N6 turn the dials S1..S6.
six = grid_of(["S%d" % k for k in range(1, 7)], "Dial10_6", [1, 2], inert=True)
for dial in six:
    dial["role"] = "button"  # (a tap on a dial turns it too: a button read by its face)
six += grid_of(N(*range(1, 7)), "Button10b", [1, 1], y0=80, title="press")
six += [place("lock1", "LockBody10", 20, 200, [1, 2], **COVER),
        place("pt1", item(34), 230, 190, [2, 2], role="object", title=ITEMS[34])]
S["jvtyujcopy_540"] = clip(2, 300, 260, six, [caption("six-dial lock", [1, 1]), caption("open", [2, 2])])
S["knli_272"] = lock_clip(15, N(1, 2, 3, 4), "Dial10_6", "dial lock", (3, "Toy engine"))
S["knlicopy_57"] = twin_clip(15, N(1, 2, 3, 4), "Dial10_6", "dial lock", (3, "Toy engine"),
                             cover_taps=True)
# The lever box: 1 without the lever, 2-25 the lever goes in, 26 ("end") armed, 27-48 opening,
# 49 open (clue 16).
lever_pl = grid_of(N(1, 2, 3), "Dial10_6", [26, 49])
lever_pl += [place("lock1", "LockBody10", 20, 200, [26, 49], **COVER),
             place("f", "TapArea10", 100, 60, [1, 1], role="drop", title="lever box")]
S["ngfhcopy_464"] = clip(49, 300, 260, lever_pl,
                         [caption("lever box", [1, 26]),
                          caption("opening", [27, 48]), caption("open", [49, 49]),
                          text("clue", "button panel: 1 2 1 2 1 2 1 2", 0, 120, 300, 40, 20, [49, 49])],
                         {"end": 26, "ss": 27})
# Its silent twin in main9: the same dials, no cover and no place for the lever.
S["ngfh_452"] = clip(49, 190, 130, grid_of(N(1, 2, 3), "Dial10_6", [26, 49], y0=28),
                     [caption("lever box", [1, 26], 190),
                      caption("opening", [27, 48], 190), caption("open", [49, 49], 190),
                      text("clue", "button panel: 1 2 1 2 1 2 1 2", 0, 80, 190, 40, 16, [49, 49])],
                     {"end": 26, "ss": 27})
# The six-toggle lock of zoom25 (one frame; its cover hides once solved) and its silent twin.
S["ujn8ucopy_511"] = clip(2, 300, 120, grid_of(N(*range(1, 7)), "Toggle10_3", [1, 2]) +
                          [place("lock1", "LockBody10", 20, 80, [1, 2], **COVER)],
                          [caption("tenth room toggles", [1, 2])])
S["ujn8u_476"] = clip(2, 260, 70, grid_of(N(*range(1, 7)), "Toggle10T", [1, 2], y0=28),
                      [caption("tenth room toggles", [1, 2], 260)])
# The nine toggles of the final box: their own lock clip, on the box's frame "s1", in two rows
# above a smaller body so that all of it stays in its box (and the box in the final box's).
S["Toggles10_9"] = clip(2, 300, 130, grid_of(N(*range(1, 10)), "Toggle10", [1, 2], per_row=5,
                                             y0=30) +
                        # (untitled: the final box's view shows the tenth room's cover too, and
                        # one "cover" there reads plainer than two numbered ones)
                        [place("lock2", "LockBody10", 20, 104, [1, 2], scale=0.6,
                               mouseEnabled=False)],
                        [caption("box toggles", [1, 2])])
# The fuse box's four dials: their own lock clip, on the box's frame 1.
S["Dials10_4"] = clip(2, 300, 120, grid_of(N(1, 2, 3, 4), "Dial10_6", [1, 2]) +
                      [place("lock1", "LockBody10", 20, 80, [1, 2], **COVER)],
                      [caption("fuse box lock", [1, 2])])
S["TapArea10"] = renamed(copy.deepcopy(base["TapArea4"]))


def prop(total, title, labels=None, drop=True, reward=None, reward_at=None, clue=None, extra=None,
         w=300, h=260, drop_frames=None, rest_captions=None, shown_at=1.0):
    """An object that plays when an item is used on it: its drop area `f` (its hit area), the
    item it offers at its last frame and the clue it shows there. A twin drawn smaller in a room
    (`shown_at`, its scale there) has its caption as large on the screen as a close-up's."""
    pl = []
    if drop:
        pl.append(place("f", "TapArea10", w // 2 - 50, 40, drop_frames or [1, total], role="drop",
                        title=title))
    if reward:
        it, name = reward
        at = reward_at or total
        # (in a twin drawn smaller, the item as large on the screen as in a close-up, so that its
        # name reads whole)
        grow = 1.0 / shown_at
        more = {} if shown_at == 1.0 else {"scale": round(grow, 3)}
        x, y = (w - 70, h - 70) if shown_at == 1.0 else (w - round(60 * grow) - 5, h - round(60 * grow) - 5)
        pl.append(place("pt1", item(it), x, y, [at, at], role="object", title=name, **more))
    pl += extra or []
    if shown_at == 1.0:
        texts = [caption(title, [1, total], w)]
    else:
        texts = [text("caption", title, 0, 4, w, round(24 / shown_at), round(14 / shown_at), [1, total])]
    if clue:
        texts.append(text("clue", clue, 0, h // 2, w, 40, 22, [total, total]))
    return clip(total, w, h, pl, texts, labels)


# Plain pick-ups: the item's picture `pt1`.
PICKUPS = {"Symbol100_318": 11, "Symbol102_373": 16, "Symbol105_356": 29, "Symbol54_78": 2,
           "Symbol56_293": 6, "Symbol95_328": 8, "Symbol96_330": 9, "Symbol98_317": 10,
           "Symbol30_403_1": 17, "Symbol30_403_2": 17}
for sym, it in PICKUPS.items():
    S[sym] = clip(1, 60, 60, [place("pt1", item(it), 0, 0, [1, 1], role="object", title=ITEMS[it])])
# The two shoelaces of zoom13, each its own pick-up.
S["Symbol30_403"] = clip(1, 200, 80, [place("lace1", "Symbol30_403_1", 10, 10),
                                      place("lace2", "Symbol30_403_2", 120, 10)])

# Objects an item use starts (labels as the steps name them).
S["vhjy_277"] = prop(152, "washing machine", {"s1": 15, "s2": 16}, reward=(4, ITEMS[4]))
S["dfewf_320"] = prop(33, "door", reward=(13, "Bulb"))
S["fgtrg_391"] = prop(130, "toy train", drop=False, reward=(20, ITEMS[20]),
                      extra=[place("m", "TapArea10", 100, 40, [1, 1], role="drop", title="toy train")])
S["jkyulokcopy_402"] = prop(42, "hole", reward=(25, "Ball with magnet"), shown_at=0.6)
S["jkyulok_470"] = prop(62, "hole", reward=(26, ITEMS[26]), shown_at=0.8)
S["dfgtyte_436"] = prop(2, "box", reward=(23, ITEMS[23]),
                        extra=[place("i1", item(1), 40, 150, [1, 1]), place("i2", item(21), 120, 150, [1, 1])])
S["uj7tyi_450"] = prop(54, "box", reward=(27, ITEMS[27]))
S["Symbol36_533"] = prop(39, "Steel", reward=(30, ITEMS[30]))
S["Symbol53_530"] = prop(56, "Duster", reward=(28, ITEMS[28]))
S["ghtyhcopy_538"] = prop(32, "Ball", reward=(33, "Rope with ball"))
S["un7ti_536"] = prop(75, "Stick", {"s1": 37, "s2": 38, "s3": 45, "s4": 46}, reward=(32, ITEMS[32]))
S["gas_336"] = prop(227, "stove", {"s1": 36, "s2": 37},
                    extra=[place("zoom8", "Hotspot10", 200, 150, [1, 227], role="look", title="stove"),
                           # the milk poured into its pot and boiling there, from the pour on
                           place("milk", item(31), 30, 150, [37, 227], title="boiling milk", **INERT)])
S["kbuik_360"] = prop(256, "board", clue="butterfly lock: 9 3 7 5")
S["FGREFGE_459"] = prop(57, "lamp", clue="box toggles: 0 1 0 1 0 1 0 1 0")
S["Symbol47copy_524"] = prop(72, ITEMS[4], clue="dial lock: 5 2 4 3")
# The small box shows the box's 28 toggles as they stand open, after the lock's name: seven to a
# row, as the lock lays them out, the rows apart by "·", 1 for a toggle turned. The digits of a
# row are held together by no-break spaces, so that the words break into lines inside the box
# only between rows.
TOGGLES28 = "toggle lock: " + " \u00b7 ".join(
    g.replace(" ", "\u00a0") for g in ["1 1 1 1 1 1 1", "0 0 0 0 0 0 1", "0 0 0 0 0 0 1", "1 1 1 1 1 1 1"])
S["bj7yicopy_545"] = prop(39, ITEMS[27])
S["bj7yicopy_545"]["texts"].append(text("clue", TOGGLES28, 10, 150, 280, 100, 16, [39, 39]))
# The fuse box of zoom17: its dials on frame 1, the lock's opening 2-10, "s1" waiting for the
# fuse, the fuse 12-31, the clue paper on 32. Its second clip follows it in main8.
S["bghjuy_444"] = prop(32, "fuse box", {"s1": 11, "s2": 12}, reward=(22, ITEMS[22]), drop_frames=[11, 11],
                       extra=[place("dials", "Dials10_4", 0, 130, [1, 1])])
S["bghjuycopy2_412"] = prop(32, "fuse box", {"s1": 11, "s2": 12}, drop=False, reward=(22, ITEMS[22]),
                           shown_at=0.4)
# The final box of zoom25: 1 shut, 2-10 the first door, "s1" its nine toggles, 12-20 the second
# door, "s3" waiting for the key, 22-50 the last door. Its twin shows its state in main10.
S["dfrftt_491"] = prop(50, "box", {"s1": 11, "s2": 12, "s3": 21, "s4": 22}, drop_frames=[21, 21],
                       extra=[place("toggles", "Toggles10_9", 0, 130, [11, 11])])
S["dfrfttcopy_478"] = prop(50, "box", {"s1": 11, "s2": 12, "s3": 21, "s4": 22}, drop=False, shown_at=0.3)
# The escape of main10.
S["N8UYI_475"] = clip(45, 300, 200, None, [caption("exit door", [1, 1]), caption("opening", [2, 44]),
                                             caption("open", [45, 45])])

# Lids: the handle `mc` and the item inside on the last frame.
for sym, total, it, title in [("jbuyj_44", 33, 5, "lid"), ("Symbol21copy4_428", 15, 21, "lid"),
                              ("gj7t8uikcopy_535", 42, 31, "lid")]:
    S[sym] = clip(total, 200, 160, [place("mc", "TapArea10", 50, 10, [1, total], scale=0.6, role="button", title=title),
                                    place("pt1", item(it), 120, 90, [total, total], role="object", title=ITEMS[it])],
                  [caption(title, [1, 1], 200), caption("opening", [2, total - 1], 200), caption("open", [total, total], 200)])

# The flap board of zoom11: nine flaps; N2, N4, N6 and N8 show a digit of the fuse box's code.
# A flap's caption is its title with its state ("flap 1 (half open)", the level's scene rows),
# drawn above the digit of a clue flap while it is up.
S["Flap10"] = clip(3, 60, 60, None, None, None, [1])
CLUE_FLAPS = {"hjtyhjt_378": "5", "sadsed_380": "4", "dcdef_387": "3", "defrewf_383": "2"}
for sym, digit in CLUE_FLAPS.items():
    S[sym] = clip(3, 60, 60, None, [text("clue", digit, 0, 36, 60, 24, 18, [2, 2])], None, [1])
flaps = []
FLAP_SYMS = {2: "hjtyhjt_378", 4: "sadsed_380", 6: "dcdef_387", 8: "defrewf_383"}
for k in range(1, 10):
    flaps.append(place("N%d" % k, FLAP_SYMS.get(k, "Flap10"), 10 + 70 * ((k - 1) % 3) + 40,
                       30 + 70 * ((k - 1) // 3), role="button", title="flap"))
# (the board says whose code its clue flaps hide)
S["Symbol110_388"] = clip(1, 300, 260, flaps, [caption("flap board: the fuse box lock's code", [1, 1])])

# The tap-sequence puzzle of main4: two buttons, the meter, the clue paper on frame 17.
# Each button writes its own number, as the lever box's order names them, on every frame of its
# press.
for k in (1, 2):
    S["Seq10_btn%d" % k] = clip(9, 50, 40, None, [text("num", str(k), 0, 10, 50, 20, 14, [1, 9])], None, [1])
S["sdfc_345"] = clip(17, 200, 160, [place("n1", "Seq10_btn1", 10, 30, [1, 1], role="button", title="button"),
                                    place("n2", "Seq10_btn2", 100, 30, [1, 1], role="button", title="button"),
                                    place("loadMc", "Meter10", 40, 90, [1, 1]),
                                    place("pt1", item(14), 70, 90, [17, 17], role="object", title=ITEMS[14])],
                     [caption("button panel", [1, 1], 200), caption("opening", [2, 16], 200),
                      caption("open", [17, 17], 200)])
S["Hotspot10"] = renamed(copy.deepcopy(base["Hotspot4"]))
S["Arrow10"] = renamed(copy.deepcopy(base["Arrow4"]))

# ---------------------------------------------------------------- the logic clip

LABELS = {"start": 1, "inst": 11, "game": 20,
          "main1": 21, "zoom1": 22, "zoom2": 23, "zoom3": 24, "main2": 26, "zoom5": 27,
          "main3": 29, "zoom7": 30, "main4": 31, "zoom8": 32, "main5": 34, "main6": 36,
          "zoom11": 37, "main7": 39, "zoom13": 40, "zoom14": 41, "zoom15": 42, "zoom16": 43,
          "main8": 44, "zoom17": 45, "zoom18": 46, "main9": 49, "zoom21": 50, "zoom22": 51,
          "zoom23": 52, "main10": 54, "zoom25": 55}
LABELS.update(numbered("iner", 11, 56))
LABELS.update({"finalAnimation": 68, "cong": 69})
PLAY = [20, 67]

P, T, at = logic_rows()


def spot_xy(i):
    return 8 + 98 * (i % 6), 8 + 98 * (i // 6)


ROOM_NAMES = ["", "first room", "second room", "third room", "fourth room", "fifth room",
              "sixth room", "seventh room", "eighth room", "ninth room", "tenth room"]
SPOTS = {"main1": [("zoom1", "note"), ("zoom2", "butterfly lock"), ("zoom3", "dial lock")],
         "main2": [("zoom5", "plier lock")], "main3": [("zoom7", "cupboard")], "main4": [],
         "main5": [], "main6": [("zoom11", "flap board")],
         "main7": [("zoom13", "shoe"), ("zoom14", "toggle panel"), ("zoom15", "toy train"),
                   ("zoom16", "picture")],
         "main8": [("zoom17", "fuse box"), ("zoom18", "butterfly box")],
         "main9": [("zoom21", "lever box"), ("zoom22", "ball lock"), ("zoom23", "lamp")],
         "main10": [("zoom25", "box")]}
for r in range(1, 11):
    room = "main%d" % r
    for i, (n, title) in enumerate(SPOTS[room]):
        x, y = spot_xy(i)
        at(room, n, "Hotspot10", x, y, role="look", title=title)
    if r > 1:
        at(room, "main%d" % (r - 1), "Arrow10", 8, 300, role="go", title=ROOM_NAMES[r - 1])
    if r < 10:
        at(room, "main%d" % (r + 1), "Arrow10", 600, 300, role="go", title=ROOM_NAMES[r + 1])

# What stands in each room (instance, symbol, x, y, more). The twins of the locks take taps
# where they stand, under the rooms' hot spots; the final box's twin only shows its state.
TWIN = {}
ROOM_OBJECTS = {
    "main1": [("lid1", "jbuyj_44", 400, 20, {}), ("twin1", "jguikjcopy_37", 8, 120, TWIN),
              ("twin2", "knlicopy_57", 206, 120, TWIN)],
    "main2": [("washingmachine", "vhjy_277", 120, 20, {}), ("lighter", "Symbol56_293", 460, 40, {}),
              ("twin1", "bvryuhjcopy_284", 430, 110, TWIN)],
    "main3": [("lock", "jb8u_299", 120, 20, {}), ("duster", "Symbol100_318", 440, 30, {}),
              ("milk", "Symbol95_328", 520, 30, {}), ("rope", "Symbol98_317", 600, 30, {})],
    "main4": [("stove", "gas_336", 120, 20, {}), ("steel", "Symbol105_356", 440, 30, {}),
              ("seq", "sdfc_345", 440, 120, {})],
    "main5": [("lock", "ghtght_366", 120, 20, {}), ("stick", "Symbol102_373", 440, 30, {}),
              ("board", "kbuik_360", 440, 100, dict(scale=0.6))],
    "main6": [],
    "main7": [("hole", "jkyulokcopy_402", 200, 110, dict(scale=0.6))],
    "main8": [("lid2", "Symbol21copy4_428", 260, 20, {}),
              ("twin1", "bghjuycopy2_412", 480, 150, dict(scale=0.4))],
    "main9": [("box", "uj7tyi_450", 320, 20, dict(scale=0.8)),
              ("twin1", "Symbol22copy4_461", 8, 100, TWIN),
              ("twin2", "ngfh_452", 100, 236, TWIN)],
    "main10": [("hole", "jkyulok_470", 120, 20, dict(scale=0.8)), ("escape", "N8UYI_475", 400, 20, dict(scale=0.8)),
               ("twin1", "dfrfttcopy_478", 420, 210, dict(scale=0.3, **INERT)),
               ("twin2", "ujn8u_476", 120, 240, TWIN)],
}
for room, objs in ROOM_OBJECTS.items():
    for name, sym, x, y, more in objs:
        at(room, name, sym, x, y, **more)

# The close-ups: the object and the back button.
ZOOM_OBJECTS = {
    "zoom1": [], "zoom2": [("lock", "jguikj_271")], "zoom3": [("lock", "knli_272"), ("cloth", "Symbol54_78")],
    "zoom5": [("lock", "bvryuhj_296")], "zoom7": [("door", "dfewf_320"), ("hairdryer", "Symbol96_330")],
    "zoom8": [], "zoom11": [("flaps", "Symbol110_388")], "zoom13": [("laces", "Symbol30_403")],
    "zoom14": [("lock", "Symbol1copy2_398")], "zoom15": [("toy", "fgtrg_391")], "zoom16": [],
    "zoom17": [("box", "bghjuy_444")], "zoom18": [("box", "dfgtyte_436")],
    "zoom21": [("leverbox", "ngfhcopy_464")], "zoom22": [("lock", "Symbol22copy_467")],
    "zoom23": [("light", "FGREFGE_459")],
    "zoom25": [("box", "dfrftt_491"), ("lock", "ujn8ucopy_511")],
}
# The close-ups whose entry shows a message over the top of the view (the level's scene rows).
MESSAGE_VIEWS = {"zoom2", "zoom3", "zoom5", "zoom17", "zoom22"}
for view, objs in ZOOM_OBJECTS.items():
    for i, (name, sym) in enumerate(objs):
        if sym == "dfrftt_491":
            at(view, name, sym, 190, 30)  # clear of the toggles below it, which take taps
        elif i == 0:
            # (below the message bar where the view shows one, so that it leaves the title free)
            at(view, name, sym, 190, 52 if view in MESSAGE_VIEWS else 40)
        elif sym == "ujn8ucopy_511":
            at(view, name, sym, 190, 290)
        else:
            at(view, name, sym, 520, 60)
    back_button(at, 10, view)
# Each clue says the name of the lock it opens; the six toggles' clue in main4 names them by the
# room they stand in.
CLUES = {"main1": "toggle panel: 0 0 0 1 0 0 0 0 0 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1",
         "main3": "toggle panel: 0 0 0 1 0 0 0 0 0 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1",
         "zoom1": "detergent lock: 4 5 2 6 5 7 4 2", "main4": "tenth room toggles: 3 2 2 3 3 2",
         "zoom8": "lever lock: 8 10", "zoom16": "plier lock: 4 5 3 2"}


def clue_at(view, clue, x, y, w, h, size):
    """The clue `clue` written in `view`, in a clip of its own placed with the view's things, so
    that a panel opened over the view covers it."""
    sym = "ClueText10_%s" % view
    S[sym] = {"frames": 1, "bounds": [0, 0, w, h],
              "texts": [text("txt", clue, 0, 0, w, h, size, [1, 1])]}
    at(view, "cluetext", sym, x, y)


for view, clue in CLUES.items():
    if view.startswith("main"):
        clue_at(view, clue, 10, 250, 560, 30, 14)
    else:
        clue_at(view, clue, 150, 140, 380, 40, 22)

# The inner views opened from the strip: their object and the close button.
INNER = {"iner1": ("cloth", "Symbol47copy_524"), "iner2": ("duster", "Symbol53_530"),
         "iner3": ("steel", "Symbol36_533"), "iner4": ("lid", "gj7t8uikcopy_535"),
         "iner5": ("stick", "un7ti_536"), "iner6": ("ironball", "ghtyhcopy_538"),
         "iner7": ("lock", "jvtyujcopy_540"), "iner8": None, "iner9": None,
         "iner10": ("box", "bj7yicopy_545"), "iner11": ("lock", "jnuykcopy_551")}
for view, obj in INNER.items():
    if obj:
        at(view, obj[0], obj[1], 190, 40)
    close_button(at, 10, view)
clue_at("iner8", "six-dial lock: 3 4 2 1 4 3", 190, 140, 300, 40, 22)
clue_at("iner9", "ball lock: 2 4 2 3 3 9", 190, 140, 300, 40, 22)

# ---------------------------------------------------------------- hint art
# Room paths: frame H (1-16) ends on the hot spot of hint-order entry H in its room; frames 17 to
# 32 on an object of a room. The pointer's frames end on the thing each names.
ORDER = ["", "zoom3", "zoom1", "zoom2", "zoom5", "zoom7", "zoom11", "zoom13", "zoom16", "zoom14",
         "zoom15", "zoom17", "zoom18", "zoom22", "zoom23", "zoom21", "zoom25"]
PATHS = {}
for h in range(1, 17):
    for r, spots in SPOTS.items():
        names = [n for n, _t in spots]
        if ORDER[h] in names:
            x, y = spot_xy(names.index(ORDER[h]))
            PATHS[h] = (x + 45, y + 40)
PATHS.update({17: (480, 50), 18: (550, 140), 19: (490, 70), 20: (470, 60), 21: (550, 60),
              22: (340, 60), 23: (380, 240), 24: (380, 240), 25: (630, 60), 26: (380, 240),
              27: (540, 240), 28: (470, 60), 29: (410, 140), 31: (365, 210), 32: (470, 60)})
S["BGHintpath10"] = hint_marks(10, 32, PATHS, stops_first=True)
LOCK_ITEM = (450, 260)
HANDS = {2: LOCK_ITEM, 3: LOCK_ITEM, 4: (380, 240), 5: (550, 90), 6: (380, 240), 7: (380, 240),
         12: (230, 80), 13: (340, 80), 14: LOCK_ITEM, 15: LOCK_ITEM, 16: LOCK_ITEM, 17: LOCK_ITEM,
         18: LOCK_ITEM, 19: LOCK_ITEM, 20: LOCK_ITEM, 21: (356, 242), 22: (328, 196), 23: (550, 90),
         24: LOCK_ITEM, 25: (528, 196), 26: LOCK_ITEM, 27: LOCK_ITEM, 28: LOCK_ITEM, 29: (270, 80),
         30: (340, 160), 31: LOCK_ITEM, 33: LOCK_ITEM}
for f, k in zip(range(8, 12), (2, 4, 6, 8)):
    HANDS[f] = (190 + 10 + 70 * ((k - 1) % 3) + 40 + 30, 40 + 30 + 70 * ((k - 1) // 3) + 30)
S["FreeZoomHint10"] = hint_marks(10, 33, HANDS, stops_first=True)
S["InvenHint10"] = renamed(copy.deepcopy(base["InvenHint4"]))
# The puzzle-hint panel: frame P shows the solution of puzzle P.
CARDS = {1: "9 3 7 5", 2: "4 5 3 2", 3: "8 10", 4: "5 2 4 3", 5: "1 2 1 2 1 2 1 2",
         6: "0 0 0 1 0 0 0\n0 0 1 0 1 0 0\n0 1 0 1 0 1 0\n1 0 1 0 1 0 1", 7: "4 5 2 6 5 7 4 2", 8: "5 4 3 2", 9: "3 4 6",
         10: "2 4 2 3 3 9", 11: TOGGLES28, 12: "3 2 2 3 3 2",
         13: "0 1 0 1 0 1 0 1 0", 14: "3 4 2 1 4 3"}
S["HintCards10"] = hint_cards(10, 14, CARDS)

# The frame of play: strip, buttons, hint art, panels (level 4's layout), and the pause clip.
level4_logic_clip(S, base, 10, renamed, LABELS, (P, T),
                  PLAY, 19, [68, 68], after=[place("pauseMc", "PauseClip10", 0, 0, PLAY)])
sounds(S, ["bgSound", "ClickSnd1", "itemcollect", "arrowsnd", "arrowsnd_2", "glSound", "glSound1",
          "end", "tick", "CloseBtn", "Slide1", "KeyOpen", "Mdetergentpowder", "Mlighter",
          "Mmilkpour", "Meraseboard", "Mtrain", "mlever", "Mbulbfix", "Mairdryer", "Mwaterpour",
          "Mgeraturn", "Mtight", "Mwashcloth", "Mattracet", "Mpot", "Mpotedrop", "Mropeundo",
          "wrongcode"])
write_movie(OUT, 10, S)
