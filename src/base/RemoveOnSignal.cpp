#include "base/RemoveOnSignal.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace zelvora {

namespace {

constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};

// The program's only mutable process-wide state: what the signal handler needs to remove the
// working file. A handler may use nothing but lock-free atomics and plain memory, so the path
// is copied into a fixed buffer before `covered` is set, and read only while it is set. The
// previous actions are written before the handler is installed and read by it to restore
// them.
char coveredPath[4096];
std::atomic<bool> covered{false};
struct sigaction previousActions[3];
static_assert(std::atomic<bool>::is_always_lock_free);

// Async-signal-safe: unlink, sigaction and raise only. The signal stays blocked while this
// runs, so the raised copy is delivered with the restored action once the handler returns.
extern "C" void RemoveThenResignal(int signal) {
    const int savedErrno = errno;
    if (covered.load()) ::unlink(coveredPath);
    for (int i = 0; i < 3; ++i)
        if (kSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
    ::raise(signal);
    errno = savedErrno;
}

sigset_t HeldSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kSignals) sigaddset(&set, s);
    return set;
}

}  // namespace

RemoveOnSignal::RemoveOnSignal(const std::string& path) {
    if (path.size() >= sizeof coveredPath || covered.load()) return;
    std::memcpy(coveredPath, path.c_str(), path.size() + 1);
    covered.store(true);
    covering_ = true;

    struct sigaction action {};
    action.sa_handler = RemoveThenResignal;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals) sigaddset(&action.sa_mask, s);
    for (int i = 0; i < 3; ++i) {
        struct sigaction previous {};
        if (::sigaction(kSignals[i], nullptr, &previous) != 0) continue;
        if (previous.sa_handler == SIG_IGN) continue;  // the signal cannot end the process
        previousActions[i] = previous;
        installed_[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

RemoveOnSignal::~RemoveOnSignal() {
    if (!covering_) return;
    for (int i = 0; i < 3; ++i)
        if (installed_[i]) ::sigaction(kSignals[i], &previousActions[i], nullptr);
    covered.store(false);
}

SignalsHeld::SignalsHeld() {
    const sigset_t held = HeldSignals();
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

SignalsHeld::~SignalsHeld() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace zelvora
