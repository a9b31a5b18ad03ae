#pragma once

#include "KRVBaseUnknown_WR.h"
#include "KRVTPSBrowserUIBase.h"

class KRVIHuxTooltip;
class KRVIHuxTooltipDisplay;
class KRVPSO;

// The delayed display of a light annotation's tooltip: 800 ms after the pointer came to rest,
// if the preselection still holds exactly one object, the immersive tooltip display shows the
// tooltip in the viewer. It holds one reference on each of what it is given (display, viewer,
// tooltip, preselection) until it is cancelled or destroyed.
class KRV_DFC_API KRVTPSTooltipTimeOut : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr int Delay = 800;

  KRVTPSTooltipTimeOut() = default;

  // (Re)starts the delay; E_UNEXPECTED, reported, without a main application.
  HRESULT StartTimeOut();
  // Cancels the delay and lets go of what it holds; E_UNEXPECTED, reported, without a main
  // application (what it holds is kept then).
  HRESULT CancelTimeOut();

  // Each replaces what it holds; E_UNEXPECTED, reported, for null.
  HRESULT SetTooltipComponent(KRVIHuxTooltipDisplay* component);
  HRESULT SetViewer(KRVBaseUnknown* viewer);
  HRESULT SetTooltip(KRVIHuxTooltip* tooltip);
  HRESULT SetPreselection(KRVPSO* preselection);

  // Each gives a new reference in `*out`, which must be null on entry; E_UNEXPECTED, reported,
  // for a null `out`, an `*out` already set or nothing held.
  HRESULT GetTooltipComponent(KRVIHuxTooltipDisplay** out);
  HRESULT GetViewer(KRVBaseUnknown** out);
  HRESULT GetTooltip(KRVIHuxTooltip** out);
  HRESULT GetPreselection(KRVPSO** out);

  // The time-out callback; `data` is the time-out object.
  static void OnTimeOut(KRVBaseUnknown* client, void* data);

 protected:
  ~KRVTPSTooltipTimeOut() override;

 private:
  void ShowTooltip();

  KRVIHuxTooltipDisplay* _piTooltipComponent = nullptr;
  KRVBaseUnknown* _pViewer = nullptr;
  KRVIHuxTooltip* _piTooltip = nullptr;
  KRVPSO* _pPreselection = nullptr;
  bool _Initialised = false;
  // The viewer the display was initialised in: in another one it is initialised again.
  KRVBaseUnknown_WR _InitialisedViewer;
};
