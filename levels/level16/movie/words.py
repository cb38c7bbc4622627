"""Level 16's texts in the 25 languages, in the shell's order (english first). Used by
make_movie.py to write items.tsv and words.tsv."""

# The item names.
NAMES = {
    "Clue Paper": ["Clue Paper", "ورقة الدليل", "Ledetrådspapir", "Papier indice",
                   "Hinweiszettel", "Χαρτί με στοιχείο", "Foglio indizio", "ヒントの紙", "단서 종이",
                   "Kertas petunjuk", "Kartka ze wskazówką", "Papel da pista", "Записка с подсказкой",
                   "Papel de pista", "Ledtrådslapp", "İpucu kâğıdı", "Giấy gợi ý", "线索纸条",
                   "線索紙條", "Aanwijzingsbriefje", "Papír s nápovědou", "सुराग का कागज़",
                   "กระดาษคำใบ้", "Nyompapír", "Kertas petunjuk"],
    "Rope": ["Rope", "حبل", "Reb", "Corde", "Seil", "Σχοινί", "Corda", "ロープ", "밧줄", "Tali",
             "Lina", "Corda", "Верёвка", "Cuerda", "Rep", "İp", "Sợi dây", "绳子", "繩子", "Touw",
             "Lano", "रस्सी", "เชือก", "Kötél", "Tali"],
    "Symbol": ["Symbol", "رمز", "Symbol", "Symbole", "Symbol", "Σύμβολο", "Simbolo", "シンボル",
               "상징", "Simbol", "Symbol", "Símbolo", "Символ", "Símbolo", "Symbol", "Sembol",
               "Biểu tượng", "符号", "符號", "Symbool", "Symbol", "प्रतीक", "สัญลักษณ์",
               "Szimbólum", "Simbol"],
    "Eye Piece": ["Eye Piece", "قطعة العين", "Øjestykke", "Pièce d'œil", "Augenstück",
                  "Κομμάτι ματιού", "Pezzo dell'occhio", "目のかけら", "눈 조각", "Kepingan mata",
                  "Kawałek oka", "Peça do olho", "Часть глаза", "Pieza del ojo", "Ögonbit",
                  "Göz parçası", "Mảnh mắt", "眼睛碎片", "眼睛碎片", "Oogstuk", "Kousek oka",
                  "आँख का टुकड़ा", "ชิ้นส่วนดวงตา", "Szemdarab", "Kepingan mata"],
    "Weapon": ["Weapon", "سلاح", "Våben", "Arme", "Waffe", "Όπλο", "Arma", "武器", "무기",
               "Senjata", "Broń", "Arma", "Оружие", "Arma", "Vapen", "Silah", "Vũ khí", "武器",
               "武器", "Wapen", "Zbraň", "हथियार", "อาวุธ", "Fegyver", "Senjata"],
    "Circle": ["Circle", "دائرة", "Cirkel", "Cercle", "Kreis", "Κύκλος", "Cerchio", "円盤", "원반",
               "Bulatan", "Krąg", "Círculo", "Круг", "Círculo", "Cirkel", "Daire", "Vòng tròn",
               "圆盘", "圓盤", "Cirkel", "Kruh", "गोला", "วงกลม", "Kör", "Lingkaran"],
    "Stone Reaper": ["Stone Reaper", "منجل حجري", "Stenle", "Faux de pierre", "Steinsichel",
                     "Πέτρινο δρεπάνι", "Falce di pietra", "石の鎌", "돌 낫", "Sabit batu",
                     "Kamienny sierp", "Foice de pedra", "Каменный серп", "Hoz de piedra",
                     "Stenlie", "Taş orak", "Liềm đá", "石镰", "石鐮", "Stenen zeis",
                     "Kamenný srp", "पत्थर की दरांती", "เคียวหิน", "Kősarló", "Sabit batu"],
    "Dollar": ["Dollar", "دولار", "Dollar", "Dollar", "Dollar", "Δολάριο", "Dollaro", "ドル硬貨",
               "달러", "Dolar", "Dolar", "Dólar", "Доллар", "Dólar", "Dollar", "Dolar", "Đô la",
               "美元", "美元", "Dollar", "Dolar", "डॉलर", "ดอลลาร์", "Dollár", "Dolar"],
    "Eye": ["Eye", "عين", "Øje", "Œil", "Auge", "Μάτι", "Occhio", "目", "눈", "Mata", "Oko",
            "Olho", "Глаз", "Ojo", "Öga", "Göz", "Con mắt", "眼睛", "眼睛", "Oog", "Oko", "आँख",
            "ดวงตา", "Szem", "Mata"],
    "Fruit": ["Fruit", "فاكهة", "Frugt", "Fruit", "Frucht", "Φρούτο", "Frutto", "果物", "과일",
              "Buah", "Owoc", "Fruta", "Фрукт", "Fruta", "Frukt", "Meyve", "Trái cây", "水果",
              "水果", "Vrucht", "Ovoce", "फल", "ผลไม้", "Gyümölcs", "Buah"],
    "Mouse trap": ["Mouse trap", "مصيدة فئران", "Musefælde", "Tapette", "Mausefalle",
                   "Ποντικοπαγίδα", "Trappola per topi", "ねずみ捕り", "쥐덫", "Perangkap tikus",
                   "Pułapka na myszy", "Ratoeira", "Мышеловка", "Ratonera", "Råttfälla",
                   "Fare kapanı", "Bẫy chuột", "捕鼠器", "捕鼠器", "Muizenval", "Past na myši",
                   "चूहेदानी", "กับดักหนู", "Egérfogó", "Perangkap tikus"],
    "Rat": ["Rat", "جرذ", "Rotte", "Rat", "Ratte", "Αρουραίος", "Ratto", "ネズミ", "쥐", "Tikus",
            "Szczur", "Rato", "Крыса", "Rata", "Råtta", "Sıçan", "Con chuột", "老鼠", "老鼠", "Rat",
            "Krysa", "चूहा", "หนู", "Patkány", "Tikus"],
    "Head Piece": ["Head Piece", "قطعة الرأس", "Hovedstykke", "Pièce de tête", "Kopfstück",
                   "Κομμάτι κεφαλιού", "Pezzo della testa", "頭のかけら", "머리 조각",
                   "Kepingan kepala", "Kawałek głowy", "Peça da cabeça", "Часть головы",
                   "Pieza de la cabeza", "Huvudbit", "Baş parçası", "Mảnh đầu", "头部碎片",
                   "頭部碎片", "Kopstuk", "Kousek hlavy", "सिर का टुकड़ा", "ชิ้นส่วนหัว",
                   "Fejdarab", "Kepingan kepala"],
    "Crystal ball": ["Crystal ball", "كرة بلورية", "Krystalkugle", "Boule de cristal",
                     "Kristallkugel", "Κρυστάλλινη σφαίρα", "Sfera di cristallo", "水晶玉",
                     "수정구", "Bola kristal", "Kryształowa kula", "Bola de cristal",
                     "Хрустальный шар", "Bola de cristal", "Kristallkula", "Kristal küre",
                     "Quả cầu pha lê", "水晶球", "水晶球", "Kristallen bol", "Křišťálová koule",
                     "स्फटिक गोला", "ลูกแก้ว", "Kristálygömb", "Bola kristal"],
    "Box": ["Box", "صندوق", "Kasse", "Boîte", "Kiste", "Κουτί", "Scatola", "箱", "상자", "Kotak",
            "Pudełko", "Caixa", "Коробка", "Caja", "Låda", "Kutu", "Cái hộp", "盒子", "盒子",
            "Doos", "Krabička", "डिब्बा", "กล่อง", "Doboz", "Kotak"],
    "Feather": ["Feather", "ريشة", "Fjer", "Plume", "Feder", "Φτερό", "Piuma", "羽根", "깃털",
                "Bulu", "Pióro", "Pena", "Перо", "Pluma", "Fjäder", "Tüy", "Lông vũ", "羽毛",
                "羽毛", "Veer", "Pero", "पंख", "ขนนก", "Toll", "Bulu"],
    "Wreath": ["Wreath", "إكليل", "Krans", "Couronne", "Kranz", "Στεφάνι", "Ghirlanda", "花輪",
               "화환", "Kalungan", "Wieniec", "Grinalda", "Венок", "Guirnalda", "Krans", "Çelenk",
               "Vòng hoa", "花环", "花環", "Krans", "Věnec", "माला", "พวงมาลัย", "Koszorú",
               "Karangan bunga"],
    "Feathers": ["Feathers", "ريش", "Bundt fjer", "Plumes", "Federn", "Φτερά", "Piume", "羽根の束",
                 "깃털 묶음", "Seikat bulu", "Pióra", "Penas", "Перья", "Plumas", "Fjädrar",
                 "Tüyler", "Bó lông vũ", "一束羽毛", "一束羽毛", "Veren", "Peří", "पंखों का गुच्छा",
                 "ช่อขนนก", "Tollak", "Seikat bulu"],
    "Handle": ["Handle", "مقبض", "Håndtag", "Poignée", "Griff", "Λαβή", "Maniglia", "取っ手",
               "손잡이", "Pemegang", "Klamka", "Maçaneta", "Ручка", "Manija", "Handtag", "Kulp",
               "Tay nắm", "把手", "把手", "Hendel", "Klika", "हत्था", "ด้ามจับ", "Kilincs",
               "Gagang"],
    "Star": ["Star", "نجمة", "Stjerne", "Étoile", "Stern", "Αστέρι", "Stella", "星", "별",
             "Bintang", "Gwiazda", "Estrela", "Звезда", "Estrella", "Stjärna", "Yıldız",
             "Ngôi sao", "星星", "星星", "Ster", "Hvězda", "तारा", "ดาว", "Csillag", "Bintang"],
    "Stick": ["Stick", "عصا", "Pind", "Bâton", "Stock", "Ραβδί", "Bastone", "棒", "막대기",
              "Kayu", "Kij", "Vara", "Палка", "Palo", "Pinne", "Sopa", "Cây gậy", "木棍", "木棍",
              "Stok", "Hůl", "छड़ी", "ไม้", "Bot", "Tongkat"],
    # Items of one kind that are different things, named by where they come from or what
    # they are.
    "Pearl (statue)": ['Pearl (statue)', 'لؤلؤة (تمثال)', 'Perle (statue)', 'Perle (statue)',
                       'Perle (Statue)', 'Μαργαριτάρι (άγαλμα)', 'Perla (statua)', '真珠（像）',
                       '진주 (조각상)', 'Mutiara (patung)', 'Perła (posąg)', 'Pérola (estátua)',
                       'Жемчужина (статуя)', 'Perla (estatua)', 'Pärla (staty)', 'İnci (heykel)',
                       'Ngọc trai (bức tượng)', '珍珠（雕像）', '珍珠（雕像）', 'Parel (standbeeld)',
                       'Perla (socha)', 'मोती (मूर्ति)', 'ไข่มุก (รูปปั้น)', 'Gyöngy (szobor)',
                       'Mutiara (patung)'],
    "Pearl (stone)": ['Pearl (stone)', 'لؤلؤة (حجر)', 'Perle (sten)', 'Perle (pierre)',
                      'Perle (Stein)', 'Μαργαριτάρι (πέτρα)', 'Perla (pietra)', '真珠（石）', '진주 (돌)',
                      'Mutiara (batu)', 'Perła (kamień)', 'Pérola (pedra)', 'Жемчужина (камень)',
                      'Perla (piedra)', 'Pärla (sten)', 'İnci (taş)', 'Ngọc trai (hòn đá)',
                      '珍珠（石头）', '珍珠（石頭）', 'Parel (steen)', 'Perla (kámen)', 'मोती (पत्थर)',
                      'ไข่มุก (หิน)', 'Gyöngy (kő)', 'Mutiara (batu)'],
    "Clue Paper (table)": ['Clue Paper (table)', 'ورقة الدليل (طاولة)', 'Ledetrådspapir (bord)',
                           'Papier indice (table)', 'Hinweiszettel (Tisch)',
                           'Χαρτί με στοιχείο (τραπέζι)', 'Foglio indizio (tavolo)', 'ヒントの紙（テーブル）',
                           '단서 종이 (탁자)', 'Kertas petunjuk (meja)', 'Kartka ze wskazówką (stół)',
                           'Papel da pista (mesa)', 'Записка с подсказкой (стол)',
                           'Papel de pista (mesa)', 'Ledtrådslapp (bord)', 'İpucu kâğıdı (masa)',
                           'Giấy gợi ý (cái bàn)', '线索纸条（桌子）', '線索紙條（桌子）',
                           'Aanwijzingsbriefje (tafel)', 'Papír s nápovědou (stůl)',
                           'सुराग का कागज़ (मेज़)', 'กระดาษคำใบ้ (โต๊ะ)', 'Nyompapír (asztal)',
                           'Kertas petunjuk (meja)'],
    "Rope (coil)": ['Rope (coil)', 'حبل (لفّة)', 'Reb (rulle)', 'Corde (rouleau)', 'Seil (Rolle)',
                    'Σχοινί (κουλούρα)', 'Corda (rotolo)', 'ロープ（巻いた）', '밧줄 (감은)',
                    'Tali (gulungan)', 'Lina (zwój)', 'Corda (rolo)', 'Верёвка (моток)',
                    'Cuerda (rollo)', 'Rep (rulle)', 'İp (kangal)', 'Sợi dây (cuộn)', '绳子（一卷）',
                    '繩子（一捲）', 'Touw (rol)', 'Lano (smotek)', 'रस्सी (लच्छा)', 'เชือก (ขด)',
                    'Kötél (tekercs)', 'Tali (gulungan)'],
    "Symbol (moon)": ['Symbol (moon)', 'رمز (قمر)', 'Symbol (måne)', 'Symbole (lune)',
                      'Symbol (Mond)', 'Σύμβολο (φεγγάρι)', 'Simbolo (luna)', 'シンボル（月）', '상징 (달)',
                      'Simbol (bulan)', 'Symbol (księżyc)', 'Símbolo (lua)', 'Символ (луна)',
                      'Símbolo (luna)', 'Symbol (måne)', 'Sembol (ay)', 'Biểu tượng (mặt trăng)',
                      '符号（月亮）', '符號（月亮）', 'Symbool (maan)', 'Symbol (měsíc)', 'प्रतीक (चाँद)',
                      'สัญลักษณ์ (ดวงจันทร์)', 'Szimbólum (hold)', 'Simbol (bulan)'],
}

# Item frames 1..49 (the slot clip's frames; 51 the empty slot).
ITEMS = ([None, "Pearl (statue)", "Clue Paper", "Rope"] + ["Symbol"] * 6 + ["Eye Piece"] * 4 +
         ["Rope (coil)", "Weapon", "Pearl (stone)", "Circle", "Symbol (moon)", "Stone Reaper", "Dollar", "Eye", "Fruit",
          "Mouse trap", "Rat", "Head Piece", "Crystal ball"] + ["Box"] * 7 + ["Feather"] * 10 +
         ["Clue Paper (table)", "Wreath", "Feathers", "Handle", "Star", "Stick"])
assert len(ITEMS) == 50, len(ITEMS)
for n, t in NAMES.items():
    assert len(t) == 25, n

# The titles of the level's hot spots and clips that are not the engine's shared words.
TITLES = {
    "basket": ["basket", "سلة", "kurv", "panier", "Korb", "καλάθι", "cesto", "かご", "바구니",
               "bakul", "kosz", "cesto", "корзина", "cesta", "korg", "sepet", "giỏ", "篮子", "籃子",
               "mand", "koš", "टोकरी", "ตะกร้า", "kosár", "keranjang"],
    "pillar": ["pillar", "عمود", "søjle", "pilier", "Säule", "κολόνα", "pilastro", "柱", "기둥",
               "tiang", "filar", "pilar", "колонна", "pilar", "pelare", "sütun", "cột", "柱子",
               "柱子", "pilaar", "sloup", "खंभा", "เสา", "oszlop", "pilar"],
    "sockets": ["sockets", "مقابس", "fatninger", "emplacements", "Fassungen", "υποδοχές",
                "alloggiamenti", "はめ込み口", "끼우는 자리", "soket", "gniazda", "encaixes",
                "гнёзда", "huecos", "fästen", "yuvalar", "các khe", "插槽", "插槽", "houders",
                "objímky", "खाँचे", "ช่องใส่", "foglalatok", "soket"],
    "statue": ["statue", "تمثال", "statue", "statue", "Statue", "άγαλμα", "statua", "像", "조각상",
               "patung", "posąg", "estátua", "статуя", "estatua", "staty", "heykel", "bức tượng",
               "雕像", "雕像", "standbeeld", "socha", "मूर्ति", "รูปปั้น", "szobor", "patung"],
    "pot": ["pot", "جرة", "krukke", "pot", "Topf", "δοχείο", "vaso", "つぼ", "항아리", "tempayan",
            "dzban", "pote", "горшок", "vasija", "kruka", "küp", "cái hũ", "罐子", "罐子", "pot",
            "hrnec", "घड़ा", "หม้อ", "korsó", "guci"],
    "chest": ["chest", "صندوق كبير", "kiste", "coffre", "Truhe", "σεντούκι", "baule", "長持ち",
              "궤짝", "peti", "skrzynia", "baú", "сундук", "baúl", "kista", "sandık", "cái rương",
              "箱柜", "箱櫃", "kist", "truhla", "संदूक", "หีบ", "láda", "peti"],
    "niche": ["niche", "كوة", "niche", "niche", "Nische", "κόγχη", "nicchia", "壁のくぼみ",
              "벽감", "ceruk", "nisza", "nicho", "ниша", "hornacina", "nisch", "niş", "hốc tường",
              "壁龛", "壁龕", "nis", "výklenek", "आला", "ซอกผนัง", "fülke", "ceruk"],
    "nest": ["nest", "عش", "rede", "nid", "Nest", "φωλιά", "nido", "巣", "둥지", "sarang",
             "gniazdo", "ninho", "гнездо", "nido", "bo", "yuva", "cái tổ", "鸟巢", "鳥巢", "nest",
             "hnízdo", "घोंसला", "รัง", "fészek", "sarang"],
    "altar": ["altar", "مذبح", "alter", "autel", "Altar", "βωμός", "altare", "祭壇", "제단",
              "altar", "ołtarz", "altar", "алтарь", "altar", "altare", "sunak", "bàn thờ", "祭坛",
              "祭壇", "altaar", "oltář", "वेदी", "แท่นบูชา", "oltár", "altar"],
    "table": ["table", "طاولة", "bord", "table", "Tisch", "τραπέζι", "tavolo", "テーブル", "탁자",
              "meja", "stół", "mesa", "стол", "mesa", "bord", "masa", "cái bàn", "桌子", "桌子",
              "tafel", "stůl", "मेज़", "โต๊ะ", "asztal", "meja"],
    "floor": ["floor", "أرضية", "gulv", "sol", "Boden", "πάτωμα", "pavimento", "床", "바닥",
              "lantai", "podłoga", "chão", "пол", "suelo", "golv", "zemin", "sàn nhà", "地板",
              "地板", "vloer", "podlaha", "फ़र्श", "พื้น", "padló", "lantai"],
    "panel": ["panel", "لوحة", "panel", "panneau", "Tafel", "πίνακας", "pannello", "パネル", "판",
              "panel", "panel", "painel", "панель", "panel", "panel", "pano", "tấm bảng", "面板",
              "面板", "paneel", "panel", "पट्ट", "แผง", "tábla", "panel"],
    "passage": ["passage", "ممر", "gang", "passage", "Durchgang", "πέρασμα", "passaggio", "通路",
                "통로", "laluan", "przejście", "passagem", "проход", "pasaje", "gång", "geçit",
                "lối đi", "通道", "通道", "doorgang", "průchod", "रास्ता", "ทางผ่าน", "átjáró",
                "lorong"],
    "symbol": ["symbol", "رمز", "symbol", "symbole", "Symbol", "σύμβολο", "simbolo", "シンボル",
               "상징", "simbol", "symbol", "símbolo", "символ", "símbolo", "symbol", "sembol",
               "biểu tượng", "符号", "符號", "symbool", "symbol", "प्रतीक", "สัญลักษณ์",
               "szimbólum", "simbol"],
    "button": ["button", "زر", "knap", "bouton", "Knopf", "κουμπί", "pulsante", "ボタン", "버튼",
               "butang", "przycisk", "botão", "кнопка", "botón", "knapp", "düğme", "nút", "按钮",
               "按鈕", "knop", "tlačítko", "बटन", "ปุ่ม", "gomb", "tombol"],
    "light": ["light", "ضوء", "lys", "lumière", "Licht", "φως", "luce", "ライト", "불빛", "lampu",
              "światło", "luz", "огонёк", "luz", "lampa", "ışık", "đèn", "灯", "燈", "lampje",
              "světlo", "बत्ती", "ไฟ", "lámpa", "lampu"],
    "Nothing to find there.": [
        "Nothing to find there.", "لا شيء هناك.", "Der er intet at finde der.",
        "Rien à trouver ici.", "Dort ist nichts zu finden.", "Δεν υπάρχει τίποτα εκεί.",
        "Non c'è niente lì.", "そこには何もない。", "거기엔 아무것도 없어요.", "Tiada apa-apa di situ.",
        "Nic tam nie ma.", "Não há nada ali.", "Там ничего нет.", "No hay nada ahí.",
        "Där finns inget.", "Orada bir şey yok.", "Không có gì ở đó.", "那里什么也没有。",
        "那裡什麼也沒有。", "Daar is niets te vinden.", "Nic tam není.", "वहाँ कुछ नहीं है।",
        "ไม่มีอะไรตรงนั้น", "Ott nincs semmi.", "Tidak ada apa-apa di sana."],
}

# The text hints of the hint cards (mcHintContainer), by card frame.
CARDS = {
    7: ["The moving picture opens when tapped; the Weapon stops it.",
        "الصورة المتحركة تنفتح عند لمسها، والسلاح يوقفها.",
        "Det levende billede åbner sig, når du trykker på det; våbnet standser det.",
        "L'image qui bouge s'ouvre d'un toucher ; l'arme l'arrête.",
        "Das bewegte Bild öffnet sich beim Antippen; die Waffe hält es an.",
        "Η κινούμενη εικόνα ανοίγει με ένα άγγιγμα· το όπλο τη σταματά.",
        "L'immagine che si muove si apre toccandola; l'arma la ferma.",
        "動く絵はタップすると開き、武器で止まる。",
        "움직이는 그림은 누르면 열리고, 무기로 멈춥니다.",
        "Gambar yang bergerak terbuka apabila diketik; senjata menghentikannya.",
        "Ruchomy obraz otwiera się po dotknięciu; broń go zatrzymuje.",
        "A imagem que se move abre ao ser tocada; a arma a detém.",
        "Движущаяся картинка открывается касанием; оружие её останавливает.",
        "La imagen que se mueve se abre al tocarla; el arma la detiene.",
        "Den rörliga bilden öppnas när du trycker på den; vapnet stoppar den.",
        "Hareket eden resim dokununca açılır; silah onu durdurur.",
        "Bức tranh chuyển động mở ra khi chạm vào; vũ khí làm nó dừng lại.",
        "会动的画轻点就会打开，武器能让它停下。",
        "會動的畫輕點就會打開，武器能讓它停下。",
        "Het bewegende beeld gaat open als je erop tikt; het wapen houdt het tegen.",
        "Pohyblivý obraz se po klepnutí otevře; zbraň ho zastaví.",
        "चलती तस्वीर छूने पर खुलती है; हथियार उसे रोक देता है।",
        "ภาพที่เคลื่อนไหวจะเปิดเมื่อแตะ อาวุธทำให้มันหยุด",
        "A mozgó kép koppintásra kinyílik; a fegyver megállítja.",
        "Gambar yang bergerak terbuka saat diketuk; senjata menghentikannya."],
}
for t in CARDS.values():
    assert len(t) == 25

# The three missions of the task panel.
TASKS = [
    ["Pull the lever behind the door.", "اسحب الرافعة خلف الباب.", "Træk i håndtaget bag døren.",
     "Tirez le levier derrière la porte.", "Zieh den Hebel hinter der Tür.",
     "Τράβηξε τον μοχλό πίσω από την πόρτα.", "Tira la leva dietro la porta.",
     "扉の奥のレバーを引こう。", "문 뒤의 레버를 당기세요.", "Tarik tuil di sebalik pintu.",
     "Pociągnij dźwignię za drzwiami.", "Puxe a alavanca atrás da porta.",
     "Потяните рычаг за дверью.", "Tira de la palanca tras la puerta.", "Dra i spaken bakom dörren.",
     "Kapının arkasındaki kolu çek.", "Kéo cần gạt sau cánh cửa.", "拉动门后的拉杆。",
     "拉動門後的拉桿。", "Trek aan de hendel achter de deur.", "Zatáhněte za páku za dveřmi.",
     "दरवाज़े के पीछे का लीवर खींचें।", "ดึงคันโยกหลังประตู", "Húzd meg az ajtó mögötti kart.",
     "Tarik tuas di balik pintu."],
    ["Find the Stone Reaper.", "ابحث عن المنجل الحجري.", "Find stenleen.", "Trouvez la faux de pierre.",
     "Finde die Steinsichel.", "Βρες το πέτρινο δρεπάνι.", "Trova la falce di pietra.",
     "石の鎌を見つけよう。", "돌 낫을 찾으세요.", "Cari sabit batu.", "Znajdź kamienny sierp.",
     "Encontre a foice de pedra.", "Найдите каменный серп.", "Encuentra la hoz de piedra.",
     "Hitta stenlien.", "Taş orağı bul.", "Tìm chiếc liềm đá.", "找到石镰。", "找到石鐮。",
     "Vind de stenen zeis.", "Najděte kamenný srp.", "पत्थर की दरांती खोजें।", "หาเคียวหิน",
     "Keresd meg a kősarlót.", "Temukan sabit batu."],
    ["Open the way out and escape.", "افتح طريق الخروج واهرب.", "Åbn vejen ud og flygt.",
     "Ouvrez la sortie et échappez-vous.", "Öffne den Weg nach draußen und entkomme.",
     "Άνοιξε τον δρόμο προς τα έξω και δραπέτευσε.", "Apri la via d'uscita e fuggi.",
     "出口を開いて脱出しよう。", "나가는 길을 열고 탈출하세요.", "Buka jalan keluar dan larikan diri.",
     "Otwórz drogę na zewnątrz i uciekaj.", "Abra a saída e fuja.", "Откройте выход и сбегите.",
     "Abre la salida y escapa.", "Öppna vägen ut och fly.", "Çıkış yolunu aç ve kaç.",
     "Mở lối ra và trốn thoát.", "打开出路，逃出去。", "打開出路，逃出去。",
     "Open de weg naar buiten en ontsnap.", "Otevřete cestu ven a utečte.",
     "बाहर का रास्ता खोलें और बच निकलें।", "เปิดทางออกแล้วหนีไป", "Nyisd ki a kivezető utat, és menekülj.",
     "Buka jalan keluar dan kabur."],
]
for n, t in TITLES.items():
    assert len(t) == 25, n
for t in TASKS:
    assert len(t) == 25

# The names of the locks and sequences (make_movie.py's LOCK_NAME).
TITLES.update({
    "symbol lock": ["symbol lock", "قفل الرموز", "symbollås", "serrure à symboles", "Symbolschloss",
                    "κλειδαριά συμβόλων", "serratura a simboli", "シンボルの錠", "상징 자물쇠",
                    "kunci simbol", "zamek z symbolami", "fechadura de símbolos",
                    "замок с символами", "cerradura de símbolos", "symbollås", "sembol kilidi",
                    "khóa biểu tượng", "符号锁", "符號鎖", "symboolslot", "symbolový zámek",
                    "प्रतीक ताला", "กุญแจสัญลักษณ์", "szimbólumzár", "kunci simbol"],
    "double lock": ["double lock", "القفل المزدوج", "dobbeltlås", "double serrure", "Doppelschloss",
                    "διπλή κλειδαριά", "doppia serratura", "二重錠", "이중 자물쇠", "kunci berganda",
                    "podwójny zamek", "fechadura dupla", "двойной замок", "cerradura doble",
                    "dubbellås", "çift kilit", "khóa kép", "双重锁", "雙重鎖", "dubbel slot",
                    "dvojitý zámek", "दोहरा ताला", "กุญแจคู่", "dupla zár", "kunci ganda"],
    "button frame": ["button frame", "إطار الزرين", "knapramme", "cadre à boutons", "Knopfrahmen",
                     "πλαίσιο με κουμπιά", "cornice a pulsanti", "ボタンの枠", "버튼 틀",
                     "bingkai butang", "ramka z przyciskami", "moldura de botões",
                     "рамка с кнопками", "marco de botones", "knappram", "düğmeli çerçeve",
                     "khung nút", "按钮框", "按鈕框", "knoppenlijst", "rámeček s tlačítky",
                     "बटन वाला फ़्रेम", "กรอบปุ่ม", "gombos keret", "bingkai tombol"],
    "panel lights": ["panel lights", "أضواء اللوحة", "panellys", "lumières du panneau",
                     "Tafellichter", "φώτα του πίνακα", "luci del pannello", "パネルのライト",
                     "판의 불빛", "lampu panel", "światła panelu", "luzes do painel",
                     "огоньки панели", "luces del panel", "panellampor", "pano ışıkları",
                     "đèn tấm bảng", "面板灯", "面板燈", "paneellampjes", "světla panelu",
                     "पट्ट की बत्तियाँ", "ไฟแผง", "táblalámpák", "lampu panel"],
    "statue lights": ["statue lights", "أضواء التمثال", "statuens lys", "lumières de la statue",
                      "Statuenlichter", "φώτα του αγάλματος", "luci della statua", "像のライト",
                      "조각상의 불빛", "lampu patung", "światła posągu", "luzes da estátua",
                      "огоньки статуи", "luces de la estatua", "statyns lampor",
                      "heykel ışıkları", "đèn bức tượng", "雕像灯", "雕像燈", "standbeeldlampjes",
                      "světla sochy", "मूर्ति की बत्तियाँ", "ไฟรูปปั้น", "szoborlámpák",
                      "lampu patung"],
})

# zoom33's picture of the Crystal ball on the wall beside the machine that gives the ball: titled
# as a picture, so that it is never taken for a second ball.
_PICTURE = ["picture", "صورة", "billede", "tableau", "Bild", "πίνακας", "quadro", "絵", "그림",
            "gambar", "obraz", "quadro", "картина", "cuadro", "tavla", "resim", "bức tranh", "画",
            "畫", "schilderij", "obraz", "तस्वीर", "ภาพ", "kép", "lukisan"]
_WIDE_BRACKETS = {7, 17, 18}  # Japanese and Chinese write them full width
TITLES["picture (Crystal ball)"] = [
    ("%s（%s）" if i in _WIDE_BRACKETS else "%s (%s)") % (_PICTURE[i], NAMES["Crystal ball"][i])
    for i in range(25)]

# The two clips of the button frame, in the door frame (zoom19) and in the window (zoom22), are
# told apart by their place; the floor's copy of the symbol lock, open, has nothing behind it.
_PLACES = {"door frame": ['door frame', 'إطار الباب', 'dørkarm', 'cadre de porte', 'Türrahmen', 'κάσα πόρτας', 'stipite', 'ドア枠', '문틀', 'bingkai pintu', 'futryna', 'batente da porta', 'дверная рама', 'marco de la puerta', 'dörrkarm', 'kapı çerçevesi', 'khung cửa', '门框', '門框', 'deurpost', 'zárubeň', 'दरवाज़े की चौखट', 'วงกบประตู', 'ajtókeret', 'kusen pintu'],
           "window": ['window', 'نافذة', 'vindue', 'fenêtre', 'Fenster', 'παράθυρο', 'finestra', '窓', '창문', 'tingkap', 'okno', 'janela', 'окно', 'ventana', 'fönster', 'pencere', 'cửa sổ', '窗户', '窗戶', 'raam', 'okno', 'खिड़की', 'หน้าต่าง', 'ablak', 'jendela']}
for _place, _words in _PLACES.items():
    TITLES["button frame (%s)" % _place] = [
        ("%s（%s）" if i in _WIDE_BRACKETS else "%s (%s)") % (TITLES["button frame"][i], _words[i])
        for i in range(25)]
TITLES["empty"] = ['empty', 'فارغ', 'tom', 'vide', 'leer', 'άδειο', 'vuoto', '空', '비어 있음', 'kosong', 'pusty', 'vazio', 'пусто', 'vacío', 'tom', 'boş', 'trống', '空', '空', 'leeg', 'prázdný', 'खाली', 'ว่าง', 'üres', 'kosong']

TITLES["lit"] = ['lit', 'مشتعل', 'tændt', 'allumé', 'an', 'αναμμένη', 'acceso', '火がついている', '켜져 있음', 'menyala', 'zapalona', 'aceso', 'горит', 'encendida', 'tänd', 'yanıyor', 'đã bật lửa', '已点燃', '已點燃', 'aan', 'zapálený', 'जल रहा है', 'ติดไฟแล้ว', 'ég', 'menyala']

# What zoom27's floor shows as it plays: the snake coming out, waiting, and caught by the trap.
TITLES["a snake comes out"] = [
    "a snake comes out", "ثعبان يخرج", "en slange kommer frem", "un serpent sort",
    "eine Schlange kommt heraus", "ένα φίδι βγαίνει", "esce un serpente", "ヘビが出てくる",
    "뱀이 나온다", "seekor ular keluar", "wychodzi wąż", "uma cobra sai", "выползает змея",
    "sale una serpiente", "en orm kommer fram", "bir yılan çıkıyor", "một con rắn bò ra",
    "一条蛇爬出来", "一條蛇爬出來", "er komt een slang tevoorschijn", "vylézá had",
    "एक साँप निकलता है", "งูตัวหนึ่งเลื้อยออกมา", "előjön egy kígyó", "seekor ular keluar"]
TITLES["snake"] = [
    "snake", "ثعبان", "slange", "serpent", "Schlange", "φίδι", "serpente", "ヘビ", "뱀", "ular",
    "wąż", "cobra", "змея", "serpiente", "orm", "yılan", "con rắn", "蛇", "蛇", "slang", "had",
    "साँप", "งู", "kígyó", "ular"]
TITLES["the trap catches the snake"] = [
    "the trap catches the snake", "المصيدة تمسك الثعبان", "fælden fanger slangen",
    "le piège attrape le serpent", "die Falle fängt die Schlange", "η παγίδα πιάνει το φίδι",
    "la trappola cattura il serpente", "わながヘビを捕まえる", "덫이 뱀을 잡는다",
    "perangkap menangkap ular itu", "pułapka łapie węża", "a ratoeira apanha a cobra",
    "мышеловка ловит змею", "la trampa atrapa a la serpiente", "fällan fångar ormen",
    "kapan yılanı yakalıyor", "cái bẫy bắt con rắn", "捕鼠器正在捉住蛇", "捕鼠器正在捉住蛇",
    "de val vangt de slang", "past chytá hada", "चूहेदानी साँप को पकड़ रही है",
    "กับดักกำลังจับงู", "a csapda elkapja a kígyót", "perangkap menangkap ular itu"]
TITLES["snake caught"] = [
    "snake caught", "تم الإمساك بالثعبان", "slangen er fanget", "serpent attrapé",
    "Schlange gefangen", "το φίδι πιάστηκε", "serpente catturato", "ヘビを捕まえた", "뱀을 잡았다",
    "ular ditangkap", "wąż złapany", "cobra apanhada", "змея поймана", "serpiente atrapada",
    "ormen är fångad", "yılan yakalandı", "rắn đã bị bắt", "蛇被捉住了", "蛇被捉住了",
    "slang gevangen", "had chycen", "साँप पकड़ा गया", "จับงูได้แล้ว", "a kígyó elkapva",
    "ular tertangkap"]

# Message 7: zoom39, entered from the lever of zoom38 as its Box falls there.
BOX_FELL = [
    "The lever let a Box fall here.", "جعل الذراع صندوقًا يسقط هنا.",
    "Håndtaget fik en kasse til at falde ned her.", "Le levier a fait tomber une boîte ici.",
    "Der Hebel hat hier eine Kiste fallen lassen.", "Ο μοχλός έριξε ένα κουτί εδώ.",
    "La leva ha fatto cadere qui una scatola.", "レバーで箱がここに落ちました。",
    "레버 때문에 상자가 여기로 떨어졌습니다.", "Tuil itu menjatuhkan sebuah kotak di sini.",
    "Dźwignia zrzuciła tu pudełko.", "A alavanca fez uma caixa cair aqui.",
    "Рычаг уронил сюда коробку.", "La palanca ha hecho caer aquí una caja.",
    "Spaken fick en låda att falla ner här.", "Kol buraya bir kutu düşürdü.",
    "Cần gạt đã làm một chiếc hộp rơi xuống đây.", "拉杆让一个盒子掉到了这里。",
    "拉桿讓一個盒子掉到了這裡。", "De hendel liet hier een doos vallen.",
    "Páka sem shodila krabici.", "लीवर से एक डिब्बा यहाँ गिर गया।",
    "คันโยกทำให้กล่องใบหนึ่งตกลงมาที่นี่", "A kar ide ejtett egy dobozt.",
    "Tuas itu menjatuhkan sebuah kotak di sini."]

# The clues, each with the name of the lock it opens (in that language) and its code in the
# numbers the pieces, buttons and lights carry; the double lock's says which part takes which.
_PARTS = {
    "double lock": [("first part", "second part"), ("الأول", "الثاني"), ("første", "anden"),
                    ("première", "seconde"), ("erstes", "zweites"), ("πρώτο", "δεύτερο"),
                    ("prima", "seconda"), ("一つ目", "二つ目"), ("첫째", "둘째"),
                    ("pertama", "kedua"), ("pierwsza", "druga"), ("primeira", "segunda"),
                    ("первая часть", "вторая"), ("primera", "segunda"), ("första", "andra"),
                    ("birinci", "ikinci"), ("phần đầu", "phần sau"), ("第一部分", "第二部分"),
                    ("第一部分", "第二部分"), ("eerste", "tweede"), ("první", "druhá"),
                    ("पहला", "दूसरा"), ("ส่วนแรก", "ส่วนที่สอง"), ("első", "második"),
                    ("pertama", "kedua")],
}
# The double lock's two parts are titled on their pieces by the clue's words.
TITLES["first part"] = [a for a, _ in _PARTS["double lock"]]
TITLES["second part"] = [b for _, b in _PARTS["double lock"]]
_CODES = {"symbol lock": "2 1 3 3 3 4", "button frame": "1 2 1 2 1 1 1", "panel lights": "1 2 3",
          "statue lights": " \u2192 ".join(str(k) for k in range(1, 8))}
CLUES = {name: ["%s: %s" % (TITLES[name][i], code) for i in range(25)]
         for name, code in _CODES.items()}
CLUES["double lock"] = ["%s, %s: 1 6 3 \u00b7 %s: 4 6 2" % (TITLES["double lock"][i], a, b)
                        for i, (a, b) in enumerate(_PARTS["double lock"])]
for t in CLUES.values():
    assert len(t) == 25
# The button frame's clue names it by its first clip's place, the door frame.
CLUES["button frame"] = ["%s: %s" % (TITLES["button frame (door frame)"][i], _CODES["button frame"])
                         for i in range(25)]
# The button frame's name alone titles nothing: its two clips carry their places.
del TITLES["button frame"]

# A lock shown in two views is one lock with one set of flags: its caption in each view says so,
# naming the other view as its close-up's spot reads (with the number its room gives it).
_SAME_LOCK = [
    "{lock}, the same lock as in “{view}”", "{lock}، وهو القفل نفسه الموجود في «{view}»",
    "{lock}, den samme lås som i »{view}«", "{lock}, la même serrure que dans « {view} »",
    "{lock}, dasselbe Schloss wie in „{view}“", "{lock}, η ίδια κλειδαριά με αυτή στο «{view}»",
    "{lock}, la stessa serratura che in «{view}»", "{lock}、「{view}」と同じ錠",
    "{lock}, ‘{view}’에 있는 것과 같은 자물쇠", "{lock}, kunci yang sama seperti dalam “{view}”",
    "{lock}, ten sam zamek co w „{view}”", "{lock}, a mesma fechadura que em “{view}”",
    "{lock}, тот же замок, что и в «{view}»", "{lock}, la misma cerradura que en «{view}»",
    "{lock}, samma lås som i ”{view}”", "{lock}, “{view}” içindekiyle aynı kilit",
    "{lock}, cũng là khóa trong “{view}”", "{lock}，与“{view}”里的是同一把锁",
    "{lock}，與「{view}」裡的是同一把鎖", "{lock}, hetzelfde slot als in ‘{view}’",
    "{lock}, tentýž zámek jako v „{view}“", "{lock}, वही ताला जो “{view}” में है",
    "{lock} กุญแจเดียวกับใน “{view}”", "{lock}, ugyanaz a zár, mint itt: „{view}”",
    "{lock}, kunci yang sama dengan di “{view}”"]
assert len(_SAME_LOCK) == 25
# The names the double lock's captions begin with: the part whose pieces stand ("double lock
# (first part)").
_LOCK_WORDS = {}
for _part in ("first part", "second part"):
    _LOCK_WORDS["double lock (%s)" % _part] = [
        ("%s（%s）" if i in _WIDE_BRACKETS else "%s (%s)") % (TITLES["double lock"][i],
                                                           TITLES[_part][i]) for i in range(25)]


def same_lock(lock, view, number=0):
    """The caption of lock `lock` (a title, or a part of the double lock) that says it is the lock of the close-up whose spot reads `view` (a title or a place,
    numbered `number` in its room when not 0); returns its English words, its translations added
    to TITLES."""
    lock_words = _LOCK_WORDS.get(lock) or TITLES[lock]
    view_words = TITLES.get(view) or _PLACES[view]
    suffix = " %d" % number if number else ""
    texts = [_SAME_LOCK[i].format(lock=lock_words[i], view=view_words[i] + suffix)
             for i in range(25)]
    TITLES[texts[0]] = texts
    return texts[0]
