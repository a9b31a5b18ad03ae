#pragma once

#include <string>
#include <vector>

#include "KRVISYPCollection.h"
#include "KRVISYPIntrospectable.h"
#include "KRVVidFraDialogBox.h"

// The tooltip boxes the host keeps, read as a designer sees them: one line per box,
// "<viewer> shown|hidden at x,y: [<titles of a block>] [<titles of the next>]", read through the
// widgets' introspection ("StackItems" of the tooltip and of its blocks, "Title" of the items).
inline std::vector<KRVBaseUnknown*> KRVStackOf(KRVBaseUnknown* widget) {
  std::vector<KRVBaseUnknown*> items;
  KRVISYPIntrospectable_var introspectable(widget);
  KRVSYPValue stack;
  if (!introspectable || FAILED(introspectable->GetProperty("StackItems", stack))) return items;
  KRVISYPCollection_var collection(stack.Object());
  if (!collection) return items;
  for (int position = 1; position <= collection->GetCount(); ++position)
    items.push_back(collection->GetItem(position));
  return items;
}

inline std::string KRVDescribeTooltipBox(const KRVVidFraDialogBox& box) {
  std::string line = (box.GetViewer() ? box.GetViewer()->GetName() : "-") +
                     (box.IsVisible() ? " shown at " : " hidden at ") +
                     std::to_string(static_cast<int>(box.GetPosition()._X)) + "," +
                     std::to_string(static_cast<int>(box.GetPosition()._Y)) + ":";
  for (KRVBaseUnknown* block : KRVStackOf(box.GetApplicativeWidget())) {
    std::string titles;
    for (KRVBaseUnknown* item : KRVStackOf(block)) {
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
