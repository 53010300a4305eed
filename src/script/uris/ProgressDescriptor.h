#pragma once

#include "base/Signal.h"
#include "base/Value.h"

namespace zanderly::script {

/// Something the player works towards, which screens show as progress against a required amount with a hint and a
/// price for skipping. It follows its source from its making until `destroy`.
class ProgressDescriptor : public virtual Object {
public:
    /// The progress has reached the required amount, or a skip has succeeded.
    Signal<ProgressDescriptor&> completed;
    Signal<ProgressDescriptor&> updated;

    virtual void destroy();

    void showMe() { showMePerform(); }
    void skip();
    /// Answers whether the shop was opened, which is only tried for what cannot be skipped.
    bool openPremiumShop() { return !_skippable && openPremiumShopPerform(); }

    std::int32_t getProgress() const { return _progress; }
    std::int32_t getRequired() const { return _required; }
    /// Negative when the required amount is exceeded.
    std::int32_t getMissing() const;
    const std::string& getIconPath() const { return _iconPath; }
    /// A resource list, or null.
    const Value& getSkipCost() const { return _skipCost; }
    const std::string& getText() const { return _text; }
    bool isCompleted() const { return _progress >= _required; }
    bool isSkippable() const { return _skippable; }

    /// Fires `updated`, and then `completed` if this step reached the required amount.
    ProgressDescriptor& advance(std::int32_t delta = 1);
    /// Fires `completed` at or above the required amount, otherwise `updated`.
    ProgressDescriptor& setProgress(std::int32_t progress);

    ProgressDescriptor& setRequired(std::int32_t required);
    ProgressDescriptor& setIconPath(std::string iconPath);
    ProgressDescriptor& setSkipCost(Value skipCost);
    ProgressDescriptor& setSkippable(bool skippable = true);
    ProgressDescriptor& setText(std::string text);

protected:
    explicit ProgressDescriptor(std::int32_t progress = 0, std::int32_t required = 1, bool skippable = true);

    /// Calls `registerProgress`.
    void constructed() override;

    /// Starts following the source of the progress.
    virtual void registerProgress() {}
    virtual void unregisterProgress() {}

    // A kind that no screen shows need not supply these two, which otherwise throw.
    virtual void showMePerform();
    /// Answers whether the skip has succeeded already.
    virtual bool skipPerform();
    virtual bool openPremiumShopPerform() { return false; }

private:
    std::int32_t _progress;
    std::int32_t _required;
    bool _skippable;
    std::string _iconPath;
    Value _skipCost = nullptr;
    std::string _text;
};

} // namespace zanderly::script
