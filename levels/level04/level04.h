// Level 4's link step: the classes linked to the symbols of its movie "Game4".
#pragma once

namespace lf {
class Library;
}

namespace lf::level04 {

// Links every class of level 4 (document, logic clip, slot clip, object clips, templates).
void link(Library& lib);

}  // namespace lf::level04
