#pragma once

#include "KRVExport.h"
#include "KRVPathElement.h"
#include "KRVRawColl.h"

// Appends to `element` the cells of the representation `rep` that the identifiers of
// `cellPath` name, in order; with `leafIdentifier`, that cell must be a leaf of the
// representation. E_FAIL, and `element` unchanged, when an identifier names no cell or the
// leaf is none.
//
// In the stand-in a representation's cells are its relation "Cells", each known by its value
// "CellId"; a leaf has the value "Leaf". Journaled ("CreatePathElementFromIDs", the
// representation's name, the identifiers and the leaf, "-" for none).
KRV_PLATFORM_API HRESULT KRVCreatePathElementFromIDs(KRVBaseUnknown* rep,
                                                     const KRVRawCollint& cellPath,
                                                     int leafIdentifier, KRVPathElement& element);
KRV_PLATFORM_API HRESULT KRVCreatePathElementFromIDs(KRVBaseUnknown* rep,
                                                     const KRVRawCollint& cellPath,
                                                     KRVPathElement& element);
