#pragma once

#include <string>

#include "KRVUnicodeString.h"
#include "KRVVar.h"

// The short help of a viewer: the small text the host shows near the pointer when it rests on
// an object. Just before it shows, the viewer publishes SHORTHELP_PREACTIVATED (see
// KRVVizViewer::PreactivateShortHelp); a subscriber may then give the text to show.
class KRV_PLATFORM_API KRVRepShortHelp : public KRVInterface<KRVRepShortHelp> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVRepShortHelp"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* SHORTHELP_PREACTIVATED = "SHORTHELP_PREACTIVATED";

  explicit KRVRepShortHelp(std::string viewerName) : _ViewerName(std::move(viewerName)) {}

  // The host's state of the short help (what it shows and when); 0 until a viewer sets one.
  int GetState() const { return _State; }
  void SetState(int state) { _State = state; }

  // Shows `text` ("ShowShortHelp", the viewer, the text in the journal).
  void ShowShortHelp(const KRVUnicodeString& text);
  // What is shown, empty when nothing is.
  const KRVUnicodeString& GetShownText() const { return _Shown; }
  // Stand-in control: the pointer moved on; nothing is shown.
  void Clear() { _Shown = KRVUnicodeString(); }

 private:
  std::string _ViewerName;
  int _State = 0;
  KRVUnicodeString _Shown;
};

using KRVRepShortHelp_var = KRVVar<KRVRepShortHelp>;
