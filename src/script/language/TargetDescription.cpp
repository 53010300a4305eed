/*
 * Sorts a record's target into one of three reserved names or, failing those, a member read as a
 * whole number.
 */
#include "script/language/TargetDescription.h"

namespace zanderly::script {

TargetDescription TargetDescription::parse(const Value& description) {
    if (description == "game")
        return {Kind::Game};
    if (description == "stack")
        return {Kind::Stack};
    if (description == "identity")
        return {Kind::Identity};
    return {Kind::Member, description.wholeOrZero()};
}

} // namespace zanderly::script
