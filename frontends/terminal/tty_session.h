// The terminal as the program found it, and every way back to that: the normal end, the
// signals that end or stop the program, a crash. The settings are saved once, before any
// change, and written back exactly.
#pragma once

#include <signal.h>
#include <termios.h>

#include <array>
#include <atomic>
#include <string_view>

namespace jorkki {

/// Raw mode from the settings found: no echo, no line editing, no signals from keys (Ctrl+C,
/// Ctrl+Z arrive as bytes), no output processing, one byte at a time.
termios rawModeFrom(const termios& found);

class TtySession {
 public:
  /// Saves the terminal's settings and takes the signals. Throws std::runtime_error when `in`
  /// is not a terminal. Only one session may exist at a time (signals have one handler).
  TtySession(int in, int out);
  ~TtySession();
  TtySession(const TtySession&) = delete;
  TtySession& operator=(const TtySession&) = delete;

  int in() const { return in_; }
  int out() const { return out_; }

  void enterRawMode();
  /// The settings as found (for an outside program, and at the end).
  void restoreMode();

  /// Bytes written whenever the program leaves the terminal (normal end, a signal, a stop):
  /// what hands it back to the shell. Kept current by the display after every change.
  void setLeaveSequence(std::string_view bytes);
  /// Bytes written when the program takes the terminal back after a stop.
  void setReturnSequence(std::string_view bytes);

  /// While an outside program has the terminal, Ctrl+C and Ctrl+\ are its business: the game
  /// ignores SIGINT and SIGQUIT from the terminal (the child, started with exec, gets the
  /// default action), though not from a kill, and SIGPIPE goes back to its default so the child
  /// does not inherit it ignored. A signal that ends the game meanwhile is passed on to the
  /// program, and ends the game once the program has ended: at setChildRunning(false).
  void setChildRunning(bool running);

  /// Stops the program's whole job (its process group) as Ctrl+Z does in a shell: the
  /// terminal handed back, then a stop; on `fg` raw mode again. The display learns of it through
  /// takeSignals().continued.
  void stopLikeCtrlZ();

  /// Readable when a signal wants the display's attention.
  int signalFd() const { return pipe_[0]; }
  struct Signals {
    bool resized = false;
    bool continued = false;
  };
  Signals takeSignals();

  /// Writes everything; false when the terminal is gone.
  bool writeAll(std::string_view bytes);

  /// The normal end: the leave sequence, then the settings as found. Idempotent.
  void leave();

 private:
  friend struct SignalHandlers;
  void leaveFromSignal();
  void returnFromStop();
  void notify(char what);

  struct Buffer {
    std::array<char, 4096> bytes{};
    std::size_t size = 0;
  };
  /// Two buffers so that a signal always finds a whole sequence: the one not in use is
  /// written, then `active` flips.
  struct SignalSafeBytes {
    std::array<Buffer, 2> buffers;
    std::atomic<int> active = 0;
    void set(std::string_view bytes);
    const Buffer& current() const { return buffers[static_cast<std::size_t>(active.load())]; }
  };

  int in_, out_;
  termios found_{};
  termios raw_{};
  int pipe_[2] = {-1, -1};
  SignalSafeBytes leaveBytes_;
  SignalSafeBytes returnBytes_;
  // Read by the signal handlers.
  std::atomic<bool> raw_active_ = false;
  std::atomic<bool> childRunning_ = false;
  std::atomic<int> endingSignal_ = 0;  // what ends the game once the outside program has ended
  bool left_ = false;
};

}  // namespace jorkki
