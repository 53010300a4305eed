#pragma once

namespace zanderly::ui {

class PageContent;

/// Pieces that the pages of the friends and social books share.
namespace SocialPieces {

/// The help button in the page's corner, which shows Jeff's tip with that title and text.
void addHelpTip(PageContent& page, int titleText, int text);
/// The page's place within the whole book, at its foot.
void showBookNumber(PageContent& page);

} // namespace SocialPieces

} // namespace zanderly::ui
