/*
 * Reads the numbers, pairs and points of a recipe, which may be written as formulas over the sides
 * of a box. The public methods differ mainly in what a percentage refers to, which they hand to
 * `evaluate`; that runs a `Parser` over text and refuses the node if no finite number comes out.
 * Two helpers stand beside them: one reads the words for a place in the box, the other refuses
 * fields that a record should not have.
 */
#include "sandbox/pack/paint/Formula.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace zanderly::pack {

namespace {

/// Works out one formula; a malformed one gives NaN.
class Parser {
public:
    Parser(std::string_view text, Size box, double whole) : _rest(text), _box(box), _whole(whole) {}

    // Text that is left over makes the whole formula malformed, so "3 4" does not pass as 3.
    double all() {
        const double result = sum();
        return text::trim(_rest).empty() ? result : kNaN;
    }

private:
    // Space is dropped before each look, so it may stand between any two parts of a formula.
    bool take(char wanted) {
        _rest = text::trim(_rest);
        const bool isThere = _rest.starts_with(wanted);
        _rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    double sum() {
        // Working in a loop keeps the order from left to right: 10 - 2 - 3 is 5. Products are
        // finished first, as each term comes from `product`.
        for (double result = product();;) {
            if (take('+'))
                result += product();
            else if (take('-'))
                result -= product();
            else
                return result;
        }
    }

    double product() {
        for (double result = factor();;) {
            if (take('*'))
                result *= factor();
            else if (take('/'))
                result /= factor();
            else
                return result;
        }
    }

    double factor() {
        if (take('-'))
            return -factor();
        if (take('w'))
            return _box.width;
        if (take('h'))
            return _box.height;
        if (take('(')) {
            const double inner = sum();
            return take(')') ? inner : kNaN;
        }
        const std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789."));
        _rest.remove_prefix(digits.size());
        const double number = parseFloat(digits);
        // A percent sign belongs to a written number only: with a whole of 40, "50% + 3" gives 23,
        // but "(50)%" leaves the sign over and is malformed.
        return take('%') ? number * _whole / 100 : number;
    }

    std::string_view _rest;
    Size _box;
    double _whole;
};

} // namespace

double Formula::evaluate(const Node& node, double whole) const {
    const Value& written = node.expect(Node::Kind::Scalar).scalar;
    const double result = written.isNumber() ? written.toNumber() : Parser(written.text(), _box, whole).all();
    // NaN from any part of a formula carries through the arithmetic to here, and a plain division
    // by zero is caught as well.
    if (!std::isfinite(result))
        node.refuse(text::format("'{}' is not a number", written));
    return result;
}

double Formula::number(const Node& node) const {
    // A percentage is of the shorter side here.
    return evaluate(node, std::min(_box.width, _box.height));
}

double Formula::number(const Node& record, std::string_view field, double fallback) const {
    const Node* node = record.find(field);
    return node ? number(*node) : fallback;
}

Point Formula::pair(const Node& node) const {
    if (node.isScalar())
        return {number(node), number(node)};
    if (node.children.size() != 2)
        node.refuse("two numbers are expected");
    // In a list, percentages follow the side of their axis. In a box of 200 by 100, ["10%", "10%"]
    // gives 20 and 10, while a single "10%" gives 10 for both.
    return {evaluate(node.children[0], _box.width), evaluate(node.children[1], _box.height)};
}

Point Formula::point(const Node& node) const {
    if (node.expect(Node::Kind::List).children.size() != 3)
        return pair(node);
    const double column = number(node.children[0]);
    const double row = number(node.children[1]);
    // The three numbers are column, row and height, and height lifts the point: [3, 1, 5] lies 2
    // half tiles across and 4 down, less 5.
    return {(column - row) * kHalfTile.x, (column + row) * kHalfTile.y - number(node.children[2])};
}

Point Formula::point(const Node& record, std::string_view field) const {
    const Node* node = record.find(field);
    return node ? point(*node) : Point{};
}

Point shareOfBox(const Node& word) {
    // Starting from the middle, each word moves one axis to 0 or 1: "top-left" gives 0, 0 and
    // "bottom" gives 0.5, 1.
    Point share{0.5, 0.5};
    for (const std::string& side : text::split(word.scalar.toText(), "-")) {
        if (side == "left" || side == "right")
            share.x = side == "right";
        else if (side == "top" || side == "bottom")
            share.y = side == "bottom";
        else if (side != "center")
            word.refuse("center, top, bottom, left, right or a corner such as top-left is expected");
    }
    return share;
}

void allowFields(const Node& record, std::string_view names) {
    // The spaces on both ends let the search match whole names only, so "ste" is not taken for
    // "step".
    const std::string padded = text::format(" {} ", names);
    for (const Node& field : record.expect(Node::Kind::Record).children) {
        if (!text::contains(padded, ' ' + field.key + ' '))
            field.refuse(text::format("'{}' means nothing here", field.key));
    }
}

} // namespace zanderly::pack
