#!/usr/bin/env python3
"""Writes level 15's movie description (levels/movie_kit.py says how): its rooms, close-ups and
the inner view on level 4's interface."""
import copy
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from movie_kit import (  # noqa: E402
    add_message, english_items,
    INTERFACE_SOUNDS, back_button, caption, clip, close_button, grid_spots, hint_cards, hint_marks,
    hot_spots, inventory_hint, item_names, item_pictures, level4_logic_clip, level4_start,
    logic_rows, numbered, picture, place, progress_bar, set_tasks, slot_counts, sounds, spot_glows,
    text, write_movie)

OUT, base, S, renamed = level4_start(15, "Symbol124copy2_8", "Symbol1copy17_131",
                                     "Symbol1copy74_531")

ITEMS = english_items(15)
item_pictures(S, 15, len(ITEMS) - 1)
item = functools.partial(picture, 15)

# The slot clip: 21 frames (21 the empty slot) and the count of the stacked kinds.
slot_counts(S["containermc_15"], 15, (5, 9, 12), 21, [21])
S["Fly15"] = item_names(renamed(copy.deepcopy(base["Fly4"])), ITEMS)

# Task texts, one per language frame (1 english ... 25 indonesia).
TASKS = [
    ["Find the lever.", "ابحث عن الرافعة.", "Find håndtaget.", "Trouvez le levier.",
     "Finde den Hebel.", "Βρες τον μοχλό.", "Trova la leva.", "レバーを見つけよう。",
     "레버를 찾으세요.", "Cari tuil itu.", "Znajdź dźwignię.", "Encontre a alavanca.",
     "Найдите рычаг.", "Encuentra la palanca.", "Hitta spaken.", "Kolu bul.",
     "Tìm cần gạt.", "找到拉杆。", "找到拉桿。", "Vind de hendel.", "Najděte páku.",
     "लीवर खोजें।", "หาคันโยก", "Keresd meg a kart.", "Temukan tuasnya."],
    ["Find the red lever.", "ابحث عن الرافعة الحمراء.", "Find det røde håndtag.",
     "Trouvez le levier rouge.", "Finde den roten Hebel.", "Βρες τον κόκκινο μοχλό.",
     "Trova la leva rossa.", "赤いレバーを見つけよう。", "빨간 레버를 찾으세요.",
     "Cari tuil merah.", "Znajdź czerwoną dźwignię.", "Encontre a alavanca vermelha.",
     "Найдите красный рычаг.", "Encuentra la palanca roja.", "Hitta den röda spaken.",
     "Kırmızı kolu bul.", "Tìm cần gạt màu đỏ.", "找到红色拉杆。", "找到紅色拉桿。",
     "Vind de rode hendel.", "Najděte červenou páku.", "लाल लीवर खोजें।", "หาคันโยกสีแดง",
     "Keresd meg a piros kart.", "Temukan tuas merah."],
    ["Open the exit and escape.", "افتح المخرج واهرب.", "Åbn udgangen og flygt.",
     "Ouvrez la sortie et échappez-vous.", "Öffne den Ausgang und entkomme.",
     "Άνοιξε την έξοδο και δραπέτευσε.", "Apri l'uscita e fuggi.", "出口を開けて脱出しよう。",
     "출구를 열고 탈출하세요.", "Buka pintu keluar dan larikan diri.", "Otwórz wyjście i uciekaj.",
     "Abra a saída e fuja.", "Откройте выход и сбегите.", "Abre la salida y escapa.",
     "Öppna utgången och fly.", "Çıkışı aç ve kaç.", "Mở lối ra và trốn thoát.", "打开出口逃出去。",
     "打開出口逃出去。", "Open de uitgang en ontsnap.", "Otevřete východ a utečte.",
     "निकास खोलें और बच निकलें।", "เปิดทางออกแล้วหนีออกไป", "Nyisd ki a kijáratot, és menekülj.",
     "Buka pintu keluar dan kabur."],
]
set_tasks(S, 15, TASKS)
# Message 6: the dial lock of zoom1 waits for the tile board of zoom60, not for a clue.
add_message(S, 15, 6, [
    "Solve the tile board first.", "حُلّ لوح البلاطات أولاً.", "Løs flisebrættet først.",
    "Résolvez d'abord le plateau de tuiles.", "Löse zuerst das Plättchenbrett.",
    "Λύσε πρώτα τον πίνακα πλακιδίων.", "Risolvi prima la tavola delle tessere.",
    "先にタイルの盤を解こう。", "먼저 타일 판을 푸세요.", "Selesaikan papan jubin dahulu.",
    "Najpierw ułóż planszę z kafelkami.", "Resolva primeiro o tabuleiro de peças.",
    "Сначала сложите доску с плитками.", "Resuelve primero el tablero de fichas.",
    "Lös brickbrädet först.", "Önce karo tahtasını çöz.", "Hãy giải bảng ô trước.",
    "先解开拼块板。", "先解開拼塊板。", "Los eerst het tegelbord op.",
    "Nejdřív vyřešte desku s dílky.", "पहले टाइल बोर्ड हल करें।", "แก้กระดานแผ่นภาพก่อน",
    "Előbb rakd ki a kirakótáblát.", "Selesaikan papan ubin dulu."])
# Message 7: the Moon dropped on the niche of zoom20 before the Sun.
add_message(S, 15, 7, [
    "The Sun goes in first.", "الشمس توضع أولاً.", "Solen skal sættes i først.",
    "Le Soleil se place en premier.", "Zuerst kommt die Sonne hinein.", "Πρώτα μπαίνει ο Ήλιος.",
    "Prima va messo il Sole.", "先に太陽をはめよう。", "태양을 먼저 넣으세요.",
    "Matahari dimasukkan dahulu.", "Najpierw włóż Słońce.", "O Sol entra primeiro.",
    "Сначала вставьте Солнце.", "Primero va el Sol.", "Solen ska sättas i först.",
    "Önce Güneş yerleştirilir.", "Hãy đặt Mặt trời vào trước.", "先放入太阳。", "先放入太陽。",
    "Eerst gaat de Zon erin.", "Nejdřív vložte Slunce.", "पहले सूरज लगाएँ।", "ใส่ดวงอาทิตย์ก่อน",
    "Előbb a Napot tedd be.", "Masukkan Matahari dulu."])
# Messages 8 to 10: what setting, pulling and pushing back the lever of zoom8 did, shown in
# main1, where each move of the lever leads.
add_message(S, 15, 8, [
    "The lever is in: the gate opens halfway.", "الرافعة في مكانها: البوابة تنفتح إلى النصف.",
    "Håndtaget er sat i: lågen åbner sig halvvejs.", "Le levier est en place : le portail s'ouvre à moitié.",
    "Der Hebel steckt: Das Tor öffnet sich halb.", "Ο μοχλός μπήκε: η πύλη ανοίγει μισή.",
    "La leva è al suo posto: il cancello si apre a metà.", "レバーをはめた：門が半分開く。",
    "레버를 끼웠다: 대문이 반쯤 열린다.", "Tuil sudah dipasang: pintu pagar terbuka separuh.",
    "Dźwignia jest na miejscu: brama otwiera się do połowy.",
    "A alavanca está no lugar: o portão abre-se até metade.",
    "Рычаг на месте: ворота открываются наполовину.", "La palanca está puesta: el portón se abre a medias.",
    "Spaken sitter i: grinden öppnas till hälften.", "Kol yerinde: kapı yarıya kadar açılıyor.",
    "Cần gạt đã lắp vào: cổng mở ra một nửa.", "拉杆已装好：大门打开了一半。", "拉桿已裝好：大門打開了一半。",
    "De hendel zit erin: de poort gaat half open.", "Páka je na místě: brána se otevírá napůl.",
    "लीवर लग गया: फाटक आधा खुलता है।", "ใส่คันโยกแล้ว: ประตูรั้วเปิดออกครึ่งหนึ่ง",
    "A kar a helyén van: a kapu félig kinyílik.", "Tuas sudah terpasang: gerbang terbuka setengah."])
add_message(S, 15, 9, [
    "The lever is down: the gate opens all the way.", "الرافعة للأسفل: البوابة تنفتح بالكامل.",
    "Håndtaget er nede: lågen åbner sig helt.", "Le levier est en bas : le portail s'ouvre en grand.",
    "Der Hebel ist unten: Das Tor öffnet sich ganz.", "Ο μοχλός είναι κάτω: η πύλη ανοίγει εντελώς.",
    "La leva è giù: il cancello si apre del tutto.", "レバーが下に：門がすっかり開く。",
    "레버가 내려갔다: 대문이 활짝 열린다.", "Tuil di bawah: pintu pagar terbuka sepenuhnya.",
    "Dźwignia jest w dole: brama otwiera się całkiem.",
    "A alavanca está para baixo: o portão abre-se por completo.",
    "Рычаг внизу: ворота открываются полностью.", "La palanca está abajo: el portón se abre del todo.",
    "Spaken är nere: grinden öppnas helt.", "Kol aşağıda: kapı sonuna kadar açılıyor.",
    "Cần gạt đã xuống: cổng mở ra hoàn toàn.", "拉杆向下：大门完全打开。", "拉桿向下：大門完全打開。",
    "De hendel is omlaag: de poort gaat helemaal open.", "Páka je dole: brána se otevírá dokořán.",
    "लीवर नीचे है: फाटक पूरा खुलता है।", "คันโยกลงแล้ว: ประตูรั้วเปิดออกจนสุด",
    "A kar lent van: a kapu teljesen kinyílik.", "Tuas di bawah: gerbang terbuka sepenuhnya."])
add_message(S, 15, 10, [
    "The lever is up: the gate closes halfway.", "الرافعة للأعلى: البوابة تنغلق إلى النصف.",
    "Håndtaget er oppe: lågen lukker sig halvvejs.", "Le levier est en haut : le portail se referme à moitié.",
    "Der Hebel ist oben: Das Tor schließt sich halb.", "Ο μοχλός είναι πάνω: η πύλη κλείνει μέχρι τη μέση.",
    "La leva è su: il cancello si richiude a metà.", "レバーが上に：門が半分まで閉まる。",
    "레버가 올라갔다: 대문이 반쯤 닫힌다.", "Tuil di atas: pintu pagar tertutup separuh.",
    "Dźwignia jest w górze: brama zamyka się do połowy.",
    "A alavanca está para cima: o portão fecha-se até metade.",
    "Рычаг вверху: ворота закрываются наполовину.", "La palanca está arriba: el portón se cierra a medias.",
    "Spaken är uppe: grinden stängs till hälften.", "Kol yukarıda: kapı yarıya kadar kapanıyor.",
    "Cần gạt đã lên: cổng khép lại một nửa.", "拉杆向上：大门关回一半。", "拉桿向上：大門關回一半。",
    "De hendel is omhoog: de poort gaat half dicht.", "Páka je nahoře: brána se zavírá napůl.",
    "लीवर ऊपर है: फाटक आधा बंद होता है।", "คันโยกขึ้นแล้ว: ประตูรั้วปิดลงครึ่งหนึ่ง",
    "A kar fent van: a kapu félig bezárul.", "Tuas di atas: gerbang tertutup setengah."])

# Message 11: a ring of zoom6 whose whole order is pressed before the close-up showing that order
# was seen (the order counts only then).
add_message(S, 15, 11, [
    "This ring's order has not been seen yet.", "لم يُرَ ترتيب هذه الحلقة بعد.",
    "Denne rings rækkefølge er ikke set endnu.", "L'ordre de cet anneau n'a pas encore été vu.",
    "Die Reihenfolge dieses Rings wurde noch nicht gesehen.",
    "Η σειρά αυτού του κρίκου δεν έχει φανεί ακόμα.", "L'ordine di questo anello non è ancora stato visto.",
    "このリングの順番はまだ見ていない。", "이 고리의 순서를 아직 보지 못했습니다.",
    "Susunan cincin ini belum dilihat lagi.", "Kolejności tego pierścienia jeszcze nie widziano.",
    "A ordem deste anel ainda não foi vista.", "Порядок этого кольца вы ещё не видели.",
    "Aún no se ha visto el orden de este anillo.", "Den här ringens ordning har inte setts än.",
    "Bu halkanın sırası henüz görülmedi.", "Chưa thấy thứ tự của vòng này.",
    "还没有看到这个圆环的顺序。", "還沒有看到這個圓環的順序。",
    "De volgorde van deze ring is nog niet gezien.", "Pořadí tohoto prstence jste ještě neviděli.",
    "इस छल्ले का क्रम अभी तक देखा नहीं गया है।", "ยังไม่ได้เห็นลำดับของวงแหวนนี้",
    "Ennek a gyűrűnek a sorrendjét még nem láttad.", "Urutan cincin ini belum terlihat."])

# Message 12: a tile of a tile board tapped after one that is not its neighbour (the pair does
# not swap and both are let go).
add_message(S, 15, 12, [
    "A tile swaps only with a tile next to it.", "لا تتبادل البلاطة إلا مع بلاطة مجاورة لها.",
    "En flise kan kun byttes med en flise lige ved siden af.",
    "Une tuile ne s'échange qu'avec une tuile voisine.",
    "Ein Plättchen tauscht nur mit einem Nachbarplättchen.",
    "Ένα πλακίδιο αλλάζει θέση μόνο με γειτονικό πλακίδιο.",
    "Una tessera si scambia solo con una tessera vicina.", "タイルは隣のタイルとしか入れ替わらない。",
    "타일은 바로 옆 타일과만 바꿀 수 있습니다.", "Jubin hanya boleh ditukar dengan jubin di sebelahnya.",
    "Kafelek zamienia się tylko z sąsiednim kafelkiem.", "Uma peça só troca com uma peça vizinha.",
    "Плитка меняется местами только с соседней плиткой.",
    "Una ficha solo se intercambia con una ficha vecina.",
    "En bricka byter bara plats med en bricka bredvid.",
    "Bir karo yalnızca yanındaki bir karoyla yer değiştirir.", "Một ô chỉ đổi chỗ với ô bên cạnh.",
    "拼块只能和相邻的拼块交换。", "拼塊只能和相鄰的拼塊交換。", "Een tegel wisselt alleen met een tegel ernaast.",
    "Dílek se vymění jen se sousedním dílkem.", "टाइल केवल अपने बगल वाली टाइल से बदलती है।",
    "แผ่นภาพสลับได้เฉพาะกับแผ่นที่อยู่ติดกัน", "Egy lap csak a szomszédos lappal cserélhető.",
    "Ubin hanya bisa ditukar dengan ubin di sebelahnya."])

# Progress bar: frame pcount + 1; a count past 100 stops on the last frame.
S["ProgressBar15"] = progress_bar()

# ---------------------------------------------------------------- the rooms

# Hot spots of each room in hint order (name, title), laid out on a grid; room pointers glow on
# them.
ROOMS = {
    "main1": [("zoom10", "symbol"), ("zoom14", "stone"), ("zoom9", "symbol"), ("zoom15", "stone cover"),
              # Each ring order is titled by the ring it shows (the hint order puts them out of
              # the rings' order).
              ("zoom2", "ring order: first ring"), ("zoom4", "ring order: third ring"),
              ("zoom5", "ring order: fourth ring"), ("zoom3", "ring order: second ring"), ("zoom6", "ring assembly"), ("zoom60", "tile board"),
              ("zoom1", "dial lock"), ("zoom7", "ring holder"), ("zoom8", "lever slot"),
              ("zoom61", "lever indicators"), ("zoom62", "gate")],
    "main2": [("zoom18", "sun"), ("zoom19", "moon"), ("zoom21", "snake"), ("zoom24", "red lever slot")],
    "main3": [("zoom16", "stone cover"), ("zoom12", "symbol"), ("zoom11", "symbol"),
              ("zoom13", "symbol panel"), ("zoom17", "niche"), ("zoom63", "exit door"),
              ("zoom20", "sun and moon niche"), ("zoom22", "button panel"), ("zoom64", "snake")],
}
SPOTS = grid_spots(ROOMS, 7, 90)

ORDER = [""] + [n for room in ("main1", "main2", "main3") for n, _t in ROOMS[room]]
glows = spot_glows(SPOTS, ORDER)
# Pointer 31 of main2 shows the passage to main3 once it is open (29 and 30 point at nothing).
glows[31] = (640 + 60, 250 + 60)
S["BGHintpath15"] = hint_marks(15, 31, glows)

# Hand hints: frame n marks the spot of hand n in its view (logic-clip coordinates): 1 the inner
# ring, 2 the outer ring, 3 the lever, 4-7 the symbols, 8 the Machine, 9-11 the stones, 12 the
# first red lever, 13 the sun, 14 the moon, 15 the pungi, 16 the second red lever, 17 the lever's
# handle, 18 the machine's button, 19 its small stone.
HAND_AT = {1: (340, 240), 2: (340, 220), 3: (340, 240), 4: (340, 190), 5: (340, 190),
           6: (340, 190), 7: (340, 190), 8: (340, 190), 9: (340, 190), 10: (340, 190),
           11: (340, 190), 12: (340, 270), 13: (340, 190), 14: (340, 190), 15: (340, 190),
           16: (340, 190), 17: (340, 150), 18: (240, 210), 19: (250, 270)}
S["FreeZoomHint15"] = hint_marks(15, 19, HAND_AT, stops_first=True)
# The inventory hint: frame 7 the arrow past the strip's end, 8 choosing, 9 to 19 the hand's path
# from the strip to the place of use: 9 the ring holder, 10 the lever slot, 11 the symbol panel,
# 12 the small-stone niche, 15 the red-lever slot of main1, 16 the sun and moon niche, 17 the
# snake, 18 the red-lever slot of zoom24, 19 the machine (13 and 14 as 12).
TARGETS = {9: (340, 230), 10: (340, 190), 11: (280, 170), 12: (340, 170), 13: (340, 170),
           14: (340, 170), 15: (660, 260), 16: (340, 170), 17: (340, 170), 18: (310, 160),
           19: (250, 120)}
S["InvenHint15"] = inventory_hint(15, 19, TARGETS)
# The hint cards: 1 the 24-tile board's marks and places, 2 the dial code, 3 the ring orders,
# 5 the 19-tile board's marks and places, 6 the ten buttons' order.
CARDS = {1: "\u25b2 \u2192 1   \u25c6 \u2192 10   \u25cf \u2192 24   \u25a0 \u2192 15", 2: "5 3 2 4",
         3: "1 2 3 \u00b7 3 2 1 \u00b7 3 1 2 \u00b7 2 3 1",
         5: "\u25c6 \u2192 1   \u25a0 \u2192 5   \u25b2 \u2192 15   \u25cf \u2192 19",
         6: "1 2 3 4 5 6 7 8 9 10"}
S["HintCards15"] = hint_cards(15, 6, CARDS)

# ---------------------------------------------------------------- the objects

# The plain pick-ups: symbol, view, item frame, title.
PICKUPS = [("UHcopy5_165", "zoom9", 5, "Symbol"), ("UHcopy6_167", "zoom10", 5, "Symbol"),
           ("UHcopy_403", "zoom11", 5, "Symbol"), ("UHcopy7_405", "zoom12", 5, "Symbol"),
           ("rtghfgcopy3_159", "zoom14", 9, ITEMS[9]), ("yukcopy4_358", "zoom18", 14, "Sun"),
           ("uytrcopy2_359", "zoom19", 15, "Moon")]
for sym, _view, k, title in PICKUPS:
    S[sym] = clip(1, 300, 260, [place("mc", item(k), 120, 100, [1, 1], role="object", title=title)])

# The covered stones: the lid `ll` on frame 1, the stone `mc` on the last frame.
COVERED = [("tyjhg_161", "zoom15", 10), ("tyjnhg_444", "zoom16", 9)]
for sym, _view, last in COVERED:
    S[sym] = clip(last, 300, 260,
                  [place("ll", "TapArea15", 100, 80, [1, 1], role="button", title="stone cover"),
                   place("mc", item(9), 120, 100, [last, last], role="object", title=ITEMS[9])],
                  None, None, [1, last])

# The ring assembly of zoom6: four ring clips (buttons n1-n3, solved and resting on 10), the
# clue once every order was seen, the tap `ll` on 11 and the outer ring `mc` on 20.
# Each ring carries its number at its right end, each of its buttons the number the orders
# name it by.
for k in (1, 2, 3):
    S["RingButton15_%d" % k] = clip(1, 40, 40, None, [text("no", str(k), 0, 8, 40, 24, 18, [1, 1])])
RINGS = ["Symbol2copy21_155", "Symbol2copy31_149", "Symbol1copy19_138", "Symbol1copy32_148"]
# Each ring by name (its number in words: a digit in a name would read as a step of its order);
# its order's view says it.
RING_NAME = ["first ring", "second ring", "third ring", "fourth ring"]
# (the name below the buttons)
for ring, sym in enumerate(RINGS, 1):
    S[sym] = clip(10, 140, 66,
                  [place("n%d" % k, "RingButton15_%d" % k, 4 + 44 * (k - 1), 4, [1, 1],
                         role="button", title="ring") for k in (1, 2, 3)],
                  [text("ring", "%d" % ring, 130, 16, 12, 20, 14, [1, 10]),
                   text("caption", RING_NAME[ring - 1], 0, 46, 140, 18, 12, [1, 10])],
                  {"end": 10}, [1, 10])
parts = [place("ring%d" % k, sym, 10 + 145 * ((k - 1) % 2), 10 + 76 * ((k - 1) // 2), [1, 10])
         for k, sym in enumerate(RINGS, 1)]
# The assembly's clue, shown once every order was seen: the dial lock's code, after its name.
S["Clue15_1"] = clip(1, 200, 50, None, [text("clue", "dial lock: 5 3 2 4", 0, 10, 200, 30, 20, [1, 1])])
parts += [place("clue", "Clue15_1", 50, 170, [1, 1], mouseEnabled=False, mouseChildren=False),
          place("ll", "TapArea15", 100, 130, [11, 11], role="button", title="ring assembly"),
          place("mc", item(2), 120, 130, [20, 20], role="object", title=ITEMS[2])]
S["ytj_132"] = clip(20, 300, 260, parts, None, {"end": 11, "end1": 20}, [1, 11, 20])

# The 24-tile board of zoom60: tiles i1-i24 (frame 1 plain, 2-5 the marks), each with its
# highlight b1; rows of 1, 4, 5, 4, 5, 4 and 1 tiles.
# (the mark round the face, clear of the tile's caption below)
S["TileMark15"] = clip(2, 54, 34, None, [text("sel", "[   ]", 0, 0, 54, 13, 11, [2, 2])], None, [1])
# A tile shows its mark and, in its corner, its number (the hint names the places by them):
# tile k of a board is the symbol Tile15_k.
# The face keeps to the tile's top, leaving its lower part to its caption, the tile's number.
FACES = [text("face", m, 0, 0, 54, 13, 11, [f, f]) for f, m in
         ((1, "·"), (2, "▲"), (3, "■"), (4, "●"), (5, "◆"))]
for n in range(1, 25):
    S["Tile15_%d" % n] = clip(5, 54, 34, [place("b1", "TileMark15", 0, 0, [1, 5], mouseEnabled=False)],
                              FACES,
                              None, [1])
tiles, k = [], 0
for row, n in enumerate([1, 4, 5, 4, 5, 4, 1]):
    for j in range(n):
        k += 1
        tiles.append(place("i%d" % k, "Tile15_%d" % k, 150 - 28 * n + 56 * j, 6 + 36 * row, [1, 1],
                           role="button", title=str(k)))
# (its name in its top corner, beside the single tile of the first row, and under it "solved",
# shown once it is)
S["uytj_178"] = clip(1, 300, 260, tiles, [text("caption", "tile board", 0, 6, 110, 22, 14, [1, 1]),
                                          text("state", "solved", 0, 24, 110, 18, 14, [1, 1])])

# The dial lock of zoom1: dials n1-n4 (six faces, one a frame), the lock `lock1` (1 shut, 2 open;
# a tap on it tries the dials, its caption says so) and the inner ring `mc` on its last frame.
S["Dial15"] = clip(6, 44, 60, None, [text("pos", str(f), 0, 16, 44, 30, 22, [f, f]) for f in range(1, 7)],
                   None, [1])
# (its state at the foot of the plate, its caption above)
S["DialLock15"] = clip(2, 72, 64, None, [text("pos", "shut", 0, 46, 72, 16, 12, [1, 1]),
                                         text("pos", "open", 0, 46, 72, 16, 12, [2, 2])], None, [1])
S["GHFG_452"] = clip(10, 300, 260,
                     [place("n%d" % k, "Dial15", 20 + 52 * (k - 1), 40, [1, 10], role="button", title="dial")
                      for k in range(1, 5)] +
                     [place("lock1", "DialLock15", 226, 40, [1, 10], role="button",
                            title="try the code"),
                      place("mc", item(1), 120, 150, [10, 10], role="object", title=ITEMS[1])],
                     [caption("dial lock", [1, 10])], {"end": 10}, [1, 10])

# The ring holder of zoom7 (`ranim`): four dials that take no taps and the ring places `r1`
# (the rings on i1 and i2, both in from frame 2, opening from 3, the lever `mc` on 12).
S["ytjy_56"] = clip(12, 300, 160,
                    [place("i1", item(1), 60, 40, [1, 2], mouseEnabled=False),
                     place("i2", item(2), 180, 40, [1, 2], mouseEnabled=False),
                     place("mc", item(3), 120, 60, [12, 12], role="object", title=ITEMS[3])],
                    None, {"end": 12}, [1, 2, 12])
# Frame 2, once both rings are in, opens the plate.
S["tyjh_42"] = clip(2, 300, 260,
                    [place("n%d" % k, "Dial15", 20 + 52 * (k - 1), 10, [1, 2], mouseEnabled=False)
                     for k in range(1, 5)] + [place("r1", "ytjy_56", 0, 90, [1, 2])])

# ---------------------------------------------------------------- the logic clip

# Frames: rooms 21-24, zoomN on 24 + N (N 1..54), the five later close-ups and the inner view
# on 79-86 (84 and 85 carry no label), the level-end animation from 88, "cong" on 100.
LABELS = {"start": 1, "inst": 11, "game": 20, "main1": 21, "main2": 22, "main3": 23, "main4": 24}
LABELS.update(numbered("zoom", 54, 24))
LABELS.update({"zoom60": 79, "iner1": 80, "zoom61": 81, "zoom62": 82, "zoom63": 83,
               "zoom64": 86, "finalAnimation": 88, "cong": 100})
PLAY = [20, 87]

P, T, at = logic_rows()
hot_spots(at, 15, ROOMS, SPOTS)
# The room buttons: main1 leads to the second room by its door and to the third by its gate
# (their buttons are parts of the open pictures, below); the other rooms lead back by their down
# buttons.
for room in ("main2", "main3", "main4"):
    back_button(at, 15, room)

# The four ring orders of zoom2-zoom5: the ring's name, then its buttons in their order.
for view, ring, order in (("zoom2", 1, "1 2 3"), ("zoom3", 2, "3 2 1"), ("zoom4", 3, "3 1 2"),
                          ("zoom5", 4, "2 3 1")):
    T.append(text("caption", "ring order: " + RING_NAME[ring - 1], 190, 20, 300, 24, 16, view))
    T.append(text("clue", "%s: %s" % (RING_NAME[ring - 1], order.replace(" ", " \u2192 ")), 190, 120,
                  300, 50, 30, view))

# The two tile boards' plates: where each mark must stand, by the tiles' numbers.
T.append(text("clue", "\u25b2 1 \u00b7 \u25c6 10 \u00b7 \u25a0 15 \u00b7 \u25cf 24", 190, 304, 300, 28, 18,
              "zoom60"))
T.append(text("clue", "\u25c6 1 \u00b7 \u25a0 5 \u00b7 \u25b2 15 \u00b7 \u25cf 19", 190, 322, 300, 24, 16,
              "zoom13"))

# Every close-up has its down button.
for k in list(range(1, 55)) + [60, 61, 62, 63, 64]:
    back_button(at, 15, "zoom%d" % k)
for sym, view, _k, _t in PICKUPS:
    at(view, "P", sym, 190, 60)
at("zoom6", "A", "ytj_132", 190, 60)
at("zoom60", "B", "uytj_178", 190, 40)
at("zoom1", "L", "GHFG_452", 190, 60)
at("zoom7", "ranim", "tyjh_42", 190, 60)
for sym, view, _last in COVERED:
    at(view, "C", sym, 190, 60)

# ---- the lever, the gate and the final mechanism
# The lever slot of zoom8: the lever set on 2-8 ("end"), pulled on 9-16 ("end1"), pushed back on
# 17-24 ("end2"); `hit` takes the lever, `mc` pulls it, `mc1` pushes it back.
S["yukmhj_465"] = clip(24, 300, 260,
                       [place("hit", "TapArea15", 100, 80, [1, 1], role="drop", title="lever slot"),
                        place("lever", item(3), 120, 100, [2, 24], mouseEnabled=False),
                        # The lever set says whether it stands up or is pulled down, and what a
                        # tap on it does.
                        place("mc", "TapArea15", 100, 40, [8, 8], role="button",
                              title="lever: up (pull down)"),
                        place("mc1", "TapArea15", 100, 140, [16, 16], role="button",
                              title="lever: down (push up)")],
                       None,
                       {"end": 8, "end1": 16, "end2": 24}, [1, 8, 16, 24])
# The gate of main1: shut (1), half open from "end" (52), fully open on "end1" (85), closing back
# to half open on 86-124. Its `main3` leads to the third room from half open on.
S["uyhk_25"] = clip(124, 200, 140,
                    [place("main3", "Arrow15", 40, 40, [52, 124], scale=1.5, role="go",
                           title="through the gate")],
                    [text("pos", "gate: shut", 0, 4, 200, 20, 14, [1, 51]),
                     text("pos", "gate: open", 0, 4, 200, 20, 14, [52, 124])],
                    {"end": 52, "end1": 85}, [1, 52, 85, 124])
# The gate's second picture (zoom62): half open from 47, fully open on 93, back by 140.
S["Symbol13copy_20"] = clip(140, 200, 140, None,
                            [text("pos", "gate: shut", 0, 4, 200, 20, 14, [1, 46]),
                             text("pos", "gate: open", 0, 4, 200, 20, 14, [47, 140])],
                            {"end": 47, "end1": 93}, [1, 47, 93, 140])
# The indicators of zoom61: the lever set ("end" 8) or pulled ("end1" 16); the pulled lever (42).
# Each says the state it shows.
S["Symbol92_216"] = clip(16, 120, 60, None,
                         [text("pos", "lever slot: empty", 0, 20, 120, 20, 12, [1, 7]),
                          text("pos", "lever: up", 0, 20, 120, 20, 12, [8, 15]),
                          text("pos", "lever: down", 0, 20, 120, 20, 12, [16, 16])],
                         {"end": 8, "end1": 16}, [1, 8, 16])
S["tyjcopy4_501"] = clip(42, 120, 60, None,
                         [text("pos", "lever: not pulled", 0, 20, 120, 20, 12, [1, 41]),
                          text("pos", "lever: pulled", 0, 20, 120, 20, 12, [42, 42])],
                         {"end": 42}, [1, 42])
# The final mechanism of zoom63: shut while the lever of zoom8 stands up (1), ready on "end" (42),
# its `hit` opens it to "end1" (48). Shut, it says what it waits for.
S["Symbol93copy_441"] = clip(48, 300, 260,
                             [place("hit", "TapArea15", 100, 80, [42, 42], role="button", title="exit door")],
                             [text("pos", "exit door: shut (lever: up)", 0, 118, 300, 24, 16, [1, 41]),
                              text("pos", "open", 0, 230, 300, 24, 16, [48, 48])],
                             {"end": 42, "end1": 48}, [1, 42, 48])
# The cover that keeps taps off main1 while the gate moves.
S["DontTouch15"] = {"frames": 1, "bounds": [0, 0, 800, 400]}

# ---- the red levers, the door and the passages
# The red-lever slots of main1 (rests on 25) and zoom24 (rests on 26).
for sym, last in (("_87_34", 25), ("_87copy_357", 26)):
    S[sym] = clip(last, 120, 120,
                  [place("slot", "TapArea15", 10, 10, [1, 1], role="drop", title="red lever slot"),
                   place("lever", item(17), 30, 30, [2, last], mouseEnabled=False)],
                  None, {"end": last}, [1, last])
# The door of main1 (open on 2, its `main2` leading to the second room).
S["gfh_168"] = clip(2, 120, 160, [place("main2", "Arrow15", 20, 60, [2, 2], role="go", title="door")],
                    [text("pos", "door: shut", 0, 4, 120, 20, 14, [1, 1])], {"end": 2}, [1, 2])
# The passages the second red lever opens: dfg_372 (main3, to main2), gjh_498 and gjhcopy_349
# (main2, the latter to main3).
S["dfg_372"] = clip(2, 120, 120, [place("main2", "Arrow15", 20, 40, [2, 2], role="go", title="door")],
                    None, None, [1, 2])
S["gjh_498"] = clip(25, 120, 120, None, [text("pos", "open", 0, 4, 120, 20, 14, [25, 25])],
                    {"end": 25}, [1, 25])
S["gjhcopy_349"] = clip(25, 120, 120, [place("main3", "Arrow15", 20, 40, [25, 25], role="go", title="door")],
                        None, {"end": 25}, [1, 25])

# ---- the symbol panel, the 19-tile board and the machine
# The symbol places s1-s4 of the panel (their symbol set in by frame 15 or 14).
for sym, last in (("_8tyu_421", 15), ("utyk_426", 15), ("iyukl_428", 14), ("uykcopy_430", 15)):
    S[sym] = clip(last, 50, 50, [place("sym", item(5), 0, 0, [last, last], mouseEnabled=False)],
                  None, {"end": last}, [1, last])
# The symbol panel of zoom13: the four places on 1, the 19-tile board on 2, opening 3-13, the
# Machine on 14. The board: a top row 1-5, three rows of three under tiles 2-4, a bottom row 15-19.
panel = [place("f", "TapArea15", 40, 60, [1, 1], role="drop", title="symbol panel")]
panel += [place("s%d" % k, sym, 30 + 60 * (k - 1), 180, [1, 1]) for k, sym in
          enumerate(("_8tyu_421", "utyk_426", "iyukl_428", "uykcopy_430"), 1)]
k = 0
for row, cols in enumerate([range(5), range(1, 4), range(1, 4), range(1, 4), range(5)]):
    for j in cols:
        k += 1
        panel.append(place("i%d" % k, "Tile15_%d" % k, 12 + 56 * j, 6 + 38 * row, [2, 2], role="button",
                           title=str(k)))
panel.append(place("mc", item(18), 120, 100, [14, 14], role="object", title="Machine"))
S["uykb_407"] = clip(14, 300, 260, panel, None, None, [1, 2, 14])
# The machine of iner1: stone sockets, compartments btn1-btn3 and small stones mc, mc1, mc2
# (each compartment on its own frames, all in one place).
MACHINE = {"b1": 14, "end": 114, "end1": 115, "b2": 128, "end2": 228, "end3": 229, "b3": 242, "end4": 342}
# The machine takes a stone dropped anywhere on it (its name and drop mark are the machine's own);
# `f` is the slot drawn where the stone goes in.
mach = [place("f", "TapArea15", 10, 10, [1, 342], mouseEnabled=False, title="stone slot")]
for n, (b, e) in enumerate(((14, 114), (128, 228), (242, 342)), 1):
    # (top right, clear of the machine's name in its middle)
    mach.append(place("btn%d" % n, "TapArea15", 220, 20, [b, b], scale=0.6, role="button",
                      title="button"))
    mach.append(place(("mc", "mc1", "mc2")[n - 1], item(12), 30, 180, [e, e], role="object",
                      title=ITEMS[12]))
S["yuhu_511"] = clip(342, 300, 260, mach,
                     [text("pos", str(n), 0, 230, 300, 24, 16, [a, b])
                      for n, (a, b) in ((1, (14, 115)), (2, (128, 229)), (3, (242, 342)))],
                     MACHINE, [1] + sorted(MACHINE.values()))
# The small-stone niche of zoom17 (stones in by 35, 68, 121; the red lever `mc` on 121), the
# pictures of its stones and the second place offering its red lever (zoom64).
S["uyklm_471"] = clip(121, 300, 260,
                      [place("hit", "TapArea15", 100, 60, [1, 121], role="drop", title="niche"),
                       place("mc", item(17), 120, 180, [121, 121], role="object", title=ITEMS[17])],
                      [text("pos", "%d" % n, 0, 230, 300, 24, 16, [f, f]) for n, f in ((1, 35), (2, 68), (3, 121))],
                      {"end": 35, "end1": 68, "end2": 121}, [1, 35, 68, 121])
for sym in ("trhg_385", "trhgcopy_384", "trhgcopy2_382"):
    S[sym] = clip(24, 50, 50, [place("st", item(12), 0, 0, [24, 24], mouseEnabled=False)], None,
                  {"end": 24}, [1, 24])
S["tyuhg_376"] = clip(13, 80, 80, [place("mc", item(17), 10, 10, [13, 13], role="object", title=ITEMS[17])],
                      None, {"end": 13}, [1, 13])

# ---- the sun and the moon, the snakes and the ten-button panel
S["iyk_387"] = clip(33, 300, 260,
                    [place("f", "TapArea15", 100, 60, [1, 13], role="drop", title="sun and moon niche"),
                     place("mc", item(16), 120, 100, [33, 33], role="object", title="Pungi")],
                    None,
                    {"end": 13, "end1": 33}, [1, 13, 33])
# The snakes: still until the pungi is played, then charmed, and saying so.
S["_7yiyt6_475"] = clip(410, 300, 260, [place("hit", "TapArea15", 100, 60, [1, 1], role="drop", title="snake")],
                        [text("pos", "charmed snake", 0, 120, 300, 24, 16, [2, 410])],
                        {"end": 410}, [1, 410])
S["_76rtu_338"] = clip(80, 200, 120, None,
                       [text("pos", "snake", 0, 50, 200, 20, 14, [1, 1]),
                        text("pos", "charmed snake", 0, 50, 200, 20, 14, [2, 80])],
                       {"end": 80}, [1, 80])
S["LoadBar15"] = clip(101, 200, 20, None, [text("pos", "%d" % (f - 1), 0, 0, 200, 20, 14, [f, f])
                                            for f in range(1, 102)], None, [1])
# The ten buttons carry their numbers; the panel's clue, shown once the pungi was played, their
# order.
for k in range(1, 11):
    S["PanelBtn15_%d" % k] = clip(1, 40, 40, None, [text("no", str(k), 0, 8, 40, 24, 18, [1, 1])])
S["Clue15_2"] = clip(1, 290, 40, None,
                     [text("clue", "button panel: " + " \u2192 ".join(str(k) for k in range(1, 11)), 0, 8, 290,
                           24, 14, [1, 1])])
ten = [place("n%d" % k, "PanelBtn15_%d" % k, 10 + 56 * ((k - 1) % 5), 60 + 60 * ((k - 1) // 5),
             [1, 1], role="button", title="button") for k in range(1, 11)]
ten += [place("clue", "Clue15_2", 5, 200, [1, 10], mouseEnabled=False, mouseChildren=False),
        place("loadMc", "LoadBar15", 10, 10, [1, 10]),
        place("mc", item(19), 120, 100, [10, 10], role="object", title=ITEMS[19])]
S["tyuuy_488"] = clip(10, 300, 260, ten, None, {"end": 10}, [1, 10])

at("main1", "lanim", "_87_34", 580, 200)
at("main1", "door", "gfh_168", 440, 190)
at("main1", "gate", "uyhk_25", 200, 200)
at("zoom8", "lanim", "yukmhj_465", 190, 60)
at("zoom61", "I1", "Symbol92_216", 190, 60)
# (the indicators only show the lever's state: the view says where the lever itself is)
T.append(text("where", "The lever to pull is in the lever slot.", 190, 140, 300, 30, 16, "zoom61"))
at("zoom61", "I2", "tyjcopy4_501", 340, 60)
at("zoom62", "G", "Symbol13copy_20", 190, 60)
at("zoom63", "F", "Symbol93copy_441", 190, 60)
at("zoom64", "S", "_76rtu_338", 190, 20)
for n, sym in enumerate(("trhg_385", "trhgcopy_384", "trhgcopy2_382")):
    at("zoom64", "T%d" % (n + 1), sym, 190 + 60 * n, 160)
at("zoom64", "R", "tyuhg_376", 400, 160)
at("zoom13", "sanim", "uykb_407", 190, 60)
at("iner1", "sanim", "yuhu_511", 190, 60, title="machine")
at("zoom17", "sanim", "uyklm_471", 190, 60)
at("zoom20", "sanim", "iyk_387", 190, 60)
at("zoom21", "manim", "_7yiyt6_475", 190, 60)
at("zoom22", "panel", "tyuuy_488", 190, 60, title="button panel")
at("zoom24", "lanim", "_87copy_357", 250, 100)
at("main2", "gjh_498", "gjh_498", 500, 250)
at("main2", "gjhcopy_349", "gjhcopy_349", 640, 250)
at("main3", "dfg_372", "dfg_372", 640, 250)
# Over main1's objects, under the strip: shown while the gate moves.
at("main1", "donttouch", "DontTouch15", 0, 0, visible=False)
# The skip button of the ring holder and of the 19-tile board, its price on its tag.
S["SkipBtn15"] = {"frames": 1, "bounds": [0, 0, 90, 44],
                  "placements": [place("skip135", "PriceTag15", 45, 22)],
                  "texts": [text("label", "Skip", 0, 0, 45, 22, 12)]}
for view in ("zoom7", "zoom13"):
    at(view, "skip", "SkipBtn15", 150, 330, role="button", title="Skip")
# The inner view of the Machine.
close_button(at, 15, "iner1")

# The frame of play: strip, buttons, hint art, panels (level 4's layout).
level4_logic_clip(S, base, 15, renamed, LABELS, (P, T), PLAY, 19, [88, 99])
sounds(S, INTERFACE_SOUNDS + ["CloseBtn", "Slide1", "ObjectFix", "gate", "lever", "snake",
          "stoneC"])
write_movie(OUT, 15, S)
