#include "levels/level16/objects.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/game_mc.h"
#include "levels/level16/items.h"

namespace lf::level16 {

namespace {

// The level's end, at the last frame of the use that opens the way out: the level stops taking
// input but for the task panel, which opens with the third task done. The saved game keeps
// everything until the level-complete frame, so a game left with the panel up continues in
// this view, where the end comes again and the panel's close leads on to the level's end.
void endsTheLevel(engine::ObjectClip& c) {
  engine::GameMc* m = c.logic();
  if (!m) return;
  m->removel();
  if (c.flag("task3"))
    m->FinishAll();
  else
    m->completeTask(3);
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows kRows = [] {
    engine::ObjectRows r;
    // The objects lying in the views, taken with one tap; `step`: the tap takes a progress step.
    // The symbols, boxes and feathers join the slot of their kind.
    const auto take = [](std::string symbol, int item, std::string flag, bool step,
                         std::string view = "") {
      return engine::PickUpRow{.symbol = std::move(symbol),
                               .offer = {.item = item,
                                         .flag = std::move(flag),
                                         .view = std::move(view),
                                         .step = step}};
    };
    r.pickUps = {
        take("Symbol17_50", kCluePaper, "clue_taken1", true, "zoom1"),  // only taken in zoom1
        take("Symbol7copy4_42", kSymbol, "leaf_taken2", true),           // zoom4
        take("Symbol10_40", kSymbol, "leaf_taken3", true),               // zoom5
        take("Symbol14copy3_202", kSymbol, "leaf_taken5", true),         // zoom9
        take("Symbol49copy_236", 10, "eye_taken1", true),                // zoom12
        take("Tween12_221", 11, "eye_taken2", false),                    // zoom13
        take("Tween7copy2_57", 12, "eye_taken3", true),                  // zoom58
        take("Tween9_21", 13, "eye_taken4", true),                       // zoom59
        take("Symbol73copy2_195", kRopeCoil, "rope_taken2", false),      // zoom59
        take("Symbol121_280", kFruit, "fruit_taken1", false),            // zoom25
        // zoom27: the Rat, behind the snake until the Mouse trap has caught it.
        [&take] {
          engine::PickUpRow rat = take("Symbol39copy12_285", kRat, "rat_taken1", false);
          rat.offer.needs = {"i23_Hit"};
          return rat;
        }(),
        take("Symbol54_291", kHeadPiece, "head_taken1", true),           // zoom32
        take("Symbol158_349", kBox, "square_taken2", true),              // zoom35
        take("Symbol163_358", kBox, "square_taken6", false),             // zoom41
        take("Symbol166_399", kFeather, "mleaf_taken1", true),           // zoom49
        take("Symbol75_377", kFeather, "mleaf_taken2", true),            // zoom50
        take("Tween215copy_385", kFeather, "mleaf_taken4", true),        // zoom53, the fallen
        take("Tween215copy2_388", kFeather, "mleaf_taken5", false),      // feathers one by one
        take("Tween215copy3_384", kFeather, "mleaf_taken6", true),
        take("Tween213copy2_389", kFeather, "mleaf_taken7", false),
        take("Tween215copy5_391", kFeather, "mleaf_taken8", true),
        take("Symbol171_386", kFeather, "mleaf_taken9", false),
        take("Symbol174_404", kCluePaper2, "clue_taken2", false),        // zoom54
        take("Symbol181_351", kStick, "wood_taken2", true),              // zoom37
    };
    // The one-tap reveals: a tap on `mc` saves the flag and plays the clip, whose last frame
    // offers the object behind.
    using namespace engine::cue;
    const auto reveal = [](std::string symbol, std::string flag, std::string tapSound,
                           std::vector<engine::Cue> cues, engine::Offer offer) {
      return engine::PropRow{.symbol = std::move(symbol),
                             .rests = {{.until = std::move(flag),
                                        .tap = "mc",
                                        .tapSound = std::move(tapSound)}},
                             .cues = std::move(cues),
                             .inputOnAtEnd = true,
                             .offer = std::move(offer)};
    };
    // A use target that waits on its first frame for its item (the use rule plays it from
    // frame 2 or its label) and offers what it holds at its last frame.
    const auto used = [](std::string symbol, std::string flag, std::vector<engine::Cue> cues,
                         engine::Offer offer) {
      return engine::PropRow{.symbol = std::move(symbol),
                             .rests = {{.until = std::move(flag)}},
                             .cues = std::move(cues),
                             .inputOnAtEnd = true,
                             .offer = std::move(offer)};
    };
    // A clip that plays by itself the first time it is shown and sets `flag` at its end;
    // shown again, it stands on its end at once.
    const auto firstShowing = [](std::string flag) {
      const std::string f = flag;
      return engine::Rest{.until = std::move(flag), .atRest = [f](engine::ObjectClip& c) {
                            if (!c.flag(f)) c.play();
                          }};
    };
    // A socket: empty on its first frame, filled on its last once `flag` is set ("": always).
    const auto socket = [](std::string symbol, std::string flag) {
      return engine::PropRow{.symbol = std::move(symbol), .rests = {{.until = std::move(flag)}}};
    };
    const auto crumbles = [](std::string symbol, std::string flag) {
      const std::string f = flag;
      return engine::PropRow{.symbol = std::move(symbol),
                             .rests = {{.atRest = [f](engine::ObjectClip& c) {
                               c.save(f);
                               c.setVisible(false);
                             }}}};
    };
    r.props = {
        // zoom2's basket: the Rope at once.
        reveal("Symbol4copy8_37", "puzzle_solvd1", "ClickSnd1", {},
               {.item = kRope, .flag = "rope_taken1", .step = true}),
        // zoom8's drawer: a Symbol.
        reveal("Symbol11_198", "puzzle_solvd2", "", {off(2), sound(5, "Slide")},
               {.item = kSymbol, .flag = "leaf_taken4", .step = true}),
        // zoom34's and zoom36's boxes: a Box each.
        reveal("Symbol59copy3_293", "puzzle_solvd3", "skull", {off(2)},
               {.item = kBox, .flag = "square_taken1", .step = true}),
        reveal("Symbol65_323", "puzzle_solvd4", "skull", {off(2)},
               {.item = kBox, .flag = "square_taken3", .step = true}),
        // zoom51's pot: a Feather.
        reveal("Symbol74_379", "puzzle_solvd6", "", {off(2), sound(4, "stone")},
               {.item = kFeather, .flag = "mleaf_taken3", .step = true}),
        // zoom13's chest: the Handle, with no step.
        reveal("Symbol93copy_222", "puzzle_solvd18", "", {off(2), sound(5, "skull"), on(29)},
               {.item = kHandle, .flag = "handle_taken2", .step = false}),
        // zoom3's pillar (RAnim): the Rope tied on it lets the Symbol down.
        used("Symbol5copy7_32", "i3_Hit", {off(2), sound(12, "tie")},
             {.item = kSymbol, .flag = "leaf_taken1", .step = false}),
        // zoom60's statue (pinkAnim): the four eye pieces show in their sockets i1..i4; filled,
        // it turns and gives the Pearl.
        {.symbol = "Symbol8copy4_23",
         .rests = {{.until = "dinksolved1", .parts = "dinkhit", .partCount = 4}},
         .cues = {off(2), sound(2, "Slide")},
         .inputOnAtEnd = true,
         .offer = {.item = kPearl, .flag = "pearl_taken1", .step = true}},
        // main1's hole (RAnim): the Rat goes in and brings the Star out.
        used("Symbol1copy20_16", "i24_Hit", {off(2)},
             {.item = kStar, .flag = "star_taken2", .step = false}),
        // zoom14's niche (SAnim): the Star opens it on the Weapon.
        used("Symbol52copy_214", "i48_Hit", {off(2), sound(13, "ObjectFix"), sound(15, "Slide")},
             {.item = kWeapon, .flag = "reeper_taken1", .step = true}),
        // zoom15's stone (SAnim): the Weapon, from its label "a", breaks it on the Pearl.
        used("Symbol42copy10_237", "i15_Hit",
             {off(67), sound(82, "hammer"), sound(118, "hammer"), sound(148, "hammer")},
             {.item = kPearl2, .flag = "orange_taken1", .step = false}),
        // zoom26's nest (FAnim): the Fruit lures out the Mouse trap.
        used("Symbol35copy_268", "i22_Hit", {off(2), sound(137, "trap")},
             {.item = kMouseTrap, .flag = "koondu_taken1", .step = true}),
        // zoom27's floor (BAnim): the snake comes out on every entry until the Mouse trap has
        // caught it; it waits on "a" for the trap, which plays it from "a1".
        {.symbol = "Symbol38copy_282",
         .rests = {{.until = "i23_Hit", .atRest = [](engine::ObjectClip& c) { c.play(); }},
                   {.at = "a", .until = "i23_Hit", .inputOn = true}},
         .cues = {off(2), sound(2, "snake"), off(55), sound(84, "trap"), sound(114, "fight")},
         .inputOnAtEnd = true},
        // iner1, the Rope coil's inner view (pinkAnim): the coil unrolls on its first showing
        // and waits on "a" with the six symbols' sockets i1..i6; filled, it plays on from "a1"
        // to the Wreath.
        {.symbol = "Symbol81_421",
         .rests = {{.until = "rope_hit1",
                    .atRest = [](engine::ObjectClip& c) {
                      if (!c.flag("rope_hit1")) c.play();
                    }},
                   {.at = "a",
                    .until = "linksolved1",
                    .parts = "linkhit",
                    .partCount = 6,
                    .inputOn = true,
                    .atRest = [](engine::ObjectClip& c) { c.save("rope_hit1"); }}},
         .cues = {off(2), off(22)},
         .inputOnAtEnd = true,
         .offer = {.item = kWreath, .flag = "maalai_taken1", .step = false}},
        // zoom1's lever machine (MAnim): the Wreath sets it up to "a", the Handle to "b", where
        // a tap on its lever (`mc`) pulls it; pulled, it ends the first task.
        {.symbol = "Symbol19_44",
         .rests = {{.until = "i45_Hit"},
                   {.at = "a", .until = "i47_Hit", .inputOn = true},
                   {.at = "b", .until = "Handle_clk", .tap = "mc", .inputOn = true}},
         .cues = {off(2), sound(15, "ObjectFix"), sound(18, "move"), sound(31, "Slide"),
                  off("a1"), sound(65, "ObjectFix"), off("b1"), sound("b1", "lever")},
         .inputOnAtEnd = true,
         .atEnd = [](engine::ObjectClip& c) {
           if (engine::GameMc* m = c.logic(); m && !c.flag("task1")) m->completeTask(1);
         }},
        // iner2, the first Clue Paper: its writing shows the two-button order of zoom19.
        {.symbol = "Symbol152_435",
         .rests = {firstShowing("axe_saw1")},
         .cues = {off(2)},
         .inputOnAtEnd = true,
         .setsFlag = "axe_saw1"},
        // zoom20's wall (MAnim): the Symbol of zoom19 set in it opens it on the Stone Reaper.
        used("Symbol29copy3_257", "i18_Hit", {off(2), sound(10, "ObjectFix"), sound(30, "Slide")},
             {.item = kStoneReaper, .flag = "axe_taken1", .step = true}),
        // zoom21's altar (AAnim): the Stone Reaper breaks it open on the Dollar.
        used("Symbol23_250", "i19_Hit", {off(2), sound(12, "hammer"), sound(56, "bone")},
             {.item = kDollar, .flag = "pendent_taken1", .step = true}),
        // iner4, the Dollar (DAnim): the Pearl laid on it brings out the double lock's code.
        {.symbol = "Symbol26_462",
         .rests = {{.until = "i1_Hit"}},
         .cues = {off(2), sound(10, "ObjectFix")},
         .inputOnAtEnd = true,
         .setsFlag = "Clue_saw2"},
        // zoom24, behind the double lock: the Eye falls the first time it is shown.
        {.symbol = "Symbol34copy_279",
         .rests = {firstShowing("eye_fall")},
         .cues = {off(2)},
         .inputOnAtEnd = true,
         .offer = {.item = kEye, .flag = "teye_taken2", .step = true},
         .setsFlag = "eye_fall"},
        // zoom16's statue (EAnim): the Eye lights it, and the fire gives the Circle.
        used("Symbol50_240", "i21_Hit",
             {off(2), sound(11, "ObjectFix"), sound(12, "fire"), engine::cue::quiet(46)},
             {.item = kCircle, .flag = "wheel_taken1", .step = true}),
        // zoom7's copy of the statue: the Eye used in zoom16 opens it as well, and it gives the
        // same Circle (taken here, it takes no step).
        used("Symbol50copy2_225", "i21_Hit", {off(2), on(108)},
             {.item = kCircle, .flag = "wheel_taken1", .step = false}),
        // zoom31's panel (CAnim): the Circle set in it opens the entrances of zoom29. Its
        // seven pieces S1..S7 answer taps until then; with the Circle in they stand still, shown as
        // the symbols they are.
        {.symbol = "Symbol55_288",
         .rests = {{.until = "i17_Hit"}},
         .cues = {off(2)},
         .inputOnAtEnd = true,
         .atEnd =
             [](engine::ObjectClip& c) {
               for (int k = 1; k <= 7; ++k)
                 if (auto piece = c.getChildByName("S" + std::to_string(k))) {
                   piece->setMouseEnabled(false);
                   if (auto p = std::dynamic_pointer_cast<MovieClip>(piece)) {
                     p->setMouseChildren(false);
                     // Standing still, a piece reads as the symbol it shows, not as a button.
                     if (auto face = p->getChildByName("mc")) face->setRole(Role::None);
                   }
                 }
             }},
        // A piece of zoom31's panel: a tap on it plays its turn once, and it stands again.
        {.symbol = "Symbol2copy7_17",
         .rests = {{.tap = "mc"}},
         .atEnd = [](engine::ObjectClip& c) { c.gotoAndStop(1); }},
        // zoom7's moving picture: it runs round while the Weapon is unused, its whole face
        // (`zoom61`) the way to zoom15; with the Weapon used it stands still on its last frame,
        // where its own way to zoom15 and the picture of the Pearl go once the Pearl is taken.
        {.symbol = "Symbol42copy9_209",
         .rests = {{.until = "i15_Hit",
                    .atRest =
                        [](engine::ObjectClip& c) {
                          if (!c.flag("i15_Hit")) c.play();
                        }},
                   {.at = 210,
                    .until = "i15_Hit",
                    .atRest =
                        [](engine::ObjectClip& c) {
                          if (!c.flag("i15_Hit")) c.gotoAndPlay(1);
                        }}},
         .atEnd =
             [](engine::ObjectClip& c) {
               if (!c.flag("orange_taken1")) return;
               for (const char* child : {"oc", "zoom15"})
                 if (auto o = c.getChildByName(child)) o->setVisible(false);
             }},
        // zoom38's lever (SAnim): a tap on it opens it to "a", where the Stick makes it move;
        // it then leads on to zoom39, input kept off until the Box has fallen there.
        {.symbol = "Symbol66copy3_352",
         .rests = {{.until = "puzzle_solvd5", .tap = "mc"},
                   {.at = "a", .until = "i49_Hit", .inputOn = true}},
         .cues = {off(2), on("a"), off(4), engine::cue::go(38, "zoom39")}},
        // zoom39: the Box falls the first time it is shown after the lever moved.
        {.symbol = "Symbol153_354",
         .rests = {{.until = "square_fall",
                    .atRest = [](engine::ObjectClip& c) {
                      if (c.flag("i49_Hit") && !c.flag("square_fall")) c.play();
                    }}},
         .cues = {off(2)},
         .inputOnAtEnd = true,
         .offer = {.item = kBox, .flag = "square_taken4", .step = true},
         .setsFlag = "square_fall"},
        // The sockets of zoom33's machine, each filled by a Box (and one always filled).
        socket("Symbol104copy4_311", ""), socket("Symbol105copy4_312", "binkhit2"),
        socket("Symbol106copy6_316", "binkhit3"), socket("Symbol110copy4_315", "binkhit5"),
        socket("Symbol108copy4_314", "binkhit6"),
        // The Boxes of zoom40, zoom41 and zoom42 crumble as they are first seen: each marks
        // its Box taken (none reaches the strip) and goes.
        crumbles("Symbol222_328", "square_taken5"), crumbles("Symbol223_329", "square_taken6"),
        crumbles("Symbol224_330", "square_taken7"),
        // zoom43's altar (CAnim): the Crystal ball set in it opens the passage to zoom45.
        {.symbol = "Symbol69_362",
         .rests = {{.until = "i26_Hit"}},
         .cues = {off(2), sound(37, "ObjectFix")},
         .inputOnAtEnd = true},
        // zoom43: the Box fallen from zoom39 lies here too until it is taken, in one place or
        // the other.
        {.symbol = "Symbol43box_16",
         .rests = {{.until = "square_fall"}},
         .offer = {.item = kBox, .flag = "square_taken4", .step = true}},
        // zoom52's chest: a tap opens it and the feathers fly out to zoom53, the input off
        // until they have fallen there.
        {.symbol = "Symbol78copy3_401",
         .rests = {{.until = "puzzle_solvd7", .tap = "mc"}},
         .cues = {off(2), sound(2, "leaves"), engine::cue::go(77, "zoom53")}},
        // zoom53: the feathers fall the first time it is shown.
        {.symbol = "Symbol79copy4_402",
         .rests = {firstShowing("leves_fall")},
         .cues = {off(2)},
         .inputOnAtEnd = true,
         // Fallen, the bunch is taken whole: the six feathers' flags with one step.
         .offer = {.item = kFeather,
                   .flag = "mleaf_taken8",
                   .step = true,
                   .alsoSets = {"mleaf_taken9", "mleaf_taken6", "mleaf_taken7", "mleaf_taken5",
                                "mleaf_taken4"}},
         .setsFlag = "leves_fall"},
        // iner5, the second Clue Paper: a tap unfolds it on the three-light order of zoom55,
        // read at its end on every showing.
        {.symbol = "Symbol80_466",
         .rests = {{.until = "puzzle_solvd8", .tap = "mc"}},
         .cues = {off(2)},
         .inputOnAtEnd = true,
         .setsFlag = "flut_saw1"},
        // iner3, the feathers: the ten places i1..i10 show the feathers taken; with all ten the
        // bundle is made, to be taken as the Feathers.
        {.symbol = "Symbol81copy7_436",
         .rests = {{.parts = "mleaf_taken",
                    .partCount = 10,
                    .atRest =
                        [](engine::ObjectClip& c) {
                          for (int k = 1; k <= 10; ++k)
                            if (!c.flag("mleaf_taken" + std::to_string(k))) return;
                          c.gotoAndStop(c.totalFrames());
                        }}},
         .offer = {.item = kFeathers, .flag = "maalai_taken2", .step = true}},
        // zoom57's door (SAnim): the Feathers set in it open the way out.
        {.symbol = "Symbol85copy_407",
         .rests = {{.until = "i46_Hit"}},
         .cues = {off(2), sound(82, "dooropen_16"), sound(107, "Rezado")},
         .inputOnAtEnd = true,
         .atEnd = endsTheLevel},
        // zoom46's altar (DAnim): the second Pearl set in it opens the way out.
        {.symbol = "Symbol90copy2_365",
         .rests = {{.until = "i16_Hit"}},
         .cues = {off(2), sound(12, "ObjectFix"), sound(13, "light")},
         .inputOnAtEnd = true,
         .atEnd = endsTheLevel},
    };
    // Copies seen from the rooms of what stands in their close-ups, each showing the state of
    // the first from the same flags.
    r.props.insert(
        r.props.end(),
        {
            // zoom18: the snake of zoom27's floor, gone into the trap once it has caught it.
            {.symbol = "Symbol38copy5_270",
             .rests = {{.until = "i23_Hit"}, {.at = "a", .until = "i23_Hit", .inputOn = true}},
             .cues = {off(2), on(53), off(55), on(159)}},
            // zoom29: zoom33's machine, with the Head Piece and then the Boxes in it.
            {.symbol = "Symbol61copy3_303",
             .rests = {{.until = "i25_Hit"}, {.at = "a", .until = "binksolved1", .inputOn = true}},
             .cues = {off(2), on(41), off(43), on(51)}},
            // zoom29: zoom43's altar, its light running round until the Crystal ball is set.
            {.symbol = "Symbol69copy_331",
             .rests = {{.until = "i26_Hit",
                        .atRest =
                            [](engine::ObjectClip& c) {
                              if (!c.flag("i26_Hit")) c.play();
                            }},
                       {.at = 27,
                        .until = "i26_Hit",
                        .atRest =
                            [](engine::ObjectClip& c) {
                              if (!c.flag("i26_Hit")) c.gotoAndPlay(2);
                            }}},
             .cues = {on(69)}},
            // zoom29: zoom33's wall, standing open once its seven lights are solved.
            {.symbol = "Symbol63copy2_295", .rests = {{.until = "Frame_Clicked10"}}},
            // zoom29: zoom38's lever, opened by a tap as the first is (to "a", where it waits for
            // the Stick used in zoom38); it blocks no input and leads nowhere.
            {.symbol = "Symbol66_299",
             .rests = {{.until = "puzzle_solvd5", .tap = "mc"}, {.at = "a", .until = "i49_Hit"}}},
            // zoom48: zoom52's chest, opened by a tap as the first is; the feathers fall when
            // zoom53 is first shown, through zoom48's own way there.
            {.symbol = "Symbol78_382",
             .rests = {{.until = "puzzle_solvd7", .tap = "mc"}},
             .cues = {off(2), on(76)}},
        });
    // Pictures in the rooms of things lying in their close-ups: each goes (or its part `oc`)
    // once its thing is taken.
    const auto picture = [](std::string symbol, std::string flag, bool whole = true) {
      return engine::PictureRow{.symbol = std::move(symbol), .flag = std::move(flag),
                                .whole = whole};
    };
    r.pictures = {
        picture("Symbol216_58", "rope_taken2"),           // main1: the Rope of zoom59
        picture("Symbol217_218", "eye_taken1"),           // zoom7: the Eye Piece of zoom12
        picture("Symbol219_275", "fruit_taken1"),         // zoom18: the Fruit of zoom25
        picture("Symbol39copy9_273", "rat_taken1", false),  // zoom18: the Rat of zoom27
        picture("Symbol220_321", "square_taken2"),        // zoom29: the Box of zoom35
        picture("Symbol221_326", "wood_taken2"),          // zoom29: the Stick of zoom37
        picture("Symbol185copy2_298", "blueb_taken1"),    // zoom29: the Crystal ball of zoom33
        picture("Tween174copy2_297", "blueb_taken1", false),  // zoom33: the same, on the wall
        picture("Symbol226_397", "mleaf_taken1"),         // zoom48: the Feather of zoom49
        picture("Symbol227_398", "clue_taken2"),          // zoom48: the Clue Paper of zoom54
    };
    // iner6, below the feathers: ten marks that light up once, the first time they are shown,
    // and stay lit.
    int k = 0;
    for (const char* symbol : {"Symbol148_448", "Symbol151_439", "Symbol144_456", "Symbol143_460",
                               "Symbol146_452", "Symbol150_442", "Symbol145_454", "__458",
                               "Symbol149_445", "Symbol147_450"}) {
      const std::string flag = "leaf_Hit" + std::to_string(++k);
      r.props.push_back(
          {.symbol = symbol, .rests = {firstShowing(flag)}, .setsFlag = flag});
    }
    // zoom19's two-button frame: S1 S2 S1 S2 S1 S1 S1, written on the first Clue Paper; each
    // right tap lights one more step of its indicator, a wrong one empties it. Taps before the
    // paper was read count, but the order is only taken once it was. Solved, it takes the paper
    // and opens on the Symbol, which is taken only there.
    r.sequences = {
        {.symbol = "Symbol21copy2_277",
         .view = "zoom19",
         .button = "S",
         .code = {1, 2, 1, 2, 1, 1, 1},
         .solvedFlag = "Frame_Clicked",
         .gate = engine::all(engine::T("axe_saw1")),
         .gateAt = engine::SequenceRow::GateAt::Completion,
         .pressSounds = {},
         .rightSound = "moon",
         .indicator = {.child = "lockMc", .first = 1, .step = 2, .done = engine::At::last()},
         .usesUp = kCluePaper,
         .cues = {off(2), on("end")},
         .offer = {.item = kMoonSymbol, .flag = "moon_taken1", .view = "zoom19", .step = true}},
        // zoom55's three lights: S1 S2 S3, written on the second Clue Paper, taken only once it
        // was read; a wrong tap puts them out. Lit, the panel takes the paper and opens on the
        // last Feather.
        {.symbol = "Symbol77copy_392",
         .view = "zoom55",
         .button = "S",
         .code = {1, 2, 3},
         .solvedFlag = "Frame_Clicked3",
         .gate = engine::all(engine::T("flut_saw1")),
         .pressSounds = {},
         .rightSound = "ClickSnd1",
         .shows = engine::ButtonShows::Lit,
         .usesUp = kCluePaper2,
         .cues = {off(2), sound(2, "dooropen_16"), on("end")},
         .offer = {.item = kFeather, .flag = "mleaf_taken10", .step = true}},
        // zoom33's machine (HAnim): the Head Piece sets it up to "a", where four Boxes fill its
        // sockets; filled, it opens to "b" on seven lights, to be lit in order S1 to S7 (a light
        // tapped again is a mistake and puts them all out). Lit, it opens on the Crystal ball.
        {.symbol = "Symbol61copy2_337",
         .view = "zoom33",
         .button = "S",
         .code = {1, 2, 3, 4, 5, 6, 7},
         .solvedFlag = "Frame_Clicked10",
         .shows = engine::ButtonShows::Lit,
         .run = "c1",
         .waits = {{.at = 1, .until = engine::all(engine::T("i25_Hit"))},
                   {.at = "a", .until = engine::all(engine::T("binksolved1"))}},
         .at = "b",
         .cues = {off(2), sound(15, "ObjectFix"), sound(25, "Slide"), on("a"), off("a1"), on(51),
                  off(54), sound(64, "chain")},
         .offer = {.item = kCrystalBall, .flag = "blueb_taken1", .step = true}},
    };
    // zoom11's six-piece lock: each tap moves a piece one symbol on (a piece never comes back),
    // and it opens on the tap that completes the code, once the code was seen in zoom10. Its
    // second clip, in zoom28, is tried by a tap on its padlock (a wrong code: nothing at all);
    // either opens both.
    r.locks = {
        {.symbol = "Symbol13_204",
         .view = "zoom11",
         .solvedFlag = "num1_Corrected",
         .needs = engine::all(engine::T("Clue_saw1")),
         .code = {2, 1, 3, 3, 3, 4},
         .turnSound = "skull",
         .wrongSound = "",
         .openDelayMs = 500,
         .cues = {off(2), sound(8, "Slide")},
         .offer = {.item = kSymbol, .flag = "leaf_taken6", .step = true},
         .placements = {{.symbol = "Symbol13_204"},
                        {.symbol = "Symbol13copy_233",
                         .view = "zoom28",
                         .test = engine::CodeLockRow::Test::Body,
                         .body = "lock1"}}},
        // zoom23's double lock: its first part stands open; the second, 4 6 2 from the Dollar,
        // opens on a tap on its padlock, takes the Dollar and leads on to zoom24. Shown open
        // after zoom44's clip opened it, it takes the Dollar then.
        {.symbol = "Symbol34copy3_278",
         .view = "zoom23",
         .solvedFlag = "num3_Corrected",
         .needs = engine::all(engine::T("Clue_saw2")),
         .code = {4, 6, 2},
         .wheel = "M",
         .test = engine::CodeLockRow::Test::Body,
         .body = "lock1",
         .wrongSound = "",
         .openDelayMs = 500,
         .cues = {off(2)},
         .usesUp = kDollar,
         .usesUpOnPass = kDollar,
         .opensTo = "zoom24"},
        // The double lock's second clip, in zoom44: both parts open on the turn that completes
        // their code (1 6 3 in front, then 4 6 2), once the Dollar's code was seen; silent, and
        // input stays on while an opening waits. A game left between the parts comes back at
        // the second. Open, it shows the Eye behind it until the Eye is taken in zoom24.
        {.symbol = "Symbol34copy2_263",
         .view = "zoom44",
         .solvedFlag = "num3_Corrected",
         .needs = engine::all(engine::T("Clue_saw2")),
         .code = {4, 6, 2},
         .wheel = "M",
         .turnSound = "",
         .inputOffOnPass = false,
         .openDelayMs = 500,
         .cues = {on(45)},
         .atOpened =
             [](engine::ObjectClip& o) {
               auto eye = std::dynamic_pointer_cast<MovieClip>(o.getChildByName("oc"));
               if (!eye) return;
               eye->setVisible(!o.flag("teye_taken2"));
               if (engine::GameMc* m = o.logic()) eye->setCaption(m->itemCaption(kEye));
             },
         .front = engine::CodeLockRow::FrontPart{.code = {1, 6, 3}, .solvedFlag = "num2_Corrected"}},
    };
    // The second clip of zoom19's frame, in the close-up zoom22: the same order opens it and
    // the first with it; the Symbol behind it is taken only in zoom19. Its indicator counts as
    // the first's does: emptied by a wrong tap, full once the frame is open (opened in either
    // view, it reads "7 / 7", never a count that cannot go on).
    engine::SequenceRow frameF = r.sequences.front();
    frameF.symbol = "Symbol21copy4_242";
    frameF.view = "";
    r.sequences.push_back(std::move(frameF));
    return r;
  }();
  return kRows;
}

}  // namespace lf::level16
