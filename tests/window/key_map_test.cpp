/*
 * Checks the two routes by which SDL keyboard events become the program's keys: a key press gives
 * one key or nothing, and text input fills a vector of keys. The routes have to complement each
 * other. A press whose character arrives as text must give nothing, and text for a combination
 * already handled as a press must be dropped, or one keystroke would count twice.
 */
#include "frontends/window/key_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace jorkki {
namespace {

TEST(WindowKeysTest, KeyPressesAsTheConsoleSeesThem) {
  // An empty result differs from KeyCode::Other: F1 still yields a key, while a plain letter
  // yields none and leaves the character to the text route.
  const std::optional<Key> none;
  const auto key = [](KeyCode code) { return std::optional<Key>(Key::of(code)); };
  const struct {
    SDL_Keycode sym;
    Uint16 mod;
    // Auto-repeat matters by key: a held Up keeps giving Up, but a held Shift gives nothing after
    // its first press.
    bool repeat;
    std::optional<Key> expected;
  } cases[] = {
      {SDLK_a, KMOD_NONE, false, none},  // the character comes as text input
      {SDLK_1, KMOD_LSHIFT, false, none},
      {SDLK_RETURN, KMOD_NONE, false, key(KeyCode::Enter)},
      {SDLK_KP_ENTER, KMOD_NONE, false, key(KeyCode::Enter)},
      {SDLK_RETURN, KMOD_LALT, false, none},  // Alt+Enter: full screen
      {SDLK_BACKSPACE, KMOD_NONE, false, key(KeyCode::Backspace)},
      {SDLK_DELETE, KMOD_NONE, false, key(KeyCode::Delete)},
      {SDLK_LEFT, KMOD_NONE, false, key(KeyCode::Left)},
      {SDLK_LEFT, KMOD_LCTRL, false, key(KeyCode::CtrlLeft)},
      {SDLK_RIGHT, KMOD_RCTRL, false, key(KeyCode::CtrlRight)},
      {SDLK_UP, KMOD_NONE, true, key(KeyCode::Up)},
      {SDLK_DOWN, KMOD_NONE, false, key(KeyCode::Down)},
      {SDLK_HOME, KMOD_NONE, false, key(KeyCode::Home)},
      {SDLK_END, KMOD_NONE, false, key(KeyCode::End)},
      {SDLK_END, KMOD_LCTRL, false, key(KeyCode::CtrlEnd)},
      {SDLK_INSERT, KMOD_NONE, false, key(KeyCode::Insert)},
      {SDLK_ESCAPE, KMOD_NONE, false, key(KeyCode::Escape)},
      {SDLK_TAB, KMOD_NONE, false, key(KeyCode::Tab)},
      {SDLK_c, KMOD_LCTRL, false, key(KeyCode::Break)},
      {SDLK_PAUSE, KMOD_RCTRL, false, key(KeyCode::Break)},  // Ctrl+Break
      {SDLK_PAUSE, KMOD_NONE, false, key(KeyCode::Other)},
      {SDLK_x, KMOD_LCTRL, false, key(KeyCode::Other)},
      {SDLK_x, KMOD_LALT, false, key(KeyCode::Other)},
      {SDLK_2, KMOD_RALT, false, none},  // AltGr+2 is '@' on a Finnish keyboard: text
      {SDLK_F1, KMOD_NONE, false, key(KeyCode::Other)},
      {SDLK_LSHIFT, KMOD_LSHIFT, false, key(KeyCode::ModifierOnly)},
      {SDLK_RCTRL, KMOD_RCTRL, false, key(KeyCode::ModifierOnly)},
      {SDLK_LALT, KMOD_LALT, false, key(KeyCode::ModifierOnly)},
      {SDLK_LSHIFT, KMOD_LSHIFT, true, none},  // held down: one press
      {SDLK_KP_4, KMOD_NUM, false, none},      // with Num Lock its digit comes as text
      {SDLK_KP_4, KMOD_NONE, false, key(KeyCode::Left)},
      {SDLK_KP_PERIOD, KMOD_NONE, false, key(KeyCode::Delete)},
      {SDLK_KP_PLUS, KMOD_NONE, false, none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyFromKeyDown(c.sym, c.mod, c.repeat), c.expected)
        << "key " << c.sym << " mod " << c.mod;
  }
  // The table has left Alt with Enter giving no key; here right Alt switches too, so either Alt
  // works.
  EXPECT_TRUE(togglesFullScreen(SDLK_RETURN, KMOD_RALT));
  EXPECT_FALSE(togglesFullScreen(SDLK_RETURN, KMOD_NONE));
}

TEST(WindowKeysTest, TextInputAsPcCharacters) {
  std::vector<Key> keys;
  // Five characters give four keys: the euro sign is skipped and the 'a' after it still comes
  // through.
  keysFromText("1äÖ€a", KMOD_NONE, keys);  // the euro sign is no PC character
  EXPECT_EQ(keys, (std::vector<Key>{Key::character('1'), Key::character(0x84), Key::character(0x99),
                                    Key::character('a')}));
  keys.clear();
  keysFromText("x", KMOD_LALT, keys);  // Alt+X was a key press already
  // Tab is already KeyCode::Tab as a key press, so its text form must add nothing.
  keysFromText("\t", KMOD_NONE, keys);
  EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace jorkki
