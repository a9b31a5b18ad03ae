#pragma once

#include "KRVVar.h"

// A flag note: an annotation that points at a document or a remark.
class KRVITPSFlagNote : public KRVInterface<KRVITPSFlagNote> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSFlagNote"}; }
  // A new wide string the caller frees (KRVFreeWideString); null when there is no text.
  virtual HRESULT GetFlagNoteText(wchar_t** text) = 0;
};

using KRVITPSFlagNote_var = KRVVar<KRVITPSFlagNote>;
