// Processor time used so far by this process, user and system, in seconds.
#pragma once

#include <sys/resource.h>

namespace velmora::testing {

inline double processorSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace velmora::testing
