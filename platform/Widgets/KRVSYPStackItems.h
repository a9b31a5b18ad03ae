#pragma once

#include <vector>

#include "KRVISYPCollection.h"
#include "KRVISYPIntrospectable.h"
#include "KRVSYPValue.h"

// The styled widgets a widget stacks (its "StackItems" property), in order, borrowed; none when
// the widget is not introspectable or stacks nothing. A tooltip stacks its blocks, a block its
// items.
inline std::vector<KRVBaseUnknown*> KRVSYPStackItems(KRVBaseUnknown* widget) {
  std::vector<KRVBaseUnknown*> items;
  KRVISYPIntrospectable_var introspectable(widget);
  KRVSYPValue stack;
  if (!introspectable || FAILED(introspectable->GetProperty("StackItems", stack))) return items;
  KRVISYPCollection_var collection(stack.Object());
  for (int position = 1; collection && position <= collection->GetCount(); ++position)
    items.push_back(collection->GetItem(position));
  return items;
}
