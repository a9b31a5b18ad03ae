/*
 * Builds tooltip text in two passes: it first collects the items of all usable providers into one
 * list, then writes up to two lines per item, title with link text and then comment. Entries
 * lacking the needed interface are skipped.
 */
#include "KRVDfuTooltipText.h"

#include "KRVDfuAssert.h"
#include "KRVI3DMTooltipItem.h"
#include "KRVI3DMTooltipItemLink.h"
#include "KRVI3DMTooltipItemProvider.h"

void KRVDfuTooltipText::Append(const KRVListValKRVBaseUnknown_var& providers,
                               KRVUnicodeString& text) {
  KRVListValKRVBaseUnknown_var items;
  for (const KRVBaseUnknown_var& entry : providers) {
    KRVI3DMTooltipItemProvider_var provider(entry);
    if (!KRVDfuCheckHandler(provider)) continue;
    provider->GetTooltipItems(items);
  }
  // Empty parts give neither text nor separator.
  auto appendLine = [&text](const KRVUnicodeString& line) {
    // The break goes before a line, so text already passed in by the caller is continued on a new
    // line and no trailing break is left.
    if (!line.IsNull() && !text.IsNull()) text.Append("\n");
    text.Append(line);
  };
  for (const KRVBaseUnknown_var& entry : items) {
    KRVI3DMTooltipItem_var item(entry);
    if (!KRVDfuCheckHandler(item)) continue;
    KRVUnicodeString line;
    item->GetTitle(line);
    if (KRVI3DMTooltipItemLink_var link{item}) {
      KRVUnicodeString linkText;
      link->GetLinkText(linkText);
      // Title "A" with link text "B" gives "A B"; if either is empty, the other stands without a
      // space.
      if (!line.IsNull() && !linkText.IsNull()) line.Append(" ");
      line.Append(linkText);
    }
    appendLine(line);
    KRVUnicodeString comment;
    item->GetComment(comment);
    appendLine(comment);
  }
}
