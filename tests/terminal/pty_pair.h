// A pseudo-terminal pair: the slave side is the game's terminal, the test reads what the
// game wrote from the master side and writes what the terminal answers into it.
#pragma once

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace jorkki::testing {

struct PtyPair {
  int master = -1, slave = -1;
  termios found{};

  PtyPair() {
    const winsize size{25, 80, 0, 0};
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("pty");
    tcgetattr(slave, &found);
  }
  ~PtyPair() {
    if (master >= 0) close(master);
    close(slave);
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  termios now() const {
    termios t{};
    tcgetattr(slave, &t);
    return t;
  }
  /// Everything written to the terminal since the last call.
  std::string written() const {
    std::string all;
    char buf[65536];
    pollfd p{master, POLLIN, 0};
    while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      all.append(buf, static_cast<std::size_t>(n));
    }
    return all;
  }
};

}  // namespace jorkki::testing
