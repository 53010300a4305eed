#pragma once

#include "ui/books/Page.h"

#include <functional>

namespace zanderly::vexlin {
class Node;
}

/// The page contents of the animal book. Their blocks live in their own source files.
namespace zanderly::ui {

class Throbber;
struct AskClock;

/// The left page of the ranking spread: the running week with its deadline and prizes, or the final place of a week
/// that has ended, with its prize to collect.
class RankingRewardsPageContent final : public PageContent {
public:
    void open(int alignment) override;
    void close() override;
    void dispose() override;

protected:
    void constructed() override;

private:
    void onRanking(const Value& data);
    void update();
    void onAlertAdded();

    Value _latest;
    Ref<gui::GUIContainer> _holder;
    Ref<Throbber> _throbber;
    Ref<AskClock> _askClock;
};

/// The right page of the ranking spread: the running week's standings.
class RankingPageContent final : public PageContent {
public:
    void open(int alignment) override;
    void dispose() override;

protected:
    void constructed() override;

private:
    Value _latest;
};

/// What the player has built and keeps of one kind of shelter.
class ShelterPageContent final : public PageContent {
public:
    explicit ShelterPageContent(std::string category) : _category(std::move(category)) {}

    void open(int alignment) override;

private:
    std::string _category;
};

/// One kind of animal: its photo, meter and counts, and the badges that releasing it earns.
class AnimalPageContent final : public PageContent {
public:
    explicit AnimalPageContent(std::string animalId) : _animalId(std::move(animalId)) {}

    void open(int alignment) override;

private:
    void onHelp();

    std::string _animalId;
};

/// A question to the players, with a vote button for each answer.
class QuestionnairePageContent final : public PageContent {
public:
    explicit QuestionnairePageContent(std::string surveyId) : _surveyId(std::move(surveyId)) {}

    void open(int alignment) override;

private:
    std::string _surveyId;
};

/// Pieces that several pages of the book draw.
namespace AnimalBookPieces {

/// A label and a number with a dotted leader between, its middle at the origin. Negative numbers show as 0.
Ref<gui::GUIContainer> statistic(int labelText, double value);
/// A polaroid of the picture, the frame at the given scale.
Ref<gui::GUIContainer> polaroid(std::string_view picture, double scale);

} // namespace AnimalBookPieces

} // namespace zanderly::ui
