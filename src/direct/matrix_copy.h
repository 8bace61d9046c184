#pragma once
// A copy of a large matrix made over the kernel threads: its memory comes
// fresh from the system, so the copy also takes its page faults, which the
// threads then share.

#include "problem/matrix.h"

namespace corvane {

RealMatrix copiedOverThreads(const RealMatrix& A);

}  // namespace corvane
