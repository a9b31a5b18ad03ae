#pragma once

#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// The command that displays the selected (or picked) capture through the capture services of
// ordinary captures and makes it the current capture of its set. No popup.
class KRV_DFC_API KRVTPSCmdDisplayAndSetCurrentCapture : public KRVStateCommand {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSCmdDisplayAndSetCurrentCapture();

  // Level 0: "KRVTPSCmdDisplayAndSetCurrentCapture"; above: the base's answer for the level
  // below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;
  bool IsOtherResourceFile(int level = 0) const override;
  // One state, "InitialState", with the capture agent, a client of the current selection.
  void BuildGraph() override;

  // The transition's action. Always true.
  bool DisplayAndSetCurrent(void* data);

 protected:
  ~KRVTPSCmdDisplayAndSetCurrentCapture() override;

 private:
  KRVPathElementAgent* _pTPSCaptureAgent;
};

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSCmdDisplayAndSetCurrentCapture(
    void* argument);
