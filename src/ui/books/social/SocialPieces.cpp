/*
 * Gives a page its help button, whose tap opens a hero's tip, and its number within the book.
 */
#include "ui/books/social/SocialPieces.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "ui/books/Book.h"
#include "ui/books/Page.h"
#include "ui/widgets/tips/HeroTip.h"
#include "ui/widgets/tips/TipDefaultContent.h"

namespace zanderly::ui::SocialPieces {

void addHelpTip(PageContent& page, int titleText, int text) {
    const auto help = make<gui::GUITrigger>();
    help->setStyle("button_sqr_wiki").allowAlpha().create();
    help->containerId = "help";
    // Only the text ids are captured, so the texts are looked up at each tap.
    help->tapped.add(&page, [titleText, text] {
        make<HeroTip>(shell::HeroesEnum::JEFF)
            ->setContent(*make<TipDefaultContent>(G::cnt->getLockit(titleText), G::cnt->getLockit(text)))
            .show();
    });
    page.setHelp(*help);
}

// A content without a page, or whose page has no book, is left without a number.
void showBookNumber(PageContent& page) {
    const Ref<Page> holder = page.page.lock();
    if (Book* owner = holder ? holder->book() : nullptr)
        page.setNumber(owner->getFormattedPageNumber(*holder));
}

} // namespace zanderly::ui::SocialPieces
