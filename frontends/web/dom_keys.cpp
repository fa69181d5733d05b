#include "frontends/web/dom_keys.h"

#include <array>

#include "console/cp437.h"

namespace jorkki {
namespace {

using enum KeyCode;

constexpr NamedDomKey take(std::string_view name, KeyCode code,
                           std::optional<KeyCode> withCtrl = std::nullopt) {
  return {name, code, withCtrl, KeyUse::Take};
}

constexpr NamedDomKey share(std::string_view name, KeyCode code) {
  return {name, code, std::nullopt, KeyUse::Share};
}

constexpr std::array kNamedKeys = {
    take("Enter", Enter), take("Backspace", Backspace), take("Delete", Delete),
    take("ArrowLeft", Left, CtrlLeft), take("ArrowRight", Right, CtrlRight), take("ArrowUp", Up),
    take("ArrowDown", Down), take("Home", Home), take("End", End, CtrlEnd), take("Insert", Insert),
    take("Escape", Escape), take("Tab", Tab),
    // Ctrl+Break, which browsers name Pause or Cancel.
    take("Pause", Break, Break), take("Cancel", Break, Break),
    // Pressed alone, each of these ends a wait, as Shift, Ctrl and Alt did on the PC.
    share("Shift", ModifierOnly), share("Control", ModifierOnly), share("Alt", ModifierOnly),
    share("AltGraph", ModifierOnly), share("CapsLock", ModifierOnly),
    share("NumLock", ModifierOnly), share("ScrollLock", ModifierOnly),
    // Keys the PC had that the line editor has no use for: they still end a wait.
    share("PageUp", Other), share("PageDown", Other), share("F1", Other), share("F2", Other),
    share("F3", Other), share("F4", Other), share("F5", Other), share("F6", Other),
    share("F7", Other), share("F8", Other), share("F9", Other), share("F10", Other),
    share("F11", Other), share("F12", Other)};

DomKey named(const NamedDomKey& key, const DomKeyDown& down) {
  if (key.use == KeyUse::Share) {
    if (key.code == ModifierOnly && down.repeat) return {KeyUse::Share, std::nullopt};
    return {KeyUse::Share, Key::of(key.code)};
  }
  if (down.alt) return {};
  if (down.ctrl) {
    if (!key.withCtrl) return {};
    return {KeyUse::Take, Key::of(*key.withCtrl)};
  }
  return {KeyUse::Take, Key::of(key.code)};
}

std::optional<Key> inCodePage(char32_t ch) {
  if (const auto code = unicodeToCp437(ch); code && *code >= 32) return Key::character(*code);
  return std::nullopt;
}

}  // namespace

std::string_view keyUseName(KeyUse use) {
  switch (use) {
    case KeyUse::Take:
      return "take";
    case KeyUse::Share:
      return "share";
    case KeyUse::Leave:
      break;
  }
  return "";
}

std::span<const NamedDomKey> namedDomKeys() { return kNamedKeys; }

DomKey readDomKey(const DomKeyDown& down) {
  if (down.composing || down.meta) return {};
  for (const NamedDomKey& key : kNamedKeys) {
    if (down.key == key.name) return named(key, down);
  }
  // One character, with the layout's shift state already in it.
  std::size_t used = 0;
  const std::optional<char32_t> ch = decodeUtf8(down.key, used);
  if (!ch || used != down.key.size() || *ch < U' ' || *ch == 0x7F) return {};
  // Ctrl and Alt together are AltGr on many layouts: the character is the layout's.
  if (down.ctrl && down.alt) return {KeyUse::Take, inCodePage(*ch)};
  if (down.alt) return {};
  if (down.ctrl) {
    if (*ch == U'c' || *ch == U'C') return {KeyUse::Take, Key::of(Break)};
    return {};
  }
  return {KeyUse::Take, inCodePage(*ch)};
}

}  // namespace jorkki
