/*
 * Spreads work over forked processes and gathers their answers through one shared pipe. Each child
 * sends a line made of a stage number and the words for it; the parent reads until the pipe ends,
 * then sorts the lines into a map.
 */
#include "compose/library/Workers.h"

#include <cstdio>
#include <sstream>
#include <system_error>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace crumbtrail::compose {
namespace {

int Checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

// Catching here, for one stage, lets the child go on with its next one.
void Answer(int pipe, int number, const std::function<std::string(int)>& work) try {
    // One short write is never mixed up with another process's.
    const std::string line = fmt::format("{} {}\n", number, work(number));
    Checked(static_cast<int>(write(pipe, line.data(), line.size())));
} catch (const std::exception& error) {
    fmt::print(stderr, "compose: stage {}: {}\n", number, error.what());
}

}  // namespace

StageLines RunForEach(const std::vector<int>& numbers, int jobs,
                      const std::function<std::string(int)>& work) {
    int ends[2];
    Checked(pipe(ends));
    for (int job = 0; job < jobs; ++job) {
        if (Checked(fork()) > 0) continue;
        close(ends[0]);
        // The stages are dealt out in turn: with 7 stages and 3 jobs, job 0 takes indices 0, 3 and
        // 6.
        for (std::size_t i = job; i < numbers.size(); i += jobs) Answer(ends[1], numbers[i], work);
        // `_exit` leaves without flushing output buffers copied from the parent, which would print
        // their content twice.
        _exit(0);
    }
    // While the parent held its own write end, `read` would not report the end of the pipe and the
    // loop below would hang.
    close(ends[1]);
    std::stringstream answers;
    char buffer[4096];
    // Reading comes before waiting, since children block once the pipe is full.
    for (ssize_t size; (size = read(ends[0], buffer, sizeof buffer)) > 0;) answers.write(buffer, size);
    close(ends[0]);
    while (wait(nullptr) > 0) continue;

    StageLines lines;
    for (std::string line; std::getline(answers, line);) {
        const Words words = Split(line);
        lines[ToNumber(words.front())] = {words.begin() + 1, words.end()};
    }
    return lines;
}

}  // namespace crumbtrail::compose
