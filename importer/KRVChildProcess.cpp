/*
 * Forks a child that sends its text through a pipe while the parent collects it against a
 * deadline. End of file on the pipe ends the collecting; the child's exit status then decides
 * between success and an error message. The text counts only with S_OK, since a failed run may
 * leave part of it in the result.
 */
#include "KRVChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// A pipe may take only part of the text per write, so the loop resumes after the bytes already
// accepted.
void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

HRESULT KRVChildProcess::Run(const std::string& what, const std::function<std::string()>& work,
                             int seconds, std::string& result, std::string& message) {
  int fds[2];
  if (pipe(fds) != 0) {
    message = "cannot start " + what + ": " + std::strerror(errno);
    return E_FAIL;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    message = "cannot start " + what + ": " + std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return E_FAIL;
  }
  if (pid == 0) {
    close(fds[0]);
    std::string text;
    try {
      text = work();
    } catch (...) {
      // Exit code 3 carries an exception across the process boundary; the parent reports it as a
      // failure, not a crash.
      _exit(3);
    }
    WriteAll(fds[1], text);
    close(fds[1]);
    _exit(0);
  }
  // The parent must drop its own write end, or read would never see end of file after the child
  // exits.
  close(fds[1]);
  result.clear();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  bool timedOut = false;
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The remainder is recomputed each round, so steady output cannot extend the deadline. Less
    // than one millisecond truncates to 0 and counts as expired.
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      timedOut = ready == 0;
      break;
    }
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the child closed its end
    result.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  // The kill comes before waitpid, which would otherwise block on a child that is still running.
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Tested before the signal check, because the SIGKILL sent above would otherwise be reported as
  // a crash.
  if (timedOut) {
    message = what + " did not finish within " + std::to_string(seconds) + " s";
    return E_FAIL;
  }
  if (WIFSIGNALED(status)) {
    message = what + " crashed on it (signal " + std::to_string(WTERMSIG(status)) + ")";
    return E_FAIL;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    message = what + " failed on it";
    return E_FAIL;
  }
  return S_OK;
}
