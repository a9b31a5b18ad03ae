#pragma once

#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// The command behind the hide-all and show-all annotations headers. It hides, or shows, every
// annotation of the selected annotation sets and the elements of the selected annotation views
// through each annotation's visualization update, leaving the display switch of the sets and
// views as it is. One-shot: it takes the sets and views already selected, or waits for a pick,
// and ends. The hide variant is undone under its own undo title.
class KRV_DFC_API KRVDfuHideShowAllAnnotationsCmd : public KRVStateCommand {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // True shows, false hides; the hide variant takes its undo title from the message
  // "Hide.UndoTitle" of the catalog "KRVDfuHideShowAllAnnotationsCmd".
  explicit KRVDfuHideShowAllAnnotationsCmd(bool show);

  // Level 0: "KRVDfuHideShowAllAnnotationsCmd"; above: the base's answer for the level below.
  KRVString GetResourceFilename(int level = 0) const override;
  KRVString GetResourceClass(int level = 0) const override;
  // One state, "State", with the agent "Selection" on sets and views, a client of the current
  // selection, and one transition to the end.
  void BuildGraph() override;

  // The transition's action: from the first selected element to the last, hides or shows the
  // annotations of a set, or else the elements of a view. Every missing piece is reported and
  // skipped; false only when the agent or its values are missing.
  bool ApplyToSelection(void* data);

 protected:
  // Hands the agent to the delayed destruction.
  ~KRVDfuHideShowAllAnnotationsCmd() override;

 private:
  KRVPathElementAgent* _pSelAgent;
  bool _Show;
};

// The factory of the command dictionary: shows when `argument` is not null (its content is not
// read), hides otherwise. Null when allocation fails.
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuHideShowAllAnnotationsCmd(void* argument);
