#pragma once

#include <string>
#include <vector>

#include "KRVIHuxTooltipDisplay.h"

// The stand-in of the immersive tooltip display, registered as the component "KRVHuxTooltip".
// Each instance records what it was asked and what it shows: the display handle it was
// initialised with, the number of initialisations and refreshes, and at each show the lines
// and hyperlinks of the tooltip, read then. Journal: "InitializeTooltipDisplay",
// "RefreshTooltipDisplay", "ShowTooltipDisplay" (with the number of lines and links) and
// "ClickTooltipLink" (the identifier).
class KRV_PLATFORM_API KRVStandInHuxTooltipDisplay : public KRVIHuxTooltipDisplay {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  struct Link {
    std::string _Id;
    std::string _Text;
  };

  // The displays alive, oldest first; borrowed.
  static const std::vector<KRVStandInHuxTooltipDisplay*>& Displays();

  // KRVIHuxTooltipDisplay
  HRESULT Initialize(void* displayHandle, KRVIHuxTooltip* tooltip) override;
  HRESULT Refresh() override;
  HRESULT Show(KRVIHuxTooltip* tooltip) override;

  void* GetDisplayHandle() const { return _pHandle; }
  int Initializations() const { return _Initializations; }
  int Refreshes() const { return _Refreshes; }
  int Shows() const { return _Shows; }
  bool IsShown() const { return static_cast<bool>(_pShown); }
  const std::vector<std::string>& ShownLines() const { return _Lines; }
  const std::vector<Link>& ShownLinks() const { return _Links; }

  // Stand-in control: the user clicks a hyperlink of the shown tooltip; E_FAIL when nothing is
  // shown, else what the tooltip answers.
  HRESULT ClickLink(const std::string& identifier);

  KRVStandInHuxTooltipDisplay();

 protected:
  ~KRVStandInHuxTooltipDisplay() override;

 private:
  void* _pHandle = nullptr;
  int _Initializations = 0;
  int _Refreshes = 0;
  int _Shows = 0;
  KRVIHuxTooltip_var _pShown;
  std::vector<std::string> _Lines;
  std::vector<Link> _Links;
};
