// Removes a file when the process is ended by SIGINT, SIGTERM or SIGHUP, then lets the signal
// take its usual course. Used for the analysis's working file.
#pragma once

#include <csignal>
#include <string>

namespace zelvora {

// While one of these lives, a fatal SIGINT, SIGTERM or SIGHUP first removes `path`. Only one
// file is covered at a time (one analysis runs at a time); a second object covers nothing.
// A signal the process ignores (SIGHUP under nohup) stays ignored.
class RemoveOnSignal {
  public:
    explicit RemoveOnSignal(const std::string& path);
    ~RemoveOnSignal();
    RemoveOnSignal(const RemoveOnSignal&) = delete;
    RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;

  private:
    bool covering_ = false;
    bool installed_[3] = {};
};

// Holds off SIGINT, SIGTERM and SIGHUP for the calling thread while it lives, so that a file
// is never created without being covered or left uncovered while it still exists.
class SignalsHeld {
  public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

}  // namespace zelvora
