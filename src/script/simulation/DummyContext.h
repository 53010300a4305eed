#pragma once

#include "script/language/ExecutionContext.h"
#include "script/simulation/DummyObject.h"
#include "script/simulation/UriSet.h"

#include <functional>

namespace zanderly::script {

class ActionKey;
class InitializerDescriptor;
class RequirementTargetDescriptor;

/// A run that shows what a script would do. Its targets are dummies, it is itself the dummy of the game, and an action
/// that several kinds have is played out in a fork for each. Make one through `Simulation`.
class DummyContext final : public ExecutionContext, public IDummy {
public:
    static constexpr std::string_view DUMMY = "dummy_game";

    using TargetDescriptors = std::vector<Ref<RequirementTargetDescriptor>>;

    using ExecutionContext::ExecutionContext;

    /// Has the run look out for these. Call it before `init`.
    void testRequirements(TargetDescriptors descriptors);
    /// Those that neither the run nor any fork has met.
    const TargetDescriptors& getUnfullfilled() const { return *_unfulfilled; }

    /// Prepares a run of the descriptor's script. Members are targets on world objects, or ready `DummyObject`s.
    DummyContext& init(const InitializerDescriptor& descriptor, Macro::Members members = {});
    /// Prepares a run of a script from its present position. The last of the [key, value] pairs ends on top.
    DummyContext& initSequence(const Sequence& sequence, Macro::Members members, const Value& args = nullptr);
    /// Ends the simulation and its forks. The record and the bags stay readable.
    void destroy();

    /// Visits this context and then each fork, depth first.
    void explore(const std::function<void(DummyContext&)>& visit);
    UriSet& getUris() const { return *_uris; }
    const std::vector<Ref<DummyObject>>& getDummies() const { return _dummies; }
    /// A dummy itself, or the dummy that mocks this very target, or none.
    Ref<IDummy> getDummyFor(const Ref<ITarget>& target) const;

    /// Notes a path, and strikes out the requirements that it meets.
    void record(ITarget& notifier, UriPath path);
    /// Plays an action out on a dummy, once for each kind that has it.
    Result execDummy(IDummy& dummy, const ActionKey& key);

    // As the dummy of the game.
    bool verify(const Value& filter) override { return mock()->verify(filter); }
    Value instance() const override { return Value::handle(*this); }
    std::string_view type() const override { return DUMMY; }
    Ref<ITarget> mock() const override;
    std::string_view mockType() const override;
    DummyProperties& properties() const override { return *_properties; }

    // As a run.
    bool isSimulation() const override { return true; }
    void drop(Point position, const Value& rewards) override;
    Properties& getProperties() override { return *_properties; }
    Notification notification(ITarget& notifier, UriPath path) override;
    Notification notification(ITarget& notifier, UriPath path, UnheardPath& unheard) override;
    Ref<ITarget> getTarget(TargetDescription description) override;
    Ref<ITarget> categoriesTarget(const Value& categories) override;

private:
    void constructed() override;
    void reset() override;

    Macro::Members makeDummies(Macro::Members members, std::size_t count);
    Ref<DummyObject> nextDummy();
    void announce(std::string_view stage);
    Ref<DummyContext> fork();
    Ref<ITarget> counterpartIn(DummyContext& fork, const Ref<ITarget>& target) const;

    Ref<DummyProperties> _properties;
    /// The real targets that the run stands for.
    Macro::Members _members;
    std::vector<Ref<DummyObject>> _dummies;
    std::vector<Ref<DummyContext>> _forks;
    // Shared with all forks.
    Ref<UriSet> _uris = make<UriSet>();
    std::shared_ptr<TargetDescriptors> _unfulfilled = std::make_shared<TargetDescriptors>();
};

} // namespace zanderly::script
