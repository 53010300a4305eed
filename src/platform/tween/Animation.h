#pragma once

#include "base/Signal.h"

namespace zanderly::platform {

/// What tweens, timelines and delayed calls have in common; on its own it only lets time pass. Times are in seconds.
/// An animation plays from the next frame on without being held, and ends silently when its owner is freed.
class Animation : public virtual Object {
public:
    static constexpr int kForever = -1;

    Animation(Object& owner, double duration);

    Signal<> started;
    Signal<> updated;
    Signal<> completed;

    /// One run, without the delay or repeats.
    virtual double duration() const { return _duration; }
    /// The delay and all runs; infinite for one that repeats for ever.
    double totalDuration() const;
    double delay() const { return _delay; }
    /// How far it has played, the delay included.
    double time() const { return _time; }

    void setDuration(double seconds);
    void setDelay(double seconds);
    /// How many more times it runs after the first, or `kForever`.
    void setRepeat(int count) { _repeat = count; }

    void pause() { _paused = true; }
    void play() { _paused = false; }
    /// Plays again from the beginning, without the delay and with the start values of the first run.
    void restart();
    /// Ends it where it stands, without completing.
    virtual void kill();

    bool isPaused() const { return _paused; }
    /// Neither completed nor killed.
    bool isActive() const { return (_state == State::Waiting || _state == State::Running) && _owner; }
    /// Active, and past its delay.
    bool isRunning() const { return _state == State::Running && _owner; }

protected:
    void constructed() override;

    /// Shows the moment `time` of the given run, counted from 0.
    virtual void render(double /*time*/, int /*run*/) {}
    /// Called at the first update after the delay.
    virtual void begin() {}
    virtual void rewind();
    /// Ends this run without completing; a restart brings it back.
    void abandon() { _state = State::Done; }
    /// Lets a completed animation play on, after it has grown.
    void resume();

    Weak<Object> _owner;

private:
    friend class Timeline;
    friend class Tweens;

    enum class State { Waiting, Running, Done, Killed };

    void advanceTo(double time);

    double _duration;
    double _delay = 0;
    double _time = 0;
    int _repeat = 0;
    /// Counts the rewinds, by which an update notices that a callback has restarted it.
    unsigned _generation = 0;
    State _state = State::Waiting;
    bool _paused = false;
    bool _inTimeline = false;
    bool _listed = false;
};

} // namespace zanderly::platform
