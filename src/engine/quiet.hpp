#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace tumbra {

/// Discards the standard error stream while it lives. The system's sound and display libraries
/// print pages when they find no device, and the player is better served by our one line.
class QuietErrorStream {
 public:
  QuietErrorStream() : _saved(dup(STDERR_FILENO)) {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(sink, STDERR_FILENO);
    close(sink);
  }
  QuietErrorStream(const QuietErrorStream&) = delete;
  QuietErrorStream& operator=(const QuietErrorStream&) = delete;
  ~QuietErrorStream() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }

 private:
  int _saved;
};

}  // namespace tumbra
