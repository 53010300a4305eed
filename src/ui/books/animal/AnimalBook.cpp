/*
 * Builds the animal book's chapters at each opening, then lets the base book take the request. A
 * chapter sets itself up in constructed(): it adds its alert segment to its uri, points its
 * bookmark's counter at that path, and then adds its pages. The shelter chapters are driven by the
 * table kShelters, which is joined to the content's animals and surveys by text keys.
 */
#include "ui/books/animal/AnimalBook.h"

#include "economy/alerts/AlertUri.h"
#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "social/RankingsManager.h"
#include "ui/books/animal/AnimalPages.h"
#include "ui/widgets/alerts/AlertCounter.h"

#include <array>

namespace zanderly::ui {

namespace AlertEnum = shell::AlertEnum;

namespace {

struct ShelterChapter {
    // Serves twice, as the chapter's alert segment and as the value compared with shelter_category
    // in the animal table, so it has to match the content's spelling exactly.
    std::string_view category;
    std::string_view survey;
    int title;
    std::string_view icon;
};

constexpr std::string_view kRankingIcon = "gui_icon_flat_animal_ranking";
constexpr std::string_view kFront = "window_paper_index_front_big";
constexpr std::string_view kFirstBack = "window_paper_index_back_big_01";
constexpr std::string_view kBack = "window_paper_index_back_big_02";

// The shelter chapters appear in this order, after the ranking. The size is written out, so it
// changes along with the rows: a size larger than the number of rows would leave blank entries,
// and each of those would become a chapter.
constexpr std::array<ShelterChapter, 5> kShelters{{
    {"monkey_shelter", "monkeys", 2280, "gui_icon_flat_animal_capuchin_monkey"},
    {"wild_canids_shelter", "wild_canids", 2281, "gui_icon_flat_animal_maned_wolf"},
    {"reptile_shelter", "reptiles", 2282, "gui_icon_flat_animal_iguana"},
    {"wild_cats_shelter", "wild_cats", 2283, "gui_icon_flat_animal_jaguar"},
    {"ground_animals_shelter", "ground_animals", 2284, "gui_icon_flat_animal_anteater"},
}};

/// A chapter whose bookmark counts the alerts under its segment.
class CountedChapter : public Chapter {
protected:
    void countAlertsUnder(std::string_view segment) {
        // The counter is to count under the chapter's full path, so the segment goes on before the
        // uri is handed over.
        uri->add(segment);
        alert->setUri(*uri).setOrientation(AlertCounter::HORIZONTAL_ALERT_RIGHT).create();
    }
};

/// The weekly ranking. Every opening asks the server for it, once both pages listen.
class RankingChapter final : public CountedChapter {
protected:
    void constructed() override {
        Chapter::constructed();
        countAlertsUnder(AlertEnum::RANKINGS);
        addSection(singlePageSection(make<RankingRewardsPageContent>(), {}, AlertEnum::REWARDS));
        addSection(singlePageSection(make<RankingPageContent>(), {}, AlertEnum::ONGOING));
        G::rankingsMgr->request(social::RankingsManager::CURRENT);
    }
};

/// One kind of shelter: its page, a page per animal of its kind, and its questionnaire if the content has one.
class AnimalChapter final : public CountedChapter {
public:
    AnimalChapter(std::string category, std::string survey)
        : _category(std::move(category)), _survey(std::move(survey)) {}

protected:
    void constructed() override {
        Chapter::constructed();
        countAlertsUnder(_category);
        addSection(singlePageSection(make<ShelterPageContent>(_category), {}, AlertEnum::OBJECTS));
        // The whole table is scanned for each chapter, so animal pages stand in table order. An
        // animal whose category matches no row of kShelters gets no page.
        for (const Value row : G::cnt->getTable(T::ANIMAL_DETAILS).items()) {
            if (row["shelter_category"].toText() != _category)
                continue;
            const std::string id = row["id"].toText();
            addSection(singlePageSection(make<AnimalPageContent>(id), AlertEnum::ANIMALS, id));
        }
        if (G::cnt->getData(T::SURVEYS, _survey).isRecord())
            addSection(singlePageSection(make<QuestionnairePageContent>(_survey)));
    }

private:
    std::string _category;
    std::string _survey;
};

} // namespace

void AnimalBook::constructed() {
    Book::constructed();
    uri->add(AlertEnum::SHELTERS);
}

void AnimalBook::open(const std::optional<Request>& request) {
    create();
    addChapter(make<RankingChapter>(), make<Bookmark>(TextIds::WEEKLY_RANKING, std::string(kRankingIcon),
                                                      std::string(kFront), std::string(kFirstBack)));
    for (const ShelterChapter& shelter : kShelters) {
        addChapter(make<AnimalChapter>(std::string(shelter.category), std::string(shelter.survey)),
                   make<Bookmark>(shelter.title, std::string(shelter.icon), std::string(kFront), std::string(kBack)));
    }
    // Comes last, so that a request finds the chapters in place.
    Book::open(request);
}

} // namespace zanderly::ui
