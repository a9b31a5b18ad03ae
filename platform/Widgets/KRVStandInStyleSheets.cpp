// The style sheets the stand-in host ships as resources, registered at load.
#include "KRVSYPStyleSheet.h"

namespace {
// The annotation tooltip: a pale box with a stack of blocks, each block a stack of items; an
// item shows its title (as a link when it is one) above its comment.
constexpr const char* kTooltipSheet = R"(# KRVDfuTooltip.sypstyle
[TooltipMain]
Background = "#FFFFE1"
BorderColor = "#767676"
BorderWidth = 1
Padding = 4
StackItems = new KRVSYPCollection
StackOrientation = Vertical
on PointerLeave = TooltipLeave

[TooltipBlock]
Separator = Line
Spacing = 2
StackItems = new KRVSYPCollection
StackOrientation = Vertical

[TooltipItem]
TitleLabel.Text = {Title}
TitleLabel.Visible = {TitleVisibility}
TitleLabel.Hyperlink = {IsTitleHyperlink}
TitleLabel.Tooltip = {LinkTooltip}
TitleLabel.Font = Bold
CommentLabel.Text = {Comment}
CommentLabel.Visible = {CommentVisibility}
on TitleLabel.Click = TitleEditLink
)";

struct Registration {
  Registration() { KRVSYPStyleSheet::Register("KRVDfuTooltip.sypstyle", kTooltipSheet); }
};
const Registration g_Registration;
}  // namespace
