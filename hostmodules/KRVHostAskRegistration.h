#pragma once

#include <vector>

#include "KRVHostAskRow.h"

// Registers a table of rows for the lifetime of a static: entered when the modules library is
// loaded, removed when it is unloaded. A row whose key is taken is refused with a diagnostic
// and the first stays.
class KRV_HOSTMODULES_API KRVHostAskRegistration {
 public:
  explicit KRVHostAskRegistration(const std::vector<KRVHostAskRow>& rows);
  ~KRVHostAskRegistration();
  KRVHostAskRegistration(const KRVHostAskRegistration&) = delete;
  KRVHostAskRegistration& operator=(const KRVHostAskRegistration&) = delete;

  // How many rows were entered (the others were refused).
  size_t Entered() const;

 private:
  const std::vector<KRVHostAskRow>& _Rows;
  std::vector<bool> _Entered;
};
