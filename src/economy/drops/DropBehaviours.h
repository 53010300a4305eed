#pragma once

#include "base/Value.h"

namespace zanderly::views {
class DropView;
}

namespace zanderly::economy {

/// What one piece of a reward is, and where it goes in the player's storage.
class IDropBehaviour : public virtual Object {
public:
    virtual Ref<views::DropView> getDropView() const = 0;
    /// Enters what the server must know of the piece into the record of drop data.
    virtual void prepare(const Value& /*backendData*/) {}
    virtual void addToStorage() = 0;
    /// The content table that the id belongs to.
    virtual std::string_view getType() const = 0;

    const std::string& getId() const { return _id; }
    std::int32_t getAmount() const { return _amount; }

protected:
    IDropBehaviour(std::string id, std::int32_t amount) : _id(std::move(id)), _amount(amount) {}

    /// Gives a view the size, amount and glow that all pieces share.
    Ref<views::DropView> build(views::DropView& view) const;

private:
    std::string _id;
    std::int32_t _amount;
};

/// An amount of one of the player's properties.
class DropBehaviourProperty final : public IDropBehaviour {
public:
    DropBehaviourProperty(std::string id, std::int32_t amount) : IDropBehaviour(std::move(id), amount) {}

    Ref<views::DropView> getDropView() const override;
    void addToStorage() override;
    std::string_view getType() const override;
};

/// New world objects of one template, which go into the stash.
class DropBehaviourStash final : public IDropBehaviour {
public:
    DropBehaviourStash(Value templateRow, std::int32_t amount);

    Ref<views::DropView> getDropView() const override;
    void prepare(const Value& backendData) override;
    void addToStorage() override;
    std::string_view getType() const override;

    const Value& templateRow() const { return _template; }
    /// The records of the objects to come, once they are prepared.
    const std::vector<Value>& objects() const { return _objects; }

private:
    Value _template;
    std::vector<Value> _objects;
};

/// The behaviour for a pair of id and amount.
Ref<IDropBehaviour> makeDropBehaviour(const Value& pair);

} // namespace zanderly::economy
