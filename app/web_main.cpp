// The game in a browser: the page's host calls (jorkki_host.js) bound to the web front end. The
// program takes no command line: what the page hands over (the language, its pack, the seed,
// the saved game) comes through the module's own fields, each checked here, and whatever goes
// wrong ends in the host's ended(1), called once.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "console/language_pack.h"
#include "frontends/web/dom_keys.h"
#include "frontends/web/web_game.h"
#include "frontends/web/web_host.h"
#include "journal/journal.h"
#include "journal/story_version.h"
#include "player/embedded_files.h"

extern "C" {
double jorkki_now();
void jorkki_wait(double ms);
int jorkki_seed();
char* jorkki_language();
int jorkki_language_pack_size();
void jorkki_language_pack(char* buffer);
void jorkki_language_rejected(const char* reason);
int jorkki_saved_count();
char* jorkki_saved_version();
int jorkki_saved_entry_size(int index);
void jorkki_saved_entry(int index, char* buffer, int size);
void jorkki_present(const std::uint8_t* rgba, int width, int height, const int* areas, int count);
void jorkki_tone(int frequencyHz, double ms);
void jorkki_silence();
void jorkki_waiting(const char* what);
void jorkki_text(const char* lines, const char* part);
void jorkki_journal_entry(const char* entry);
void jorkki_journal_rejected(const char* reason);
void jorkki_ended(int status);
}

namespace {

using namespace jorkki;

std::deque<Key> pageKeys;  // taken by the page, not yet by the game (kMaxQueuedKeys at most)
char keyName[64];          // the DOM name of the key jorkki_key reads

class PageHost final : public WebHost {
 public:
  double nowMs() override { return jorkki_now(); }
  void wait(std::optional<double> ms) override { jorkki_wait(ms ? *ms : -1.0); }
  void takeKeys(std::vector<Key>& keys) override {
    keys.insert(keys.end(), pageKeys.begin(), pageKeys.end());
    pageKeys.clear();
  }
  void present(const std::uint8_t* rgba, int width, int height,
               const std::vector<PixelRect>& changed) override {
    areas_.clear();
    for (const PixelRect& area : changed)
      areas_.insert(areas_.end(), {area.x, area.y, area.w, area.h});
    jorkki_present(rgba, width, height, areas_.data(), static_cast<int>(changed.size()));
  }
  void tone(int frequencyHz, double durationMs) override { jorkki_tone(frequencyHz, durationMs); }
  void silence() override { jorkki_silence(); }
  void text(const std::vector<std::string>& lines, std::string_view part) override {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    jorkki_text(joined.c_str(), std::string(part).c_str());
  }
  void waiting(std::string_view what) override { jorkki_waiting(std::string(what).c_str()); }
  void journal(const std::string& entry) override { jorkki_journal_entry(entry.c_str()); }
  void journalRejected(const std::string& reason) override {
    jorkki_journal_rejected(reason.c_str());
  }
  void ended(int status) override {
    if (ended_) return;
    ended_ = true;
    jorkki_ended(status);
  }

 private:
  std::vector<int> areas_;  // the changed areas as the page reads them: x, y, width, height
  bool ended_ = false;
};

/// A string the page's side allocated, taken over; none for a null pointer.
std::optional<std::string> taken(char* text) {
  if (!text) return std::nullopt;
  std::string out(text);
  std::free(text);
  return out;
}

/// The saved game the page hands over, read entry by entry within the journal's bounds; throws
/// JournalRejected when it is not one this program can play back.
JournalReplay savedJournalFromPage() {
  constexpr int kNoJournal = -1;
  const int count = jorkki_saved_count();
  JournalReplay replay;
  if (count == kNoJournal) return replay;
  if (count < 0) throw JournalRejected{"the saved game is not a journal"};
  if (count == 0) return replay;
  if (taken(jorkki_saved_version()) != storyVersion()) {
    throw JournalRejected{"the saved game is of another version of the game"};
  }
  std::vector<char> entry;
  for (int i = 0; i < count; ++i) {
    const int size = jorkki_saved_entry_size(i);
    if (size < 0) throw JournalRejected{"entry " + std::to_string(i + 1) + " is not text"};
    replay.checkRoomFor(static_cast<std::size_t>(size));
    entry.resize(static_cast<std::size_t>(size) + 1);  // and the NUL written after it
    jorkki_saved_entry(i, entry.data(), size + 1);
    replay.add(std::string_view(entry.data(), static_cast<std::size_t>(size)));
  }
  return replay;
}

/// The language the page asks for, its pack read and checked; a pack that cannot be had is told
/// to the page, and the game is Finnish.
PageLanguage languageFromPage() {
  const std::string asked = taken(jorkki_language()).value_or("");
  std::optional<std::string> bytes;
  const int size = jorkki_language_pack_size();
  if (size >= 0) {
    // One too large to be a pack is not copied: its first bytes are enough to refuse it.
    bytes.emplace(std::min(static_cast<std::size_t>(size), kLanguagePackMaxBytes + 1), '\0');
    if (bytes->size() == static_cast<std::size_t>(size)) jorkki_language_pack(bytes->data());
  }
  PageLanguage language = languageOfPage(asked, std::move(bytes), storyVersion());
  if (!language.rejected.empty()) jorkki_language_rejected(language.rejected.c_str());
  return language;
}

int play(PageHost& host) {
  const PageLanguage language = languageFromPage();
  BrowserGame game{
      .seed = static_cast<std::uint32_t>(jorkki_seed()),
      .journal = {},
      .animations = anim::embeddedAnimations(),
      .say = [](const std::string& line) { std::fputs((line + "\n").c_str(), stderr); },
      .catalog = std::nullopt};
  if (language.pack) useLanguagePack(*language.pack, game);
  try {
    game.journal = savedJournalFromPage();
  } catch (const JournalRejected& rejected) {
    host.journalRejected(rejected.reason);
  }
  return playInBrowser(host, std::move(game));
}

}  // namespace

/// A keydown from the page (its name in keyName, its modifiers in `flags`: bit 0 Ctrl, 1 Alt,
/// 2 Shift, 3 Meta, 4 repeat, 5 composing, 6 queue it): queued for the game when `flags` says
/// so and it is the game's. Returns the use (0 leave, 1 take, 2 share), plus 4 when a key was
/// queued.
extern "C" EMSCRIPTEN_KEEPALIVE int jorkki_key(int flags) {
  keyName[sizeof keyName - 1] = '\0';
  const DomKey key = readDomKey({.key = keyName,
                                 .ctrl = (flags & 1) != 0,
                                 .alt = (flags & 2) != 0,
                                 .shift = (flags & 4) != 0,
                                 .meta = (flags & 8) != 0,
                                 .repeat = (flags & 16) != 0,
                                 .composing = (flags & 32) != 0});
  const bool queue = (flags & 64) != 0 && key.key && pageKeys.size() < kMaxQueuedKeys;
  if (queue) pageKeys.push_back(*key.key);
  return static_cast<int>(key.use) + (queue ? 4 : 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE char* jorkki_key_name() { return keyName; }

int main() {
  PageHost host;
  try {
    return play(host);
  } catch (...) {  // whatever it was, the page hears that the game ended
    host.ended(1);
    return 1;
  }
}
