// The rule of caption_cover_audit.h on a seeded fault: a lock's name drawn where its own ▲ button
// lies over a part of it is named; the same name at the lock's top edge, a plain picture over
// it and the clip that holds the lock are not.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/display.h"
#include "tests/levels/caption_cover_audit.h"

namespace lf::leveltest {
namespace {

TEST(levels_audit, names_a_caption_partly_under_a_control_drawn_after_it) {
  // stage > root > the level (room) and a panel of the shell beside it.
  auto top = std::make_shared<MovieClip>();
  top->setName("stage");
  auto root = std::make_shared<MovieClip>();
  root->setName("root");
  top->addChild(root);
  auto room = std::make_shared<MovieClip>();
  room->setName("room");
  root->addChild(room);
  auto panel = std::make_shared<MovieClip>();
  panel->setName("panel");
  root->addChild(panel);
  auto lock = std::make_shared<MovieClip>();
  lock->setName("lock");
  room->addChild(lock);
  auto button = std::make_shared<MovieClip>();
  button->setName("C2");
  lock->addChild(button);
  auto picture = std::make_shared<MovieClip>();
  picture->setName("shine");
  lock->addChild(picture);

  auto item = [](const DisplayObject* o, Rect at, bool taps) {
    DrawItem d;
    d.object = o;
    d.bounds = at;
    d.tappable = taps;
    return d;
  };
  const std::vector<DrawItem> drawn = {item(room.get(), {0, 0, 800, 480}, false),
                                       item(lock.get(), {190, 60, 300, 260}, false),
                                       item(button.get(), {276, 160, 56, 40}, true),
                                       item(picture.get(), {300, 180, 40, 40}, false),
                                       item(panel.get(), {340, 150, 300, 200}, true)};
  auto caption = [](const char* path, const char* text, Rect at, const DisplayObject* o,
                    size_t order) {
    ScreenCaption c;
    c.path = path;
    c.text = text;
    c.rect = at;
    c.object = o;
    c.order = order;
    return c;
  };
  ScreenCaption name = caption("room.lock", "lock (key)", {300, 182, 80, 18}, lock.get(), 1);
  EXPECT_EQ(coveredWordsFaults({name}, drawn),
            std::vector<std::string>{"room.lock: \"lock (key)\" lies partly under stage.root.room.lock.C2"});
  // At the lock's top edge the words are clear of the button; the picture over the middle
  // takes no taps, the room that holds the lock is drawn before it, and the shell's panel
  // opened over a part of the level is read on its own.
  name.rect = {300, 62, 80, 18};
  EXPECT_EQ(coveredWordsFaults({name}, drawn), std::vector<std::string>{});
  name.rect = {305, 205, 30, 10};
  EXPECT_EQ(coveredWordsFaults({name}, drawn), std::vector<std::string>{});
  const ScreenCaption roomName = caption("room", "room", {380, 5, 40, 18}, room.get(), 0);
  EXPECT_EQ(coveredWordsFaults({roomName}, drawn), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::leveltest
