#pragma once

// All that the source file of a behaviour or controller kind needs. The kind's class names itself:
//
//     class ControllerBell final : public script::BaseObjectController {
//     public:
//         static constexpr std::string_view kKind = "controller_bell";
//         using BaseObjectController::BaseObjectController;
//         void ring(std::int32_t times);
//     };
//
// and its source file declares the actions and registers the kind:
//
//     Result ring(Action& action, ExecutionContext& context) {
//         const std::int32_t times = context.getDataStack().pop("times").toInt32();
//         if (const auto bell = action.behaviour<ControllerBell>()) // There is none in a simulation.
//             bell->ring(times);
//         return Result::Ok;
//     }
//
//     struct ControllerBellDescriptor final : script::DescriptorOf<ControllerBell> {
//         ControllerBellDescriptor() { addAction("ring", ring); }
//     };
//
//     const script::KindRegistration<ControllerBellDescriptor> kRegistration;

#include "script/behaviours/Action.h"
#include "script/behaviours/BaseObjectController.h"
#include "script/behaviours/ControllerDescriptor.h"
#include "script/behaviours/KindRegistry.h"
#include "script/language/ExecutionContext.h"

namespace zanderly::script {

namespace detail {

template <class Kind>
using DescriptorBase =
    std::conditional_t<std::is_base_of_v<BaseObjectController, Kind>, ControllerDescriptor, BehaviourDescriptor>;

} // namespace detail

/// The descriptor that makes a `Kind` for its target: a `ControllerDescriptor` if that is a controller.
template <class Kind>
class DescriptorOf : public detail::DescriptorBase<Kind> {
public:
    static constexpr std::string_view kKind = Kind::kKind;

    DescriptorOf() : detail::DescriptorBase<Kind>(kKind) {}

protected:
    Ref<IBehaviour> instantiate(ITarget& target) override { return make<Kind>(target); }
};

/// A constant of this type has the behaviour manager make that descriptor at every start of the game.
template <class Descriptor>
struct KindRegistration {
    KindRegistration() {
        KindRegistry::add({Descriptor::kKind, []() -> Ref<BehaviourDescriptor> { return make<Descriptor>(); }});
    }
};

} // namespace zanderly::script
