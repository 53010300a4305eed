#pragma once

#include "world/objects/IInteractable.h"

namespace zanderly::world {

class ExpansionPreview;

/// A square plot of the map. While it is locked it shows a marker, which opens its panel, and dimmed previews of what
/// comes with it.
class Expansion final : public IInteractable {
public:
    enum class State { INITIAL_STATE, LOCKED, UNLOCKED, PREVIEWED };

    explicit Expansion(Value row) : _expData(std::move(row)) {}

    std::string id() const { return _expData["id"].toText(); }
    int column() const { return _expData["column"].toInt32(); }
    int row() const { return _expData["row"].toInt32(); }
    int width() const { return _expData["width"].toInt32(); }
    int height() const { return _expData["height"].toInt32(); }

    /// A change that makes no sense, such as locking an unlocked one, is ignored.
    void changeState(State to);
    bool isUnlocked() const { return _state == State::UNLOCKED; }
    void clean() { changeState(State::INITIAL_STATE); }

    /// Only in the normal mode.
    void showExpansionHud();
    /// Whether the pointer is on the marker.
    bool hasBeenPointed() const;

    Ref<vexlin::Node> getNode() const override { return _node; }
    const Value& getData() const override { return _expData; }
    void playAnimation(std::string_view name, bool force = false, const Value& params = {}) override;
    /// The top corner, where the marker stands.
    Point getPosition() const override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;
    Point getIngameHudCameraPosition() const override;

private:
    void buildLockedVisuals();
    void removeLockedVisuals();
    void setPreviewed(bool previewed);

    Value _expData;
    State _state = State::INITIAL_STATE;
    Ref<vexlin::Node> _node;
    std::vector<Ref<ExpansionPreview>> _previews;
};

} // namespace zanderly::world
