#pragma once

#include <string>
#include <vector>

#include "KRVISYPIntrospectable.h"
#include "KRVSYPStackItems.h"
#include "KRVVidFraDialogBox.h"

// The tooltip boxes the host keeps, read as a designer sees them: one line per box,
// "<viewer> shown|hidden at x,y: [<titles of a block>] [<titles of the next>]", read through the
// widgets' introspection ("StackItems" of the tooltip and of its blocks, "Title" of the items).
inline std::string KRVDescribeTooltipBox(const KRVVidFraDialogBox& box) {
  std::string line = (box.GetViewer() ? box.GetViewer()->GetName() : "-") +
                     (box.IsVisible() ? " shown at " : " hidden at ") +
                     std::to_string(static_cast<int>(box.GetPosition()._X)) + "," +
                     std::to_string(static_cast<int>(box.GetPosition()._Y)) + ":";
  for (KRVBaseUnknown* block : KRVSYPStackItems(box.GetApplicativeWidget())) {
    std::string titles;
    for (KRVBaseUnknown* item : KRVSYPStackItems(block)) {
      KRVSYPValue title;
      if (KRVISYPIntrospectable_var introspectable(item); introspectable)
        introspectable->GetProperty("Title", title);
      titles += (titles.empty() ? "" : " ") + title.ToText();
    }
    line += " [" + titles + "]";
  }
  return line;
}

inline std::vector<std::string> KRVDescribeTooltipBoxes() {
  std::vector<std::string> lines;
  for (const KRVVidFraDialogBox_var& box : KRVVidFraDialogBox::Boxes())
    lines.push_back(KRVDescribeTooltipBox(*box));
  return lines;
}
