#pragma once

#include "KRVVar.h"

// An ordered collection of objects that a styled widget shows one after the other (a stack).
// Positions are 1-based.
class KRVISYPCollection : public KRVInterface<KRVISYPCollection> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVISYPCollection"}; }

  virtual int GetCount() = 0;
  // Borrowed; null out of range.
  virtual KRVBaseUnknown* GetItem(int position) = 0;
  // The collection holds a reference on `item`.
  virtual HRESULT Append(KRVBaseUnknown* item) = 0;
  virtual HRESULT Empty() = 0;
};

using KRVISYPCollection_var = KRVVar<KRVISYPCollection>;
