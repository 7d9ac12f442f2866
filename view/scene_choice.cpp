/*
 * Picks a view's mode by title; one under four characters gives MODE_LIFE.
 */
#include "view/scene_choice.h"

#include "view/kestrune_view.h"

namespace {
constexpr char kSortTitlePrefix[] = "Sort";
}

int SceneModeOfTitle(const CString& title) {
  return title.Left(4).Compare(kSortTitlePrefix) == 0 ? MODE_BUBBLE : MODE_LIFE;
}
