#pragma once

#include "script/behaviours/ControllerDescriptor.h"

namespace zanderly::script {
class IInterfaceDescriptor;
class Initializer;
} // namespace zanderly::script

namespace zanderly::behaviours {

/// An initializer of each descriptor, for the controller's object.
std::vector<Ref<script::Initializer>> initializersFor(const script::BaseObjectController& controller,
                                                      const script::ControllerDescriptor::InitializerDescriptors& from);
/// Of those that the controller's kind offers to it.
std::vector<Ref<script::Initializer>> offeredInitializers(script::BaseObjectController& controller);

/// The usual panel of an object: it closes at a touch elsewhere, shows what is running, and pages through like objects.
Ref<script::IInterfaceDescriptor> standardPanel(const script::BaseObjectController& controller,
                                                std::vector<Ref<script::Initializer>> initializers);

/// A tap that performs the controller's "collect" at once, provided that the warehouse has room for the reward.
Ref<script::IInterfaceDescriptor> collectingTap(const script::BaseObjectController& controller, const Value& reward);

} // namespace zanderly::behaviours
