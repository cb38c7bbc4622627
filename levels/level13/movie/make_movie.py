#!/usr/bin/env python3
"""Writes level 13's movie description (levels/movie_kit.py says how): its rooms, close-ups and
objects on level 4's interface.

Choices this description makes for level 13:
- Frames: start 1, inst 11, game 20, main1-main4 21-24, zoom1-zoom25 25-49 (frames 50 and 51
  carry no label), iner1-iner5 52-56, finalAnimation 57-67 (the level-end animation), cong 68.
  There is no "iner8" view: no button carries that name.
- Ways between rooms: "main1" holds the arrows "main3" and "main4"; "main3" holds "cmain1"
  (to main4) and "main4" holds "bmain3" (to main3); "main2" holds "bmain1". "main2" is entered
  only through the opened door of "zoom11" (its part `main2`); no "mmm" button is placed.
- The hot spot "zoom24" stands in "zoom25"; "zoom24" holds the picture twins of the path board
  (`board`, its tiles take taps) and of the colour buttons (`box`).
- Every dial lock's close-up holds its auto-check twin, but "zoom20" its padlock-check twin; the
  other twin of each lock stands small at the foot of the room that holds the close-up, beside
  the room's second pick-up of the bag (main2) and of the memory card (main3). The key pick-up
  is in the description, placed in no view.
- The faces the bird lock's and the design lock's dials and the path board's tiles show first:
  face 1.
"""
import copy
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from movie_kit import (  # noqa: E402
    english_items,
    ESCAPE_TASK, INERT, INTERFACE_SOUNDS, back_button, clip, close_button, description, dial,
    add_message, grid_spots, hint_cards, hint_marks, hot_spots, inventory_hint, item_names, item_pictures,
    level4_logic_clip, level4_start, logic_rows, numbered, picture, place, progress_bar, set_tasks,
    slot_counts, sounds, spot_glows, text, write_movie)

OUT, base, S, renamed = level4_start(13, "Symbol124copy2_8", "Symbol1copy17_188",
                                     "Symbol1copy_483", leave=("Msg4_4", "Msg4_5"))
L12 = description(12)
# The two messages (4: a puzzle here is unsolved, 5: an item is to be used here) are level 12's
# texts, in the 25 languages.
S["Msg13_4"] = copy.deepcopy(L12["Msg12_4"])
# Message 4 stands while a lock is shut, after its clue was found too: it says where the code is,
# not that the clue is still to be found.
CODE_ON_A_CLUE = [
    "The code that opens this is on a clue.", "الرمز الذي يفتح هذا موجود على دليل.",
    "Koden, der åbner dette, står på en ledetråd.", "Le code qui ouvre ceci est sur un indice.",
    "Der Code, der dies öffnet, steht auf einem Hinweis.",
    "Ο κωδικός που το ανοίγει είναι σε ένα στοιχείο.", "Il codice che apre questo è su un indizio.",
    "これを開ける番号は手がかりに書かれています。", "이것을 여는 번호는 단서에 있습니다.",
    "Kod yang membuka ini ada pada petunjuk.", "Kod, który to otwiera, jest na wskazówce.",
    "O código que abre isto está em uma pista.", "Код, который это открывает, есть на подсказке.",
    "El código que abre esto está en una pista.", "Koden som öppnar detta står på en ledtråd.",
    "Bunu açan kod bir ipucunda yazılı.", "Mã mở cái này nằm trên một manh mối.",
    "打开这里的密码在一条线索上。", "打開這裡的密碼在一條線索上。",
    "De code die dit opent staat op een aanwijzing.", "Kód, který to otevře, je na jedné nápovědě.",
    "इसे खोलने वाला कोड एक सुराग पर है।", "รหัสที่เปิดสิ่งนี้อยู่บนเบาะแส",
    "A kód, ami ezt kinyitja, egy nyomon áll.", "Kode yang membuka ini ada pada petunjuk."]
for tx in S["Msg13_4"]["texts"]:
    tx["text"] = CODE_ON_A_CLUE[tx["frames"][0] - 1]
S["Msg13_5"] = copy.deepcopy(L12["Msg12_5"])
# Message 6: the small number lock's code is right, but it opens only once the watch is wound.
add_message(S, 13, 6, [
    "This lock opens once the watch is wound.", "يُفتح هذا القفل بعد تعبئة الساعة.",
    "Denne lås åbner, når uret er trukket op.", "Cette serrure s'ouvre une fois la montre remontée.",
    "Dieses Schloss öffnet sich, sobald die Uhr aufgezogen ist.",
    "Αυτή η κλειδαριά ανοίγει μόλις κουρδιστεί το ρολόι.",
    "Questa serratura si apre quando l'orologio è caricato.",
    "この錠は時計のねじを巻くと開きます。", "시계태엽을 감으면 이 자물쇠가 열립니다.",
    "Kunci ini terbuka setelah jam tangan diputar.",
    "Ten zamek otworzy się, gdy zegarek zostanie nakręcony.",
    "Esta fechadura abre quando o relógio estiver com corda.",
    "Этот замок откроется, когда часы будут заведены.",
    "Esta cerradura se abre cuando se le da cuerda al reloj.",
    "Det här låset öppnas när klockan är uppdragen.", "Bu kilit saat kurulunca açılır.",
    "Ổ khóa này mở khi đồng hồ đã được lên dây cót.", "给手表上好发条后，这把锁才会打开。",
    "給手錶上好發條後，這把鎖才會打開。", "Dit slot gaat open zodra het horloge is opgewonden.",
    "Tento zámek se otevře, až budou hodinky natažené.",
    "घड़ी में चाबी भरने पर यह ताला खुलता है।", "กุญแจนี้จะเปิดเมื่อไขลานนาฬิกาแล้ว",
    "Ez a zár akkor nyílik, ha az óra fel van húzva.",
    "Kunci ini terbuka setelah jam tangan diputar."])
# Message 7: the video player takes the disc only once it is switched on.
add_message(S, 13, 7, [
    "Switch the video player on first.", "شغّل مشغّل الفيديو أولًا.",
    "Tænd først for videoafspilleren.", "Allumez d'abord le lecteur vidéo.",
    "Schalte zuerst den Videoplayer ein.", "Άναψε πρώτα τη συσκευή βίντεο.",
    "Accendi prima il lettore video.", "先にビデオプレーヤーの電源を入れてください。",
    "먼저 비디오 플레이어를 켜세요.", "Hidupkan pemain video dahulu.",
    "Najpierw włącz odtwarzacz wideo.", "Ligue primeiro o leitor de vídeo.",
    "Сначала включите видеоплеер.", "Enciende primero el reproductor de vídeo.",
    "Slå på videospelaren först.", "Önce video oynatıcıyı açın.",
    "Hãy bật đầu phát video trước.", "先打开视频播放器。", "先打開影片播放器。",
    "Zet eerst de videospeler aan.", "Nejprve zapněte videopřehrávač.",
    "पहले वीडियो प्लेयर चालू करें।", "เปิดเครื่องเล่นวิดีโอก่อน",
    "Előbb kapcsold be a videolejátszót.", "Nyalakan pemutar video terlebih dahulu."])
item_pictures(S, 13, 20)

# Item frame -> English name (items.tsv holds every language).
NAMES = english_items(13)
ITEMS = {k: NAMES[k] for k in (1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20)}

item = functools.partial(picture, 13)

# The slot clip: the count, shown on the trophy and piece frames.
slot_counts(S["containermc_13"], 13, (1, 9))
S["Fly13"] = item_names(renamed(copy.deepcopy(base["Fly4"])), ITEMS, 31)

TASKS = [
    ["Find the ball.", "ابحث عن الكرة.", "Find bolden.", "Trouvez la balle.", "Finde den Ball.",
     "Βρες την μπάλα.", "Trova la palla.", "ボールを見つけよう。", "공을 찾으세요.", "Cari bola.",
     "Znajdź piłkę.", "Encontre a bola.", "Найдите мяч.", "Encuentra la pelota.", "Hitta bollen.",
     "Topu bul.", "Tìm quả bóng.", "找到球。", "找到球。", "Vind de bal.", "Najděte míček.",
     "गेंद खोजें।", "หาลูกบอล", "Keresd meg a labdát.", "Temukan bolanya."],
    ["Find the three pieces.", "ابحث عن القطع الثلاث.", "Find de tre stykker.",
     "Trouvez les trois pièces.", "Finde die drei Teile.", "Βρες τα τρία κομμάτια.",
     "Trova i tre pezzi.", "3つのかけらを見つけよう。", "조각 세 개를 찾으세요.", "Cari tiga kepingan.",
     "Znajdź trzy części.", "Encontre as três peças.", "Найдите три детали.",
     "Encuentra las tres piezas.", "Hitta de tre bitarna.", "Üç parçayı bul.", "Tìm ba mảnh ghép.",
     "找到三块碎片。", "找到三塊碎片。", "Vind de drie stukken.", "Najděte tři díly.",
     "तीनों टुकड़े खोजें।", "หาชิ้นส่วนทั้งสามชิ้น", "Keresd meg a három darabot.",
     "Temukan ketiga kepingan."],
    ESCAPE_TASK,
]
set_tasks(S, 13, TASKS)

# Progress bar: frame pcount + 1, 25 steps of 4.
S["ProgressBar13"] = progress_bar()

# ---------------------------------------------------------------- the rooms

# Hot spots of each room (name, title), laid out on a grid; scene hints glow on them.
# Each lock, the colour buttons and the path board by name, told apart by what they are: the
# close-up's lock, the room's hot spot to it, its twin at the foot of the room and the clue that
# gives its code all say it.
LOCK_NAME = {"zoom3": "bird lock", "zoom5": "shape lock", "zoom10": "big digit lock",
             "zoom13": "design lock", "zoom15": "small digit lock", "zoom17": "big number lock",
             "zoom20": "colour lock", "zoom22": "small number lock"}
ROOMS = {
    "main1": [("zoom6", "path board"), ("zoom11", "door"), ("zoom19", "cabinet"),
              ("zoom25", "exit door")],
    "main2": [("zoom1", "shelf"), ("zoom3", LOCK_NAME["zoom3"]), ("zoom5", LOCK_NAME["zoom5"]),
              ("zoom12", "Bag"), ("zoom13", LOCK_NAME["zoom13"])],
    "main3": [("zoom2", "Memorycard"), ("zoom4", "screen"), ("zoom7", "drawer"), ("zoom8", "shelf"),
              ("zoom9", "Paper"), ("zoom10", LOCK_NAME["zoom10"]), ("zoom14", "Magnifier"),
              ("zoom15", LOCK_NAME["zoom15"]), ("zoom23", "box")],
    "main4": [("zoom16", "television"), ("zoom17", LOCK_NAME["zoom17"]), ("zoom18", "shelf"),
              ("zoom20", LOCK_NAME["zoom20"]), ("zoom21", "watch"), ("zoom22", LOCK_NAME["zoom22"])],
}
ROOM_OF = {n: room for room, spots in ROOMS.items() for n, _t in spots}
SPOTS = grid_spots(ROOMS)
SPOTS["zoom24"] = (560, 40)  # in zoom25

# Scene hint K glows on the hot spot of the close-up that hint-order entry K names.
ORDER = ["", "", "", "", "zoom19", "zoom6", "zoom11", "zoom25", "zoom12", "zoom13", "zoom3", "zoom5",
         "zoom9", "zoom2", "zoom14", "zoom4", "zoom8", "zoom10", "zoom23", "zoom7", "zoom15", "zoom20",
         "zoom22", "zoom17", "zoom18", "zoom16", "zoom21", "zoom1"]
glows = spot_glows(SPOTS, ORDER)
# Frames 1 to 3 glow on the trophies of main1's shelf (its place below): 1 on `mc`, 2 on `mc2`,
# 3 on `mc1`.
for k, child in [(1, 0), (2, 2), (3, 1)]:
    glows[k] = (190 + 10 + 80 * child + 30, 280 + 40)
S["BGHintpath13"] = hint_marks(13, 27, glows)

# ---------------------------------------------------------------- the objects
# The close-ups and what each holds (its puzzle or prop is not placed yet).
CLOSEUPS = {
    "zoom1": "trophy place", "zoom2": "Memorycard", "zoom3": "bird lock", "zoom4": "shapes screen",
    "zoom5": "shape lock", "zoom6": "path board", "zoom7": "piece drawer", "zoom8": "trophy place",
    "zoom9": "Paper", "zoom10": "digit lock", "zoom11": "door", "zoom12": "Bag",
    "zoom13": "design lock", "zoom14": "Magnifier", "zoom15": "digit lock", "zoom16": "video player",
    "zoom17": "number lock", "zoom18": "trophy place", "zoom19": "umbrella case",
    "zoom20": "colour lock", "zoom21": "watch", "zoom22": "number lock", "zoom23": "colour buttons",
    "zoom24": "", "zoom25": "exit door",
}

# The inventory hint: frame 7 the arrow past the strip's end, 8 choosing, 9 to 22 the hand's
# path from the strip to the target of a view.
S["InvenHint13"] = inventory_hint(13, 22, dict.fromkeys(range(9, 23), (340, 190)))
# Hint cards: each lock's code in its dials' faces, the path board's tiles in its rows, the colour
# buttons in the order they are pressed.
CARDS = {1: "4 3 4 2", 2: "2 1 3 4", 3: "1 3 2 4 2 4\n2 3 2 1 1 1\n1 2 4 3 4 3", 4: "4 5 1 3 2",
         5: "4 10 3 5", 6: "1 3 2 4", 7: "3 10 1 3 6", 8: "2 1 3", 9: "2 3 1 4", 10: "2 1 3 4"}
S["HintCards13"] = hint_cards(13, 10, CARDS)
# The hand hint: frame n glows on the middle of the thing its rows point at, where the object
# clips below stand (190, 60) in their views.
HANDS = {2: (340, 190), 3: (220, 90), 4: (450, 210), 5: (450, 210), 7: (340, 190), 8: (220, 90),
         9: (450, 210), 10: (340, 182), 11: (340, 210), 12: (220, 90), 13: (450, 210),
         14: (220, 90), 15: (340, 170), 16: (450, 210), 17: (450, 210), 18: (340, 190),
         19: (340, 190), 20: (450, 210), 21: (340, 170), 22: (340, 170), 23: (340, 240),
         24: (235, 105), 25: (340, 190)}
S["FreeZoomHint13"] = hint_marks(13, 25, HANDS, stops_first=True)
# The back-button glow: its mark on frame 2.
S["DownHint13"] = {"frames": 2, "bounds": [-1, -1, 2, 2], "stops": [1],
                   "placements": [place("mcHintVis", "HintVis13", 0, 0, [2, 2])]}

# Object clips: the symbol, its frame count, the view and instance it stands as, and the item
# child `oc` it offers on its last frame (title: the item's name).
def offering(sym, frames, it, labels=None, more=None):
    pl = [place("oc", item(it), 120, 100, [frames, frames], role="object", title=ITEMS[it])]
    S[sym] = clip(frames, 300, 260, pl + (more or []), None, labels, None)


# A trophy place shows the trophy put on it from the drop on (its frame 2).
def trophy_on(frames):
    return [place("trophy", item(1), 30, 40, [2, frames], title="trophy")]


offering("Symbol6copy30_274", 29, 4, more=trophy_on(29))    # trophy place 1 (t1): the tab
offering("Symbol6copy21_312", 23, 10, more=trophy_on(23))   # trophy place 2 (t2): the glass
offering("Symbol6copy23_380", 24, 18, more=trophy_on(24))   # trophy place 3 (t3): the cutter
offering("Symbol15copy7_306", 28, 9)    # the piece drawer (k_anim): piece 1
offering("jjjjjjjjjjjjjjjjjjjjjjjj_70", 48, 19)  # the umbrella case (cut_anim): the umbrella
for sym, it in [("Symbol312_341", 11), ("Symbol4copy45_324", 15), ("Symbol305copy2_457", 13),
                ("Symbol349_47", 13), ("Symbol3copy33_426", 5), ("Symbol3copy24_302", 5),
                ("Symbol300_453", 8)]:
    S[sym] = clip(1, 60, 60, [place("oc", item(it), 0, 0, role="object", title=ITEMS[it])])
S["Symbol1copy60_344"] = clip(29, 300, 260)  # the shapes screen (s_anim)
S["Symbol41copy3_464"] = clip(58, 300, 260, [place("hit", "TapArea13", 100, 80, [1, 1], role="drop",
                                                   title="Tab")])  # tab video
S["Symbol15copy9_467"] = clip(16, 300, 260)  # the glass clue clip (p_anim)
S["Symbol70copy9_475"] = clip(37, 300, 260)  # the bobbin magnifier (bob_anim)
# The door to main2 (key2_anim): open on its last frame, where its part `main2` leads there.
S["Symbol46copy8_26"] = clip(44, 300, 260, [place("main2", "Arrow13", 110, 100, [44, 44], role="go",
                                                  title="second room")])
# The exit door (hit) with its three piece slots; "end" is the open door at rest.
for sym, n in [("Symbol84copy7_23", 14), ("Symbol82copy7_19", 14), ("Symbol83copy8_21", 16)]:
    S[sym] = clip(n, 60, 60)
SLOT = {"role": "drop", "title": "slot"}
S["Symbol34copy8_16"] = clip(75, 300, 260, [place("leaf1", "Symbol84copy7_23", 30, 170, [1, 1], **SLOT),
                                            place("leaf2", "Symbol82copy7_19", 120, 170, [1, 1], **SLOT),
                                            place("leaf3", "Symbol83copy8_21", 210, 170, [1, 1], **SLOT)],
                             None, {"end": 74})
# The trophy shelf of main1: three trophies.
S["Symbol93copy5_266"] = clip(1, 240, 80, [place(n, item(1), 10 + 80 * i, 10, role="object", title="Trophy")
                                           for i, n in enumerate(["mc", "mc1", "mc2"])])

# The clue props.
S["Symbol14copy19_470"] = clip(119, 300, 260, [place("top", "TapArea13", 100, 60, [1, 1], role="button", title="open")])
S["Symbol36copy7_478"] = clip(37, 300, 260, [place("top", "TapArea13", 100, 60, [1, 1], role="button", title="open")])
S["Symbol29copy13_412"] = clip(77, 300, 260, [place("top", "TapArea13", 100, 60, [11, 11], role="button", title="turn")],
                               None, {"end": 11, "ss": 12})
S["Videoplayer_372"] = clip(56, 300, 200, [place("bt", "TapArea13", 20, 20, [1, 1], scale=0.5, role="button",
                                                 title="switch")], None, {"end": 11})
S["Symbol64copy10_391"] = clip(26, 120, 100)
# The path board of zoom6 (ball_anim): tiles N1..N18 of four faces on frame 1; frame 2 is the
# board solved, where the ball is dropped on its part `hit` (titled as the solved board); the ball's run ends on the key.
# A tile's face stands small at its top, leaving its caption room below it.
S["Tile13"] = clip(4, 40, 40, None, [text("pos", str(k), 0, 1, 40, 13, 11, [k, k]) for k in range(1, 5)], None, [1])
S["Symbol17copy13_427"] = clip(82, 300, 260,
                               [place("N%d" % k, "Tile13", 10 + 46 * ((k - 1) % 6), 20 + 46 * ((k - 1) // 6), [1, 1],
                                      role="button", title="turn") for k in range(1, 19)] +
                               [place("hit", "TapArea13", 100, 80, [2, 2], role="drop", title="path board (solved)"),
                                place("oc", item(8), 120, 120, [82, 82], role="object", title=ITEMS[8])])

# Beside it in zoom6, its goal plate: the face each tile must show, in the tiles' rows.
PATH = [1, 3, 2, 4, 2, 4, 2, 3, 2, 1, 1, 1, 1, 2, 4, 3, 4, 3]
S["GoalPlate13"] = clip(1, 164, 116, None,
                        [text("title", "goal", 0, 4, 164, 20, 14)] +
                        [text("s%d" % k, str(f), 4 + 26 * ((k - 1) % 6), 28 + 28 * ((k - 1) // 6), 26, 26, 16)
                         for k, f in enumerate(PATH, 1)])

# Its picture twin (in zoom24): the same tiles on frame 1; frame 2 the solved board with the
# key's picture, which goes once the key is taken.
S["KeyPicture13"] = clip(1, 60, 60, [place("art", item(8), 0, 0, mouseEnabled=False)])
S["Symbol17copy16_81"] = clip(2, 300, 260,
                              [place("N%d" % k, "Tile13", 10 + 46 * ((k - 1) % 6), 20 + 46 * ((k - 1) // 6), [1, 1],
                                     role="button", title="turn") for k in range(1, 19)] +
                              [place("oc", "KeyPicture13", 120, 120, [2, 2], mouseEnabled=False)])

# The dial locks: dials N1..Nk (rings whose frames are their faces), the padlock `lockMc` (frame
# 1 shut, 2 open) and the reward `oc` on the last frame. Each lock has two twins; the close-up
# holds the one named first in PLACED.
for faces in (4, 5, 6, 10):
    S["Wheel13_%d" % faces] = dial(faces)
S["Padlock13"] = clip(2, 60, 40, None, None, None, [1])
LOCKS = [  # auto twin, padlock twin, view, dials, faces, last frame, reward item
    ("Symbol7copy16_49", "Symbol7copy4_283", "zoom3", 4, 4, 36, 6),
    ("Symbol13copy20_59", "Symbol13copy2_284", "zoom5", 4, 5, 14, 7),
    ("Symbol18copy6_456", "Symbol18copy_321", "zoom10", 5, 6, 20, 12),
    ("Symbol28copy5_30", "Symbol28copy_273", "zoom13", 4, 10, 15, 14),
    ("Symbol15copy10_458", "Symbol15copy2_326", "zoom15", 4, 5, 14, 16),
    ("Symbol18copy8_459", "Symbol18copy2_379", "zoom17", 5, 10, 12, 9),
    ("Symbol13copy18_460", "Symbol13copy3_366", "zoom20", 3, 4, 14, 20),
    ("Symbol7copy15_461", "_121_389", "zoom22", 4, 10, 17, 0),
]
# The colour lock's close-up holds its padlock twin, every other close-up its auto twin.
PADLOCK_IN = {"zoom20"}
LOCK_AT = {}
ROOM_TWINS = {}  # room -> the other twins of its locks, in the order of LOCKS
for auto, pad, view, n, faces, last, reward in LOCKS:
    for sym, padlock in ((auto, False), (pad, True)):
        pl = [place("N%d" % k, "Wheel13_%d" % faces, 8 + 52 * (k - 1), 50, [1, 1], role="button", title="turn")
              for k in range(1, n + 1)]
        # (the padlock is drawn larger than its symbol: the twins stand at 0.6 in the rooms, and
        # the padlock's words must fit there)
        pl.append(place("lockMc", "Padlock13", 20, 200, [1, last], scale=1.25,
                        **({"role": "button", "title": "open"} if padlock else {})))
        if reward:
            pl.append(place("oc", item(reward), 230, 120, [last, last], role="object", title=ITEMS[reward]))
        S[sym] = clip(last, 300, 260, pl)
    LOCK_AT[view] = pad if view in PADLOCK_IN else auto
    ROOM_TWINS.setdefault(ROOM_OF[view], []).append((auto if view in PADLOCK_IN else pad, view))
# The colour buttons S1..S4 (frame 1 dark, 2 lit) and the piece behind them.
S["ColourButton13"] = clip(2, 56, 44, None, None, None, [1])
S["Symbol6copy28_462"] = clip(16, 300, 260,
                              [place("S%d" % k, "ColourButton13", 10 + 70 * (k - 1), 40, [1, 1], role="button",
                                     title="press") for k in range(1, 5)] +
                              [place("oc", item(9), 120, 150, [16, 16], role="object", title="Piece")])

# The colour buttons' picture twin (in zoom24): the buttons without taps, the box open on its
# last frame with the piece's picture, which goes once the piece is taken.
S["PiecePicture13"] = clip(1, 60, 60, [place("art", item(9), 0, 0, mouseEnabled=False)])
S["Symbol6copy2_330"] = clip(16, 300, 260,
                             [place("S%d" % k, "ColourButton13", 10 + 70 * (k - 1), 40, [1, 1], **INERT,
                                    title="colour button")  # numbered 1 to 4, as the clue counts them
                              for k in range(1, 5)] +
                             [place("oc", "PiecePicture13", 120, 150, [16, 16], mouseEnabled=False)])

# Where each object stands: view -> [(instance, symbol)].
OBJECTS = {
    "main1": [("shelf", "Symbol93copy5_266")],
    "zoom1": [("t1", "Symbol6copy30_274")], "zoom8": [("t2", "Symbol6copy21_312")],
    "zoom18": [("t3", "Symbol6copy23_380")], "zoom7": [("k_anim", "Symbol15copy7_306")],
    "zoom19": [("cut_anim", "jjjjjjjjjjjjjjjjjjjjjjjj_70")], "zoom9": [("paper", "Symbol312_341")],
    "zoom14": [("magnifier", "Symbol4copy45_324")], "zoom12": [("bag", "Symbol305copy2_457")],
    "zoom2": [("mcard", "Symbol3copy33_426")], "zoom4": [("s_anim", "Symbol1copy60_344")],
    "iner1": [("m_anim", "Symbol41copy3_464")], "iner2": [("p_anim", "Symbol15copy9_467")],
    "iner4": [("bob_anim", "Symbol70copy9_475")], "zoom11": [("key2_anim", "Symbol46copy8_26")],
    "zoom25": [("hit", "Symbol34copy8_16")],
    "iner3": [("bagClip", "Symbol14copy19_470")], "iner5": [("umbrellaClip", "Symbol36copy7_478")],
    "zoom21": [("w_anim", "Symbol29copy13_412")],
    "zoom16": [("cd_anim", "Videoplayer_372"), ("cat", "Symbol64copy10_391")],
    "zoom6": [("ball_anim", "Symbol17copy13_427")],
}

# The clue clips: each ends on the code of the lock it is the clue of, in its dials' faces; the
# second number lock, opened, shows the order of the colour buttons.
# Each says whose code it shows ("bird lock: 4 3 4 2").
CLUE_CLIPS = {
    "Symbol41copy3_464": ("zoom3", "4 3 4 2"),     # the tab video (iner1)
    "Symbol1copy60_344": ("zoom5", "2 1 3 4"),     # the shapes screen (zoom4)
    "Symbol15copy9_467": ("zoom10", "4 5 1 3 2"),  # the glass (iner2)
    "Symbol14copy19_470": ("zoom13", "4 10 3 5"),  # the bag (iner3)
    "Symbol70copy9_475": ("zoom15", "1 3 2 4"),    # the bobbin under the magnifier (iner4)
    "Videoplayer_372": ("zoom17", "3 10 1 3 6"),   # the video (zoom16)
    "Symbol36copy7_478": ("zoom20", "2 1 3"),      # the umbrella (iner5)
    "Symbol7copy15_461": ("zoom23", "2 1 3 4"),    # the second number lock open
    "_121_389": ("zoom23", "2 1 3 4"),
}
LOCK_NAME["zoom23"] = "colour buttons"
LOCK_NAME["zoom6"] = "path board"
# The bag shows its clue as soon as it is open (from the frame its opening starts on), not only
# once the opening has played.
CLUE_FROM = {"Symbol14copy19_470": 2}
for sym, (view, code) in CLUE_CLIPS.items():
    last = S[sym]["frames"]
    S[sym].setdefault("texts", []).append(text("clue", "%s: %s" % (LOCK_NAME[view], code), 0, 150,
                                               S[sym]["bounds"][2], 40, 20,
                                               [CLUE_FROM.get(sym, last), last]))
# The watch (zoom21) rests on "end" with its lever in, wound or not: its face shows the code of
# the small number lock (zoom22) from there on.
S["Symbol29copy13_412"].setdefault("texts", []).append(
    text("clue", "%s: 2 3 1 4" % LOCK_NAME["zoom22"], 0, 150, 300, 40, 20, [11, 77]))

# ---------------------------------------------------------------- the logic clip

LABELS = {"start": 1, "inst": 11, "game": 20, "main1": 21, "main2": 22, "main3": 23, "main4": 24}
LABELS.update(numbered("zoom", 25, 24))
LABELS.update(numbered("iner", 5, 51))
LABELS.update({"finalAnimation": 57, "cong": 68})
PLAY = [20, 67]

P, T, at = logic_rows()
hot_spots(at, 13, ROOMS, SPOTS)
at("main1", "main3", "Arrow13", 600, 106, role="go", title="third room")
at("main1", "main4", "Arrow13", 600, 206, role="go", title="fourth room")
at("main2", "bmain1", "Arrow13", 600, 106, role="go", title="first room")
at("main3", "cmain1", "Arrow13", 600, 206, role="go", title="fourth room")
at("main4", "bmain3", "Arrow13", 600, 106, role="go", title="third room")
for room in ("main2", "main3", "main4"):
    back_button(at, 13, room)
for view, caption in CLOSEUPS.items():
    back_button(at, 13, view)
x, y = SPOTS["zoom24"]
at("zoom25", "zoom24", "Hotspot13", x, y, role="look", title="picture")
for view, sym in LOCK_AT.items():
    OBJECTS.setdefault(view, []).append(("lock", sym))
OBJECTS["zoom23"] = [("buttons", "Symbol6copy28_462")]
# The close-ups' places for an item, titled by what they are.
TARGETS = {"t1": "trophy place", "t2": "trophy place", "t3": "trophy place",
           "k_anim": "piece drawer", "s_anim": "shapes screen", "cut_anim": "umbrella case",
           "w_anim": "watch", "hit": "exit door", "cd_anim": "video player", "key2_anim": "door",
           "p_anim": "glass", "bob_anim": "bobbin"}
for view, objs in OBJECTS.items():
    for name, sym in objs:
        # A close-up's lock says what it is, over its wheels' own faces.
        titled = {"title": LOCK_NAME[view]} if name in ("lock", "buttons", "ball_anim") else {}
        if name in TARGETS:
            titled = {"role": "drop", "title": TARGETS[name]}
        at(view, name, sym, 500 if name == "cat" else 190, 280 if view == "main1" else 60, **titled)
# The other twins of the locks, small along the foot of their rooms, then the rooms' second
# pick-ups of the bag and the memory card.
# main2 and main4 have one row of hot spots, so their twins stand under it; main3's under its two.
TWIN_ROW = {"main2": (8, 110), "main3": (100, 200), "main4": (8, 110)}
for room, twins in ROOM_TWINS.items():
    x, y = TWIN_ROW[room]
    for i, (sym, view) in enumerate(twins):
        at(room, "twin%d" % (i + 1), sym, x + 188 * i, y, scale=0.6,
           title="%s (dials)" % LOCK_NAME[view])
at("main2", "bag2", "Symbol349_47", 200, 290)
at("main3", "mcard2", "Symbol3copy24_302", 480, 220)
at("zoom6", "goal", "GoalPlate13", 510, 80, mouseEnabled=False)
# zoom24, the picture beside the exit door: the two puzzles' picture twins side by side.
at("zoom24", "board", "Symbol17copy16_81", 40, 60, title=LOCK_NAME["zoom6"])
at("zoom24", "box", "Symbol6copy2_330", 420, 60, title=LOCK_NAME["zoom23"])
# The inner views opened from the strip.
for k in range(1, 6):
    close_button(at, 13, "iner%d" % k)

# The frame of play: strip, buttons, hint art, panels (level 4's layout).
level4_logic_clip(S, base, 13, renamed, LABELS, (P, T), PLAY, 19, [57, 67])
sounds(S, INTERFACE_SOUNDS + ["CloseBtn", "tvsound", "birds", "KeyOpen", "dooropen", "zoom",
          "Slide", "gear", "door", "zip", "wooden", "umber", "lever", "disc", "cat", "ball",
          "ObjectFix"])
write_movie(OUT, 13, S)
