// The game in a browser: the page's host calls (jorkki_host.js) bound to the web front end.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontends/web/dom_keys.h"
#include "frontends/web/journal.h"
#include "frontends/web/language_pack.h"
#include "frontends/web/web_game.h"
#include "frontends/web/web_host.h"
#include "player/embedded_files.h"

extern "C" {
double jorkki_now();
void jorkki_wait(double ms);
int jorkki_next_key(char* buffer, int size);
int jorkki_seed();
char* jorkki_journal();
char* jorkki_language_pack(int* size);
void jorkki_language_rejected(const char* reason);
void jorkki_present(const std::uint8_t* rgba, int width, int height, const int* areas, int count);
void jorkki_tone(int frequencyHz, double ms);
void jorkki_silence();
void jorkki_text(const char* lines);
void jorkki_journal_entry(const char* entry);
void jorkki_journal_rejected(const char* reason);
void jorkki_ended(int status);
}

namespace {

using namespace jorkki;

class PageHost final : public WebHost {
 public:
  double nowMs() override { return jorkki_now(); }
  // A negative time tells the page that there is no limit, only a key ends the wait.
  void wait(std::optional<double> ms) override { jorkki_wait(ms ? *ms : -1.0); }
  void takeKeys(std::vector<Key>& keys) override {
    char name[64];
    // Zero means that no key is left, so a key without modifiers must still come with some bit
    // set. The low five bits are the modifiers and the repeat: a value whose low bits make 5 is
    // Ctrl and Shift.
    for (int flags; (flags = jorkki_next_key(name, sizeof name)) != 0;) {
      const DomKeyDown down{.key = name,
                            .ctrl = (flags & 1) != 0,
                            .alt = (flags & 2) != 0,
                            .shift = (flags & 4) != 0,
                            .meta = (flags & 8) != 0,
                            .repeat = (flags & 16) != 0};
      // A key the console has no counterpart for is dropped, and the loop goes on to the next one.
      if (const std::optional<Key> key = keyFromDom(down)) keys.push_back(*key);
    }
  }
  void present(const std::uint8_t* rgba, int width, int height,
               const std::vector<PixelRect>& changed) override {
    // Each area becomes four numbers in a row, while the count handed over is that of areas: two
    // areas make eight numbers and a count of 2.
    areas_.clear();
    for (const PixelRect& area : changed)
      areas_.insert(areas_.end(), {area.x, area.y, area.w, area.h});
    jorkki_present(rgba, width, height, areas_.data(), static_cast<int>(changed.size()));
  }
  void tone(int frequencyHz, double durationMs) override { jorkki_tone(frequencyHz, durationMs); }
  void silence() override { jorkki_silence(); }
  void text(const std::vector<std::string>& lines) override {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    jorkki_text(joined.c_str());
  }
  void journal(const std::string& entry) override { jorkki_journal_entry(entry.c_str()); }
  void journalRejected(const std::string& reason) override {
    jorkki_journal_rejected(reason.c_str());
  }
  void ended(int status) override { jorkki_ended(status); }

 private:
  std::vector<int> areas_;  // the changed areas as the page reads them: x, y, width, height
};

// The page hands over a buffer that the caller must free. The entries are strings of their own, so
// it can go as soon as they are split.
std::vector<std::string> journalFromPage() {
  char* text = jorkki_journal();
  std::vector<std::string> entries = linesOf(text);
  std::free(text);
  return entries;
}

/// The language pack the page fetched for the game, read; nothing when it gave none or it did not
/// read (the page is told, and the game is Finnish).
std::optional<LanguagePack> languagePackFromPage(bool& rejected) {
  // A null pointer and a pack that does not read both return nothing; only `rejected` tells them
  // apart, and main chooses the language by it.
  int size = 0;
  char* bytes = jorkki_language_pack(&size);
  rejected = false;
  if (!bytes) return std::nullopt;
  std::string error;
  // The size is given explicitly because a pack has zero bytes in it, in its numbers for instance,
  // and would otherwise end at the first. The reader gets its own copy, so the page's buffer can
  // be freed whether or not the pack was accepted.
  std::optional<LanguagePack> pack =
      readLanguagePack(std::string(bytes, static_cast<std::size_t>(size)), error);
  std::free(bytes);
  if (!pack) {
    rejected = true;
    jorkki_language_rejected(error.c_str());
  }
  return pack;
}

}  // namespace

// The order is fixed: the pack is read and registered first, then the arguments, then the game is
// played.
int main(int argc, char** argv) {
  PageHost host;
  BrowserGame game{
      .seed = static_cast<std::uint32_t>(jorkki_seed()),
      .journal = journalFromPage(),
      .animations = anim::embeddedAnimations(),
      .say = [](const std::string& line) { std::fputs((line + "\n").c_str(), stderr); }};
  // The pack's language is known before the arguments that name it are read.
  bool packRejected = false;
  // The pack stays in main until the game has ended, because the catalogue and the animations
  // added from it are views into its bytes.
  const std::optional<LanguagePack> pack = languagePackFromPage(packRejected);
  if (pack) useLanguagePack(*pack, game);
  std::string error;
  // After a rejected pack the arguments are not read at all: they may name the very language that
  // the pack was to bring, and the game is to start in Finnish instead of ending with a usage
  // error.
  const std::optional<std::string> language =
      packRejected ? std::string(kFinnish) : languageOfArguments(argc, argv, error);
  if (!language) {
    std::fputs(error.c_str(), stderr);
    // playInBrowser, which otherwise reports the end, is not reached on this path, so the page is
    // told here.
    host.ended(2);
    return 2;
  }
  game.language = *language;
  return playInBrowser(host, std::move(game));
}
