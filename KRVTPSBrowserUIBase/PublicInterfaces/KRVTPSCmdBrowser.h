#pragma once

#include "KRVBaseUnknown_WR.h"
#include "KRVCommand.h"
#include "KRVString.h"
#include "KRVTPSBrowserUIBase.h"

class KRVFrmEditor;

// The base of the annotation browser commands. Per editor, a browser context counts the
// browser commands alive in it; the first one brings up the update manager and the views
// manager, the last one tears them down. The context follows the editor: when the editor is
// deactivated the filter registry, the current chain and the committed chain move into the
// context, and they come back when it is activated again. The navigation add-in command
// ("KRVTPSNavAddinCmd") also switches the global annotation display.
//
// Browser commands are shared (host command mode 3): they neither cancel the running command
// nor are cancelled by the next one.
class KRV_DFC_API KRVTPSCmdBrowser : public KRVCommand {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr int SharedMode = 3;
  static constexpr const char* NavAddinName = "KRVTPSNavAddinCmd";

  explicit KRVTPSCmdBrowser(KRVString name);
  // Memberwise: the copy names the same editor and takes no part in its use count.
  KRVTPSCmdBrowser(const KRVTPSCmdBrowser& other);
  KRVTPSCmdBrowser& operator=(const KRVTPSCmdBrowser& other);

  // Asks for the command's delayed destruction; 0.
  KRVStatusChangeRC Cancel(KRVCommand* command, KRVNotification* notification) override;

  // Every annotation of the update manager whose graphic state is not 1 gets state 1.
  static void InitTPSGProperties();

 protected:
  ~KRVTPSCmdBrowser() override;

  // The editor that was current at construction, or null when it is gone.
  KRVFrmEditor* GetEditor() const;
  // True when the editor has no browser context or its context stopped listening (the editor
  // was closed).
  unsigned char IsCallbackRemoved() const;

 private:
  KRVBaseUnknown_WR _EditorRef;
  // A copy takes no part in its editor's use count.
  bool _Copy = false;
};
