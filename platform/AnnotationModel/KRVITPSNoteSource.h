#pragma once

#include "KRVVar.h"

// The note facet of an annotation: a remark attached to it.
class KRVITPSNoteSource : public KRVInterface<KRVITPSNoteSource> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSNoteSource"}; }
  // A new wide string the caller frees (KRVFreeWideString); null when there is no note.
  virtual HRESULT GetNote(wchar_t** note) = 0;
};

using KRVITPSNoteSource_var = KRVVar<KRVITPSNoteSource>;
