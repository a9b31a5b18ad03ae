#pragma once

#include "KRVBaseUnknown.h"
#include "KRVGuid.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVRawColl.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVUnicodeString.h"

class KRVDocument;
class KRVIMBXSet;
class KRVINavigateObject;

// Services that the host's annotation application calls: switching the global annotation
// visualization on and off, the design mode of a product, cutting the visualization links of
// an annotation set, an internal filter list, and the display names and icons of annotation
// types. A derived class supplies the two operations of its own.
class KRV_DFC_API KRVTPSServicesBAdapt : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSServicesBAdapt() = default;

  // Prepares the visualization, puts the annotations out of design mode and refreshes them; 1.
  virtual int ApplyDesignModeIfSetting();
  // Services of the derived class's own; may be null.
  virtual KRVBaseUnknown* GetExtendedServices() = 0;
  // Cuts the visualization links of the set, of its annotations and of their first TTRS.
  virtual void DeconnectAllVisuLinks(KRVIMBXSet* set);
  // Null: the services know no document.
  virtual KRVDocument* GetProductDocument();
  // Switches the global annotation visualization on: the update manager, the current filter
  // chain and the internal list. 0 when the session has no annotation set or no update
  // manager can be made.
  virtual unsigned char ActivateVisu();
  // Switches it off: every filter goes, the annotations are reset and the update manager ends.
  virtual void DeActivateVisu();
  // Prepares the visualization before it is switched or put in design mode.
  virtual void PrepareVisu() = 0;
  // Appends to `*products` (made when null) the products below `node`, `node` included, that
  // hold no annotation set anywhere below them. E_FAIL for a null argument.
  virtual HRESULT GetProductToDesignMode(KRVINavigateObject* node,
                                         KRVListValKRVBaseUnknown_var** products);
  virtual KRVRawCollPV* GetInternalList();
  // Deletes the list held (not its entries) and holds `list`; the list held already changes
  // nothing.
  virtual HRESULT SetInternalList(KRVRawCollPV* list);
  // The display names of the object's type and supertype, and the icon of its type, from the
  // catalogs of the annotation application keyed by "KRVTPS." and the type identifier.
  virtual HRESULT GetNLSType(const KRVBaseUnknown* object, KRVUnicodeString& name);
  virtual HRESULT GetNLSSuperType(const KRVBaseUnknown* object, KRVUnicodeString& name);
  virtual HRESULT GetNLSIcon(const KRVBaseUnknown* object, KRVUnicodeString& name);

  // The internal filter list, or null.
  static KRVRawCollPV* _LISTEDEFILTRES;

 protected:
  ~KRVTPSServicesBAdapt() override = default;

  enum NLSResType { NLSIcon = 0, NLSType = 1, NLSSuperType = 2 };
  HRESULT GetNLSRessource(const KRVBaseUnknown* object, KRVUnicodeString& name, NLSResType kind);

 private:
  // The identifier as 32 lowercase hexadecimal digits, without separators.
  HRESULT GetStringFromIID(const GUID& id, KRVUnicodeString& text);
};
