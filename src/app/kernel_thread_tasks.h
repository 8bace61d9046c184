#pragma once
// The kernels' threads as the task runner of the layers that may not know
// them (the Read parses the rows of a large file on them).

#include "kernels/kernel_threads.h"
#include "textio/task_runner.h"

namespace corvane {

class KernelThreadTasks : public TaskRunner {
public:
    void run(int count, const std::function<void(int task)>& task) override {
        parallelFor(count, kernelThreads(), [&](int i, int) { task(i); });
    }
    int threads() const override { return kernelThreads(); }
};

}  // namespace corvane
