/*
 * Builds up a filter by collecting components in the order they are added, holding a reference to
 * each.
 */
#include "KRVDbrFilter.h"

#include "KRVJournal.h"

const KRVMetaObject& KRVDbrFilter::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDbrFilter", KRVBaseUnknown::MetaObject(), "KRVReview");
  return meta;
}

KRVDbrFilter::~KRVDbrFilter() = default;

void KRVDbrFilter::AddComponent(KRVDbrFilterComponent* component) {
  // A null component is neither stored nor journaled.
  if (!component) return;
  _Components.emplace_back(component);
  KRVJournal::Record("AddComponent", "Filter");
}
