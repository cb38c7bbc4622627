#!/usr/bin/env python3
"""Writes level 12's movie description (levels/movie_kit.py says how): its rooms, close-ups and
objects on level 4's interface."""
import copy
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from movie_kit import (  # noqa: E402
    ESCAPE_TASK, INERT, INTERFACE_SOUNDS, add_message, back_button, caption, clip, close_button, dial, grid,
    grid_spots, hint_cards, hint_marks, hot_spots, inventory_hint, item_names, item_pictures, lamp,
    level4_logic_clip, level4_start, logic_rows, picture, place, progress_bar, set_tasks,
    slot_counts, sounds, spot_glows, text, write_movie)

OUT, base, S, renamed = level4_start(12, "Symbol124copy2_8", "Symbol1copy17_131",
                                     "Symbol1copy74_306")
item_pictures(S, 12, 12)

ITEMS = ["", "Bottle", "Battery", "Battery", "Ball", "Cd Pouch", "Access Card", "Compact Disc",
         "Glass Piece", "Glass Piece", "Glass Piece", "Glass Piece", "Glass Piece"]
item = functools.partial(picture, 12)

# The slot clip: the battery count on frame 2.
slot_counts(S["containermc_12"], 12, [2])
S["Fly12"] = item_names(renamed(copy.deepcopy(base["Fly4"])), ITEMS)

TASKS = [
    ["Find the compact disc.", "ابحث عن القرص المضغوط.", "Find cd'en.", "Trouvez le disque compact.",
     "Finde die CD.", "Βρες τον δίσκο.", "Trova il compact disc.", "CDを見つけよう。",
     "CD를 찾으세요.", "Cari cakera padat.", "Znajdź płytę CD.", "Encontre o CD.",
     "Найдите компакт-диск.", "Encuentra el disco compacto.", "Hitta cd-skivan.", "CD'yi bul.",
     "Tìm đĩa CD.", "找到光盘。", "找到光碟。", "Vind de cd.", "Najděte CD.", "सीडी खोजें।",
     "หาแผ่นซีดี", "Keresd meg a CD-t.", "Temukan CD-nya."],
    ["Find both batteries.", "ابحث عن البطاريتين.", "Find begge batterier.",
     "Trouvez les deux batteries.", "Finde beide Batterien.", "Βρες και τις δύο μπαταρίες.",
     "Trova entrambe le batterie.", "電池を2つとも見つけよう。", "배터리 두 개를 모두 찾으세요.",
     "Cari kedua-dua bateri.", "Znajdź obie baterie.", "Encontre as duas baterias.",
     "Найдите обе батарейки.", "Encuentra las dos baterías.", "Hitta båda batterierna.",
     "İki pili de bul.", "Tìm cả hai cục pin.", "找到两节电池。", "找到兩節電池。",
     "Vind beide batterijen.", "Najděte obě baterie.", "दोनों बैटरियाँ खोजें।",
     "หาแบตเตอรี่ทั้งสองก้อน", "Keresd meg mindkét elemet.", "Temukan kedua baterai."],
    ESCAPE_TASK,
]
set_tasks(S, 12, TASKS)
# Message 6: the panel lock's wheels tapped before the sequence panel has its battery.
add_message(S, 12, 6, [
    "This lock turns once the sequence panel has its battery.",
    "يدور هذا القفل بعد وضع البطارية في لوحة التسلسل.",
    "Denne lås kan drejes, når sekvenspanelet har sit batteri.",
    "Ce cadenas tourne une fois la pile mise dans le panneau de séquence.",
    "Dieses Schloss dreht sich erst, wenn die Reihenfolgetafel ihre Batterie hat.",
    "Αυτή η κλειδαριά γυρίζει όταν ο πίνακας ακολουθίας έχει τη μπαταρία του.",
    "Questo lucchetto gira quando il pannello della sequenza ha la sua batteria.",
    "順番のパネルに電池を入れると、この錠が回ります。",
    "순서 패널에 배터리를 넣으면 이 자물쇠가 돌아갑니다.",
    "Kunci ini berpusing setelah panel urutan mendapat baterinya.",
    "Ta kłódka obraca się, gdy panel sekwencji ma baterię.",
    "Este cadeado gira quando o painel de sequência tiver a sua bateria.",
    "Этот замок поворачивается, когда в панели последовательности есть батарейка.",
    "Este candado gira cuando el panel de secuencia tiene su pila.",
    "Det här låset går att vrida när sekvenspanelen har sitt batteri.",
    "Bu kilit, sıra paneline pil takılınca döner.",
    "Khóa này xoay được khi bảng trình tự đã có pin.",
    "顺序面板装上电池后，这把锁才能转动。",
    "順序面板裝上電池後，這把鎖才能轉動。",
    "Dit slot draait zodra het volgordepaneel zijn batterij heeft.",
    "Tento zámek se otáčí, až bude mít panel pořadí baterii.",
    "क्रम पैनल में बैटरी लगने पर यह ताला घूमेगा।",
    "กุญแจนี้จะหมุนได้เมื่อแผงลำดับมีแบตเตอรี่แล้ว",
    "Ez a zár akkor forog, ha a sorrendpanelben van elem.",
    "Gembok ini bisa diputar setelah panel urutan mendapat baterainya.",
])

# Message 7: the picture tube switch (or its twin) tapped before the sequence panel is solved.
add_message(S, 12, 7, [
    "This switch works once the sequence panel is solved.",
    "يعمل هذا المفتاح بعد حل لوحة التسلسل.",
    "Denne kontakt virker, når sekvenspanelet er løst.",
    "Cet interrupteur fonctionne une fois le panneau de séquence résolu.",
    "Dieser Schalter funktioniert, sobald die Reihenfolgetafel gelöst ist.",
    "Αυτός ο διακόπτης λειτουργεί όταν λυθεί ο πίνακας ακολουθίας.",
    "Questo interruttore funziona quando il pannello della sequenza è risolto.",
    "順番のパネルを解くと、このスイッチが使えます。",
    "순서 패널을 풀면 이 스위치가 작동합니다.",
    "Suis ini berfungsi setelah panel urutan diselesaikan.",
    "Ten przełącznik działa po rozwiązaniu panelu sekwencji.",
    "Este interruptor funciona depois de o painel de sequência ser resolvido.",
    "Этот выключатель работает, когда панель последовательности решена.",
    "Este interruptor funciona cuando se resuelve el panel de secuencia.",
    "Den här brytaren fungerar när sekvenspanelen är löst.",
    "Bu düğme sıra paneli çözülünce çalışır.",
    "Công tắc này hoạt động khi bảng trình tự đã được giải.",
    "解开顺序面板后，这个开关才能用。",
    "解開順序面板後，這個開關才能用。",
    "Deze schakelaar werkt zodra het volgordepaneel is opgelost.",
    "Tento vypínač funguje, až bude panel pořadí vyřešen.",
    "क्रम पैनल हल होने पर यह स्विच काम करेगा।",
    "สวิตช์นี้จะใช้ได้เมื่อไขแผงลำดับได้แล้ว",
    "Ez a kapcsoló akkor működik, ha a sorrendpanel megoldódott.",
    "Sakelar ini berfungsi setelah panel urutan terpecahkan.",
])

# Progress bar: frame pcount + 1, 20 steps of 5.
S["ProgressBar12"] = progress_bar()

# ---------------------------------------------------------------- the rooms

# Hot spots of each room (name, title), laid out on a grid; room pointers and scene hints glow
# on them.
ROOMS = {
    "main1": [("zoom5", "Ball"), ("zoom6", "glass case"), ("zoom17", "screen"),
              ("zoom2", "water tank"), ("zoom3", "battery lock"), ("zoom12", "clue"),
              ("zoom14", "counter panel"), ("zoom16", "CD player"), ("zoom19", "card lock"),
              ("zoom20", "exit door")],
    "main2": [("zoom23", "picture"), ("zoom1", "bottle lock"), ("zoom4", "sequence panel"),
              ("zoom7", "panel lock"), ("zoom8", "note"), ("zoom10", "cup"),
              ("zoom11", "picture tube"), ("zoom15", "corner")],
    "main3": [("zoom9", "switch lock")],
}
SPOTS = grid_spots(ROOMS)
SPOTS["zoom24"] = grid(10)  # main1's way to main3

ORDER = ["", "zoom5", "zoom6", "zoom17", "zoom2", "zoom3", "zoom12", "zoom14", "zoom16", "zoom19",
         "zoom24", "zoom20", "zoom23", "zoom1", "zoom4", "zoom7", "zoom8", "zoom10", "zoom11",
         "zoom15", "zoom9"]
# Path frames 6 and 7 draw the ways the pointers that name them lead: frame 7 to zoom12 (the
# counter panel's first clue), frame 6 to zoom14 (the counter panel and its pouch).
PATH_TO = list(ORDER)
PATH_TO[6], PATH_TO[7] = "zoom14", "zoom12"
S["BGHintpath12"] = hint_marks(12, 20, spot_glows(SPOTS, PATH_TO))

# ---------------------------------------------------------------- the objects

SCREEN_DARK = "screen: dark until the disc is in and the picture tube is on"

S["Wheel12_6"] = dial(6)
S["Wheel12_10"] = dial(10)
S["Wheel12_5"] = dial(5)


def twin_dial(faces):
    """A twin's wheel: its lock's ring turned by one, frame f showing the face f + 1 and the last
    frame the face 1, so the twin, whose code is its lock's frames less one, opens on the faces
    its lock and the clue show and rests on the lock's 1."""
    d = dial(faces)
    for t in d["texts"]:
        t["text"] = str(int(t["text"]) % faces + 1)
    return d


S["Wheel12T_6"] = twin_dial(6)
S["Wheel12T_5"] = twin_dial(5)
S["Switch12"] = clip(2, 44, 60, None, [text("pos", "0", 0, 16, 44, 30, 16, [1, 1]),
                                      text("pos", "1", 0, 16, 44, 30, 16, [2, 2])], None, [1])


def wheels(symbol, n, frames, title="turn", x0=8):
    return [place("N%d" % k, symbol, x0 + 52 * (k - 1), 50, frames, role="button", title=title)
            for k in range(1, n + 1)]


def lock(n, symbol, frames, extra=None, name="lock", shackle=True, frames_all=None):
    fa = frames_all or [1, frames]
    pl = wheels(symbol, n, fa)
    if shackle:
        pl.append(place("lock1", "LockBody12", 20, 200, fa))
    return pl + (extra or [])


# The bottle lock: ten frames, the opening 2 to 9, the bottle on the last.
S["hhg_254"] = clip(10, 300, 260, lock(4, "Wheel12_6", 10, [place("oc", item(1), 230, 120, [10, 10], role="object", title="Bottle")]),
                    [caption("bottle lock", [1, 1]), caption("opening", [2, 9]), caption("open", [10, 10])])
S["hhgcopy_190"] = clip(10, 300, 260, lock(4, "Wheel12T_6", 10, [place("oc", item(1), 230, 120, [10, 10], role="object", title="Bottle")]),
                        [caption("bottle lock", [1, 10])])
# The battery lock: open on frame 2, the two batteries behind it.
S["cggf_255"] = clip(2, 300, 260, lock(5, "Wheel12_6", 2, [place("bat1", "Symbol4_19", 150, 130, [2, 2]),
                                                           place("bat2", "Symbol5_21", 220, 130, [2, 2])]),
                     [caption("battery lock", [1, 1]), caption("open", [2, 2])])
S["cggfcopy_16"] = clip(2, 300, 260, lock(5, "Wheel12T_6", 2, shackle=False), [caption("battery lock", [1, 2])])
for sym, it, title in [("Symbol4_19", 2, "Battery"), ("Symbol5_21", 2, "Battery"), ("Symbol9copy_283", 4, "Ball"),
                       ("Symbol10_34", 8, "Glass Piece"), ("Symbol14copy3_43", 9, "Glass Piece"),
                       ("Symbol24_37", 10, "Glass Piece"), ("Symbol13_41", 11, "Glass Piece"),
                       ("Symbol12copy3_39", 12, "Glass Piece")]:
    S[sym] = clip(1, 60, 60, [place("oc", item(it), 0, 0, role="object", title=title)])
# The card lock: ten faces a wheel, the card on frame 2.
S["vcxhg_297"] = clip(2, 300, 260, lock(5, "Wheel12_10", 2, [place("oc", item(6), 230, 130, [2, 2], role="object", title="Access Card")]),
                      [caption("card lock", [1, 1]), caption("open", [2, 2])])
S["vcxhgcopy_60"] = clip(2, 300, 260, lock(5, "Wheel12_10", 2, [place("oc", item(6), 230, 130, [2, 2], role="object", title="Access Card")]),
                         [caption("card lock", [1, 2])])
# The panel lock: frame 2 its solved look.
S["Symbol18copy6_285"] = clip(2, 300, 260, lock(5, "Wheel12_5", 2), [caption("panel lock", [1, 1]), caption("open", [2, 2])])
S["Symbol18copy5_195"] = clip(2, 300, 260, lock(5, "Wheel12T_5", 2, shackle=False), [caption("panel lock", [1, 2])])
# The switch lock: frame 1 its battery slot, frame 2 the switches, frame 3 solved.
# A battery slot: empty (frame 1) its drop area names it; from the battery's insert on, its words
# say the battery is in.
BATTERY_IN = "battery slot: battery in"
S["cvxghg_239"] = clip(15, 80, 60, [place("f", "TapArea12", 10, 0, [1, 1], scale=0.6, role="drop", title="battery slot")],
                       [caption(BATTERY_IN, [2, 15], 80)])
sw = [place("N%d" % k, "Switch12", 8 + 52 * (k - 1), 50, [2, 3], role="button", title="switch") for k in range(1, 6)]
# Open (frame 3), the switch lock and its twin show the order of the sequence panel it frees,
# named as the panel is.
SEQUENCE_ORDER = "sequence panel: 1 3 4 2"
S["Symbol19_287"] = clip(3, 300, 260, [place("B1", "cvxghg_239", 110, 150, [1, 3])] + sw,
                         [caption("switch lock", [1, 2]), caption("open", [3, 3]),
                          text("clue", SEQUENCE_ORDER, 0, 112, 300, 34, 22, [3, 3])])
S["Symbol19copy_228"] = clip(3, 300, 260, [place("N%d" % k, "Switch12", 8 + 52 * (k - 1), 50, [2, 3], role="button", title="switch")
                                            for k in range(1, 6)],
                             [caption("switch lock", [1, 3]),
                              text("clue", SEQUENCE_ORDER, 0, 112, 300, 34, 22, [3, 3])])
# The sequence panel's twin in main2 is a lock of four wheels, named apart from the panel.
SEQUENCE_WHEELS = "sequence wheels"
# The sequence panel: frame 1 its battery slot and drop area, 2 powered and locked, 3 the
# buttons S1..S4 with lamps N1..N5 and the meter, 4 ("ends") solved.
S["vxghfhg_264"] = clip(15, 80, 60, None, [caption(BATTERY_IN, [2, 15], 80)])
# (the twin's slot takes nothing: a picture of the panel's, empty or with its battery)
S["vxghfhgcopy5_209"] = clip(15, 80, 60, None, [caption("battery slot", [1, 1], 80),
                                               caption(BATTERY_IN, [2, 15], 80)])
S["Lamp12"] = lamp()
S["Meter12"] = clip(20, 120, 20, None, [text("pos", "%d" % f, 0, 0, 120, 20, 12, [f, f]) for f in range(1, 21)], None, [1])
S["Button12"] = clip(1, 56, 44)
# A counter button: frames 2 to 4 its press, back to rest on frame 1.
S["PressButton12"] = clip(4, 56, 44, None, [text("pos", "▼", 0, 10, 56, 24, 16, [2, 3])], None, [1])
# (its slot lies under the drop area, so that the battery goes where it is dropped)
seq = [place("B1", "vxghfhg_264", 30, 170, [1, 4]), place("cell", "TapArea12", 20, 150, [1, 1], role="drop", title="battery slot")]
seq += [place("S%d" % k, "Button12", 10 + 70 * (k - 1), 40, [3, 3], role="button", title="button") for k in range(1, 5)]
seq += [place("N%d" % k, "Lamp12", 10 + 40 * (k - 1), 100, [3, 4]) for k in range(1, 6)]
seq += [place("loadMc", "Meter12", 10, 140, [3, 4])]
S["Symbol20_256"] = clip(4, 300, 260, seq, [caption("sequence panel", [1, 3]), caption("open", [4, 4])], {"ends": 4})
S["Symbol20copy_202"] = clip(4, 300, 260, [place("B1", "vxghfhgcopy5_209", 200, 190, [1, 4])] +
                             [place("N%d" % k, "Wheel12_5", 10 + 52 * (k - 1), 40, [3, 4], role="button", title="turn")
                              for k in range(1, 5)],
                             [caption(SEQUENCE_WHEELS, [1, 4])])
# The counter panel: four buttons with counters and a meter; the pouch on frame 2.
cnt = [place("N%d" % k, "PressButton12", 10 + 70 * (k - 1), 40, [1, 1], role="button", title="button") for k in range(1, 5)]
cnt += [place("loadMc", "Meter12", 10, 120, [1, 2]), place("oc", item(5), 120, 150, [2, 2], role="object", title="Cd Pouch")]
S["hghcopy_24"] = clip(2, 300, 260, cnt, [caption("counter panel", [1, 1]), caption("open", [2, 2])])
# (its buttons larger than the close-up's: the twin is drawn at 0.6, and their titles must fit)
S["hgh_293"] = clip(2, 300, 260, [place("S%d" % k, "PressButton12", 8 + 72 * (k - 1), 36, [1, 1], role="button", title="button",
                                        scale=1.25)
                                  for k in range(1, 5)] +
                    [place("loadMc", "Meter12", 10, 120, [1, 2]),
                     place("oc", item(5), 120, 150, [2, 2], role="object", title="Cd Pouch")],
                    [caption("counter panel", [1, 2])])
# Scene clips.
S["cdsevcgg_55"] = clip(30, 300, 260, [place("f", "TapArea12", 100, 80, [1, 1], role="drop", title="water tank")],
                        [caption("water tank", [1, 29]),
                         text("clue", "battery lock: 2 6 5 3 4", 0, 120, 300, 40, 20, [30, 30])])
pieces = [place("p%d" % k, sym, 10 + 56 * (k - 1), 150, [40, 40]) for k, sym in
          enumerate(["Symbol10_34", "Symbol14copy3_43", "Symbol24_37", "Symbol13_41", "Symbol12copy3_39"], 1)]
S["vcxg_31"] = clip(40, 300, 260, [place("f", "TapArea12", 100, 40, [1, 1], role="drop", title="glass case")] + pieces,
                    [caption("glass case", [1, 40])])
S["xcdxdcopy2_305"] = clip(70, 300, 200, None, [caption("opening", [1, 69]), caption("open", [70, 70])])
S["vb_303"] = clip(15, 120, 80, [place("f", "TapArea12", 10, 20, [1, 1], scale=0.8, role="drop", title="card reader")],
                   [caption("card reader", [1, 15], 120)])
S["Symbol21copy2_298"] = clip(2, 300, 260, [place("C1", "vb_303", 170, 90, [1, 1]), place("exitAnim", "xcdxdcopy2_305", 0, 40, [2, 2])],
                              [caption("exit door", [1, 1]), caption("open", [2, 2])])
S["xcdxd_299"] = clip(2, 120, 60, None, [caption("exit door", [1, 2], 120)], None, [1])
S["cvxgfg_194"] = clip(10, 300, 260, None, [caption("picture tube", [1, 9]),
                                            text("clue", "2 6 6 4", 0, 120, 300, 40, 28, [10, 10])])
# The screen rests dark on frame 1 until both the disc and the picture tube have played (the
# CD player's end shows it so), and says what it waits for.
S["vxgdfg_296"] = clip(10, 300, 260, None, [caption("screen", [1, 9]),
                                            text("dark", SCREEN_DARK, 10, 110, 280, 40, 14, [1, 1]),
                                            text("clue", "card lock: 4 6 5 9 10", 0, 120, 300, 40, 20, [10, 10])])
S["fdfdcopy_288"] = clip(10, 140, 100, None, [caption("cup", [1, 9], 140), caption("open", [10, 10], 140)])
S["fdfdcopy2_197"] = clip(10, 140, 100, None, [caption("cup", [1, 10], 140)])
# The box switch turns the picture tube on: its button says so, as the screen it feeds does.
S["cvgfgcopy3_291"] = clip(2, 140, 100, [place("mc", "TapArea12", 20, 0, [1, 1], role="button", title="picture tube switch")],
                           [caption("box switch", [1, 2], 140)])
# Its twin stands small in main2: a wide button there, so that its words still show.
S["WideTap12"] = {"frames": 1, "bounds": [0, 0, 200, 70]}
S["WideBack12"] = dict(S["Arrow12"], bounds=[0, 0, 160, 44])
S["cvgfgcopy_200"] = clip(2, 200, 100, [place("mc", "WideTap12", 0, 28, [1, 1], role="button", title="picture tube switch")],
                         [caption("box switch", [1, 2], 200)])
S["vbbhcopy2_295"] = clip(40, 300, 260, [place("mc", "TapArea12", 100, 60, [1, 1], role="button", title="open"),
                                         place("f", "TapArea12", 100, 60, [24, 24], role="drop", title="disc tray")],
                          [caption("CD player", [1, 23]), caption("open", [24, 40])], {"a": 24, "a1": 25})
S["vbbh_52"] = clip(40, 140, 100, None, [caption("CD player", [1, 40], 140)], {"a": 24, "a1": 25})
S["Symbol42copy9_70"] = clip(1, 60, 60, [place("oc", item(4), 0, 0)])
S["Symbol6copy32_142"] = clip(1, 300, 260, [place("N%d" % k, "Wheel12_6", 8 + 52 * (k - 1), 50) for k in range(1, 5)] +
                              [place("btnclose", "Arrow12", 200, 200), place("but", "Button12", 20, 200)])
BOARD_ASKS = "Tap each Glass Piece to turn it the right way. All five are needed."
# The paper board: five places, each holding its piece once taken; the pieces turn with a tap.
for sym in ["zsds_323", "xdsd_326", "sa_329", "xcdf_332", "cxg_335"]:
    S[sym] = clip(2, 50, 50, [place("mc", "TapArea12", 0, 0, [1, 1], scale=0.5, role="button", title="turn")],
                  [caption("turned", [2, 2], 50)])
places = []
for k, sym in enumerate(["zsds_323", "xdsd_326", "sa_329", "xcdf_332", "cxg_335"], 1):
    psym = "Place12_%d" % k
    S[psym] = clip(2, 56, 56, [place("piece", sym, 3, 3, [2, 2])])
    places.append(place("i%d" % k, psym, 10 + 58 * (k - 1), 60, [1, 2]))
S["Symbol2copy2_321"] = clip(2, 300, 260, places, [caption("Glass Piece board", [1, 1]),
                                                   # (what the board wants, while it wants it)
                                                   text("ask", BOARD_ASKS, 0, 130, 300, 60, 16, [1, 1]),
                                                   text("clue", "panel lock: 2 3 5 4 2", 0, 150, 300, 40, 20, [2, 2])])
S["gff_337"] = clip(2, 300, 260, [place("mc", "TapArea12", 100, 60, [1, 1], role="button", title="open"),
                                  place("oc", item(7), 120, 120, [2, 2], role="object", title="Compact Disc")],
                    [caption("Cd Pouch", [1, 1]), caption("open", [2, 2])])

# Hand hints: frame n marks the spot of hand hint n in its view.
HAND_AT = {1: (220, 80), 2: (230, 240), 3: (286, 240), 4: (342, 240), 5: (398, 240), 6: (454, 240),
           7: (450, 210), 8: (370, 220), 9: (440, 220), 10: (480, 160), 11: (340, 210), 12: (340, 170),
           13: (340, 170), 15: (228, 148), 16: (286, 148), 17: (344, 148), 18: (402, 148), 19: (460, 148),
           20: (340, 240), 55: (450, 220)}
S["FreeZoomHint12"] = hint_marks(12, 55, HAND_AT, stops_first=True)
# The inventory hint: frame 7 the arrow past the strip's end, 8 choosing, 9 to 14 the hand's path
# from the strip to the target of a view.
S["InvenHint12"] = inventory_hint(12, 14, {9: (330, 150), 10: (330, 160), 11: (260, 240), 12: (340, 240),
                                           13: (330, 150), 14: (380, 180)})
cards = {1: "3 5 2 4", 3: "2 6 5 3 4", 5: "0 1 0 1 1", 6: "2 3 5 4 2", 7: "1 3 4 2", 8: "2 6 6 4",
         9: "4 6 5 9 10"}
S["HintCards12"] = hint_cards(12, 9, cards)

# ---------------------------------------------------------------- the logic clip

LABELS = {"start": 1, "inst": 11, "game": 20, "main1": 21, "main2": 22, "main3": 23, "zoom23": 24}
for k in list(range(1, 13)) + [14, 15, 16, 17, 19, 20]:
    LABELS["zoom%d" % k] = k + 24
LABELS.update({"iner1": 47, "iner2": 48, "finalAnimation": 49, "cong": 60})
PLAY = [20, 48]

P, T, at = logic_rows()
hot_spots(at, 12, ROOMS, SPOTS)
x, y = SPOTS["zoom24"]
at("main1", "zoom24", "Arrow12", x, y, role="go", title="third room")
at("main1", "main2", "Arrow12", 8 + 98 * 5, 106, role="go", title="second room")
at("main2", "main1", "Arrow12", 8 + 98 * 2, 106, role="go", title="first room")
at("main3", "main1", "Arrow12", 106, 8, role="go", title="first room")
# Twins in the rooms: the puzzles of the close-ups drawn again, small, along the room's foot; the
# locks, panels and the box switch answer taps there, the CD player, the cup, the ball and the
# hidden panel are pictures.
TWINS = {"main1": [("batteryTwin", "cggfcopy_16"), ("cardTwin", "vcxhgcopy_60"), ("counterTwin", "hgh_293"),
                   ("playerTwin", "vbbh_52"), ("ballPicture", "Symbol42copy9_70")],
         "main2": [("bottleTwin", "hhgcopy_190"), ("panelTwin", "Symbol18copy5_195"),
                   ("sequenceTwin", "Symbol20copy_202"), ("boxTwin", "cvgfgcopy_200"), ("cupTwin", "fdfdcopy2_197"),
                   ("hiddenPanel", "Symbol6copy32_142")],
         "main3": [("switchTwin", "Symbol19copy_228")]}
# The twins that take taps stand in a row at the room's foot, the pictures smaller in the free
# end of the hot spots' second row.
PICTURES = {"vbbh_52", "Symbol42copy9_70", "fdfdcopy2_197", "Symbol6copy32_142"}
for room, twins in TWINS.items():
    x, px = 8, 600
    for name, sym in twins:
        if sym in PICTURES:
            at(room, name, sym, px, 110, scale=0.4, **INERT)
            px += 8 + int(0.4 * S[sym]["bounds"][2])
        else:
            at(room, name, sym, x, 205, scale=0.6)
            x += 8 + int(0.6 * S[sym]["bounds"][2])

# The close-ups: the puzzle or scene clip and the back button.
VIEWS = {
    "zoom23": [], "zoom1": [("lock", "hhg_254")], "zoom2": [("WAnim", "cdsevcgg_55")],
    "zoom3": [("lock", "cggf_255")], "zoom4": [("BAnim", "Symbol20_256")],
    "zoom5": [("ball", "Symbol9copy_283")], "zoom6": [("BAnim", "vcxg_31")],
    "zoom7": [("lock", "Symbol18copy6_285")], "zoom8": [], "zoom9": [("BAnim", "Symbol19_287")],
    "zoom10": [("cup", "fdfdcopy_288"), ("box", "cvgfgcopy3_291")], "zoom11": [("tube", "cvxgfg_194")],
    "zoom12": [], "zoom14": [("panel", "hghcopy_24")], "zoom15": [], "zoom16": [("BAnim", "vbbhcopy2_295")],
    "zoom17": [("clueAnim", "vxgdfg_296")], "zoom19": [("lock", "vcxhg_297")],
    "zoom20": [("CAnim", "Symbol21copy2_298"), ("still", "xcdxd_299")],
}
for view, objs in VIEWS.items():
    for i, (name, sym) in enumerate(objs):
        if sym in ("fdfdcopy_288", "xcdxd_299"):
            at(view, name, sym, 20, 60, **INERT)
        elif sym == "cvgfgcopy3_291":
            at(view, name, sym, 420, 120)
        else:
            at(view, name, sym, 190, 60)
    # The screen is reached from the picture tube of the second room too; its way back leads
    # to its own room, the first, and says so (on a wider button, where those words fit).
    if view == "zoom17":
        at(view, "downbtn", "WideBack12", 10, 346, role="back", title="Back (first room)")
    else:
        back_button(at, 12, view)
# Each clue names the lock it opens.
CLUES = {"zoom23": "bottle lock: 3 5 2 4", "zoom8": "switch lock: 0 1 0 1 1"}
for view, clue in CLUES.items():
    T.append(text("clue", clue, 190, 140, 300, 40, 20, view))
# The wall of zoom12 gives the counter panel's counts, each beside the number of its button, the
# buttons in the order the panel's twin in main1 takes them (button 1 twice, then button 2 six
# times, ...).
COUNTS = [(1, 2), (2, 6), (3, 6), (4, 4)]
S["CounterClue12"] = clip(1, 300, 180, None,
                          [text("line", "in this order:", 0, 6, 300, 30, 20)] +
                          [text("line", "button %d × %d" % bc, 0, 6 + 34 * k, 300, 30, 22)
                           for k, bc in enumerate(COUNTS, 1)])
at("zoom12", "clue", "CounterClue12", 190, 90, **INERT)
# The third room holds the code of the sequence panel's twin in main2, beside its switch lock.
# The wheels' clue says that they open the sequence panel: set, they solve it, and its close-up
# goes from the second room.
T.append(text("clue", SEQUENCE_WHEELS + ": 4 3 2 1 (they open the sequence panel)", 420, 205, 300, 40, 18, "main3"))
# The inner views opened from the strip.
at("iner1", "board", "Symbol2copy2_321", 190, 60)
close_button(at, 12, "iner1")
at("iner2", "pouch", "gff_337", 190, 60)
close_button(at, 12, "iner2")

# The frame of play: strip, buttons, hint art, panels (level 4's layout).
level4_logic_clip(S, base, 12, renamed, LABELS, (P, T), PLAY, 19, [49, 53])
# Level 12's buttons are narrower than level 4's: the four small ones at the foot are drawn a
# little larger, so that their titles fit in every language.
for p in S["GameMc_12"]["placements"]:
    if p["name"] in ("earnbtn1", "btnMute", "btnSound", "pausebut"):
        p["scale"] = 0.7
sounds(S, INTERFACE_SOUNDS + ["CloseBtn", "slide", "light2", "water", "stone", "glassbreak", "door",
          "Rezado", "pictube", "batteryinsert", "cd1", "cdcover", "wrongcode"])
write_movie(OUT, 12, S)
