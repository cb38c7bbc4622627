// The inventory slot clip (`containermc_<N>`): one slot of the strip. It stops on frame 1 and
// shows one frame per item kind, plus the level's empty-slot frame. Children: the glow holder
// `mj` and, in levels with group items, the count text `txt`, which the slot fills on a group
// item's frame while its counter is at least 1.
#pragma once

#include <string>

#include "platform/display/display.h"

namespace lf::engine {

class ContainerMc : public MovieClip {
 public:
  ContainerMc();
  ~ContainerMc() override;

  void init() override;

  // Plain text properties: the item name "i<frame>" (set when the slot receives an item), and
  // two that the engine does not set.
  std::string strName() const { return prop("strName").toString(); }
  void setStrName(std::string v) { setProp("strName", Value(std::move(v))); }
  std::string strpos() const { return prop("strpos").toString(); }
  void setStrpos(std::string v) { setProp("strpos", Value(std::move(v))); }
  std::string NAME() const { return prop("NAME").toString(); }
  void setNAME(std::string v) { setProp("NAME", Value(std::move(v))); }

 private:
  void showGroupCount();
};

}  // namespace lf::engine
