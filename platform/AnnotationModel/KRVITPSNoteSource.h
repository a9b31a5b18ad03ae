#pragma once

#include "KRVITPSSet.h"

// The note facet: a remark of an annotation set, on an annotation or standing on its own.
class KRVITPSNoteSource : public KRVInterface<KRVITPSNoteSource> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSNoteSource"}; }
  // The annotation set the note belongs to; S_FALSE and null when none.
  virtual HRESULT GetSet(KRVITPSSet** set) = 0;
  // A new wide string the caller frees (KRVFreeWideString); null when there is no note.
  virtual HRESULT GetNote(wchar_t** note) = 0;
};

using KRVITPSNoteSource_var = KRVVar<KRVITPSNoteSource>;
