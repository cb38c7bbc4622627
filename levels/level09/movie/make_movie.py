#!/usr/bin/env python3
"""Writes level 9's movie description (levels/movie_kit.py says how): its rooms, close-ups and
inner views on level 4's interface."""
import copy
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from movie_kit import (  # noqa: E402
    english_items,
    ESCAPE_TASK, INTERFACE_SOUNDS, LEVEL4_INTERFACE, LEVEL4_SKIP_BUTTONS, back_button, close_button,
    grid_spots, hint_cards, hint_marks, hot_spots, inventory_hint, item_names, item_pictures,
    level4_logic_clip, level4_start, logic_rows, numbered, place, progress_bar, set_tasks,
    slot_counts, sounds, spot_glows, text, write_movie)

# Level 9 keeps its own symbol names for the saved-game popup, the walkthrough button and the
# level-end animation (and its second message: Msg9_7).
OUT, base, S, renamed = level4_start(9, "Symbol124copy_8", "Symbol1copy15_210", "Symbol1copy74_629",
                                     LEVEL4_INTERFACE + LEVEL4_SKIP_BUTTONS, Msg4_5="Msg9_7")
item_pictures(S, 9, 20)

ITEMS = english_items(9)


# The slot clip: its count text shows on the battery's frame (6).
slot_counts(S["containermc_9"], 9, [6], glow=False)
S["Fly9"] = item_names(renamed(copy.deepcopy(base["Fly4"])), ITEMS)

# Message 7 (an item is needed here) replaces level 4's message 5.
msg = S["Message9"]
msg["frames"] = 7
for p in msg.get("placements", []):
    if p["symbol"] == "Msg9_7":
        p["frames"] = [7, 7]

# Message 8: a clock's hand tapped before the hands can turn, with the step that must come first
# (the honey bottle warmed with the lighter, in its view).
HANDS_STUCK = [
    "The hands will not turn yet: first warm the honey bottle with the lighter.",
    "العقارب لا تدور بعد: سخّن زجاجة العسل بالولاعة أولاً.",
    "Viserne kan ikke drejes endnu: varm først honningflasken med lighteren.",
    "Les aiguilles ne tournent pas encore : réchauffez d'abord la bouteille de miel avec le briquet.",
    "Die Zeiger lassen sich noch nicht drehen: erst die Honigflasche mit dem Feuerzeug erwärmen.",
    "Οι δείκτες δεν γυρίζουν ακόμα: ζέστανε πρώτα το μπουκάλι μέλι με τον αναπτήρα.",
    "Le lancette non girano ancora: prima scalda la bottiglia di miele con l'accendino.",
    "針はまだ回りません。先にライターではちみつの瓶を温めよう。",
    "바늘이 아직 돌아가지 않습니다. 먼저 라이터로 꿀병을 데우세요.",
    "Jarum belum boleh dipusingkan: panaskan botol madu dengan pemetik api dahulu.",
    "Wskazówek nie da się jeszcze obrócić: najpierw podgrzej butelkę miodu zapalniczką.",
    "Os ponteiros ainda não giram: primeiro aqueça o frasco de mel com o isqueiro.",
    "Стрелки пока не поворачиваются: сначала согрейте бутылку мёда зажигалкой.",
    "Las agujas aún no giran: primero calienta la botella de miel con el encendedor.",
    "Visarna går inte att vrida än: värm först honungsflaskan med tändaren.",
    "Akrep ve yelkovan henüz dönmüyor: önce bal şişesini çakmakla ısıt.",
    "Kim đồng hồ chưa xoay được: hãy hâm nóng chai mật ong bằng bật lửa trước.",
    "指针还转不动：先用打火机加热蜂蜜瓶。",
    "指針還轉不動：先用打火機加熱蜂蜜瓶。",
    "De wijzers draaien nog niet: verwarm eerst de honingfles met de aansteker.",
    "Ručičkami zatím nejde otočit: nejdřív ohřejte láhev medu zapalovačem.",
    "सुइयाँ अभी नहीं घूमतीं: पहले लाइटर से शहद की बोतल गरम करें।",
    "เข็มยังหมุนไม่ได้ อุ่นขวดน้ำผึ้งด้วยไฟแช็กก่อน",
    "A mutatók még nem fordulnak el: előbb melegítsd meg a mézes üveget az öngyújtóval.",
    "Jarumnya belum bisa diputar: hangatkan dulu botol madu dengan korek api."]
stuck = copy.deepcopy(S["Msg9_7"])
for tx in stuck["texts"]:
    tx["text"] = HANDS_STUCK[tx["frames"][0] - 1]
    tx["size"] = 14  # two lines in its box
S["Msg9_8"] = stuck
msg["frames"] = 8
msg["placements"].append(place("txt", "Msg9_8", 0, 0, [8, 8]))

# Message 9: the honey lock's right code while the coffee machine still waits for its powder and
# water.
HONEY_NOT_YET = [
    "The code is right, but the honey lock opens only once the coffee machine has its powder and water.",
    "الرمز صحيح، لكن قفل العسل لا يُفتح إلا بعد وضع المسحوق والماء في آلة القهوة.",
    "Koden er rigtig, men honninglåsen åbner først, når kaffemaskinen har fået pulver og vand.",
    "Le code est bon, mais la serrure du miel ne s'ouvre qu'une fois la poudre et l'eau dans la machine à café.",
    "Der Code stimmt, aber das Honigschloss öffnet sich erst, wenn die Kaffeemaschine Pulver und Wasser hat.",
    "Ο κωδικός είναι σωστός, αλλά η κλειδαριά μελιού ανοίγει μόνο όταν η καφετιέρα έχει σκόνη και νερό.",
    "Il codice è giusto, ma il lucchetto del miele si apre solo quando la macchina del caffè ha polvere e acqua.",
    "番号は合っていますが、はちみつの錠はコーヒーメーカーに粉と水を入れてから開きます。",
    "코드는 맞지만, 꿀 자물쇠는 커피 머신에 가루와 물을 넣은 뒤에야 열립니다.",
    "Kodnya betul, tetapi kunci madu hanya terbuka setelah mesin kopi ada serbuk dan air.",
    "Kod jest dobry, ale zamek miodu otworzy się dopiero, gdy ekspres dostanie kawę i wodę.",
    "O código está certo, mas o cadeado do mel só abre quando a máquina de café tiver o pó e a água.",
    "Код верный, но замок мёда откроется, только когда в кофеварке будут порошок и вода.",
    "El código es correcto, pero el candado de la miel solo se abre cuando la cafetera tenga el polvo y el agua.",
    "Koden stämmer, men honungslåset öppnas först när kaffebryggaren har fått pulver och vatten.",
    "Kod doğru, ama bal kilidi ancak kahve makinesinde toz ve su olunca açılır.",
    "Mã đúng, nhưng khóa mật ong chỉ mở khi máy pha cà phê đã có bột và nước.",
    "密码正确，但要等咖啡机里放了咖啡粉和水，蜂蜜锁才会打开。",
    "密碼正確，但要等咖啡機裡放了咖啡粉和水，蜂蜜鎖才會打開。",
    "De code klopt, maar het honingslot gaat pas open als de koffiemachine poeder en water heeft.",
    "Kód je správný, ale zámek medu se otevře až poté, co kávovar dostane kávu a vodu.",
    "कोड सही है, पर शहद का ताला तभी खुलेगा जब कॉफी मशीन में पाउडर और पानी हो।",
    "รหัสถูกแล้ว แต่กุญแจน้ำผึ้งจะเปิดได้เมื่อเครื่องชงกาแฟมีผงกาแฟและน้ำแล้วเท่านั้น",
    "A kód jó, de a mézes zár csak akkor nyílik, ha a kávéfőzőben már van por és víz.",
    "Kodenya benar, tetapi kunci madu baru terbuka setelah mesin kopi diisi bubuk dan air."]
honey = copy.deepcopy(S["Msg9_7"])
for tx in honey["texts"]:
    tx["text"] = HONEY_NOT_YET[tx["frames"][0] - 1]
    tx["size"] = 14  # two lines in its box
S["Msg9_9"] = honey
msg["frames"] = 9
msg["placements"].append(place("txt", "Msg9_9", 0, 0, [9, 9]))

# Message 10: the honey lock entered while the coffee machine still waits for its powder and
# water (the plate's code may stand under the lock already: it is the machine it waits for).
HONEY_WAITS = [
    "The honey lock opens only once the coffee machine has its powder and water.",
    "لا يُفتح قفل العسل إلا بعد وضع المسحوق والماء في آلة القهوة.",
    "Honninglåsen åbner først, når kaffemaskinen har fået pulver og vand.",
    "La serrure du miel ne s'ouvre qu'une fois la poudre et l'eau dans la machine à café.",
    "Das Honigschloss öffnet sich erst, wenn die Kaffeemaschine Pulver und Wasser hat.",
    "Η κλειδαριά μελιού ανοίγει μόνο όταν η καφετιέρα έχει σκόνη και νερό.",
    "Il lucchetto del miele si apre solo quando la macchina del caffè ha polvere e acqua.",
    "はちみつの錠はコーヒーメーカーに粉と水を入れてから開きます。",
    "꿀 자물쇠는 커피 머신에 가루와 물을 넣은 뒤에야 열립니다.",
    "Kunci madu hanya terbuka setelah mesin kopi ada serbuk dan air.",
    "Zamek miodu otworzy się dopiero, gdy ekspres dostanie kawę i wodę.",
    "O cadeado do mel só abre quando a máquina de café tiver o pó e a água.",
    "Замок мёда откроется, только когда в кофеварке будут порошок и вода.",
    "El candado de la miel solo se abre cuando la cafetera tenga el polvo y el agua.",
    "Honungslåset öppnas först när kaffebryggaren har fått pulver och vatten.",
    "Bal kilidi ancak kahve makinesinde toz ve su olunca açılır.",
    "Khóa mật ong chỉ mở khi máy pha cà phê đã có bột và nước.",
    "要等咖啡机里放了咖啡粉和水，蜂蜜锁才会打开。",
    "要等咖啡機裡放了咖啡粉和水，蜂蜜鎖才會打開。",
    "Het honingslot gaat pas open als de koffiemachine poeder en water heeft.",
    "Zámek medu se otevře až poté, co kávovar dostane kávu a vodu.",
    "शहद का ताला तभी खुलेगा जब कॉफी मशीन में पाउडर और पानी हो।",
    "กุญแจน้ำผึ้งจะเปิดได้เมื่อเครื่องชงกาแฟมีผงกาแฟและน้ำแล้วเท่านั้น",
    "A mézes zár csak akkor nyílik, ha a kávéfőzőben már van por és víz.",
    "Kunci madu baru terbuka setelah mesin kopi diisi bubuk dan air."]
waits = copy.deepcopy(S["Msg9_7"])
for tx in waits["texts"]:
    tx["text"] = HONEY_WAITS[tx["frames"][0] - 1]
    tx["size"] = 14  # two lines in its box
S["Msg9_10"] = waits
msg["frames"] = 10
msg["placements"].append(place("txt", "Msg9_10", 0, 0, [10, 10]))

# The two missions (the panel's third line is hidden by the game).
TASKS = [
    ["Find the coffee powder.", "ابحث عن مسحوق القهوة.", "Find kaffepulveret.",
     "Trouvez la poudre de café.", "Finde das Kaffeepulver.", "Βρες τη σκόνη καφέ.",
     "Trova il caffè in polvere.", "コーヒー粉を見つけよう。", "커피 가루를 찾으세요.",
     "Cari serbuk kopi.", "Znajdź kawę mieloną.", "Encontre o café em pó.",
     "Найдите молотый кофе.", "Encuentra el café molido.", "Hitta kaffepulvret.",
     "Kahve tozunu bul.", "Tìm bột cà phê.", "找到咖啡粉。", "找到咖啡粉。",
     "Vind het koffiepoeder.", "Najděte mletou kávu.", "कॉफी पाउडर खोजें।", "หาผงกาแฟ",
     "Keresd meg a kávéport.", "Temukan bubuk kopi."],
    ESCAPE_TASK,
]
set_tasks(S, 9, TASKS)

# Progress bar: frame pcount (frame 1 while it is 0), the last frame (101) once full.
S["ProgressBar9"] = progress_bar(shown=lambda f: f if f > 1 else 0)

# ---------------------------------------------------------------- the rooms

# Hot spots of each room (name, title), in the room hint's order, laid out on a grid.
ROOMS = {
    "main1": [("zoom10", "shelf"), ("zoom1", "corner"), ("zoom4", "container"),
              ("zoom3", "fan lock"), ("zoom9", "coffee lock"), ("zoom20", "recorder lock")],
    "main2": [("zoom17", "rack"), ("zoom8", "table"), ("zoom14", "drawer"), ("zoom2", "oven"),
              ("zoom18", "glass panel"), ("zoom11", "coffee machine"), ("zoom15", "lighter lock"),
              ("zoom7", "brush lock"), ("zoom13", "knife panel"), ("zoom12", "honey lock"),
              ("zoom21", "egg lock"), ("zoom5", "fan stand"), ("zoom6", "floor"),
              ("zoom22", "exit door")],
}
SPOTS = grid_spots(ROOMS, 7)

ORDER = ["", "zoom10", "zoom1", "zoom4", "zoom3", "zoom9", "zoom20", "zoom17", "zoom8", "zoom14",
         "zoom2", "zoom18", "zoom11", "zoom15", "zoom7", "zoom13", "zoom12", "zoom21", "zoom5",
         "zoom6", "zoom22"]
S["BGHintpath9"] = hint_marks(9, 20, spot_glows(SPOTS, ORDER))

# Hand hints and the inventory hint: placeholders for the spots the hint chains name.
# The pointer hints: frame k points at the thing hint pointer k names, in its view.
POINTERS = {1: (400, 190), 2: (340, 210), 3: (340, 210), 4: (440, 230), 5: (340, 190),
            6: (300, 190), 7: (400, 190), 8: (440, 230), 9: (400, 190), 10: (440, 230),
            11: (400, 190), 12: (270, 200), 13: (410, 200), 14: (440, 230), 15: (440, 230),
            16: (350, 190), 17: (440, 190), 18: (440, 230), 19: (400, 190), 20: (400, 250),
            21: (440, 230), 22: (440, 230), 23: (340, 210), 24: (360, 200), 25: (340, 210),
            26: (270, 280), 27: (400, 200), 28: (250, 160), 29: (250, 160)}
for k in range(6):
    POINTERS[30 + k] = (220 + 48 * k, 180)
S["FreeZoomHint9"] = hint_marks(9, 35, dict(sorted(POINTERS.items())), stops_first=True)
# The inventory hint: the strip's scroll glows (frames 1 to 8) and the hand paths from the three
# visible slots to the target of the view (frames 9 to 17).
S["InvenHint9"] = inventory_hint(9, 17, dict.fromkeys(range(9, 18), (340, 210)))
# The solution cards of the ten puzzles: the pictures (or hand positions) to set.
CARDS = ["2 4 6", "4 5 1 2 3", "1 4 2 3", "1 4 2 3", "4 3 2 3 3 2 1 4 3 1 1 4", "1 4 2 3",
         "9 5 · 5 1 · 5 9 · 1 5", "4 1 2 3", "4 1 2 3", "2 3 4 1 5"]
S["HintCards9"] = hint_cards(9, 10, dict(enumerate(CARDS, 1)), size=22)

# ---------------------------------------------------------------- the logic clip

LABELS = {"start": 1, "inst": 11, "game": 21, "main1": 22, "main2": 23}
LABELS.update(numbered("zoom", 22, 25))
LABELS.update(numbered("iner", 9, 48))  # every view from frame 49 on is an inner view
LABELS.update({"finalAnimation": 58, "cong": 59})
PLAY = [21, 57]

P, T, at = logic_rows()
hot_spots(at, 9, ROOMS, SPOTS)
at("main1", "main2", "Arrow9", 8 + 98 * 6, 206, role="go", title="second room")
at("main2", "main1", "Arrow9", 8 + 98 * 6, 206, role="go", title="first room")

# The close-ups: a caption naming the place and the back button. "zoom16" (the clocks) is
# entered from the glass panel; "zoom19" has no way in. A view's caption stands under the
# band of the messages (Mtxt), so that a message shown in the view leaves it readable.
VIEW_CAPTION_Y = 42
CAPTIONS = dict(n_t for spots in ROOMS.values() for n_t in spots)
CAPTIONS.update({"zoom16": "clocks", "zoom19": "glass panel"})
for k in range(1, 23):
    view = "zoom%d" % k
    T.append(text("caption", CAPTIONS[view], 190, VIEW_CAPTION_Y, 300, 18, 14, view))
    back_button(at, 9, view)
# The paid skips and puzzle videos of the knife panel (zoom13) and the clocks (zoom16); the
# knife panel's badge sits on the logic clip, the panel itself inside its holder `aniv`.
for view in ("zoom13", "zoom16"):
    at(view, "skip", "SkipBtn9", 150, 310, role="button", title="Skip")
    at(view, "mcVideo_01", "VideoBtn9", 250, 310, role="button", title="Video")
# The knife panel's badge: a mark on the skip button's corner, shown while the skip is offered.
S["SkipBadge9"] = {"frames": 1, "bounds": [0, 0, 14, 14]}
at("zoom13", "skip135", "SkipBadge9", 232, 303, **{"mouseEnabled": False})
at("zoom13", "aniv", "KnifePanelHolder9", 190, 60)
# The plain pick-ups: each clip's child `oc` is the item, tapped to take it.
PICKUPS = [("zoom1", "extinguisher", "uibcopy3_553", 1), ("zoom8", "plate", "Symbol47copy2_579", 20),
           ("zoom10", "bottle", "Symbol50_583", 10), ("zoom17", "towel", "Symbol52_412", 16)]
for view, name, sym, it in PICKUPS:
    S[sym] = {"frames": 1, "bounds": [0, 0, 60, 60],
              "placements": [place("oc", "Item9_%02d" % it, 0, 0, role="object", title=ITEMS[it])]}
    at(view, name, sym, 370, 160)
# The two gloves of zoom14 in one holder.
for k, it in ((1, 13), (2, 14)):
    S["Glove9_%d" % k] = {"frames": 1, "bounds": [0, 0, 60, 60],
                          "placements": [place("oc", "Item9_%02d" % it, 0, 0, role="object",
                                               title=ITEMS[it])]}
S["_9iuy_470"] = {"frames": 1, "bounds": [0, 0, 160, 60],
                  "placements": [place("g1", "Glove9_1", 0, 0), place("g2", "Glove9_2", 90, 0)]}
at("zoom14", "gloves", "_9iuy_470", 320, 160)
# The drop targets `A` (and their hit areas or inner clips `A1`): their frames and the labels
# the item-use rules wait for.
def target(frames, labels=None, placements=None, w=300, h=220):
    d = {"frames": frames, "bounds": [0, 0, w, h], "stops": [1]}
    if labels:
        d["labels"] = labels
    if placements:
        d["placements"] = placements
    return d


S["Hit9"] = {"frames": 1, "bounds": [0, 0, 120, 120]}
# The fan's two battery places: empty on frame 1, the battery going in on frames 2 to 10, where it
# rests.
for sym in ("Symbol44copy_99", "Symbol43_96"):
    S[sym] = target(10, w=40, h=60)
    S[sym]["texts"] = [text("caption", ITEMS[6], 0, 20, 40, 20, 10, [2, 10])]
# The oven: shut on frame 1 (its door tapped), open at "end", the fire out at "end1", the glove's
# segment from frame 130 to "end2", its last frame, where the pizza lies.
S["ukl_340"] = target(150, {"end": 16, "end1": 56, "end2": 150},
                      [place("door", "Hit9", 90, 50, [1, 1], role="button", title="oven"),
                       place("mc", "Item9_02", 120, 80, [150, 150], role="object", title="Pizza")])
S["Oven9"] = target(1, placements=[place("A1", "ukl_340", 0, 0)])
# The fan stand of zoom5: the fan with batteries dropped on `A1`; its animation blows the clue
# paper away and, at frame 76, takes the player to zoom6; frame 77 its rest.
S["kj_567"] = target(77, placements=[place("A1", "Hit9", 90, 50, [1, 1])])
# The coffee machine of zoom11: a tap on `oc`, the powder at "end", a tap on `oc1` at "end1",
# the water at "end2", done at "end3".
S["rthn_585"] = target(262, {"end": 22, "end1": 122, "end2": 126, "end3": 262},
                       [place("oc", "Hit9", 20, 40, [1, 1], role="button", title="coffee machine"),
                        place("oc1", "Hit9", 160, 40, [122, 122], role="button",
                              title="coffee machine")])
# The cheese of the glass panel, on its last frame.
# The sound of the glass panel shown open (the clocks solved): it plays as the panel is shown.
S["i_bfg_614"] = {"frames": 1, "bounds": [0, 0, 1, 1]}
S["tyucopy2_453"] = {"frames": 1, "bounds": [0, 0, 60, 60],
                     "placements": [place("mc", "Item9_17", 0, 0, role="object", title="Cheese")]}
# The glass panel of zoom18 (and its twin of zoom19): the towel dropped on `A1` wipes it ("end");
# its hot spot `zoom16` leads to the clocks; their puzzle solved, its last frame (91) shows the
# cheese.
for sym in ("igh_612", "tyu_417"):
    S[sym] = target(91, {"end": 72},
                    [place("A1", "Hit9", 90, 50, [1, 1]),
                     place("zoom16", "Hotspot9", 20, 20, [72, 91], role="look", title="clocks"),
                     place("cheese", "tyucopy2_453", 180, 120, [91, 91]),
                     place("slide", "i_bfg_614", 0, 0, [91, 91])])
# The fan of iner3: its battery cover (tapped open, the two battery places) and its body, which
# offers the fan with batteries on its second frame.
S["uyicopy_93"] = target(30, {"end": 13},
                         [place("cover", "Hit9", 90, 10, [1, 1], role="button", title="battery cover"),
                          place("b1", "Symbol44copy_99", 60, 150), place("b2", "Symbol43_96", 140, 150)])
S["uylcopy_92"] = target(2, placements=[place("A1", "uyicopy_93", 20, 20),
                                        place("fanMc", "Item9_04", 230, 150, [2, 2], role="object",
                                              title=ITEMS[4])])
# The plate (iner4), the honey bottle (iner6) and the cheese (iner7): each plays from frame 2
# when its item is used on it and rests on its last frame.
# The plate and the cheese show the code they hide (of the coffee and honey locks, of the tape
# recorder lock) on their rest frame, the pieces' pictures in the order of the lock's pieces.
def clue(code, frame, w=300):
    return text("clue", code, 0, 90, w, 40, 28, [frame, frame])


# The plate's code opens two locks: each named with it.
PLATE_CLUE = "honey lock: 1 4 2 3 \u00b7 coffee lock: 1 4 2 3"


S["uykvb_647"] = target(111)
S["uykvb_647"]["texts"] = [clue(PLATE_CLUE, 111, 380)]
S["Symbol1copy20_650"] = target(103)
S["iuio_659"] = target(131)
S["iuio_659"]["texts"] = [clue("recorder lock: 4 1 2 3", 131)]
# Tap reveals of the inner views: the clue paper (iner2), the glove (iner5).
S["ZXZXAXX_646"] = target(10, {"end": 10},
                          [place("oc", "Hit9", 90, 50, [1, 1], role="button", title="clue paper")])
S["ZXZXAXX_646"]["texts"] = [clue("brush lock: 4 5 1 2 3", 10)]
S["gf_649"] = target(10, {"end": 10},
                     [place("oc", "Hit9", 90, 50, [1, 1], role="button", title=ITEMS[14])])
S["gf_649"]["texts"] = [clue("lighter lock: 1 4 2 3", 10)]
# The tape recorder (iner8): its play button `A1` plays the display `A2`, which rests on "aaa".
S["gyhjkcopy2_679"] = target(20, {"aaa": 20}, w=120, h=40)
S["gyhjkcopy2_679"]["texts"] = [text("clue", "egg lock: 4 1 2 3", 0, 6, 120, 28, 14, [20, 20])]
S["yuklcopy3_678"] = target(2, placements=[
    place("A1", "Hit9", 20, 120, [1, 2], role="button", title="Tape recorder"),
    place("A2", "gyhjkcopy2_679", 150, 40, [1, 2])])
# The egg (iner9): six marks to tap, the picture complete on frame 2.
EGG = ["Symbol29_688", "Symbol29copy_687", "Symbol29copy2_684", "Symbol29copy3_682",
       "Symbol29copy4_685", "Symbol29copy5_686"]
# Each mark is tapped on its own spot, side by side: spots that overlapped would cut each other's
# caption.
S["EggHit9"] = {"frames": 1, "bounds": [0, 0, 44, 60]}
for sym in EGG:
    S[sym] = target(17, {"end": 17},
                    [place("oc", "EggHit9", 0, 0, [1, 1], role="button", title="Egg")], w=44, h=60)
S["iuykcopy_681"] = target(2, placements=[
    place("s%d" % (k + 1), sym, 10 + 48 * k, 60, [1, 2]) for k, sym in enumerate(EGG)], w=300)
S["iuykcopy_681"]["texts"] = [text("clue", "exit door lock: 2 3 4 1 5", 0, 130, 300, 40, 22, [2, 2])]
at("iner2", "A", "ZXZXAXX_646", 190, 100)
at("iner5", "A", "gf_649", 190, 100)
at("iner8", "A", "yuklcopy3_678", 190, 100)
at("iner9", "A", "iuykcopy_681", 190, 100)
# The clue paper in zoom6, where the fan has blown it.
S["Symbol205copy2_538"] = {"frames": 1, "bounds": [0, 0, 60, 60],
                           "placements": [place("oc", "Item9_07", 0, 0, role="object",
                                                title="Clue paper")]}
at("zoom6", "paper", "Symbol205copy2_538", 370, 160)
# Where it first lies in room 2, on the floor below its hot spot, once the fan has blown it.
at("main2", "paper", "Symbol205copy2_538", 300, 250)
# The four clocks of zoom16, each two hands `n1`, `n2` (nine positions) and four lights.
S["Hand9"] = {"frames": 9, "bounds": [0, 0, 30, 50], "stops": [1],
              "texts": [text("pos", str(f), 0, 12, 30, 26, 18, [f, f]) for f in range(1, 10)]}
# A light reads "✓" while it is lit.
S["Light9"] = {"frames": 2, "bounds": [0, 0, 16, 16], "stops": [1, 2],
               "texts": [text("lit", "\u2713", 0, 0, 16, 16, 12, [2, 2])]}
CLOCKS = ["uy_jcopy2_604", "uy_jcopy5_605", "uy_jcopy4_606", "uy_jcopy3_603"]
# Each clock's own pair of hand positions stands below it, its row of four lights (one for each
# clock's pair) above that, named "lights"; under the pair "solved", shown once the clock counts
# as solved (whatever its hands show later, and on every later visit).
PAIRS = ["9 5", "5 1", "5 9", "1 5"]
for sym, pair in zip(CLOCKS, PAIRS):
    S[sym] = {"frames": 1, "bounds": [0, 0, 90, 128], "stops": [1],
              "texts": [text("lights", "lights", 0, 60, 90, 16, 11, [1, 1]),
                        text("pair", pair, 0, 94, 90, 16, 14, [1, 1]),
                        text("solved", "solved", 0, 111, 90, 16, 12, [1, 1])], "placements": [
        place("n1", "Hand9", 5, 5, role="button", title="clocks"),
        place("n2", "Hand9", 50, 5, role="button", title="clocks")] + [
        place(l, "Light9", 5 + 22 * i, 78) for i, l in enumerate("BOPR")]}
S["iunmhj_602"] = {"frames": 1, "bounds": [0, 0, 420, 128], "stops": [1], "placements": [
    place("C%d" % (k + 1), sym, 100 * k, 0) for k, sym in enumerate(CLOCKS)]}
at("zoom16", "clocks", "iunmhj_602", 190, 80)
for view, sym in (("zoom2", "Oven9"), ("zoom5", "kj_567"), ("zoom11", "rthn_585"),
                  ("zoom18", "igh_612"), ("zoom19", "tyu_417"), ("iner3", "uylcopy_92"), ("iner4", "uykvb_647"),
                  ("iner6", "Symbol1copy20_650"), ("iner7", "iuio_659")):
    at(view, "A", sym, 190, 100)
# The container of zoom4 (opened by a first tap) and the lid inside it (a second tap), with the
# two batteries behind the lid on its last frame, "end1".
for k in (1, 2):
    S["Battery9_%d" % k] = {"frames": 1, "bounds": [0, 0, 60, 60],
                            "placements": [place("oc", "Item9_06", 0, 0, role="object",
                                                 title="Battery")]}
S["htyucopy_124"] = target(18, {"end1": 18},
                           [place("lid", "Hit9", 60, 40, [1, 1], role="button", title="container"),
                            place("b1", "Battery9_1", 40, 60, [18, 18]),
                            place("b2", "Battery9_2", 140, 60, [18, 18])], w=240, h=180)
S["Container9"] = target(12, None,
                         [place("door", "Hit9", 90, 50, [1, 1], role="button", title="container"),
                          place("lid", "htyucopy_124", 30, 20, [12, 12])])
at("zoom4", "box", "Container9", 190, 80)
# Each lock by its name, in its close-up, in the room's hot spot to it and in the clue that gives
# its code.
LOCK_NAME = {"zoom3": "fan lock", "zoom7": "brush lock", "zoom9": "coffee lock", "zoom12": "honey lock",
             "zoom15": "lighter lock", "zoom20": "recorder lock", "zoom21": "egg lock",
             "zoom22": "exit door lock"}
# The piece locks: pieces n1..nK (six pictures each), the padlock `lock1`, the reward `mc` on
# the open frame, labelled "end".
S["Piece9"] = {"frames": 6, "bounds": [0, 0, 40, 50], "stops": [1],
               "texts": [text("pos", str(f), 0, 12, 40, 26, 20, [f, f]) for f in range(1, 7)]}
LOCKS = [("iuhcopy3_566", "zoom3", 3, True, 3, 16), ("tyk_472", "zoom7", 5, True, 8, 16),
         ("trhb_580", "zoom9", 4, True, 9, 16), ("utyg_587", "zoom12", 4, True, 11, 16),
         ("ygj_461", "zoom15", 4, True, 15, 16), ("k_625", "zoom20", 4, True, 18, 16),
         ("i_copy_504", "zoom21", 4, True, 19, 15), ("utyjcopy_482", None, 12, False, 12, 19),
         ("_9uyk_401", "zoom22", 5, False, 0, 92)]
S["PlateNote9"] = {"frames": 3, "bounds": [0, 0, 300, 40], "stops": [1],
                   "texts": [text("clue", PLATE_CLUE, 0, 0, 300, 40, 16, [2, 2])]}
for sym, view, n, padlock, reward, opened in LOCKS:
    pl = [place("n%d" % k, "Piece9", 6 + 46 * ((k - 1) % 6), 20 + 60 * ((k - 1) // 6), [1, 1],
                role="button", title="turn") for k in range(1, n + 1)]
    if padlock:
        pl.append(place("lock1", "LockBody9", 20, 150, [1, opened]))
    if reward:
        pl.append(place("mc", "Item9_%02d" % reward, 220, 140, [opened, opened], role="object",
                        title=ITEMS[reward]))
    S[sym] = {"frames": opened, "bounds": [0, 0, 300, 220], "labels": {"end": opened},
              "stops": [1]}
    if sym == "utyg_587":
        # The plate's code under the honey lock, once the coffee lock has taken the plate and
        # while the lock is shut: the plate carried the code of both locks (the note's frame 2;
        # frames 1 and 3 are blank), in a lock box grown below for it.
        pl.append(place("plateNote", "PlateNote9", 0, 224, [1, opened - 1], mouseEnabled=False))
        S[sym]["bounds"] = [0, 0, 300, 264]
    S[sym]["placements"] = pl
    if view:
        at(view, "lock", sym, 190, 60, title=LOCK_NAME[view])
# The plain forms of the coffee, honey and tape recorder locks, in the rooms below the hot
# spots of their close-ups: no padlock. Drawn at half size, their pieces are larger than the
# close-ups' so that a piece's caption fits beside its number in every script.
for sym, room, name, title, reward, x, y in [("trhb_26", "main1", "lock3copy", "coffee lock", 9, 8, 116),
                                             ("k_41", "main1", "lock7copy", "recorder lock", 18, 170, 116),
                                             ("tyui_390", "main2", "lock4copy", "honey lock", 11, 8, 216)]:
    pl = [place("n%d" % k, "Piece9", 6 + 54 * (k - 1), 20, [1, 1], role="button", title="turn",
                scale=1.25)
          for k in range(1, 5)]
    pl.append(place("mc", "Item9_%02d" % reward, 220, 140, [16, 16], role="object",
                    title=ITEMS[reward]))
    S[sym] = {"frames": 16, "bounds": [0, 0, 300, 220], "labels": {"end": 16}, "stops": [1],
              "placements": pl, "texts": [text("caption", title, 0, 180, 300, 36, 28, [1, 16])]}
    at(room, name, sym, x, y, scale=0.5)
# The display copy of lock 1 in main1, the fan in it once the lock is open; its pieces take no
# taps. Open, it reads so in place of its pieces.
S["iuh_90"] = {"frames": 16, "bounds": [0, 0, 300, 220], "labels": {"end": 16}, "stops": [1],
               "placements": [place("n%d" % k, "Piece9", 6 + 46 * (k - 1), 20, [1, 15],
                                    mouseEnabled=False) for k in range(1, 4)] +
                             [place("mc", "Item9_03", 220, 140, [16, 16], role="object",
                                    title=ITEMS[3])],
               "texts": [text("caption", "fan lock", 0, 180, 300, 36, 28, [1, 15]),
                         text("caption", "fan lock: open", 0, 180, 300, 36, 28, [16, 16])]}
at("main1", "lock1copy", "iuh_90", 332, 116, scale=0.5)
# The second fire extinguisher and water bottle (room 1), plate (room 2) and the pizza's
# picture beside the oven's hot spot, gone once the pizza is taken.
for sym, room, it, x, y in [("uibcopy_81", "main1", 1, 500, 130),
                            ("Symbol51_111", "main1", 10, 580, 130),
                            ("uykvbcopy_415", "main2", 20, 180, 250)]:
    S[sym] = {"frames": 1, "bounds": [0, 0, 60, 60],
              "placements": [place("oc", "Item9_%02d" % it, 0, 0, role="object", title=ITEMS[it])]}
    at(room, "copy%d" % it, sym, x, y)
S["uygcopy4_368"] = {"frames": 1, "bounds": [0, 0, 60, 60],
                     "texts": [text("caption", ITEMS[2], 0, 4, 60, 24, 14, [1, 1])]}
at("main2", "pizza", "uygcopy4_368", 400, 250, mouseEnabled=False)
S["KnifePanelHolder9"] = {"frames": 1, "bounds": [0, 0, 300, 220],
                          "placements": [place("aniv", "utyjcopy_482", 0, 0, title="knife panel")]}
# The inner views opened from the strip.
INNER = {1: "Pizza", 2: "Clue paper", 3: ITEMS[3], 4: "Plate", 5: ITEMS[14], 6: "Honey bottle",
         7: "Cheese", 8: "Tape recorder", 9: "Egg"}
for k, title in INNER.items():
    view = "iner%d" % k
    T.append(text("caption", title, 190, VIEW_CAPTION_Y, 300, 18, 14, view))
    close_button(at, 9, view)
# The pizza's topping draws the fan lock's code.
T.append(text("clue", "fan lock: 2 4 6", 190, 180, 300, 40, 28, "iner1"))
# The knife panel's picture below it: the twelve pieces as they must stand, row by row.
T.append(text("clue", "knife panel: 4 3 2 3 3 2 \u00b7 1 4 3 1 1 4", 190, 283, 300, 20, 14, "zoom13"))

# The frame of play: strip, buttons, hint art, panels (level 4's layout), with level 9's task
# button.
level4_logic_clip(S, base, 9, renamed, LABELS, (P, T),
                  PLAY, 20, [58, 58], names={"task_mc": "task"})
sounds(S, INTERFACE_SOUNDS + ["Slide", "wrongcode", "rem_bat", "Slide1", "fire", "dooropen_9",
          "fan", "coffee", "brush", "lighter", "honey", "knife", "glass", "clock"])
write_movie(OUT, 9, S)
