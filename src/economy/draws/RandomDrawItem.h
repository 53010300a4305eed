#pragma once

#include "base/Value.h"

namespace zanderly::script {
class Stack;
}

namespace zanderly::economy {

/// Something that can be drawn: a row of "random_spawns" or of "random_resources".
class RandomDrawItem final : public virtual Object {
public:
    /// None when neither table has the id.
    static Ref<RandomDrawItem> getInstance(const Value& id);

    RandomDrawItem(std::string_view table, Value row) : _table(table), _row(std::move(row)) {}

    bool isUnlocked() const;
    /// Pushes the id under the name of its table.
    void push(script::Stack& stack) const;

    std::string getId() const { return _row["id"].toText(); }
    std::int32_t getTitleTextId() const { return _row["title_text_id"].toInt32(); }
    std::string getIcon() const { return _row["img"].textOr(); }

private:
    std::string _table;
    Value _row;
};

} // namespace zanderly::economy
