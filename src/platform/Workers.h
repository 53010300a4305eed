#pragma once

#include "base/Signal.h"
#include "platform/Service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zanderly::platform {

/// Runs reading, decoding and hashing off the game's thread. A job must hold and touch no `Object` or `Value`.
class Workers : public Service<Workers> {
public:
    /// Without threads each job runs on the game's thread in a later turn, which makes tests repeatable.
    explicit Workers(int threadCount);
    ~Workers();

    /// In a later turn, calls `done` with what the job returned (as a `Result&` to move from), or `failed` with the
    /// message of what it threw. Both are methods or closures of the owner, and lapse with its subscriptions.
    template <class Owner, class Job, class Done, class Failed>
    void run(Owner* owner, Job job, Done done, Failed failed) {
        using Result = std::invoke_result_t<Job&>;
        static_assert(!std::is_void_v<Result>, "A job returns its result");
        const auto result = std::make_shared<std::optional<Result>>();
        const auto finished = std::make_shared<Signal<Result&>>();
        finished->add(owner, std::move(done));
        Completion completion{.succeeded = [result, finished] { finished->dispatch(**result); }};
        completion.failed.add(owner, std::move(failed));
        submit([result, job = std::move(job)]() mutable { result->emplace(job()); }, std::move(completion));
    }

    /// Whether any job is waiting, running or still to be reported.
    bool isBusy() const;

private:
    struct Pool;
    struct Completion {
        std::function<void()> succeeded;
        Signal<const std::string&> failed;
    };

    void submit(std::function<void()> job, Completion completion);

    std::unique_ptr<Pool> _pool;
};

inline Workers& workers() {
    return Workers::current();
}

} // namespace zanderly::platform
