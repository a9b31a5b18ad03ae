#pragma once

#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVUnicodeString.h"

// The short-help text of tooltip items, as the related-objects toolbox and the selection
// controller's short help show it: for each item of each provider, in order, a line with its
// title and, for a link item, its link text (one space between them when both are there), then a
// line with its comment. Empty lines are left out; lines are separated by "\n".
class KRV_DFC_API KRVDfuTooltipText {
 public:
  // Appends the text of the items of `providers` to `text`. An entry that is no item provider,
  // or an item that is no tooltip item, is reported and skipped.
  static void Append(const KRVListValKRVBaseUnknown_var& providers, KRVUnicodeString& text);
};
