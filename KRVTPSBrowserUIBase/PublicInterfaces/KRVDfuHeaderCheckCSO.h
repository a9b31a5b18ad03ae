#pragma once

#include "KRVDfuHeaderCheckPreference.h"
#include "KRVTPSBrowserUIBase.h"

class KRVCSO;
class KRVCallbackManager;
class KRVNotification;

// The cross-highlight check header of a workshop: the button with which the user switches
// cross-highlighting on or off in a workbench (its state is "CheckCSO_" + workbench of
// "KRVDfuCheckHeaderWkb", which the selection controller reads). It also watches its editor's
// current selection and runs the selection controller after every change, where it is
// relevant: in its own workshop; a header of "PRDWorkshop" also in "VALWorkshop" and
// "UNIWorkshop"; any header anywhere in light mode. Nothing runs while a model transaction is
// in progress, nor, outside light mode, where neither the workbench nor the workshop is one the
// annotation set display controller shows sets in.
class KRV_DFC_API KRVDfuHeaderCheckCSO : public KRVDfuHeaderCheckPreference {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* HeaderName = "TPSCSOCommand";

  // The header of `workshop`, with the host's style bits.
  KRVDfuHeaderCheckCSO(const KRVString& workshop, unsigned int style);

  // A header like this one, of no workshop, watching the selection as a new one does.
  KRVCommandHeader* Clone() override;
  const char* GetFW() const override;
  // "KRVDfuHeaderCheckPreference" first, then the base header's files.
  const char* GetResourceFile(int index) const override;

  // Runs the selection controller when the header is relevant for the current workshop.
  void CheckCSO(KRVCSO* cso);
  // Watches the editor's selection and checks it once.
  void Init();

  const KRVString& GetWorkshop() const { return _Workshop; }

 protected:
  explicit KRVDfuHeaderCheckCSO(KRVCommandHeader* original);
  ~KRVDfuHeaderCheckCSO() override;

 private:
  void CheckCSOCB(KRVCallbackManager* manager, KRVNotification* notification, void* data);

  KRVString _Workshop;
  KRVCSO* _pCSO = nullptr;
  unsigned char _LightMode = 0;
};
