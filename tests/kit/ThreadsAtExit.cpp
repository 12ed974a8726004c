// Linked into every test program (varnel_add_test): once main has returned, the process waits
// until it is down to its own thread before the exit goes on.
//
// Qt converts and scales larger images on its global thread pool, whose threads are told to end
// only inside ~QCoreApplication; QThread::wait() returns once a thread's run is over, while the
// thread itself is still winding down. Those are waited for. A thread that is still there after
// a while was never ended (a worker nobody stopped, a timer thread left running): it is named and
// the test fails, instead of the exit tearing the process down under it.
#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto kEndingLimit = std::chrono::seconds(10);

// The ids of the process's threads other than its main one.
std::vector<std::string> otherThreads()
{
    std::vector<std::string> ids;
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return ids;
    const std::string self = std::to_string(getpid());
    while (const dirent *entry = readdir(tasks)) {
        const std::string id = entry->d_name;
        if (id != "." && id != ".." && id != self)
            ids.push_back(id);
    }
    closedir(tasks);
    return ids;
}

std::string threadName(const std::string &id)
{
    std::ifstream comm("/proc/self/task/" + id + "/comm");
    std::string name;
    std::getline(comm, name);
    return name.empty() ? id : name + " (" + id + ")";
}

void waitForOtherThreads()
{
    const auto deadline = std::chrono::steady_clock::now() + kEndingLimit;
    std::vector<std::string> left = otherThreads();
    while (!left.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        left = otherThreads();
    }
    if (left.empty())
        return;
    std::fprintf(stderr, "threads still running after main returned:");
    for (const std::string &id : left)
        std::fprintf(stderr, " %s", threadName(id).c_str());
    std::fprintf(stderr, "\n");
    std::_Exit(EXIT_FAILURE);
}

// Registered before main, after the sanitizers' own exit check: run before that check.
[[maybe_unused]] const int registered = std::atexit(waitForOtherThreads);

} // namespace
