/*
 * Runs jobs on a pool of threads and reports each outcome on the game's thread. `submit` files the
 * completion under a new id and queues the job; a worker takes it in `awaitTask`, runs it through
 * `attempt` and posts `deliver` to the loop, which frees the slot and hands over to `complete`.
 * The completions and `lastId` stay on the game's thread and need no lock, while the mutex guards
 * the queue and the count of jobs under way.
 */
#include "platform/Workers.h"

#include "platform/Loop.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace zanderly::platform {
namespace {

/// The message of what the job threw, if it did.
std::optional<std::string> attempt(const std::function<void()>& job) {
    try {
        job();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

struct Workers::Pool {
    struct Task {
        std::uint64_t id;
        std::function<void()> job;
    };

    // A job's result lives until the game's thread has taken it, and a busy game's thread would otherwise let
    // decoded pictures pile up. So no more jobs are under way, from taking to delivery, than there are workers.
    std::optional<Task> awaitTask(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // With two workers and two results not yet delivered, `underWay` is 2, and a third task
        // waits until `deliver` brings it down to 1.
        taskAdded.wait(lock, stop, [this] { return !tasks.empty() && underWay < mostUnderWay; });
        // Checked before the queue is touched, so that a stop drops the tasks that have not begun.
        if (stop.stop_requested())
            return std::nullopt;
        Task task = std::move(tasks.front());
        tasks.pop_front();
        ++underWay;
        return task;
    }

    void work(const std::stop_token& stop) {
        // The job runs while the closure's captures are built, so on this thread and before the
        // post.
        while (const std::optional<Task> task = awaitTask(stop))
            loop().postFromThread([this, id = task->id, error = attempt(task->job)] { deliver(id, error); });
    }

    void deliver(std::uint64_t id, const std::optional<std::string>& error) {
        {
            const std::lock_guard lock(mutex);
            --underWay;
        }
        taskAdded.notify_one();
        complete(id, error);
    }

    void complete(std::uint64_t id, const std::optional<std::string>& error) {
        // Taken out before the callback runs, so that `isBusy` no longer counts this job there.
        const auto completion = completions.extract(id);
        if (error)
            completion.mapped().failed.dispatch(*error);
        else
            completion.mapped().succeeded();
    }

    // Of the game's thread.
    std::map<std::uint64_t, Completion> completions;
    std::uint64_t lastId = 0;

    std::mutex mutex;
    std::condition_variable_any taskAdded;
    std::deque<Task> tasks;
    std::size_t underWay = 0;
    std::size_t mostUnderWay = 0;
    // Declared last and so destroyed first: each thread is asked to stop and joined while the
    // mutex and the queue still exist.
    std::vector<std::jthread> threads;
};

Workers::Workers(int threadCount) : _pool(std::make_unique<Pool>()) {
    _pool->mostUnderWay = static_cast<std::size_t>(std::max(threadCount, 0));
    for (int i = 0; i < threadCount; ++i)
        _pool->threads.emplace_back([pool = _pool.get()](const std::stop_token& stop) { pool->work(stop); });
}

Workers::~Workers() = default;

bool Workers::isBusy() const {
    return !_pool->completions.empty();
}

void Workers::submit(std::function<void()> job, Completion completion) {
    const std::uint64_t id = ++_pool->lastId;
    _pool->completions.emplace(id, std::move(completion));
    if (_pool->threads.empty()) {
        loop().afterUnowned(0, [this, id, job = std::move(job)] { _pool->complete(id, attempt(job)); });
        return;
    }
    const std::lock_guard lock(_pool->mutex);
    _pool->tasks.push_back({id, std::move(job)});
    _pool->taskAdded.notify_one();
}

} // namespace zanderly::platform
