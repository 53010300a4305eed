/*
 * Looks up rows of the animations table, plays them on a clip, and picks the materials and stage
 * names that belong to them. A row from data goes to play, and at a loop's end to handleAuxiliary,
 * which chooses what follows. Playback state stays with the caller, who passes in the loop index
 * and the names.
 */
#include "views/animation/AnimationUtil.h"

#include "base/Numbers.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TimeManager.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/materials/MaterialManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace zanderly::views::AnimationUtil {

Value data(std::string_view name) {
    if (Value row = G::cnt->getData(T::ANIMATIONS, name); !row.isNullish())
        return row;
    // Such a row follows from the name alone, and rows are only read, so every view that plays the name shares one.
    thread_local std::map<std::string, Value, std::less<>> made;
    // The lower bound is both the search result and the hint for inserting, so a missing name
    // needs only one search.
    auto row = made.lower_bound(name);
    if (row == made.end() || row->first != name)
        row = made.emplace_hint(row, name,
                                Value::record({{"animation", name}, {"play", true}, {"value", 0}, {"start", 0}}));
    return row->second;
}

void play(vexlin::Clip& clip, const Value& row) {
    // The sign tells what follows the loops, not how many there are: -3 gives 3 repeats and 0
    // gives kEndless. A row whose play is false gets 0 repeats whatever its value.
    const std::int32_t loops = toInt32(std::abs(row["value"].toNumber()));
    const int repeats = !row["play"].truthy() ? 0 : loops == 0 ? vexlin::Clip::kEndless : loops;
    const Value animation = row["animation"];
    // A name that is not text is converted into this local, which has to outlive the view taken of
    // it below.
    const std::string copied = animation.isText() ? std::string() : animation.textOr();
    const std::string_view name = animation.isText() ? animation.text() : copied;
    if (row["properties"]["backwards"].truthy())
        clip.playAnimationBackwards(name, row["start"].toInt32(), repeats);
    else
        clip.playAnimation(name, row["start"].toInt32(), repeats);
}

bool handleAuxiliary(vexlin::Clip& clip, const Value& row, std::uint32_t loopIndex) {
    const Value auxiliary = row["properties"]["auxiliary"];
    if (auxiliary.empty())
        return false;
    const std::uint64_t mainCount = auxiliary[1].orElse(1).toUint32();
    // The 64-bit sum of two 32-bit counts cannot wrap. If both are 0, the test below avoids a
    // modulo by zero and keeps the row's own animation.
    const std::uint64_t cycle = mainCount + auxiliary[2].orElse(1).toUint32();
    const double loops = row["value"].toInt32();
    // With counts 2 and 1 the cycle is 3: indexes 0 and 1 take the row's animation, index 2 the
    // auxiliary one. At a value of 5, index 2 leaves 5 - 2 = 3 repeats.
    const Value animation = cycle > 0 && loopIndex % cycle >= mainCount ? auxiliary[0] : row["animation"];
    clip.playAnimation(animation.textOr(), row["start"].toInt32(),
                       loops == 0 ? vexlin::Clip::kEndless : toInt32(loops - loopIndex));
    return true;
}

std::vector<std::string> animationNames(const vexlin::Clip& clip) {
    const std::vector<std::string> own = clip.clipData().animationNames();
    std::vector<std::string> names = own;
    // A row whose id equals the name of its animation puts that name in the list twice.
    for (const Value row : G::cnt->getTable(T::ANIMATIONS).items())
        if (std::ranges::find(own, row["animation"].textOr()) != own.end())
            names.push_back(row["id"].toText());
    return names;
}

std::string getMaterialName(const Value& material, bool alpha) {
    std::string name = material[0].textOr(DEFAULT);
    if (alpha)
        name += "_alpha";
    return name;
}

Ref<vexlin::Material> getMaterial(const Value& material, bool alpha) {
    const std::string name = getMaterialName(material, alpha);
    const auto parameter = [&material](int position, double fallback = 1) {
        return material[position].orElse(fallback).toNumber();
    };
    if (name == GRAYIFIED)
        return make<vexlin::MaterialGrayified>(parameter(1), parameter(2), parameter(3), parameter(4), parameter(5, 0));
    if (name == GRAYIFIED_ALPHA)
        return make<vexlin::MaterialGrayifiedAlpha>(parameter(1), parameter(2), parameter(3), parameter(4),
                                                    parameter(5, 0));
    const vexlin::MaterialManager& materials = G::device->materialMgr();
    return name == DEFAULT_ALPHA ? materials.materialBasicAlphaDefault() : materials.materialBasicDefault();
}

std::optional<std::string> getProgressStage(std::string_view prefix, std::span<const std::string> names,
                                            double progress) {
    // The set orders the names and drops doubles, which would otherwise take up a stage of their
    // own.
    std::set<std::string_view> stages;
    for (const std::string& name : names)
        if (name.starts_with(prefix))
            stages.insert(name);
    if (stages.empty())
        return std::nullopt;
    // Five stages at a progress of 0.5 give index 4 * 0.5 = 2, the third. Progress that is not
    // finite counts as 0.
    const double share = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0;
    return std::string(*std::next(stages.begin(), toInt32(static_cast<double>(stages.size() - 1) * share)));
}

std::optional<std::string> getAnimationStage(std::string_view prefix, std::span<const std::string> names, double start,
                                             double stop) {
    // At time 150 a wait from 100 to 200 is at 0.5. Equal times divide by zero, which
    // getProgressStage turns into the first stage.
    return getProgressStage(prefix, names, (G::timeMgr->getCurrentTime() - start) / (stop - start));
}

} // namespace zanderly::views::AnimationUtil
