#pragma once

#include "KRVString.h"
#include "KRVVar.h"

class KRVCommandHeader;

// What a kind of command header adds to the headers of its late type, as an extension of them:
// the events it follows while the header is shown (Subscribe, Unsubscribe), and what it may
// change of the header's state, resources and icon (S_OK leaving them as they are).
class KRVIHeaderSpecialize : public KRVInterface<KRVIHeaderSpecialize> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIHeaderSpecialize"}; }

  virtual HRESULT Subscribe(KRVCommandHeader* header) = 0;
  virtual HRESULT Unsubscribe(KRVCommandHeader* header) = 0;
  virtual HRESULT UpdateState(KRVCommandHeader* header) = 0;
  virtual HRESULT GetResourceFile(KRVCommandHeader* header, KRVString& file) = 0;
  virtual HRESULT GetIcon(KRVCommandHeader* header, KRVString& icon) = 0;
};

using KRVIHeaderSpecialize_var = KRVVar<KRVIHeaderSpecialize>;
