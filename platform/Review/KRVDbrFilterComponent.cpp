/*
 * Records the information and path lists that make up one filter component, journaling each
 * addition.
 */
#include "KRVDbrFilterComponent.h"

#include <string>

#include "KRVJournal.h"

const KRVMetaObject& KRVDbrFilterComponent::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDbrFilterComponent", KRVBaseUnknown::MetaObject(), "KRVReview");
  return meta;
}

KRVDbrFilterComponent::~KRVDbrFilterComponent() = default;

void KRVDbrFilterComponent::SetComponentInformation(int type, int value) {
  // A type given twice keeps only its last value, though both calls are journaled.
  _Information[type] = value;
  KRVJournal::Record("SetComponentInformation", "FilterComponent",
                     std::to_string(type) + "," + std::to_string(value));
}

void KRVDbrFilterComponent::AddPathElement(const std::vector<KRVPathElement_var>& paths) {
  // Each call stays a separate list, even an empty one, so two calls never merge.
  _Lists.push_back(paths);
  KRVJournal::Record("AddPathElement", "FilterComponent", std::to_string(paths.size()));
}
