// What long work on a worker thread reports and reads: how far it is, and whether to stop.
#pragma once

#include <atomic>

namespace zelvora {

struct WorkProgress {
    std::atomic<int> Done{0};
    std::atomic<bool> Cancel{false};
};

}  // namespace zelvora
