#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVTPSErrorSpy.h"

// What the host's modules ask of the error spy and its warnings: the update manager holds the
// spy for its life, and any module shows a warning box from a text or a message key. The holds
// taken here and not given back are given back when the modules are unloaded.
namespace {

using Type = KRVHostAskRow::Argument::Type;

int g_Holds = 0;

void AnswerHolders(KRVHostAskCall& call) {
  call.Answer("holders", KRVTPSErrorSpy::TheSpy ? KRVTPSErrorSpy::TheSpy->_RefCount : 0);
}

KRVHostAskRow Row(const char* operation, std::vector<KRVHostAskRow::Argument> arguments,
                  const char* doc, HRESULT (*call)(KRVHostAskCall&)) {
  return KRVHostAskRow::OfClass("KRVTPSErrorSpy", operation, std::move(arguments), doc, call);
}

const std::vector<KRVHostAskRow> kRows = {
    Row("AddRefErrorSpy", {}, "one more holder of the spy (made by the first); answers holders",
        [](KRVHostAskCall& call) {
          KRVTPSErrorSpy::AddRefErrorSpy();
          ++g_Holds;
          AnswerHolders(call);
          return S_OK;
        }),
    Row("ReleaseErrorSpy", {}, "one holder less (the last deletes the spy); answers holders",
        [](KRVHostAskCall& call) {
          KRVTPSErrorSpy::ReleaseErrorSpy();
          if (g_Holds > 0) --g_Holds;
          AnswerHolders(call);
          return S_OK;
        }),
    Row("ShowWarning", {{"text", Type::Text, "the warning"}},
        "the file-level operation of the spy's header: a blocking warning box with the text",
        [](KRVHostAskCall& call) {
          ShowWarning(KRVUnicodeString(call.Text("text")));
          return S_OK;
        }),
    Row("ShowWarningKey", {{"key", Type::Text, "a key of the catalog \"KRVTPSWarning\""}},
        "the file-level operation of the spy's header: a warning box with the key's message",
        [](KRVHostAskCall& call) {
          ShowWarningKey(KRVString(call.Text("key")));
          return S_OK;
        }),
};

const KRVHostAskRegistration g_Rows(kRows);

struct ReleaseHoldsAtUnload {
  ~ReleaseHoldsAtUnload() {
    for (; g_Holds > 0; --g_Holds) KRVTPSErrorSpy::ReleaseErrorSpy();
  }
} g_ReleaseHoldsAtUnload;

}  // namespace
