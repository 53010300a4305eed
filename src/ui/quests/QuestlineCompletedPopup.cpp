#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/quests/QuestCompletedPopup.h"
#include "ui/social/WrapperViews.h"

namespace zanderly::ui {
namespace {

/// The questline's icon is drawn for the quest list, and stands here as large as a quest's picture.
constexpr double kIconScale = 2.2;
constexpr Point kShareAt{0, 680};

/// Congratulates on a finished questline, showing its icon in place of the picture.
class QuestlineCompletedPopup final : public QuestCompletedPopup {
public:
    QuestlineCompletedPopup(Value questlineData, Ref<gui::GUIContainer> icon)
        : QuestCompletedPopup(std::move(questlineData)), _imgContainer(std::move(icon)) {}

    void setupGraphics() override {
        QuestCompletedPopup::setupGraphics();
        _completeText->setText(G::cnt->getLockit(TextIds::QUESTLINE_COMPLETE));
        // Only a questline's own icon comes with something to share.
        if (!_imgContainer)
            return;
        const Value title = G::cnt->getLockit(_data["title_text_id"]);
        add(make<ShareView>("questline_completed", Value::list({title})), kShareAt);
    }

    /// A questline's `img` may name a picture of either folder; only its icon knows which.
    void addPicture() override {
        if (_imgContainer)
            add(_imgContainer, quest_completed_layout::kPictureAt, kIconScale);
        else
            QuestCompletedPopup::addPicture();
    }

private:
    Ref<gui::GUIContainer> _imgContainer;
};

const PopupEntry<QuestlineCompletedPopup, Value, Ref<gui::GUIContainer>> kEntry(PopupEnum::QUESTLINE_COMPLETED_POPUP);

} // namespace
} // namespace zanderly::ui
