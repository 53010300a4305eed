#include "script/simulation/DummyObject.h"

#include "script/targets/TargetObject.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

void DummyObject::constructed() {
    IDummy::constructed();
    _properties = make<DummyProperties>(*this);
    if (const auto object = _mock ? _mock->worldObject() : nullptr)
        _properties->setup(object->properties->getRaw().clone());
}

Ref<DummyObject> DummyObject::fork(DummyContext& context) const {
    auto copy = make<DummyObject>();
    copy->_mock = _mock;
    copy->_properties = _properties->fork(*copy);
    // Comes after the bag is replaced, since it binds whichever one is held.
    copy->setCtx(context);
    return copy;
}

std::string_view DummyObject::mockType() const {
    return TargetObject::TYPE;
}

} // namespace zanderly::script
