#!/usr/bin/env python3
"""Writes level 3's movie description (levels/movie_kit.py says how): its rooms, close-ups and
objects on level 4's interface."""
import copy
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from movie_kit import (  # noqa: E402
    ESCAPE_TASK, LEVEL4_INTERFACE, LEVEL4_SKIP_BUTTONS, caption, clip, description, dial, grid,
    hint_cards, hint_marks, inventory_hint, item_names, item_pictures, level4_logic_clip,
    add_message, level4_renames, logic_rows, numbered, output_folder, picture, place, progress_bar,
    set_tasks, sounds, spot_glows, take_over, text, write_movie)

OUT = output_folder(3)
base = description(4)
S = {}

# Level 3 also takes the inventory hint and the dial button. Its description holds the shared
# symbols in an order of its own (the skip buttons after the lock body, the walkthrough button
# after the buttons, the popup and the level end after the task lines' panel) and the popup's
# question and buttons at its end.
POPUP = ["PopupQuestion4", "PopupContinue4", "PopupNewGame4"]
RENAME = level4_renames(base, 3, names=LEVEL4_INTERFACE + LEVEL4_SKIP_BUTTONS
                        + ["InvenHint4", "DialButton4"])
FIRST = [n for n in LEVEL4_INTERFACE if n not in POPUP]
AFTER = {"LockBody4": ["PriceTag4"] + LEVEL4_SKIP_BUTTONS, "Button4": ["WalkthroughBtn4"],
         "TaskTexts4": ["SharedPopup4", "LevelEnd4"], "containermc_4": ["InvenHint4", "DialButton4"]}
moved = {m for ms in AFTER.values() for m in ms}
SHARED = []
for n in FIRST:
    if n not in moved:
        SHARED += [n] + AFTER.get(n, [])
renamed = take_over(S, base, SHARED, RENAME)

# The six dials' notices, one for each clue still missing (messages 6 to 8).
MSG6 = [
    "These dials need two clues: the book's and the escape plan's.",
    'هذه الأقراص تحتاج إلى دليلين: دليل الكتاب ودليل خطة الهروب.',
    'Disse skiver kræver to ledetråde: bogens og flugtplanens.',
    'Ces cadrans demandent deux indices : celui du livre et celui du plan d’évasion.',
    'Diese Räder brauchen zwei Hinweise: den des Buchs und den des Fluchtplans.',
    'Αυτοί οι δίσκοι θέλουν δύο στοιχεία: του βιβλίου και του σχεδίου απόδρασης.',
    'Queste rotelle richiedono due indizi: quello del libro e quello del piano di fuga.',
    'このダイヤルには手がかりが二つ必要: 本のものと脱出計画のもの。',
    '이 다이얼에는 단서가 두 개 필요합니다: 책의 단서와 탈출 계획의 단서.',
    'Dail ini memerlukan dua petunjuk: petunjuk buku dan petunjuk pelan melarikan diri.',
    'Te tarcze wymagają dwóch wskazówek: z książki i z planu ucieczki.',
    'Estes discos precisam de duas pistas: a do livro e a do plano de fuga.',
    'Для этих дисков нужны две подсказки: из книги и из плана побега.',
    'Estos diales necesitan dos pistas: la del libro y la del plan de huida.',
    'De här skivorna behöver två ledtrådar: bokens och flyktplanens.',
    'Bu kadranlar iki ipucu ister: kitabınki ve kaçış planınınki.',
    'Các vòng số này cần hai manh mối: của cuốn sách và của kế hoạch trốn thoát.',
    '这些转盘需要两条线索：书里的和逃跑计划里的。',
    '這些轉盤需要兩條線索：書裡的和逃跑計畫裡的。',
    'Deze schijven hebben twee aanwijzingen nodig: die van het boek en die van het ontsnappingsplan.',
    'Tyto kotouče potřebují dvě nápovědy: z knihy a z plánu útěku.',
    'इन डायलों के लिए दो सुराग चाहिए: किताब का और भागने की योजना का।',
    'แป้นหมุนเหล่านี้ต้องใช้สองเบาะแส: จากหนังสือและจากแผนหลบหนี',
    'Ezekhez a tárcsákhoz két nyom kell: a könyvé és a szökési tervé.',
    'Dial ini memerlukan dua petunjuk: petunjuk buku dan petunjuk rencana pelarian.',
]
MSG7 = [
    'These dials still need the clue in the book.',
    'هذه الأقراص ما زالت تحتاج إلى الدليل الذي في الكتاب.',
    'Disse skiver mangler stadig ledetråden i bogen.',
    'Il manque encore à ces cadrans l’indice du livre.',
    'Diesen Rädern fehlt noch der Hinweis im Buch.',
    'Σε αυτούς τους δίσκους λείπει ακόμη το στοιχείο του βιβλίου.',
    'A queste rotelle manca ancora l’indizio del libro.',
    'このダイヤルにはまだ本の中の手がかりが必要です。',
    '이 다이얼에는 아직 책 속의 단서가 필요합니다.',
    'Dail ini masih memerlukan petunjuk dalam buku.',
    'Tym tarczom wciąż brakuje wskazówki z książki.',
    'Estes discos ainda precisam da pista do livro.',
    'Этим дискам ещё нужна подсказка из книги.',
    'A estos diales aún les falta la pista del libro.',
    'De här skivorna saknar fortfarande ledtråden i boken.',
    'Bu kadranlar hâlâ kitaptaki ipucunu istiyor.',
    'Các vòng số này vẫn cần manh mối trong cuốn sách.',
    '这些转盘还缺书里的线索。',
    '這些轉盤還缺書裡的線索。',
    'Deze schijven missen nog de aanwijzing in het boek.',
    'Těmto kotoučům ještě chybí nápověda z knihy.',
    'इन डायलों को अभी किताब में छिपा सुराग चाहिए।',
    'แป้นหมุนเหล่านี้ยังขาดเบาะแสในหนังสือ',
    'Ezekhez a tárcsákhoz még a könyvben lévő nyom kell.',
    'Dial ini masih memerlukan petunjuk di dalam buku.',
]
MSG8 = [
    "These dials still need the escape plan's clue.",
    'هذه الأقراص ما زالت تحتاج إلى دليل خطة الهروب.',
    'Disse skiver mangler stadig flugtplanens ledetråd.',
    'Il manque encore à ces cadrans l’indice du plan d’évasion.',
    'Diesen Rädern fehlt noch der Hinweis des Fluchtplans.',
    'Σε αυτούς τους δίσκους λείπει ακόμη το στοιχείο του σχεδίου απόδρασης.',
    'A queste rotelle manca ancora l’indizio del piano di fuga.',
    'このダイヤルにはまだ脱出計画の手がかりが必要です。',
    '이 다이얼에는 아직 탈출 계획의 단서가 필요합니다.',
    'Dail ini masih memerlukan petunjuk pelan melarikan diri.',
    'Tym tarczom wciąż brakuje wskazówki z planu ucieczki.',
    'Estes discos ainda precisam da pista do plano de fuga.',
    'Этим дискам ещё нужна подсказка из плана побега.',
    'A estos diales aún les falta la pista del plan de huida.',
    'De här skivorna saknar fortfarande flyktplanens ledtråd.',
    'Bu kadranlar hâlâ kaçış planının ipucunu istiyor.',
    'Các vòng số này vẫn cần manh mối của kế hoạch trốn thoát.',
    '这些转盘还缺逃跑计划里的线索。',
    '這些轉盤還缺逃跑計畫裡的線索。',
    'Deze schijven missen nog de aanwijzing van het ontsnappingsplan.',
    'Těmto kotoučům ještě chybí nápověda z plánu útěku.',
    'इन डायलों को अभी भागने की योजना का सुराग चाहिए।',
    'แป้นหมุนเหล่านี้ยังขาดเบาะแสจากแผนหลบหนี',
    'Ezekhez a tárcsákhoz még a szökési terv nyoma kell.',
    'Dial ini masih memerlukan petunjuk rencana pelarian.',
]
add_message(S, 3, 6, MSG6)
add_message(S, 3, 7, MSG7)
add_message(S, 3, 8, MSG8)
item_pictures(S, 3, 20)

ITEMS = ["", "Book", "Pot", "Scroll", "Spray", "Diamond", "Diamond", "Diamond", "Diamond", "Chisel",
         "Key", "Hammer", "Clue", "Brush", "Knife", "Axe", "Glass cutter", "Wheel", "Wheel", "Wheel",
         "Wheel"]


# The slot clip: its count text and its second art child.
slot = S["containermc_3"]
slot["placements"].append(place("oc1", "GlowHolder3", 30, 30, mouseEnabled=False))
slot["texts"] = [text("txt", "", 36, 40, 24, 18, 12, color="#ffffff")]

# The fly-in clip shows the item's name under it.
S["Fly3"] = item_names(renamed(copy.deepcopy(base["Fly4"])), ITEMS)

# Task texts, one per language frame (1 english ... 25 indonesia).
TASKS = [
    ['Find the four diamonds.',
     'ابحث عن الماسات الأربع.',
     'Find de fire diamanter.',
     'Trouvez les quatre diamants.',
     'Finde die vier Diamanten.',
     'Βρες τα τέσσερα διαμάντια.',
     'Trova i quattro diamanti.',
     '4つのダイヤモンドを見つけよう。',
     '다이아몬드 네 개를 찾으세요.',
     'Cari empat berlian.',
     'Znajdź cztery diamenty.',
     'Encontre os quatro diamantes.',
     'Найдите четыре алмаза.',
     'Encuentra los cuatro diamantes.',
     'Hitta de fyra diamanterna.',
     'Dört elması bul.',
     'Tìm bốn viên kim cương.',
     '找到四颗钻石。',
     '找到四顆鑽石。',
     'Vind de vier diamanten.',
     'Najděte čtyři diamanty.',
     'चारों हीरे खोजें।',
     'หาเพชรทั้งสี่เม็ด',
     'Keresd meg a négy gyémántot.',
     'Temukan empat berlian.'],
    ['Find the four wheels.',
     'ابحث عن العجلات الأربع.',
     'Find de fire hjul.',
     'Trouvez les quatre roues.',
     'Finde die vier Räder.',
     'Βρες τις τέσσερις ρόδες.',
     'Trova le quattro ruote.',
     '4つの車輪を見つけよう。',
     '바퀴 네 개를 찾으세요.',
     'Cari empat roda.',
     'Znajdź cztery koła.',
     'Encontre as quatro rodas.',
     'Найдите четыре колеса.',
     'Encuentra las cuatro ruedas.',
     'Hitta de fyra hjulen.',
     'Dört tekerleği bul.',
     'Tìm bốn bánh xe.',
     '找到四个轮子。',
     '找到四個輪子。',
     'Vind de vier wielen.',
     'Najděte čtyři kola.',
     'चारों पहिए खोजें।',
     'หาล้อทั้งสี่ล้อ',
     'Keresd meg a négy kereket.',
     'Temukan empat roda.'],
    ESCAPE_TASK,
]
set_tasks(S, 3, TASKS)

# Messages 4 (find or see something first) and 5 (an item to use here) keep their wording.

# Progress bar: frame pcount + 1.
S["ProgressBar3"] = progress_bar(104)
S["Progress3"]["placements"] = [renamed(p) for p in S["Progress3"]["placements"]]
for p in S["Progress3"]["placements"]:
    if p["symbol"] == "ProgressBar4":
        p["symbol"] = "ProgressBar3"

# The inventory hint: frame 7 the arrow past the strip's end, 8 choosing, 9 to 17 the hand's
# path from the strip to the target of a view.
S["InvenHint3"] = inventory_hint(3, 17, dict.fromkeys(range(9, 18), (340, 190)))

# Hover label holder.
S["TxtHolder3"] = {"frames": 1, "bounds": [0, 0, 300, 22],
                   "texts": [text("txtObject", "", 0, 0, 300, 22, 14)]}

# ---------------------------------------------------------------- level 3's art

def obj(title):
    """What a tappable thing is, for its caption."""
    return {"role": "object", "title": title}


def offer(child, k, x, y, frames=None, **more):
    """Item `k` lying on a clip as its child `child`, titled with the item's name."""
    more.update(obj(ITEMS[k].lower()))
    return place(child, item(k), x, y, frames, **more)


item = functools.partial(picture, 3)


def shown(child, k, x, y, frames=None, **more):
    """Item `k` shown on a clip as its child `child` (put in place, or a room's picture of it):
    titled with the item's name, nothing to tap."""
    return place(child, item(k), x, y, frames, title=ITEMS[k].lower(), **more)


# Drawers: tap area while locked, the items on the last frame.
DRAWERS = [("Symbol20copy11_15", 27, [("oc", 13)], "drawer (tiles)"),
           ("Symbol21copy15_31", 32, [("oc", 20)], "drawer (six dials)"),
           ("Symbol22copy5_37", 23, [("oc", 5), ("oc1", 9)], "drawer (four dials)"),
           ("Symbol23copy13_44", 27, [("oc", 19)], "drawer (diamonds)"),
           ("Symbol73copy3_248", 26, [("oc", 5)], "chest (arrows)"),
           ("Symbol83copy3_280", 18, [("oc", 5)], "drawer (pictures)")]
# Shut, its tap area says what it is; open, its title across the top says it over the items.
for sym, last, offers, name in DRAWERS:
    pl = [place("mc", "TapArea3", 20, 0, [1, 1], scale=1.0, **obj(name))]
    for i, (child, it) in enumerate(offers):
        pl.append(offer(child, it, 10 + 66 * i, 36, [last, last]))
    S[sym] = clip(last, 140, 100, pl, [caption(name, [2, last], 140)])

S["Symbol24copy12_63"] = clip(52, 140, 100, [place("mc", "TapArea3", 20, 0, [1, 1], **obj("door"))],
                              [caption("door: locked", [1, 1], 140), caption("door: unlocked", [2, 2], 140),
                               caption("door: opening", [3, 52], 140)])
S["Symbol113copy4_321"] = clip(13, 300, 260, [place("mc", "TapArea3", 100, 80, [1, 1], **obj("lever"))],
                               [caption("lever: up", [1, 1]), caption("lever: pulled", [2, 13])])
S["Symbol113copy2_50"] = clip(13, 140, 100, None, [caption("lever", [1, 1], 140), caption("lever: pulled", [13, 13], 140)])

# Dials: one text per stop frame, the position shown on the ring.
def dial(frames, stops):
    texts = []
    for i, f in enumerate(stops):
        end = stops[i + 1] - 1 if i + 1 < len(stops) else frames
        texts.append(text("pos", str(i + 1), 0, 20, 44, 30, 22, [f, end]))
    return clip(frames, 44, 70, None, texts, None, [1])


STOPS3 = [1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31]
STOPS5 = [1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50]
S["lkkkkk_359"] = dial(33, STOPS3)
S["vccccccccccccccccccc_365"] = dial(54, STOPS5)
S["ghhhhhhhhh_425"] = dial(33, STOPS3)


# The lock body of dials that test themselves as they turn: it only shows the lock shut or open.
TRY = {"title": "shut"}


def dials(symbol, n, frames):
    """The dials of a lock: each a button that turns it on, read by the face it shows."""
    return [place("N%d" % k, symbol, 8 + 48 * (k - 1), 40, frames, role="button", title="turn")
            for k in range(1, n + 1)]


S["Symbol59copy10_358"] = clip(2, 300, 260, dials("lkkkkk_359", 6, [1, 2]) + [place("lock1", "LockBody3", 20, 200, [1, 2], **TRY)],
                               [caption("six dials")])
S["Symbol59copy11_364"] = clip(2, 300, 260, dials("vccccccccccccccccccc_365", 4, [1, 2]) + [place("lock2", "LockBody3", 20, 200, [1, 2])],
                               [caption("four dials")])
cutter = {"end": 204, "ss": 205}
S["Symbol77copy4_417"] = clip(219, 300, 260,
                              dials("ghhhhhhhhh_425", 2, [204, 219]) + [place("lock1", "LockBody3", 20, 200, [204, 219], **TRY),
                                                                        offer("oc", 18, 200, 120, [219, 219])],
                              [caption("glass case", [1, 1]), caption("cutting the glass", [2, 203]),
                               caption("two dials", [204, 208]), caption("opening", [209, 219])], cutter)
S["Symbol77copy_287"] = clip(219, 140, 100, [offer("oc", 18, 40, 30, [219, 219])],
                             [caption("glass case", [1, 203], 140), caption("glass case (cut)", [204, 218], 140),
                              caption("glass case (open)", [219, 219], 140)], {"end": 204})

# The arrow lock: four wheels of six faces, forward and back arrows.
S["ArrowWheel3"] = clip(6, 44, 60, None, [text("pos", str(f), 0, 16, 44, 30, 22, [f, f]) for f in range(1, 7)], None, [1])
pl = []
for k in range(1, 5):
    x = 20 + 68 * (k - 1)
    pl += [place("C%d" % k, "DialButton3", x, 40, [1, 1], role="button", title="\u25b2"),
           # (the wheel between them shows its face; only the arrows turn it)
           place("B%d" % k, "ArrowWheel3", x, 90, [1, 8]),
           place("L%d" % k, "DialButton3", x, 160, [1, 1], role="button", title="\u25bc")]
S["Symbol76copy8_413"] = clip(8, 300, 260, pl, [caption("arrows: up turns on, down turns back", [1, 1]),
                                                caption("opening", [2, 8])])

# Tile-swap puzzles: each tile shows the slot it belongs in.
TARGET20 = [18, 7, 9, 13, 15, 12, 3, 20, 4, 14, 8, 17, 10, 19, 16, 1, 5, 2, 11, 6]
TARGET24 = [3, 8, 1, 2, 14, 5, 22, 16, 7, 21, 20, 11, 15, 24, 19, 10, 9, 23, 12, 4, 17, 13, 6, 18]


# A tile's mark: "selected" once a first tap picks it, until the second tap swaps.
S["TileMark3"] = clip(2, 60, 14, None, [text("mark", "selected", 0, 0, 60, 14, 10, [2, 2])],
                      labels={"off": 1, "lit": 2}, stops=[1])


def board(prefix, target, cols):
    pl = []
    for k, slot_ in enumerate(target, 1):
        tsym = "%s_%02d" % (prefix, k)
        S[tsym] = clip(1, 60, 60, [place("m", "TileMark3", 0, 44)],
                       [text("face", str(slot_), 0, 12, 60, 28, 22)])
        r, c = divmod(k - 1, cols)
        # (a button read by its face: a tap picks it, a second tap swaps)
        pl.append(place("S%d" % k, tsym, 10 + 64 * c, 30 + 64 * r, [1, 1], mouseChildren=False,
                        role="button"))
    return pl


S["Symbol51copy7_329"] = clip(2, 340, 300, board("ColourTile3", TARGET20, 5),
                              [caption("put the tiles in order: two taps swap", [1, 1], 340),
                               caption("solved", [2, 2], 340)])
S["Symbol87copy4_441"] = clip(2, 400, 300, board("PictureTile3", TARGET24, 6),
                              [caption("put the pictures in order: two taps swap", [1, 1], 400),
                               caption("solved", [2, 2], 400)])

# Beside each puzzle its goal plate: the solved layout as the tiles are numbered. Each tile shows
# the slot it belongs in, so slot k of the solved layout shows k.
def goal_plate(n, cols):
    cw = 132 // cols
    w = cw * cols + 8
    size = 16 if cols < 6 else 14
    texts = [text("title", "goal", 0, 4, w, 20, 14)]
    texts += [text("s%d" % k, str(k), 4 + cw * ((k - 1) % cols), 28 + 28 * ((k - 1) // cols), cw, 26, size)
              for k in range(1, n + 1)]
    return clip(1, w, 32 + 28 * (n // cols), None, texts)


S["GoalPlate3_20"] = goal_plate(len(TARGET20), 5)
S["GoalPlate3_24"] = goal_plate(len(TARGET24), 6)

# Socket boards.
S["Symbol49copy7_325"] = clip(2, 300, 260,
                              [place("f", "TapArea3", 100, 60, [1, 1], role="drop", title="socket board")] +
                              [shown("H%d" % k, 5, 10 + 72 * (k - 1), 170, [1, 1]) for k in range(1, 5)],
                              [caption("four sockets", [1, 1]), caption("the board turns", [2, 2])])
S["Symbol49copy3_47"] = clip(2, 140, 100, [shown("H%d" % k, 5, 4 + 34 * (k - 1), 40, [1, 1], scale=0.5) for k in range(1, 5)],
                             [caption("diamond board", [1, 1], 140), caption("board turned", [2, 2], 140)])
S["Symbol14copy17_66"] = clip(78, 300, 260, None, [caption("a locked door", [1, 1]), caption("the key turns", [2, 78])])
S["Symbol12copy10_65"] = clip(3, 300, 260,
                              [place("B1", "Symbol14copy17_66", 0, 0, [1, 1])] +
                              # (the wheels put on the axles are named by the board's caption,
                              # "axle (Wheel, Wheel)": a number of their own here would be another
                              # wheel's number in the drawers)
                              [place("H%d" % k, item(16 + k), 10 + 72 * (k - 1), 170, [2, 3]) for k in range(1, 5)],
                              [caption("four wheel axles", [2, 2]), caption("the wheels turn", [3, 3])])

# Item-use reveals and their copies.
S["Symbol14copy19_371"] = clip(91, 300, 260, None, [caption("wall", [1, 1]), caption("wall (spraying)", [2, 90]),
                                                    text("clue", "four dials: 7 5 8 11", 0, 120, 300, 40, 22, [91, 91])])
S["Symbol14copy14_229"] = clip(91, 140, 100, None, [caption("wall", [1, 90], 140), text("clue", "four dials: 7 5 8 11", 0, 40, 140, 30, 11, [91, 91])])
S["Symbol36copy7_380"] = clip(91, 300, 260, None, [caption("chair", [1, 1]), caption("chair (brushing)", [2, 90]),
                                                   text("clue", "glass case: 9 5", 0, 120, 300, 40, 22, [91, 91])])
S["Symbol36copy6_237"] = clip(91, 140, 100, None, [caption("chair", [1, 90], 140), text("clue", "glass case: 9 5", 0, 40, 140, 30, 11, [91, 91])])
S["Symbol62copy4_388"] = clip(79, 300, 260, [offer("oc", 5, 120, 120, [79, 79])],
                              [caption("cushion", [1, 1]), caption("cushion (cutting)", [2, 78]),
                               caption("cushion (open)", [79, 79])], {"end": 79})
# The sack of iner26: the Knife cuts its cord (and stays in the strip); nothing lies in it.
S["Sack3"] = clip(30, 300, 260, None, [caption("sack", [1, 1]), caption("sack (cutting the cord)", [2, 29]),
                                       caption("sack (cord cut, nothing inside)", [30, 30])], {"end": 30})
S["Symbol62_262"] = clip(79, 140, 100, [offer("oc", 5, 40, 30, [79, 79])], [caption("cushion", [1, 79], 140)], {"end": 79})
S["Symbol66copy16_396"] = clip(103, 300, 260, [offer("oc", 17, 120, 120, [103, 103])],
                               [caption("crate", [1, 1]), caption("crate (chopping)", [2, 102]),
                                caption("crate (open)", [103, 103])], {"end": 103})
S["Symbol66copy13_256"] = clip(103, 140, 100, [offer("oc", 17, 40, 30, [103, 103])], [caption("crate", [1, 103], 140)], {"end": 103})
S["Symbol29copy6_314"] = clip(109, 300, 260, [offer("oc", 10, 120, 120, [109, 109])],
                              [caption("stone block", [1, 1]), caption("stone block (chiselling)", [2, 32]),
                               caption("stone block (chisel in stone)", [33, 33]), caption("stone block (hammering)", [34, 108]),
                               caption("stone block (broken)", [109, 109])],
                              {"end": 33, "ss": 34})
S["Symbol29copy4_58"] = clip(113, 140, 100, [offer("oc", 10, 40, 30, [113, 113])],
                             [caption("stone block", [1, 32], 140), caption("stone block (chisel in stone)", [33, 112], 140)], {"end": 33})

# Movers and the dust's copy.
S["Symbol11copy14_432"] = clip(93, 300, 260, [place("mc", "TapArea3", 100, 80, [1, 1], **obj("press"))],
                               [caption("the book: tap to read", [1, 1]), caption("turning pages", [2, 92]),
                                text("clue", "six dials: 6  9  7  .  .  .", 0, 120, 300, 40, 22, [93, 93])])
S["Symbol126copy3_393"] = clip(29, 300, 260, [place("mc", "TapArea3", 100, 80, [1, 1], **obj("press")), offer("oc", 4, 120, 120, [29, 29])],
                               [caption("dust: tap to wipe", [1, 1]), caption("dust (wiping)", [2, 28])])
S["Symbol126copy2_265"] = clip(29, 140, 100, [offer("oc", 4, 40, 30, [29, 29])], [caption("dust", [1, 28], 140)])
S["Symbol115copy5_404"] = clip(31, 140, 100, [place("mc", "TapArea3", 20, 0, [1, 1], **obj("pot")), offer("oc", 3, 40, 30, [31, 31])],
                               [caption("a pot", [1, 1], 140), caption("moving the pot", [2, 30], 140)])
S["Symbol40copy21_409"] = clip(30, 300, 260, [place("mc", "TapArea3", 100, 80, [1, 1], **obj("press"))],
                               [caption("the scroll: tap to unroll", [1, 1]), caption("unrolling", [2, 29]),
                                caption("an old map of the house", [30, 30]),
                                # (what the unrolled map shows: no lock reads it)
                                text("map", "the rooms of the house, with nothing marked on them", 20, 110, 260, 40, 16,
                                     [30, 30])])

# Pick-ups.
for sym, it in [("Symbol210_474", 1), ("Symbol2_243", 14), ("Symbol220_272", 11), ("Symbol221_273", 15), ("Symbol223_284", 16)]:
    S[sym] = clip(1, 60, 60, [offer("oc", it, 0, 0)])
# The room's picture of the book its close-up holds, until it is taken (a second plain "book"
# beside the spot's would be told apart by a number alone).
S["Symbol6_301"] = clip(1, 60, 60, [place("oc", item(1), 0, 0, title="book (not yet taken)")])

# Small clips.
S["Symbol117copy2_54"] = clip(25, 140, 100, [place("mc", "TapArea3", 20, 0, [1, 1], title="note"),
                               # (below the note's own caption, which moves to its top edge)
                               place("iner1", "Hotspot3", 25, 20, [1, 25], role="look", title="close look")],
                              # (its title above it: the close look's caption has the clip's top)
                              [text("caption", "a note on the wall", 0, -26, 140, 24, 14, [1, 25])])
S["Symbol44copy_89"] = clip(10, 60, 60, None, [text("spin", "~", 0, 16, 60, 28, 22)])
S["Symbol73copy2_305"] = clip(1, 60, 60, None, [text("hand", "?", 0, 16, 60, 28, 22)])
S["Symbol73copy_276"] = clip(1, 60, 60)

# What the close buttons say.
CLOSES = {"role": "close", "title": "Close"}

# Hint art: the room glows (frame k marks hint-order entry k's hot spot; 19 to 22 the pick-ups
# of main4, main3 and main2), the close-up hands, the hint cards.
SPOTS = {}  # hot spot name -> (x, y) on its room


def grid(i):
    return 20 + 110 * (i % 6), 20 + 100 * (i // 6)


ROOMS = {
    "main1": ["iner2", "iner6", "iner7", "iner8", "iner5", "iner3", "iner4"],
    "main2": ["iner9", "iner12", "iner11", "iner26"],
    "main3": ["iner13", "iner15", "iner14", "iner19"],
    "main4": ["iner24", "iner23", "iner20", "iner22"],
}
for room, spots in ROOMS.items():
    for i, n in enumerate(spots):
        SPOTS[n] = grid(i)
ORDER = [2, 6, 7, 8, 5, 3, 4, 9, 12, 11, 13, 15, 14, 19, 24, 23, 20, 22]
glows = spot_glows(SPOTS, [""] + ["iner%d" % n for n in ORDER])
KNIFE_AT = (460, 30)  # the knife of main2, clear of the sack's hot spot
PICKUP_AT = {19: (20 + 110 * 4, 20), 20: (20 + 110 * 5, 20), 21: (20 + 110 * 4, 120), 22: KNIFE_AT}
glows.update({f: (x + 30, y + 30) for f, (x, y) in PICKUP_AT.items()})
S["BGHintpath3"] = hint_marks(3, 22, glows)
S["FreeZoomHint3"] = hint_marks(3, 9, dict.fromkeys(range(1, 10), (340, 180)), stops_first=True)
cards = ["Swap the tiles until each shows its own place.", "The book and the escape plan give the six dials.",
         "The sprayed wall shows the four dials.", "The fourth room's corner shows the arrows.",
         "The brushed chair shows the two dials.", "Swap the pictures until each shows its own place."]
S["HintCards3"] = hint_cards(3, 6, dict(enumerate(cards, 1)))

# ---------------------------------------------------------------- the logic clip

LABELS = {"start": 1, "inst": 11, "game": 20}
LABELS.update(numbered("main", 10, 20))
LABELS.update(numbered("iner", 26, 38))
LABELS["finalAnimation"] = 65
LABELS["cong"] = 73
PLAY = [20, 72]  # the frames of play

P, T, at = logic_rows()


# The rooms' hot spots, titled with what their close-ups show.
SPOT_TITLES = {"iner2": "stone block", "iner6": "colour tiles", "iner7": "dial lock", "iner8": "dial lock",
               "iner5": "socket board", "iner3": "wheel holder", "iner4": "lever", "iner9": "wall",
               "iner12": "corner", "iner11": "chair", "iner13": "cushion", "iner15": "crate",
               "iner14": "dust", "iner19": "4-digit lock", "iner24": "book", "iner23": "corner",
               "iner20": "glass case", "iner22": "tile puzzle", "iner26": "sack"}
# The arrows between the rooms, titled with the room they lead to.
ROOM_TITLES = {"main1": "first room", "main2": "second room", "main3": "third room",
               "main4": "fourth room"}


def arrow(room, name, target, x):
    at(room, name, "Arrow3", x, 346, role="go", title=ROOM_TITLES[target])


def back(room, x):
    """The way back (the scene's back target): named as what it is, apart from the arrow that
    leads to the same room by name."""
    at(room, "downbtn", "Arrow3", x, 346, role="back", title="Back")


for room, spots in ROOMS.items():
    for n in spots:
        x, y = SPOTS[n]
        at(room, n, "Hotspot3", x, y, role="look", title=SPOT_TITLES[n])

# main1: the drawers, the exit door, the copies of the diamond board, the stone and the lever.
for i, (sym, _l, _o, _n) in enumerate(DRAWERS[:4]):
    at("main1", "drawer%d" % (i + 1), sym, 20 + 150 * i, 230)
at("main1", "door", "Symbol24copy12_63", 620, 230)
# (the copies stand in the row of the lever's hot spot, clear of the arrows and the buttons below)
at("main1", "boardCopy", "Symbol49copy3_47", 130, 120, mouseEnabled=False, mouseChildren=False)
at("main1", "stoneCopy", "Symbol29copy4_58", 280, 120, mouseEnabled=False, mouseChildren=False)
at("main1", "leverCopy", "Symbol113copy2_50", 430, 120, mouseEnabled=False, mouseChildren=False)
arrow("main1", "main2", "main2", 390)
arrow("main1", "bmain3", "main3", 480)
arrow("main1", "bmain4", "main4", 570)
# main2
at("main2", "knife", "Symbol2_243", *KNIFE_AT)
at("main2", "wallCopy", "Symbol14copy14_229", 20, 230, mouseEnabled=False, mouseChildren=False)
at("main2", "chairCopy", "Symbol36copy6_237", 170, 230, mouseEnabled=False, mouseChildren=False)
at("main2", "note", "Symbol117copy2_54", 320, 230)
arrow("main2", "main1", "main1", 10)
arrow("main2", "main3", "main3", 100)
back("main2", 190)
# main3
at("main3", "hammer", "Symbol220_272", 460, 130)
at("main3", "axe", "Symbol221_273", 570, 30)
at("main3", "chest", "Symbol73copy3_248", 20, 230)
at("main3", "pot", "Symbol115copy5_404", 170, 230)
at("main3", "cushionCopy", "Symbol62_262", 320, 230, mouseEnabled=False, mouseChildren=False)
at("main3", "crateCopy", "Symbol66copy13_256", 470, 230, mouseEnabled=False, mouseChildren=False)
at("main3", "dustCopy", "Symbol126copy2_265", 620, 230, mouseEnabled=False, mouseChildren=False)
at("main3", "chestHand", "Symbol73copy2_305", 90, 240, mouseEnabled=False)
arrow("main3", "main2", "main2", 10)
arrow("main3", "main4", "main4", 100)
back("main3", 190)
# main4
at("main4", "cutter", "Symbol223_284", 460, 30)
at("main4", "drawer", "Symbol83copy3_280", 20, 230)
at("main4", "caseCopy", "Symbol77copy_287", 170, 230, mouseEnabled=False, mouseChildren=False)
at("main4", "bookCopy", "Symbol6_301", 320, 240, mouseEnabled=False, mouseChildren=False)
arrow("main4", "main1", "main1", 10)
back("main4", 100)
for k in range(5, 11):
    back("main%d" % k, 10)

# The close-ups.
CLOSE = "closeBtn"
VIEWS = {
    "iner1": [], "iner2": [("B", "Symbol29copy6_314")], "iner3": [("H", "Symbol12copy10_65"), ("spin", "Symbol44copy_89")],
    "iner4": [("lever", "Symbol113copy4_321")], "iner5": [("A", "Symbol49copy7_325")],
    "iner6": [("nik", "Symbol51copy7_329")], "iner7": [("zm1", "Symbol59copy10_358")],
    "iner8": [("zm", "Symbol59copy11_364")], "iner9": [("B", "Symbol14copy19_371")],
    "iner11": [("B", "Symbol36copy7_380")], "iner12": [], "iner13": [("B", "Symbol62copy4_388")],
    "iner14": [("dust", "Symbol126copy3_393")], "iner15": [("B", "Symbol66copy16_396")], "iner16": [],
    "iner19": [("arrows", "Symbol76copy8_413")], "iner20": [("B", "Symbol77copy4_417")],
    "iner22": [("mc66", "Symbol87copy4_441")], "iner23": [], "iner24": [("book", "Symbol210_474")],
    "iner25": [], "iner26": [("A", "Sack3")],
}
for view, objs in VIEWS.items():
    for name, sym in objs:
        big = sym in ("Symbol51copy7_329", "Symbol87copy4_441")
        # The wheel axles and the diamond sockets take items dropped on them.
        drops = {"H": "axle", "A": "sack" if sym == "Sack3" else "slot"}
        drop = {"role": "drop", "title": drops[name]} if name in drops else {}
        at(view, name, sym, 150 if big else 190, 40 if big else 60, **drop)
    at(view, CLOSE, "Arrow3", 10, 346, **CLOSES)
at("iner6", "skip", "SkipBtn3", 560, 300, role="button", title="Skip")
at("iner6", "mcVideo_01", "VideoBtn3", 560, 240, role="button", title="Video")
# The view's own badge of the skip's price, shown and hidden with the skip button, lies under
# the button's own badge: the button shows its price once, and no number stands alone.
at("iner22", "skip135", "PriceTag3", 615, 322)
at("iner22", "skip", "SkipBtn3", 570, 300, role="button", title="Skip")
at("iner22", "mcVideo_01", "VideoBtn3", 570, 240, role="button", title="Video")
at("iner6", "goal", "GoalPlate3_20", 6, 70, mouseEnabled=False)
at("iner22", "goal", "GoalPlate3_24", 6, 70, mouseEnabled=False)
T.append(text("escape", "six dials, escape plan: . . . 3 8 6", 190, 140, 300, 40, 18, "iner12"))
T.append(text("pyramid", "chest (arrows): 5 3 4 6", 190, 140, 300, 40, 24, "iner23"))
T.append(text("clue", "a faded note", 190, 140, 300, 40, 24, "iner1"))
# The views items open from the strip.
for view, objs in {"iner10": [], "iner17": [], "iner18": [("scroll", "Symbol40copy21_409")],
                   "iner21": [("pages", "Symbol11copy14_432")]}.items():
    for name, sym in objs:
        at(view, name, sym, 190, 60)
    at(view, "closeBtn1", "Arrow3", 10, 346, **CLOSES)

# The frame of play: strip, buttons, hint art, panels (level 4's layout), the hover label in
# place of level 4's object text.
level4_logic_clip(S, base, 3, renamed, LABELS, (P, T), PLAY, 19, [65, 72],
                  after=[place("txtobjMc", "TxtHolder3", 150, 452, PLAY)], doc={"role": "backdrop"},
                  play_texts=("timeText", "txtCoins"))
sounds(S, ["bgSound", "ObjectFix", "KeyOpen", "dooropen_3", "ClickSnd1", "Slide", "itemcollect",
          "arrowsnd", "glSound", "glSound1", "end", "tick", "book", "dust", "spray", "brush",
          "tear", "axe", "rod", "puz", "lever", "wheel"])

take_over(S, base, POPUP, RENAME)
write_movie(OUT, 3, S)
