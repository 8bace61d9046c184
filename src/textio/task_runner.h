#pragma once
// Independent tasks, run side by side where the program has threads for
// them. The layers that may not know the program's threads are handed one by
// their caller; without one, the work is done on the calling thread.

#include <functional>

namespace corvane {

class TaskRunner {
public:
    virtual ~TaskRunner() = default;
    // Runs task(i) for every i in [0, count) and returns once all have
    // finished. Tasks must write disjoint data; an exception thrown by one is
    // thrown again here.
    virtual void run(int count, const std::function<void(int task)>& task) = 0;
    // How many threads run the tasks (1: they run one after another).
    virtual int threads() const = 0;
};

}  // namespace corvane
