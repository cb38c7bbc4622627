// The hint a level's test case expects its hint list to choose, and the check of a chosen row
// against it (kind, frame, charge key, room and opener).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/hint_lists.h"

namespace lf::leveltest {

struct ExpectedHint {
  engine::HintKind kind;
  int frame = 0;  // path button, item, card, hand or scene frame
  int charge = 0;
  std::string_view room = {};
  engine::Opener opener = engine::Opener::None;
};

inline void expectHint(const engine::HintRow* row, const ExpectedHint& e) {
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->kind, e.kind);
  EXPECT_EQ(row->frame, e.frame);
  EXPECT_EQ(row->chargeId, e.charge);
  EXPECT_EQ(row->room, e.room);
  EXPECT_EQ(row->opener, e.opener);
}

}  // namespace lf::leveltest
