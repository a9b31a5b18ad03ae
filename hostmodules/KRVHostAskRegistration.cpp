/*
 * Enters the address of each row in one shared registry under the row's key and, on destruction,
 * takes out just the rows that had been accepted.
 */
#include "KRVHostAskRegistration.h"

#include <algorithm>

KRVHostAskRegistry* KRVHostAskRows() {
  // Built on first use, so static registrations may run in any order.
  static KRVHostAskRegistry registry("Ask");
  return &registry;
}

KRVHostAskRegistration::KRVHostAskRegistration(const std::vector<KRVHostAskRow>& rows)
    : _Rows(rows) {
  for (const KRVHostAskRow& row : _Rows) _Entered.push_back(KRVHostAskRows()->Add(row.Key(), &row));
}

KRVHostAskRegistration::~KRVHostAskRegistration() {
  for (size_t i = 0; i < _Rows.size(); ++i)
    if (_Entered[i]) KRVHostAskRows()->Remove(_Rows[i].Key(), &_Rows[i]);
}

size_t KRVHostAskRegistration::Entered() const {
  return static_cast<size_t>(std::count(_Entered.begin(), _Entered.end(), true));
}
