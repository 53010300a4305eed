/*
 * Checks how text fields are judged: the filters and character sets on their own, then a validator
 * on one field, then several validators in a group. FakeField stands in for the visible field and
 * keeps the last look it was given and the number of checks begun. The fixture loads the texts
 * that filters give as reasons. A check starts by a direct perform or validate, or when the field
 * signals that typing has ended.
 */
#include "link/LanguageManager.h"
#include "platform/text/TextEditor.h"
#include "social/validation/CharactersSet.h"
#include "social/validation/Filters.h"
#include "social/validation/IFilterable.h"
#include "social/validation/Validator.h"
#include "social/validation/ValidatorsGroup.h"
#include "support/GameTest.h"

namespace zanderly::social {
namespace {

using testing::ElementsAre;

// Each row holds a text id, the separator and the text. The wordings all differ, so an expected
// reason such as "Too short" also proves which id was looked up.
constexpr std::string_view kTexts = "1808#+#Too short\n1809#+#Differs\n1811#+#Empty\n1812#+#Invalid\n1813#+#Format\n";

/// A field that writes down how it was made to look.
class FakeField final : public IFilterable {
public:
    explicit FakeField(std::string text = {}) : text(std::move(text)) {}

    Signal<>& getTypingCompleteSignal() override { return typed; }
    std::string getText() const override { return text; }
    void clearText() override { text.clear(); }
    void reset() override { look = "neutral"; }
    void prepare() override {
        look = "checking";
        // Counted here because a check that reuses its earlier verdict does not prepare the field;
        // the count tells a fresh check from a repeated answer.
        ++runs;
    }
    void validate(std::string_view message) override { look = "valid" + std::string(message); }
    void invalidate(std::string_view reason) override { look = "invalid " + std::string(reason); }
    void enable() override { enabled = true; }
    void disable() override { enabled = false; }

    /// As the player leaves it.
    void type(std::string_view typedText) {
        // The text must be in place before the signal, since the validator checks the field during
        // the dispatch.
        text = typedText;
        typed.dispatch();
    }

    std::string text;
    std::string look;
    Signal<> typed;
    int runs = 0;
    bool enabled = true;
};

class Validation : public GameTest {
protected:
    Validation() { G::languageMgr->loadTexts(kTexts); }

    static Ref<Validator> validator(FakeField& field, std::vector<Ref<Filter>> filters) {
        auto made = make<Validator>(field);
        for (const Ref<Filter>& filter : filters)
            made->addFilter(filter);
        return made;
    }
};

TEST_F(Validation, EmailAddressesNeedOneAtAndADomainWithOneDot) {
    // The last four rows lack the basic shape: no at sign, two of them, nothing before it, nothing
    // after it. Within that shape a forbidden character gives INVALID_CHAR, and an allowed one in
    // the wrong place, or a domain with no dot or two, gives BAD_CHAR_PLACEMENT.
    const std::pair<std::string_view, int> cases[] = {
        {"a@b.c", FilterEnum::OK},
        {"ann,lee@mail.com", FilterEnum::OK},
        {"a+tag@my-mail.de", FilterEnum::OK},
        {"a@bc", FilterEnum::BAD_CHAR_PLACEMENT},
        {"a@mail.example.com", FilterEnum::BAD_CHAR_PLACEMENT},
        {"a..b@mail.com", FilterEnum::BAD_CHAR_PLACEMENT},
        {".a@mail.com", FilterEnum::BAD_CHAR_PLACEMENT},
        {"a@-mail.com", FilterEnum::BAD_CHAR_PLACEMENT},
        {"a@.com", FilterEnum::BAD_CHAR_PLACEMENT},
        {"a b@mail.com", FilterEnum::INVALID_CHAR},
        {"a@mail_box.com", FilterEnum::INVALID_CHAR},
        {"mail.com", FilterEnum::BAD_FORMAT},
        {"a@b@c.d", FilterEnum::BAD_FORMAT},
        {"@b.c", FilterEnum::BAD_FORMAT},
        {"a@", FilterEnum::BAD_FORMAT},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(EmailFilter::check(text), result) << text;
    EXPECT_EQ(make<EmailFilter>()->getReason(FilterEnum::BAD_FORMAT), "Format");
    EXPECT_EQ(make<EmailFilter>()->getReason(FilterEnum::INVALID_CHAR), "Invalid");
}

TEST_F(Validation, TheCharacterSetsLetThroughWhatTheirFieldsNeed) {
    // Filters the characters through the text editor's own restriction. Decoding first makes a
    // letter such as ë, two bytes in UTF-8, one character to judge.
    const auto kept = [](std::string_view set, std::string_view typed) {
        platform::TextEditor sieve;
        sieve.restrict(set);
        std::u32string characters = text::toCodePoints(typed);
        std::erase_if(characters, [&](char32_t character) { return !sieve.allows(character); });
        return text::fromCodePoints(characters);
    };
    // The caret and the characters after it in the address set are letters of an address, not an exclusion.
    EXPECT_EQ(kept(CharactersSet::EMAIL, "a.b+c^d_e`f{g|h}i~j@k-l.m(n)o:p<q"), "a.b+c^d_e`f{g|h}i~j@k-l.mnopq");
    EXPECT_EQ(kept(CharactersSet::EMAIL, "a!b#c$d%e&f'g*h,i/j=k?l\\m\"n@o.p"), "a!b#c$d%e&f'g*h,i/j=k?lmn@o.p");
    // The hyphen, the digit and the exclamation mark go, while letters outside ASCII and the
    // spaces stay.
    EXPECT_EQ(kept(CharactersSet::NAME, "Zoë Ørn-Åsa 李 9!"), "Zoë ØrnÅsa 李 ");
    EXPECT_EQ(kept(CharactersSet::TOKEN, "ab12 ?!XY#"), "ab12 ?!");
}

TEST_F(Validation, TheFirstFailingFilterDecidesTheReason) {
    // Five umlauts are ten bytes in UTF-8 but five 16-bit units, so the last row would pass the
    // limit of six if bytes were counted.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "invalid Empty"},
        {"abcde", "invalid Too short"},
        {"abcdef", "valid"},
        // Lengths count 16-bit units, as the platform's texts do.
        {"äöüäö", "invalid Too short"},
    };
    for (const auto& [text, look] : cases) {
        auto field = make<FakeField>(std::string(text));
        const auto checked = validator(*field, {make<EmptyFilter>(), make<LengthFilter>(6)});
        checked->perform();
        EXPECT_EQ(field->look, look) << text;
        EXPECT_EQ(checked->isValid(), look == "valid");
    }
}

TEST_F(Validation, AVerdictStandsWhileTheTextIsUnchangedButAnEmptyTextIsCheckedAgain) {
    auto field = make<FakeField>("ann@mail.com");
    const auto checked = validator(*field, {make<EmptyFilter>(), make<EmailFilter>()});
    checked->perform();
    EXPECT_TRUE(checked->isValid());
    // An error from the server stays until the text changes.
    checked->invalidate("Unknown");
    int completed = 0;
    checked->onCompleted.add(owner.get(), [&] { ++completed; });
    checked->perform();
    // The reused verdict is still announced as completed, so a listener also hears of a perform
    // that checked nothing anew.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(checked->isValid());
    EXPECT_EQ(field->look, "invalid Unknown");
    field->type("bob@mail.com");
    EXPECT_TRUE(checked->isValid());
    // One check came from the first perform and one from the typed address; the perform in between
    // added none.
    EXPECT_EQ(field->runs, 2);

    // The second empty text equals the first and is checked all the same, which takes the count
    // from two to four.
    field->type("");
    field->type("");
    EXPECT_EQ(field->runs, 4);
    EXPECT_EQ(field->look, "invalid Empty");
}

TEST_F(Validation, ARepetitionFollowsThePasswordEvenWhenItsOwnTextStaysTheSame) {
    auto password = make<FakeField>("secret1");
    auto repetition = make<FakeField>("secret1");
    const auto repeated = validator(*repetition, {make<EmptyFilter>(), make<CompareFilter>(*password)});
    repeated->perform();
    EXPECT_TRUE(repeated->isValid());
    // Written directly, without the typing signal, while the repetition's own text stays
    // "secret1". The next perform must still read the password afresh, or the old verdict would
    // stand.
    password->text = "secret2";
    repeated->perform();
    EXPECT_FALSE(repeated->isValid());
    EXPECT_EQ(repetition->look, "invalid Differs");
}

TEST_F(Validation, AGroupFailsWhenOneFieldFailsWithEveryFieldEnabledAgain) {
    auto first = make<FakeField>("abcdef");
    auto second = make<FakeField>("abc");
    const auto group = make<ValidatorsGroup>();
    group->addValidators({validator(*first, {make<LengthFilter>(6)}), validator(*second, {make<LengthFilter>(6)})});
    std::vector<std::string> heard;
    // Reads both fields at the moment the signal fires, so "enabled" in the record shows that
    // neither field was still disabled when the listeners ran.
    const auto note = [&](std::string_view what) {
        heard.push_back(std::string(what) + (first->enabled && second->enabled ? " enabled" : " disabled"));
    };
    group->onSuccess.add(owner.get(), [&] { note("success"); });
    group->onFailed.add(owner.get(), [&] { note("failed"); });
    group->validate();
    second->type("abcdefg");
    group->validate();
    EXPECT_THAT(heard, ElementsAre("failed enabled", "success enabled"));
    EXPECT_FALSE(group->isValidating());

    group->dispose();
    second->type("ab");
    // "ab" is below the limit of six, so the look would turn invalid if the disposed group's
    // validator still listened; it keeps the result for "abcdefg".
    EXPECT_EQ(second->look, "valid");
}

} // namespace
} // namespace zanderly::social
