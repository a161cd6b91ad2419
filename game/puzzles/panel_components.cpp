/*
 * Adds the classes of three kinds of puzzle panel to the component registry, each under its own
 * C++ name; a panel class added later needs its own line here.
 */
#include "game/puzzles/panel_components.h"

#include "engine/core/registry.h"
#include "game/puzzles/t_pass_word.h"
#include "game/puzzles/t_pass_wpush.h"
#include "game/puzzles/t_pass_wsouko.h"

namespace game {

void registerPanelComponents(engine::Registry& r) {
  r.add<tPassWord_Base>("tPassWord_Base");
  r.add<tPassWord_Btn_I>("tPassWord_Btn_I");
  r.add<tPassWord_Btn_M>("tPassWord_Btn_M");
  r.add<tPassWpush_Base>("tPassWpush_Base");
  r.add<tPassWpush_Btn>("tPassWpush_Btn");
  r.add<tPassWsouko_Base>("tPassWsouko_Base");
  r.add<tPassWsouko_Box>("tPassWsouko_Box");
  r.add<tPassWsouko_MyObj>("tPassWsouko_MyObj");
}

}  // namespace game
