#include "os/posix/complaint_keeping_runner.h"

#include <unistd.h>

#include <algorithm>

namespace jorkki {
namespace {

// Enough for any shell's or player's message; a program that says more is cut short.
constexpr std::size_t kMostKeptBytes = 4096;
constexpr std::size_t kMostComplaints = 16;

/// Standard error into a scratch file for as long as the object lives, then back.
class StandardErrorToFile {
 public:
  StandardErrorToFile() {
    file_ = std::tmpfile();
    if (file_ == nullptr) return;
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(fileno(file_), STDERR_FILENO) < 0) restore();
  }
  ~StandardErrorToFile() {
    restore();
    if (file_ != nullptr) std::fclose(file_);
  }
  StandardErrorToFile(const StandardErrorToFile&) = delete;
  StandardErrorToFile& operator=(const StandardErrorToFile&) = delete;

  /// What was written meanwhile (standard error is back after this).
  std::string written() {
    restore();
    if (file_ == nullptr) return "";
    std::string text(kMostKeptBytes, '\0');
    std::rewind(file_);
    text.resize(std::fread(text.data(), 1, text.size(), file_));
    return text;
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }

  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

}  // namespace

LaunchResult ComplaintKeepingRunner::run(const std::string& commandLine) {
  StandardErrorToFile capture;
  const LaunchResult result = runner_.run(commandLine);
  keep(commandLine, capture.written());
  return result;
}

void ComplaintKeepingRunner::keep(const std::string& commandLine, const std::string& said) {
  std::size_t start = 0;
  while (start < said.size()) {
    std::size_t end = said.find('\n', start);
    if (end == std::string::npos) end = said.size();
    std::string line = said.substr(start, end - start);
    start = end + 1;
    // Bytes that would steer the terminal are shown as '?', as the line is said on it.
    std::replace_if(
        line.begin(), line.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (std::find(said_.begin(), said_.end(), line) != said_.end()) continue;
    if (complaints_.size() == kMostComplaints) return;
    said_.push_back(line);
    complaints_.push_back(commandLine + ": " + line);
  }
}

void ComplaintKeepingRunner::sayComplaints(const std::vector<std::string>& complaints,
                                           std::FILE* out) {
  for (const std::string& complaint : complaints) {
    std::fprintf(out, "jorkki: %s\n", complaint.c_str());
  }
}

}  // namespace jorkki
