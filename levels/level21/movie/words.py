"""Level 21's texts in the 25 languages, in the shell's order (english first). Used by
make_movie.py to write items.tsv and words.tsv."""

LANGS = ["english", "arabic", "danish", "french", "german", "greek", "italian", "japanese",
         "korean", "malay", "polish", "portuguese", "russian", "spanish", "swedish", "turkish",
         "vietnamese", "Chinesesimplified", "Chinesetraditional", "dutch", "czech", "hindi",
         "thailand", "hungarian", "indonesia"]

# The item names of the fourteen kinds, in the 25 languages (english first).
KINDS = [
    ['Diamond', 'الماس', 'diamant', 'diamant', 'Diamant', 'διαμάντι', 'diamante', 'ダイヤモンド', '다이아몬드', 'berlian', 'diament', 'diamante', 'бриллиант', 'diamante', 'diamant', 'elmas', 'kim cương', '钻石', '鑽石', 'diamant', 'diamant', 'हीरा', 'เพชร', 'gyémánt', 'intan'],
    ['Light', 'ضوء', 'lys', 'lumière', 'Licht', 'φως', 'luce', '軽い', '빛', 'cahaya', 'światło', 'luz', 'свет', 'luz', 'lätt', 'ışık', 'ánh sáng', '光', '光', 'licht', 'světlo', 'प्रकाश', 'แสง', 'fény', 'cahaya'],
    ['Acid Bottle', 'زجاجة حمض', 'syreflaske', "bouteille d'acide", 'Säureflasche', 'όξινο μπουκάλι', 'bottiglia acida', 'アシッドボトル', '산성 병', 'botol asid', 'butelka kwasu', 'garrafa de ácido', 'бутылка с кислотой', 'botella de ácido', 'syraflaska', 'asit şişesi', 'chai axit', '酸瓶', '酸瓶', 'zuurfles', 'kyselá láhev', 'एसिड की बोतल', 'ขวดกรด', 'savas üveg', 'botol asam'],
    ['Paper', 'ورقة', 'papir', 'papier', 'Papier', 'χαρτί', 'carta', '紙', '종이', 'kertas', 'papier', 'papel', 'бумага', 'papel', 'papper', 'kâğıt', 'giấy', '纸', '紙', 'papier', 'papír', 'कागज़', 'กระดาษ', 'papír', 'kertas'],
    ['Ball', 'كرة', 'bold', 'balle', 'Ball', 'μπάλα', 'palla', 'ボール', '공', 'bola', 'piłka', 'bola', 'мяч', 'bola', 'boll', 'top', 'quả bóng', '球', '球', 'bal', 'míč', 'गेंद', 'ลูกบอล', 'labda', 'bola'],
    ['Ring', 'حلقة', 'ring', 'anneau', 'klingeln', 'δακτύλιο', 'anello', '指輪', '반지', 'cincin', 'pierścień', 'anel', 'кольцо', 'anillo', 'ring', 'halka', 'vòng', '环', '環', 'ring', 'prsten', 'अंगूठी', 'แหวน', 'gyűrű', 'dering'],
    ['Sand timer', 'توقيت الرمال', 'sand timer', 'sablier', 'Sanduhr', 'χρονομετρητής άμμου', 'timer di sabbia', 'サンドタイマー', '모래 타이머', 'pemasa pasir', 'zegar piaskowy', 'temporizador de areia', 'песочный таймер', 'temporizador de arena', 'sand timer', 'kum zamanlayıcı', 'hẹn giờ cát', '沙子计时器', '沙子計時器', 'zandloper', 'přesýpací hodiny', 'hourglass', 'นาฬิกาทราย', 'homokóra', 'jam pasir'],
    ['Scroll', 'التمرير', 'rulle', 'faire défiler', 'scrollen', 'μετακινηθείτε', 'pergamena', 'スクロール', '두루마리', 'tatal', 'przewiń', 'rolagem', 'свиток', 'voluta', 'scroll', 'kaydırma', 'cuộn giấy', '滚动', '滾動', 'rol', 'role', 'भूमिका', 'บทบาท', 'szerep', 'peran'],
    ['Conicalflask', 'قارورة مخروطية', 'konisk kolbe', 'fiole conique', 'Erlenmeyerkolben', 'κωνική φιάλη', 'pallone conico', '三角フラスコ', '원뿔 플라스크', 'kelalang kon', 'kolba stożkowa', 'frasco cônico', 'коническая колба', 'matraz cónico', 'konisk kolv', 'konik şişesi', 'bình nón', '锥形瓶', '錐形瓶', 'erlenmeyer', 'kónická baňka', 'शंक्वाकार कुप्पी', 'กระติกน้ำทรงกรวย', 'kúpos lombik', 'labu berbentuk kerucut'],
    ['Chip', 'رقاقة', 'chip', 'puce', 'Chip', 'τσιπ', 'chip', 'チップ', '칩', 'cip', 'chip', 'lasca', 'чип', 'chip', 'chip', 'yonga', 'Chip', '芯片', '芯片', 'spaander', 'čip', 'टुकड़ा', 'ชิป', 'csip', 'keping'],
    ['Clue', 'دليل', 'fingerpeg', 'indice', 'Hinweis', 'ένδειξη', 'indizio', '手がかり', '단서', 'petunjuk', 'wskazówka', 'pista', 'ключ', 'pista', 'ledtråd', 'ipucu', 'đầu mối', '线索', '線索', 'aanwijzing', 'označení', 'पद', 'การแต่งตั้ง', 'kijelölés', 'penunjukan'],
    ['Key', 'مفتاح', 'nøgle', 'clé', 'Schlüssel', 'κλειδί', 'chiave', '鍵', '열쇠', 'kunci', 'klucz', 'chave', 'ключ', 'clave', 'nyckel', 'anahtar', 'chìa khóa', '关键', '關鍵', 'sleutel', 'klíč', 'कुंजी', 'สำคัญ', 'kulcs', 'kunci'],
    ['Insect bottle', 'زجاجة الحشرات', 'insektflaske', "bouteille d'insecte", 'Insektenflasche', 'φιάλη εντόμων', 'bottiglia di insetto', '昆虫瓶', '곤충병', 'botol serangga', 'butelka owadów', 'garrafa de insetos', 'бутылка от насекомых', 'botella de insecto', 'insektflaska', 'böcek şişesi', 'lọ côn trùng', '昆虫瓶', '昆蟲瓶', 'insectenfles', 'hmyz láhev', 'कीट की बोतल', 'ขวดแมลง', 'rovar palack', 'botol serangga'],
    ['Stone', 'حجر', 'sten', 'pierre', 'Stein', 'πέτρα', 'pietra', '石', '돌', 'batu', 'kamień', 'pedra', 'камень', 'piedra', 'sten', 'taş', 'đá', '石', '石', 'steen', 'kámen', 'पत्थर', 'หิน', 'kő', 'batu'],
]

# Item frame k (1 to 28) is of kind ITEM_KIND[k] (an index into KINDS).
D, LIGHT, ACID, PAPER, BALL, RING, TIMER, SCROLL, FLASK, CHIP, CLUE, KEY, BOTTLE, STONE = range(14)
ITEM_KIND = [None, D, D, D, D, D, D, LIGHT, ACID, PAPER, BALL, RING, RING, BALL, RING, BALL,
             TIMER, SCROLL, BALL, BALL, FLASK, CHIP, BALL, CLUE, CLUE, KEY, BOTTLE, STONE, CLUE]
assert len(ITEM_KIND) == 29

# The titles of the level's hot spots.
TITLES = {
    "diamond door": ["diamond door", "باب الماس", "diamantdør", "porte aux diamants", "Diamanttür",
                     "πόρτα με διαμάντια", "porta dei diamanti", "ダイヤの扉", "다이아몬드 문",
                     "pintu berlian", "drzwi z diamentami", "porta dos diamantes", "алмазная дверь",
                     "puerta de diamantes", "diamantdörr", "elmas kapı", "cửa kim cương", "钻石门",
                     "鑽石門", "diamantdeur", "diamantové dveře", "हीरों वाला दरवाज़ा", "ประตูเพชร",
                     "gyémántajtó", "pintu berlian"],
    "cover": ["cover", "غطاء", "låg", "couvercle", "Abdeckung", "κάλυμμα", "coperchio", "ふた",
              "덮개", "penutup", "pokrywa", "tampa", "крышка", "tapa", "lock", "kapak", "nắp", "盖子",
              "蓋子", "deksel", "kryt", "ढक्कन", "ฝาครอบ", "fedél", "penutup"],
    "rock": ["rock", "صخرة", "klippe", "rocher", "Felsen", "βράχος", "roccia", "岩", "바위", "batu besar",
             "skała", "rocha", "скала", "roca", "klippa", "kaya", "tảng đá", "岩石", "岩石", "rots",
             "skála", "चट्टान", "โขดหิน", "szikla", "batu karang"],
    "dial lock": ["dial lock", "قفل بأقراص", "drejelås", "cadenas à molettes", "Zahlenschloss",
                  "κλειδαριά με δίσκους", "lucchetto a rotelle", "ダイヤル錠", "다이얼 자물쇠",
                  "kunci dail", "zamek szyfrowy", "cadeado de rodas", "кодовый замок",
                  "candado de ruedas", "kodlås", "şifreli kilit", "khóa số xoay", "转盘锁", "轉盤鎖",
                  "cijferslot", "číselný zámek", "डायल ताला", "กุญแจหมุนรหัส", "számzár",
                  "kunci putar"],
    "stone": ["stone", "حجر", "sten", "pierre", "Stein", "πέτρα", "pietra", "石", "돌", "batu",
              "kamień", "pedra", "камень", "piedra", "sten", "taş", "hòn đá", "石头", "石頭", "steen",
              "kámen", "पत्थर", "หิน", "kő", "batu"],
    "snake": ["snake", "ثعبان", "slange", "serpent", "Schlange", "φίδι", "serpente", "ヘビ", "뱀", "ular",
              "wąż", "serpente", "змея", "serpiente", "orm", "yılan", "con rắn", "蛇", "蛇", "slang",
              "had", "साँप", "งู", "kígyó", "ular"],
    "stone slabs": ["stone slabs", "ألواح حجرية", "stenplader", "dalles de pierre", "Steinplatten",
                    "πέτρινες πλάκες", "lastre di pietra", "石板", "돌판", "kepingan batu",
                    "kamienne płyty", "lajes de pedra", "каменные плиты", "losas de piedra",
                    "stenplattor", "taş levhalar", "phiến đá", "石板", "石板", "stenen platen",
                    "kamenné desky", "पत्थर की पट्टियाँ", "แผ่นหิน", "kőlapok", "lempengan batu"],
    "sliding board": ["sliding board", "لوحة منزلقة", "skydepuslespil", "taquin", "Schiebepuzzle",
                      "συρόμενο παζλ", "gioco del quindici", "スライドパズル", "슬라이드 퍼즐",
                      "papan gelongsor", "układanka przesuwna", "quebra-cabeça deslizante",
                      "пятнашки", "rompecabezas deslizante", "skjutpussel", "kaydırmalı bulmaca",
                      "bảng trượt", "滑块拼图", "滑塊拼圖", "schuifpuzzel", "posuvná skládačka",
                      "स्लाइडिंग पहेली", "ปริศนาเลื่อน", "tologatós kirakó", "papan geser"],
    "dial": ["dial", "قرص", "skive", "molette", "Rad", "δίσκος", "rotella", "ダイヤル", "다이얼",
             "dail", "pokrętło", "roda", "диск", "rueda", "ratt", "çark", "vòng xoay", "转盘", "轉盤",
             "schijf", "kolečko", "डायल", "ปุ่มหมุน", "tárcsa", "putaran"],
    "tile": ["tile", "قطعة", "brik", "pièce", "Plättchen", "πλακίδιο", "tessera", "タイル", "타일",
             "jubin", "płytka", "peça", "фишка", "ficha", "bricka", "taş", "ô", "方块", "方塊",
             "tegel", "dílek", "टाइल", "ชิ้น", "lapka", "ubin"],
    "scale": ["scale", "حرشفة", "skæl", "écaille", "Schuppe", "λέπι", "scaglia", "うろこ", "비늘",
              "sisik", "łuska", "escama", "чешуйка", "escama", "fjäll", "pul", "vảy", "鳞片", "鱗片",
              "schub", "šupina", "शल्क", "เกล็ด", "pikkely", "sisik"],
    "pot": ["pot", "جرة", "krukke", "pot", "Topf", "δοχείο", "vaso", "つぼ", "항아리", "tempayan",
            "dzban", "pote", "горшок", "vasija", "kruka", "küp", "cái hũ", "罐子", "罐子", "pot",
            "hrnec", "घड़ा", "หม้อ", "korsó", "guci"],
    "lamp": ["lamp", "مصباح", "lampe", "lampe", "Lampe", "λάμπα", "lampada", "ランプ", "램프", "lampu",
             "lampa", "lâmpada", "лампа", "lámpara", "lampa", "lamba", "cái đèn", "灯", "燈", "lamp",
             "lampa", "दीपक", "ตะเกียง", "lámpa", "lampu"],
    "insect": ["insect", "حشرة", "insekt", "insecte", "Insekt", "έντομο", "insetto", "虫", "곤충",
               "serangga", "owad", "inseto", "насекомое", "insecto", "insekt", "böcek", "côn trùng",
               "昆虫", "昆蟲", "insect", "hmyz", "कीड़ा", "แมลง", "rovar", "serangga"],
    "scroll": ["scroll", "لفافة", "skriftrulle", "parchemin", "Schriftrolle", "πάπυρος", "pergamena",
               "巻物", "두루마리", "gulungan", "zwój", "pergaminho", "свиток", "pergamino",
               "skriftrulle", "parşömen", "cuộn giấy", "卷轴", "卷軸", "perkamentrol", "svitek",
               "चर्मपत्र", "ม้วนกระดาษ", "tekercs", "gulungan"],
    "acid drum": ["acid drum", "برميل الحمض", "syretønde", "fût d'acide", "Säurefass",
                  "βαρέλι οξέος", "fusto di acido", "酸のドラム缶", "산성 드럼통", "tong asid",
                  "beczka kwasu", "barril de ácido", "бочка с кислотой", "bidón de ácido",
                  "syrafat", "asit varili", "thùng axit", "酸桶", "酸桶", "zuurvat", "sud s kyselinou",
                  "एसिड का ड्रम", "ถังกรด", "savashordó", "drum asam"],
    "tap board": ["tap board", "لوحة النقر", "trykpanel", "panneau à boutons", "Tastenfeld",
                  "πίνακας κουμπιών", "pannello a pulsanti", "ボタン盤", "버튼판", "papan butang",
                  "panel przycisków", "painel de botões", "кнопочная панель", "panel de botones",
                  "knappanel", "düğme paneli", "bảng nút bấm", "按钮板", "按鈕板", "knoppenpaneel",
                  "tlačítkový panel", "बटन पट्टी", "แผงปุ่มกด", "gombtábla", "papan tombol"],
    "sand timer": ["sand timer", "ساعة رملية", "timeglas", "sablier", "Sanduhr", "κλεψύδρα",
                   "clessidra", "砂時計", "모래시계", "jam pasir", "klepsydra", "ampulheta",
                   "песочные часы", "reloj de arena", "timglas", "kum saati", "đồng hồ cát", "沙漏",
                   "沙漏", "zandloper", "přesýpací hodiny", "रेत घड़ी", "นาฬิกาทราย", "homokóra",
                   "jam pasir"],
    "key door": ["key door", "باب بمفتاح", "dør med lås", "porte à serrure", "Tür mit Schloss",
                 "πόρτα με κλειδαριά", "porta con serratura", "鍵の扉", "열쇠 문", "pintu berkunci",
                 "drzwi na klucz", "porta com fechadura", "дверь с замком", "puerta con cerradura",
                 "låst dörr", "kilitli kapı", "cửa có khóa", "带锁的门", "帶鎖的門", "deur met slot",
                 "dveře se zámkem", "ताले वाला दरवाज़ा", "ประตูมีกุญแจ", "zárható ajtó",
                 "pintu berkunci"],
    "ring sockets": ["ring sockets", "مقابس الحلقات", "ringholdere", "emplacements d'anneaux",
                     "Ringfassungen", "υποδοχές δακτυλιδιών", "alloggi per anelli", "指輪のくぼみ",
                     "반지 홈", "soket cincin", "gniazda na pierścienie", "encaixes dos anéis",
                     "гнёзда для колец", "huecos para anillos", "ringfästen", "yüzük yuvaları",
                     "hốc đặt nhẫn", "戒指凹槽", "戒指凹槽", "ringhouders", "lůžka na prsteny",
                     "अंगूठियों के खाँचे", "ช่องใส่แหวน", "gyűrűfoglalatok", "lubang cincin"],
    "ball sockets": ["ball sockets", "مقابس الكرات", "kugleholdere", "emplacements de balles",
                     "Kugelmulden", "υποδοχές για μπάλες", "alloggi per palle", "ボールのくぼみ",
                     "공 홈", "soket bola", "gniazda na kule", "encaixes das bolas",
                     "гнёзда для шаров", "huecos para bolas", "kulfästen", "top yuvaları",
                     "hốc đặt bóng", "球形凹槽", "球形凹槽", "balhouders", "lůžka na koule",
                     "गेंदों के खाँचे", "ช่องใส่ลูกบอล", "golyófoglalatok", "lubang bola"],
}

# The code of the clue paper: the same in every language.
TITLES["5 4 7 3 6 2"] = ["5 4 7 3 6 2"] * 25
TITLES["1 4 3 2"] = ["1 4 3 2"] * 25
TITLES["5 6 4 2 3"] = ["5 6 4 2 3"] * 25
TITLES["1 6 3 8 12 7 10 5"] = ["1 6 3 8 12 7 10 5"] * 25
TITLES["4 5 _ / 1 2 3"] = ["4 5 _ / 1 2 3"] * 25
# Puzzle 3's keys: "key" and its number in each language.
KEY_WORD = ("key %d", "مفتاح %d", "tast %d", "touche %d", "Taste %d", "πλήκτρο %d", "tasto %d",
            "キー%d", "키 %d", "kekunci %d", "klawisz %d", "tecla %d", "клавиша %d", "tecla %d",
            "tangent %d", "tuş %d", "phím %d", "按键%d", "按鍵%d", "toets %d", "klávesa %d",
            "कुंजी %d", "ปุ่ม %d", "%d. billentyű", "tombol %d")
for _k in range(1, 13):
    TITLES["key %d" % _k] = [w % _k for w in KEY_WORD]
# Puzzle 2's buttons: "button" and its mark in each language.
BUTTON_WORD = ("button %s", "زر %s", "knap %s", "bouton %s", "Knopf %s", "κουμπί %s",
               "pulsante %s", "ボタン%s", "버튼 %s", "butang %s", "przycisk %s", "botão %s",
               "кнопка %s", "botón %s", "knapp %s", "düğme %s", "nút %s", "按钮%s", "按鈕%s",
               "knop %s", "tlačítko %s", "बटन %s", "ปุ่ม %s", "%s gomb", "tombol %s")
for _m in ["a9", "f4", "b6", "u7", "u1", "z2", "n7"]:
    TITLES["button " + _m] = [w % _m for w in BUTTON_WORD]

# The room arrows: "room N" in each language.
ROOM_WORD = ("room %d", "الغرفة %d", "rum %d", "salle %d", "Raum %d", "δωμάτιο %d", "stanza %d",
              "部屋%d", "방 %d", "bilik %d", "pokój %d", "sala %d", "комната %d", "sala %d",
              "rum %d", "oda %d", "phòng %d", "房间%d", "房間%d", "kamer %d", "místnost %d",
              "कमरा %d", "ห้อง %d", "%d. terem", "ruang %d")
ROOMS = {"room %d" % n: [w % n for w in ROOM_WORD] for n in range(1, 11)}

# The task panel's missions.
TASKS = [
    ["Find the five balls.", "ابحث عن الكرات الخمس.", "Find de fem kugler.",
     "Trouvez les cinq balles.", "Finde die fünf Kugeln.", "Βρες τις πέντε μπάλες.",
     "Trova le cinque palle.", "5つのボールを見つけよう。", "공 다섯 개를 찾으세요.",
     "Cari lima bola.", "Znajdź pięć kul.", "Encontre as cinco bolas.", "Найдите пять шаров.",
     "Encuentra las cinco bolas.", "Hitta de fem kulorna.", "Beş topu bul.",
     "Tìm năm quả bóng.", "找到五个球。", "找到五個球。", "Vind de vijf ballen.",
     "Najděte pět koulí.", "पाँच गेंदें खोजें।", "หาลูกบอลห้าลูก", "Keresd meg az öt golyót.",
     "Temukan lima bola."],
    ["Find the three rings.", "ابحث عن الحلقات الثلاث.", "Find de tre ringe.",
     "Trouvez les trois anneaux.", "Finde die drei Ringe.", "Βρες τα τρία δαχτυλίδια.",
     "Trova i tre anelli.", "3つの指輪を見つけよう。", "반지 세 개를 찾으세요.",
     "Cari tiga cincin.", "Znajdź trzy pierścienie.", "Encontre os três anéis.",
     "Найдите три кольца.", "Encuentra los tres anillos.", "Hitta de tre ringarna.",
     "Üç yüzüğü bul.", "Tìm ba chiếc nhẫn.", "找到三枚戒指。", "找到三枚戒指。",
     "Vind de drie ringen.", "Najděte tři prsteny.", "तीन अंगूठियाँ खोजें।", "หาแหวนสามวง",
     "Keresd meg a három gyűrűt.", "Temukan tiga cincin."],
    ["Place the chip and escape.", "ضع الرقاقة واهرب.", "Sæt chippen i og flygt.",
     "Placez la puce et échappez-vous.", "Setze den Chip ein und entkomme.",
     "Βάλε το τσιπ και δραπέτευσε.", "Inserisci il chip e fuggi.",
     "チップをはめて脱出しよう。", "칩을 끼우고 탈출하세요.", "Pasang cip dan larikan diri.",
     "Włóż chip i uciekaj.", "Coloque o chip e fuja.", "Вставьте чип и сбегите.",
     "Coloca el chip y escapa.", "Sätt i chipet och fly.", "Çipi yerleştir ve kaç.",
     "Gắn con chip và trốn thoát.", "放入芯片，逃出去。", "放入晶片，逃出去。",
     "Plaats de chip en ontsnap.", "Vložte čip a utečte.", "चिप लगाएँ और बच निकलें।",
     "ใส่ชิปแล้วหนีไป", "Tedd be a chipet, és menekülj.", "Pasang chip dan kabur."],
]

for n, t in list(TITLES.items()) + list(ROOMS.items()):
    assert len(t) == 25, n
for t in TASKS + KINDS:
    assert len(t) == 25
