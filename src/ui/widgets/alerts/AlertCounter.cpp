/*
 * Shows how many alerts stand at a path, and hides itself at zero. It listens to the alerts
 * manager from construction on, and each addition or removal makes it read the count afresh. Set
 * the orientation before create, which applies it once.
 */
#include "ui/widgets/alerts/AlertCounter.h"

#include "base/Numbers.h"
#include "economy/alerts/AlertNode.h"
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/Elements.h"
#include "shell/G.h"

namespace zanderly::ui {
namespace {

constexpr Size kCountBox{50, 50};
// Centres the box across the marker and lifts it 2 units above the middle.
constexpr Point kCountAt{-25, -27};

} // namespace

void AlertCounter::constructed() {
    GUIContainer::constructed();
    G::alertsMgr->onAlertAdded.add(this, &AlertCounter::update);
    G::alertsMgr->onAlertRemoved.add(this, &AlertCounter::update);
}

AlertCounter& AlertCounter::setOrientation(int degrees) {
    _orientation = degrees;
    return *this;
}

AlertCounter& AlertCounter::setUri(economy::AlertUri& uri) {
    _uri = uri;
    return *this;
}

AlertCounter& AlertCounter::create() {
    _marker = add(gui::asset("notification_marker"));
    // Only the marker turns, so the number stays upright.
    _marker->setRotation(_orientation);
    _count = add(gui::label("", "describe_36", kCountBox), kCountAt);
    _count->setMultiline(false);
    _count->setVAlign(gui::VAlign::Middle);
    update();
    return *this;
}

void AlertCounter::update() {
    // Alerts may change before create or setUri has run.
    if (!_count || !_uri)
        return;
    const Ref<economy::AlertNode> alert = G::alertsMgr->obtain(_uri->getGlobal());
    // A path without a node counts as zero.
    const int count = alert ? alert->getCount() : 0;
    setVisible(count != 0);
    _count->setText(toText(count));
}

std::vector<Ref<vexlin::Node>> AlertCounter::touchNodes() const {
    return {_marker->node()};
}

} // namespace zanderly::ui
